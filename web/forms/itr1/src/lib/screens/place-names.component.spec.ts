// ITR-1's pages read a saved state or country as its name: the contact's card
// and its read-only secondary address, a donee's row in the 80G list.
import { TestBed } from '@angular/core/testing';
import { fullReturn } from 'orvane-shared/lib/screens/testing/page-reading';
import { placeNameSpecs } from 'orvane-shared/lib/screens/testing/place-names';
import { Itr1RegistrationService } from '../registration/itr1-registration.service';
import { Itr1EditScreenComponent } from './itr1-edit-screen.component';
import { ITR1_SCREENS } from './itr1-screens';

const CONTACT = 'Personal_Information.Contact.AddressDetails';

describe('ITR-1 states and countries by name', () =>
  placeNameSpecs(
    { formId: 'ITR1', component: Itr1EditScreenComponent, screens: ITR1_SCREENS, doc: fullReturn('ITR1'), enter: () => TestBed.inject(Itr1RegistrationService).enter('select') },
    [
      { kind: 'a card', page: 'Personal_Information', field: `${CONTACT}.Address.StateCode`, code: '27', shows: 'Rajasthan' },
      { kind: 'a card', page: 'Personal_Information', field: `${CONTACT}.Address.CountryCode`, code: '91', shows: 'INDIA' },
      { kind: 'a read-only field', page: 'Personal_Information.Contact', field: `${CONTACT}.AlternateAddress.StateCode`, code: '27', shows: 'Rajasthan' },
      { kind: 'a row list', page: 'Total_Deductions.ScheduleVIA.Sec80G', field: 'Total_Deductions.ScheduleVIA.Sec80G.Schedule80GAllinOne.DoneeWithPan.0.AddressDetail.StateCode', code: '32', shows: 'West Bengal' },
    ],
  ));
