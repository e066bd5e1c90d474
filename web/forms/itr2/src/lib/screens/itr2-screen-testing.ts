// The ITR-2 page for TestBed specs: the screens for the shared page mount
// with the English texts, and a resident individual's return to open them on.
import { TestBed } from '@angular/core/testing';
import { Itr2RegistrationService } from '../registration/itr2-registration.service';
import { formTranslations } from '../definition/translations';
import { Itr2EditScreenComponent } from './itr2-edit-screen.component';
import { ITR2_SCREENS } from './itr2-screens';

/** A resident individual's return, enough for the pages to open. */
export const RESIDENT_RETURN = {
  ITR: {
    ITR2: {
      PartA_GEN1: {
        PersonalInfo: { Status: 'I', PAN: 'ABCPR1234K', DOB: '1980-04-15', AssesseeName: { FirstName: 'ASHA', SurNameOrOrgName: 'RAO' } },
        FilingStatus: { ReturnFileSec: 11, ResidentialStatus: 'RES' },
      },
    },
  },
};

export const ITR2_MOUNT = {
  formId: 'ITR2', component: Itr2EditScreenComponent, screens: ITR2_SCREENS, texts: formTranslations,
  enter: () => TestBed.inject(Itr2RegistrationService).enter('select'),
};
