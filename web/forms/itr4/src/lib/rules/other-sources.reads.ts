// What the rules of head B4 read.
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { B4, LATER_PERIODS, laterPeriod } from './other-sources.ids';

const later = LATER_PERIODS.map(laterPeriod);

declareReads('ITR4', {
  formula: {
    [B4.pensionAfter]: [B4.rows, B4.nature, B4.amount, B4.rowDeduction],
    [B4.firstPeriod]: [B4.rows, B4.nature, B4.amount, ...later],
    [B4.deduction]: [B4.rows, B4.nature, B4.rowDeduction],
    [B4.income]: [B4.rows, B4.amount, B4.nature, B4.rowDeduction],
  },
  checks: {
    [B4.rowDeduction]: [B4.amount],
    [B4.amount]: [B4.nature],
  },
});
