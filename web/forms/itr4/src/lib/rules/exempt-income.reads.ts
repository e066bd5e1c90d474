// What the exempt-income rules read.
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { REGIME_READS } from './regime';
import { EI } from './exempt-income.ids';

declareReads('ITR4', {
  formula: { [EI.total]: [EI.rows, EI.amount], [EI.description]: [EI.subCategory] },
  checks: { [EI.amount]: [EI.category, EI.subCategory], [EI.subCategory]: [EI.category, ...REGIME_READS] },
});
