// Back on every ITR-4 page: a changed page asks before it drops the change.
import { TestBed } from '@angular/core/testing';
import { backWalkSpecs } from 'orvane-shared/lib/screens/testing/back-walk';
import { Itr4RegistrationService } from '../registration/itr4-registration.service';
import { Itr4EditScreenComponent } from './itr4-edit-screen.component';
import { ITR4_SCREENS } from './itr4-screens';

describe('ITR-4: Back on every page', () => {
  backWalkSpecs({
    formId: 'ITR4',
    component: Itr4EditScreenComponent,
    screens: ITR4_SCREENS,
    doc: { ITR: { ITR4: { PersonalInfo: { PAN: 'ABCPK1234F', Status: 'I' }, FilingStatus: { ReturnFileSec: 11 } } } },
    enter: () => TestBed.inject(Itr4RegistrationService).enter('summary'),
  });
});
