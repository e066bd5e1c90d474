// ITR-1 pages keep what the user answered on them, unsaved, while the user is
// on their sub-pages; a regime switch there and back keeps them too; a
// draft read back shows every page as it was.
import { TestBed } from '@angular/core/testing';
import { answersKeptSpecs } from 'orvane-shared/lib/screens/testing/screen-visits';
import { reimportSpecs } from 'orvane-shared/lib/screens/testing/reimport-walk';
import { Itr1RegistrationService } from '../registration/itr1-registration.service';
import { Itr1EditScreenComponent } from './itr1-edit-screen.component';
import { ITR1_SCREENS } from './itr1-screens';

const FORM = {
  formId: 'ITR1',
  component: Itr1EditScreenComponent,
  screens: ITR1_SCREENS,
  doc: { ITR: { ITR1: { PersonalInfo: { PAN: 'ABCPK1234F' }, FilingStatus: { ReturnFileSec: 11 } } } },
  enter: () => TestBed.inject(Itr1RegistrationService).enter('summary'),
};

// Pages whose Confirm refuses the walk's answers even with what it asks answered: the walks do not see them saved.
const STILL_REFUSED: Record<string, string> = {
  'Personal_Information.Contact': "the mobile number the walk types is refused by the number's own check",
  'Gross_Total_Income.ITR1_IncomeDeductions.Income_From_Salary': 'the amounts of the house-rent and entertainment allowances are tied to the salary in ways the walk does not follow',
  'Total_Deductions.ScheduleVIA.Sec80EEA': "the walk's stamp-duty value is outside the value the deduction allows",
  Total_Tax_Liability: 'a warning on the relief under section 89 reads as a refusal to the walk',
};

describe('ITR-1 pages keep their answers', () => {
  answersKeptSpecs(FORM, { page: 'Personal_Information', field: 'Personal_Information.FilingStatus.OptOutNewTaxRegime' }, STILL_REFUSED);
  reimportSpecs(FORM, { 'Total_Deductions.ScheduleVIA.AnyOthDeduct_Dummy1': 'its two amounts are page-only fields the return does not carry: typed and confirmed, they are gone after a restart' }, STILL_REFUSED);
});
