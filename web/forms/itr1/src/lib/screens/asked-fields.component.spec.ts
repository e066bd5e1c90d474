// ITR-1: every field the whole-return check asks for can be typed or chosen
// on the page its message opens.
import { TestBed } from '@angular/core/testing';
import { askedFieldsSpecs } from 'orvane-shared/lib/screens/testing/asked-fields';
import { Itr1RegistrationService } from '../registration/itr1-registration.service';
import { Itr1EditScreenComponent } from './itr1-edit-screen.component';
import { ITR1_SCREENS } from './itr1-screens';

const PAN = 'ABCPK1234F';

describe('ITR-1 asked fields', () => {
  askedFieldsSpecs(
    { formId: 'ITR1', component: Itr1EditScreenComponent, screens: ITR1_SCREENS, enter: () => TestBed.inject(Itr1RegistrationService).enter('summary') },
    {
      'a pre-fill with an empty date of birth and a PIN code too short': {
        ITR: { ITR1: { PersonalInfo: { PAN, DOB: '', Address: { PinCode: 60004, CountryCode: '91' } }, FilingStatus: { ReturnFileSec: 11 } } },
      },
      'a representative and the seventh proviso answered yes': {
        ITR: { ITR1: { PersonalInfo: { PAN, DOB: '1980-04-15', AadhaarCardNo: '000000000000' }, FilingStatus: { ReturnFileSec: 11, AsseseeRepFlg: 'Y', SeventhProvisio139: 'Y' } } },
      },
    },
  );
});
