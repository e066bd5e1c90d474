import { TestBed } from '@angular/core/testing';
import { Router } from '@angular/router';
import { TranslatePipe, TranslateService, provideTranslateService } from '@ngx-translate/core';
import { JSONService } from '../../engine/services/json.service';
import { ScreenDialogsService } from '../../screens/ui/screen-dialogs.service';
import { startFixtureReturn } from '../testing/flow-fixture-form';
import { OrvaneFlowModule } from '../orvane-flow.module';
import { PreviewSubmitFormComponent } from './preview-submit-form.component';

function mount() {
  const navigateByUrl = vi.fn();
  (globalThis as any).orvane = { App: { SaveDraft: vi.fn(async () => undefined) } };
  TestBed.configureTestingModule({
    imports: [OrvaneFlowModule, TranslatePipe],
    providers: [provideTranslateService(), { provide: Router, useValue: { navigateByUrl } }, { provide: ScreenDialogsService, useValue: { toast: vi.fn() } }],
  });
  const f = TestBed.createComponent(PreviewSubmitFormComponent);
  f.detectChanges();
  const el = f.nativeElement as HTMLElement;
  const field = (id: string) => el.querySelector(`[id="${id}"]`) as HTMLInputElement;
  const set = (id: string, v: string) => {
    field(id).value = v;
    field(id).dispatchEvent(new Event('change'));
    f.detectChanges();
  };
  return { f, el, field, set, navigateByUrl };
}

describe('verification page', () => {
  afterEach(() => delete (globalThis as any).orvane);

  it('enables the name with a capacity and Proceed with the tick; a missing place keeps the page', () => {
    const eng = JSONService.engine;
    startFixtureReturn(eng, 'ABCDE1234F');
    const { el, field, set, navigateByUrl, f } = mount();
    const proceed = el.querySelector('#proceed_to_validation') as HTMLButtonElement;
    expect(field('Verification.Declaration.AssesseeVerName').disabled).toBe(true);
    expect(proceed.disabled).toBe(true);
    set('Verification.Capacity', 'S');
    expect(field('Verification.Declaration.AssesseeVerName').disabled).toBe(false);
    set('Verification.Declaration.AssesseeVerName', 'Asha Rao');
    set('Verification.Declaration.FatherName', 'Ravi Rao');
    set('Verification.Declaration.AssesseeVerPAN', 'ABCDE1234F');
    (el.querySelector('#declaration_tick') as HTMLInputElement).click();
    f.detectChanges();
    expect(proceed.disabled).toBe(false);
    proceed.click();
    expect(navigateByUrl).not.toHaveBeenCalled();
    expect(el.querySelector('[id="Verification.Place_err"]')!.textContent).not.toBe('');
    set('Verification.Place', 'Pune');
    proceed.click();
    expect(navigateByUrl).toHaveBeenCalledWith('/foreturns-ay26/fo-orvane-shared/fo-internal-validation');
    expect(eng.record.getJsonDataByKey('Verification.Place')).toBe('Pune');
    expect((globalThis as any).orvane.App.SaveDraft).toHaveBeenCalled();
  });

  it('gives the place the form\'s own note as its tooltip where the form has one, else the English words', () => {
    startFixtureReturn(JSONService.engine, 'ABCDE1234F');
    const { field, f } = mount();
    expect(field('Verification.Place').title).toBe('Please mention the place from where the return is being uploaded.');
    TestBed.inject(TranslateService).setTranslation('en', { itr1: { form: { notes: { verification_place: 'उस स्थान का उल्लेख करें' } } } } as never, true);
    TestBed.inject(TranslateService).use('en');
    f.detectChanges();
    expect(field('Verification.Place').title).toBe('उस स्थान का उल्लेख करें');
  });
});
