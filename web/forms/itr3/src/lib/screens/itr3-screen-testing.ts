// The ITR-3 page for TestBed specs: a return imported and registered, and
// screens opened by field id (a row page with its row id), with helpers to
// type, read a field's message or a computed amount, and confirm.
import { TestBed } from '@angular/core/testing';
import { mountTreeScreen } from 'orvane-shared/lib/screens/testing/mount-tree-screen';
import { Itr3RegistrationService } from '../registration/itr3-registration.service';
import { Itr3PreviewScreenComponent } from '../preview/itr3-preview-screen.component';
import { formTranslations } from '../definition/translations';
import { Itr3EditScreenComponent } from './itr3-edit-screen.component';
import { ITR3_SCREENS } from './itr3-screens';

/** Part A General of a resident individual, enough for the page to open. */
export const RESIDENT_PART_A = {
  PersonalInfo: { Status: 'I', PAN: 'ABCPR1234K', DOB: '1980-04-15', AssesseeName: { FirstName: 'ASHA', SurNameOrOrgName: 'RAO' } },
  FilingStatus: { ReturnFileSec: 11, ResidentialStatus: 'RES' },
};

/** The ITR-3 screens for the shared page mount, with the English texts. */
export const ITR3_MOUNT = {
  formId: 'ITR3', component: Itr3EditScreenComponent, screens: ITR3_SCREENS, declarations: [Itr3PreviewScreenComponent],
  enter: () => TestBed.inject(Itr3RegistrationService).enter('select'),
  texts: formTranslations,
};

/** Mounts the page over the imported `ret`; `texts` loads the English texts, so messages read as shown. */
export function mountITR3(ret: object, options: { texts?: boolean } = {}) {
  const app = mountTreeScreen({ ...ITR3_MOUNT, texts: options.texts ? formTranslations : undefined }, ret);
  const open = (fieldId: string, id: string | null = null) => {
    const page = app.open(fieldId, id);
    const { el, fixture } = page;
    const field = (name: string) => page.field(name) as HTMLInputElement;
    const type = (name: string, v: string) => {
      const f = field(name);
      f.value = v;
      f.dispatchEvent(new Event('change'));
      fixture.detectChanges();
    };
    const error = (name: string) => el.querySelector(`[id="${name}_err"]`)?.textContent?.trim() ?? '';
    // Computed amounts are shown as text carrying their value.
    const value = (name: string) => Number(field(name)?.getAttribute('data-value') ?? NaN);
    return { el, field, type, value, error, confirm: page.confirm, cmp: page.cmp, fixture };
  };
  return { open, navigate: app.navigate, toast: app.toast };
}
