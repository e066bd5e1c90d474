// ITR-1 pages keep what the user answered on them, unsaved, while the user is
// on their sub-pages; a regime switch there and back keeps them too; a
// draft read back shows every page as it was.
import { TestBed } from '@angular/core/testing';
import { answersKeptSpecs } from 'orvane-shared/lib/screens/testing/screen-visits';
import { reimportSpecs } from 'orvane-shared/lib/screens/testing/reimport-walk';
import { computedAsIs, HOUSE_LOAN_80EEA, WALK_SALARY } from 'orvane-shared/lib/screens/testing/page-walk-answers';
import { Itr1RegistrationService } from '../registration/itr1-registration.service';
import { Itr1EditScreenComponent } from './itr1-edit-screen.component';
import { ITR1_SCREENS } from './itr1-screens';

const SAL = 'Gross_Total_Income.ITR1_IncomeDeductions.Income_From_Salary.';
const HRA = `${SAL}ScheduleEA10_13A.`;

const FORM = {
  formId: 'ITR1',
  component: Itr1EditScreenComponent,
  screens: ITR1_SCREENS,
  doc: {
    ITR: {
      ITR1: {
        PersonalInfo: { PAN: 'ABCPK1234F' },
        FilingStatus: { ReturnFileSec: 11 },
        Schedule80EEA: { Schedule80EEADtls: [HOUSE_LOAN_80EEA] },
      },
    },
  },
  enter: () => TestBed.inject(Itr1RegistrationService).enter('summary'),
  answers: {
    [`${SAL}Salary`]: WALK_SALARY,
    [`${HRA}BasicSalary`]: { text: '200000', why: 'the basic salary, part of the salary, half of which bounds line 6' },
    [`${HRA}Sal40Or50Per`]: { text: '80000', why: '40% of the basic salary' },
    ...computedAsIs(['IntrstPayUs234A', 'IntrstPayUs234B'].map((k) => `Total_Tax_Liability.Total_Int_fee.${k}`)),
  },
};

// Pages whose Confirm refuses the walk's answers even with what it asks answered: the walks do not see them saved.
const STILL_REFUSED: Record<string, string> = {};

describe('ITR-1 pages keep their answers', () => {
  answersKeptSpecs(FORM, { page: 'Personal_Information', field: 'Personal_Information.FilingStatus.OptOutNewTaxRegime' }, STILL_REFUSED);
  reimportSpecs(FORM, { 'Total_Deductions.ScheduleVIA.AnyOthDeduct_Dummy1': 'its two amounts are page-only fields the return does not carry: typed and confirmed, they are gone after a restart' }, STILL_REFUSED);
});
