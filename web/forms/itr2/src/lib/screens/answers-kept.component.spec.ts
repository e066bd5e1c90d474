// ITR-2 pages keep what the user answered on them, unsaved, while the user is
// on their sub-pages; a regime switch there and back keeps them too.
import { TestBed } from '@angular/core/testing';
import { answersKeptSpecs } from 'orvane-shared/lib/screens/testing/screen-visits';
import { Itr2RegistrationService } from '../registration/itr2-registration.service';
import { Itr2EditScreenComponent } from './itr2-edit-screen.component';
import { ITR2_SCREENS } from './itr2-screens';

describe('ITR-2 pages keep their answers', () => {
  answersKeptSpecs(
    {
      formId: 'ITR2',
      component: Itr2EditScreenComponent,
      screens: ITR2_SCREENS,
      doc: { ITR: { ITR2: { PartA_GEN1: { PersonalInfo: { PAN: 'ABCPK1234F', Status: 'I' }, FilingStatus: { ReturnFileSec: 11 } } } } },
      enter: () => TestBed.inject(Itr2RegistrationService).enter('select'),
    },
    { page: 'PartA_GEN1', field: 'PartA_GEN1.FilingStatus.OptOutNewTaxRegime' },
  );
});
