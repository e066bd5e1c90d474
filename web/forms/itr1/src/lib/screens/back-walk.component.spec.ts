// Back on every ITR-1 page: a changed page asks before it drops the change.
import { TestBed } from '@angular/core/testing';
import { backWalkSpecs } from 'orvane-shared/lib/screens/testing/back-walk';
import { Itr1RegistrationService } from '../registration/itr1-registration.service';
import { Itr1EditScreenComponent } from './itr1-edit-screen.component';
import { ITR1_SCREENS } from './itr1-screens';

describe('ITR-1: Back on every page', () => {
  backWalkSpecs({
    formId: 'ITR1',
    component: Itr1EditScreenComponent,
    screens: ITR1_SCREENS,
    doc: { ITR: { ITR1: { PersonalInfo: { PAN: 'ABCPK1234F' }, FilingStatus: { ReturnFileSec: 11 } } } },
    enter: () => TestBed.inject(Itr1RegistrationService).enter('summary'),
  });
});
