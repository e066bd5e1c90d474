// ITR-2 pages keep what the user answered on them, unsaved, while the user is
// on their sub-pages; a regime switch there and back keeps them too; a
// draft read back shows every page as it was.
import { TestBed } from '@angular/core/testing';
import { answersKeptSpecs } from 'orvane-shared/lib/screens/testing/screen-visits';
import { reimportSpecs } from 'orvane-shared/lib/screens/testing/reimport-walk';
import { HOUSE_LOAN_80EEA, SCHEDULE_PAGE_ANSWERS } from 'orvane-shared/lib/screens/testing/page-walk-answers';
import { TABLE10_BUCKETS, TABLE10_CATEGORIES } from 'orvane-shared/lib/schedules/heads/other-sources';
import { Itr2RegistrationService } from '../registration/itr2-registration.service';
import { Itr2EditScreenComponent } from './itr2-edit-screen.component';
import { ITR2_SCREENS } from './itr2-screens';

const FORM = {
  formId: 'ITR2',
  component: Itr2EditScreenComponent,
  screens: ITR2_SCREENS,
  doc: {
    ITR: {
      ITR2: {
        PartA_GEN1: { PersonalInfo: { PAN: 'ABCPK1234F', Status: 'I' }, FilingStatus: { ReturnFileSec: 11 } },
        Schedule80EEA: { Schedule80EEADtls: [HOUSE_LOAN_80EEA] },
      },
    },
  },
  enter: () => TestBed.inject(Itr2RegistrationService).enter('select'),
  answers: {
    ...SCHEDULE_PAGE_ANSWERS,
    // The first period of an accrual row takes what the later ones leave of the row's income: all of it, the later left empty.
    ...Object.fromEntries(TABLE10_CATEGORIES.flatMap((row) => TABLE10_BUCKETS.slice(1).map((period) => [
      `ScheduleOS.${row}.DateRange.${period}`,
      { text: '', why: 'an income accrued in the first period, which takes what the later periods leave of it' },
    ]))),
    'ScheduleCGFor23.LongTermCapGain23.CapitalLossBuyBackShares.TotalCapitalLossBuyBackShares': { text: '-1000', why: 'a loss, typed with its sign' },
    'PartB_TTI.ComputationOfTaxLiability.Rebate87A': { text: '', why: 'the rebate is computed, and typed over only within the tax, which the walk leaves at nothing' },
  },
};

// Pages whose Confirm refuses the walk's answers even with what it asks answered: the walks do not see them saved.
const STILL_REFUSED: Record<string, string> = {};

describe('ITR-2 pages keep their answers', () => {
  answersKeptSpecs(FORM, { page: 'PartA_GEN1', field: 'PartA_GEN1.FilingStatus.OptOutNewTaxRegime' }, STILL_REFUSED);
  reimportSpecs(FORM, { TaxPaid: 'the approach of the TDS claims is a page-only choice the draft does not keep: it reads Select after a restart' }, STILL_REFUSED);
});
