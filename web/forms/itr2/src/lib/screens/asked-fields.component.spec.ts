// ITR-2: every field the whole-return check asks for can be typed or chosen
// on the page its message opens.
import { TestBed } from '@angular/core/testing';
import { askedFieldsSpecs } from 'orvane-shared/lib/screens/testing/asked-fields';
import { Itr2RegistrationService } from '../registration/itr2-registration.service';
import { Itr2EditScreenComponent } from './itr2-edit-screen.component';
import { ITR2_SCREENS } from './itr2-screens';

const PERSON = { PAN: 'ABCPK1234F', Status: 'I' };

describe('ITR-2 asked fields', () => {
  askedFieldsSpecs(
    { formId: 'ITR2', component: Itr2EditScreenComponent, screens: ITR2_SCREENS, enter: () => TestBed.inject(Itr2RegistrationService).enter('select') },
    {
      'a pre-fill with an empty date of birth and a PIN code too short': {
        ITR: { ITR2: { PartA_GEN1: { PersonalInfo: { ...PERSON, DOB: '', Address: { PinCode: 60004, CountryCode: '91' } }, FilingStatus: { ReturnFileSec: 11 } } } },
      },
      'a non-resident with a representative': {
        ITR: { ITR2: { PartA_GEN1: { PersonalInfo: { ...PERSON, DOB: '1980-04-15' }, FilingStatus: { ReturnFileSec: 11, ResidentialStatus: 'NRI', AsseseeRepFlg: 'Y', SeventhProvisio139: 'Y' } } } },
      },
    },
  );
});
