// What the two gross totals read.
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { REGIME_READS } from './regime';
import { ID } from './personal-information.ids';
import { GTI } from './gross-total.ids';

const heads = [GTI.business, GTI.salary, GTI.houseProperty, GTI.otherSources, ...REGIME_READS];

declareReads('ITR4', {
  formula: { [GTI.total]: heads, [GTI.totalWith112A]: [...heads, GTI.ltcg112A] },
  checks: { [GTI.total]: [ID.returnFileSec] },
});
