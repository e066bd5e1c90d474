// ITR-2 pages keep what the user answered on them, unsaved, while the user is
// on their sub-pages; a regime switch there and back keeps them too; a
// draft read back shows every page as it was.
import { TestBed } from '@angular/core/testing';
import { answersKeptSpecs } from 'orvane-shared/lib/screens/testing/screen-visits';
import { reimportSpecs } from 'orvane-shared/lib/screens/testing/reimport-walk';
import { Itr2RegistrationService } from '../registration/itr2-registration.service';
import { Itr2EditScreenComponent } from './itr2-edit-screen.component';
import { ITR2_SCREENS } from './itr2-screens';

const FORM = {
  formId: 'ITR2',
  component: Itr2EditScreenComponent,
  screens: ITR2_SCREENS,
  doc: { ITR: { ITR2: { PartA_GEN1: { PersonalInfo: { PAN: 'ABCPK1234F', Status: 'I' }, FilingStatus: { ReturnFileSec: 11 } } } } },
  enter: () => TestBed.inject(Itr2RegistrationService).enter('select'),
};

describe('ITR-2 pages keep their answers', () => {
  answersKeptSpecs(FORM, { page: 'PartA_GEN1', field: 'PartA_GEN1.FilingStatus.OptOutNewTaxRegime' });
  reimportSpecs(FORM, { TaxPaid: 'the approach of the TDS claims is a page-only choice the draft does not keep: it reads Select after a restart' });
});
