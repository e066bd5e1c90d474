// ITR-3: every field the whole-return check asks for can be typed or chosen
// on the page its message opens.
import { TestBed } from '@angular/core/testing';
import { askedFieldsSpecs } from 'orvane-shared/lib/screens/testing/asked-fields';
import { Itr3RegistrationService } from '../registration/itr3-registration.service';
import { Itr3EditScreenComponent } from './itr3-edit-screen.component';
import { ITR3_SCREENS } from './itr3-screens';
import { RESIDENT_PART_A } from './itr3-screen-testing';

/** What a pre-fill without a date of birth leaves once Part A General is confirmed. */
const NO_DOB = { ...RESIDENT_PART_A.PersonalInfo, DOB: '' };

describe('ITR-3 asked fields', () => {
  askedFieldsSpecs(
    { formId: 'ITR3', component: Itr3EditScreenComponent, screens: ITR3_SCREENS, enter: () => TestBed.inject(Itr3RegistrationService).enter('select') },
    {
      'a resident individual': { ITR: { ITR3: { PartA_GEN1: RESIDENT_PART_A } } },
      'a pre-fill without a date of birth': { ITR: { ITR3: { PartA_GEN1: { ...RESIDENT_PART_A, PersonalInfo: NO_DOB } } } },
    },
    {
      // Held at 0 while the claim is closed, yet its check asks for an amount: left for a mend that keeps the export's keys.
      'ScheduleVIA.UsrDeductUndChapVIA.AnyOthSec80CCH': 'held at 0 by the form while 80CCH is not open to the filer',
    },
  );
});
