// Back on every ITR-2 page: a changed page asks before it drops the change.
import { TestBed } from '@angular/core/testing';
import { backWalkSpecs } from 'orvane-shared/lib/screens/testing/back-walk';
import { Itr2RegistrationService } from '../registration/itr2-registration.service';
import { Itr2EditScreenComponent } from './itr2-edit-screen.component';
import { ITR2_SCREENS } from './itr2-screens';

describe('ITR-2: Back on every page', () => {
  backWalkSpecs({
    formId: 'ITR2',
    component: Itr2EditScreenComponent,
    screens: ITR2_SCREENS,
    doc: { ITR: { ITR2: { PartA_GEN1: { PersonalInfo: { PAN: 'ABCPK1234F', Status: 'I' }, FilingStatus: { ReturnFileSec: 11 } } } } },
    enter: () => TestBed.inject(Itr2RegistrationService).enter('select'),
  });
});
