// Back on every ITR-3 page: a changed page asks before it drops the change.
import { TestBed } from '@angular/core/testing';
import { backWalkSpecs } from 'orvane-shared/lib/screens/testing/back-walk';
import { Itr3RegistrationService } from '../registration/itr3-registration.service';
import { Itr3EditScreenComponent } from './itr3-edit-screen.component';
import { ITR3_SCREENS } from './itr3-screens';

describe('ITR-3: Back on every page', () => {
  backWalkSpecs({
    formId: 'ITR3',
    component: Itr3EditScreenComponent,
    screens: ITR3_SCREENS,
    doc: { ITR: { ITR3: { PartA_GEN1: { PersonalInfo: { PAN: 'ABCPK1234F', Status: 'I' }, FilingStatus: { ReturnFileSec: 11 } } } } },
    enter: () => TestBed.inject(Itr3RegistrationService).enter('select'),
  });
});
