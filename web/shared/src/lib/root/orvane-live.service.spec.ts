import { TestBed } from '@angular/core/testing';
import { OrvaneUtilService } from './util.service';
import { OrvaneLiveService } from './orvane-live.service';
import { darkTheme, lightTheme } from './theme/theme-tables';

const size = (v: string) => document.documentElement.style.getPropertyValue(v);

describe('OrvaneLiveService', () => {
  let live: OrvaneLiveService;

  beforeEach(() => {
    document.documentElement.removeAttribute('style');
    (window as any).orvane = { App: { GetApplicableITRString: () => Promise.resolve('1-4') } };
    TestBed.configureTestingModule({ providers: [OrvaneLiveService] });
    live = TestBed.inject(OrvaneLiveService);
  });

  afterEach(() => delete (window as any).orvane);

  it('takes the applicable forms from the host', async () => {
    await live.itrStringReady;
    expect(live.itrString).toBe('1-4');
  });

  it('keeps "1-7" when the host fails', async () => {
    const errors = vi.spyOn(console, 'error').mockImplementation(() => {});
    delete (window as any).orvane;
    const other = TestBed.runInInjectionContext(() => new OrvaneLiveService());
    await other.itrStringReady;
    expect(other.itrString).toBe('1-7');
    errors.mockRestore();
  });

  it('has theme tables of 215 and 216 entries', () => {
    expect(Object.keys(lightTheme).length).toBe(215);
    expect(Object.keys(darkTheme).length).toBe(216);
    expect(Object.keys(darkTheme).filter((k) => !(k in lightTheme))).toEqual(['toggle-switch-bar-bg']);
    expect(darkTheme['helpIcon']).toBe("url('/assets/images/icons/help_ic_d.svg')");
  });

  it('switches themes on the root element and in the shared flag', () => {
    expect(size('--first-color')).toBe('#f6f7fb');
    live.toggleDark();
    expect(size('--first-color')).toBe('#171717');
    expect(OrvaneUtilService.themeControl).toBe(true);
    expect(live.checkForDarkTheme()).toBe(true);
    live.toggleLight();
    expect(size('--first-color')).toBe('#f6f7fb');
    expect(OrvaneUtilService.themeControl).toBe(false);
    expect(size('--toggle-switch-bar-bg')).toBe('#ffff42');
  });

  it('steps up twice at most', () => {
    live.increaseSize();
    live.increaseSize();
    live.increaseSize();
    expect(size('--heading1-fontSize')).toBe('2.375rem');
    expect(size('--heading2-fontSize')).toBe('2.125rem');
    expect(size('--heading3-fontSize')).toBe('2rem');
    expect(size('--heading4-fontSize')).toBe('1.75rem');
    expect(size('--body3-fontSize')).toBe('1rem');
  });

  it('steps down twice at most, never below 0.75rem', () => {
    live.reduceSize();
    live.reduceSize();
    live.reduceSize();
    expect(size('--heading1-fontSize')).toBe('2rem');
    expect(size('--body2-fontSize')).toBe('0.75rem');
    expect(size('--body3-fontSize')).toBe('0.75rem');
  });

  it('goes up, up, down, then back to the defaults', () => {
    live.increaseSize();
    live.increaseSize();
    live.reduceSize();
    expect(size('--heading1-fontSize')).toBe('2.25rem');
    expect(size('--heading4-fontSize')).toBe('1.625rem');
    live.setDefaultSize();
    expect(live.fontFamily.map(size)).toEqual([...live.defaultSize]);
  });

  it('raises both language events on a change', () => {
    const shared: string[] = [];
    const shell: string[] = [];
    const a = OrvaneUtilService.detectLanguage.subscribe((l) => shared.push(l));
    const b = live.detectLanguage.subscribe((l: string) => shell.push(l));
    live.updateLanguage('en');
    expect([shared, shell, live.translationLang, OrvaneUtilService.translationLang]).toEqual([['en'], ['en'], 'en', 'en']);
    a.unsubscribe();
    b.unsubscribe();
  });
});
