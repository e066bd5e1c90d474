import { TestBed } from '@angular/core/testing';
import { Router } from '@angular/router';
import { provideTranslateService } from '@ngx-translate/core';
import { HostBridgeService, OrvaneLiveService } from 'orvane-shared/root';
import { CommonFunctionService } from 'orvane-shared/lib/engine/services/common-function.service';
import { NavbarOfflineComponent } from './navbar-offline.component';

// The header's menus are fetched on their first press: that press must open them.
describe('header menus', () => {
  afterEach(() => {
    vi.restoreAllMocks();
    document.querySelectorAll('.cdk-overlay-container').forEach((e) => e.remove());
  });

  async function mount() {
    vi.spyOn(HostBridgeService, 'callHost').mockResolvedValue('1.0');
    const live = { translationLang: 'en', themeControl: false, itrString: '1-4', updateLanguage: vi.fn() };
    TestBed.configureTestingModule({
      imports: [NavbarOfflineComponent],
      providers: [
        provideTranslateService(),
        { provide: OrvaneLiveService, useValue: live },
        { provide: CommonFunctionService, useValue: { rootServiceVars: {} } },
        { provide: Router, useValue: { navigate: vi.fn() } },
      ],
    });
    // The deferred menus make the header's metadata asynchronous.
    await TestBed.compileComponents();
    const fixture = TestBed.createComponent(NavbarOfflineComponent);
    fixture.autoDetectChanges();
    const el = fixture.nativeElement as HTMLElement;
    const press = async (id: string) => {
      (el.querySelector(`#${id}`) as HTMLElement).click();
      fixture.detectChanges();
      await vi.waitFor(() => expect(document.querySelectorAll('.mat-mdc-menu-item').length).toBeGreaterThan(0));
      return [...document.querySelectorAll('.mat-mdc-menu-item')].map((b) => b.textContent!.trim());
    };
    return { fixture, el, live, press };
  }

  it('opens the call-us menu on the first press, with its three numbers', async () => {
    const { press, el } = await mount();
    expect(await press('nav-call-us')).toEqual(['common.labels.nav_mob_no_1', 'common.labels.nav_mob_no_2', 'common.labels.nav_mob_no_3']);
    // The trigger keeps its id and tells that its menu is open; the focus is in the menu.
    expect(el.querySelector('#nav-call-us')!.getAttribute('aria-expanded')).toBe('true');
    expect(document.activeElement!.closest('.mat-mdc-menu-panel')).not.toBeNull();
  });

  it('chooses English from the language menu', async () => {
    const { press, live } = await mount();
    expect(await press('nav-language')).toEqual(['common.labels.nav_lang_en']);
    (document.querySelector('.mat-mdc-menu-item') as HTMLElement).click();
    expect(live.updateLanguage).toHaveBeenCalledWith('en');
  });
});
