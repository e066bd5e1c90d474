// What the 80G rules read. The qualifying limit reads every other eligible
// amount and the claimed rent of 80GG (not its eligible amount, which reads 80G).
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { addressReads } from 'orvane-shared/lib/form-kit/address-rules';
import { REGIME_READS } from './regime';
import { GTI } from './gross-total.ids';
import { ID } from './personal-information.ids';
import { ITEMS, itemOf } from './deductions.ids';
import { CATEGORIES, cardCopy, categoryTotal, DONEE_ADDRESS, G80, VERIFIER_PAN } from './donations-80g.ids';

const table = [G80.rows, G80.type];
const limit = [
  ...table, G80.cash, G80.other, G80.rowEligible, GTI.total, itemOf('80GG').claimed,
  ...ITEMS.filter((i) => i.section !== '80G' && i.section !== '80GG').map((i) => i.eligible),
];
const formula: Record<string, readonly string[]> = {
  [G80.limitFlag]: [G80.type],
  [G80.percent]: [G80.type],
  [G80.rowTotal]: [G80.cash, G80.other],
  [G80.rowEligible]: [G80.type, G80.cash, G80.other, GTI.total],
  [G80.reference]: [G80.other],
  [G80.ifsc]: [G80.other],
  [G80.allCash]: [...table, G80.cash],
  [G80.allOther]: [...table, G80.other],
  [G80.allTotal]: [...table, G80.rowTotal],
  [G80.allEligible]: limit,
  [itemOf('80G').claimed]: [...limit, ...REGIME_READS],
  [itemOf('80G').eligible]: [...limit, ...REGIME_READS],
  ...addressReads(DONEE_ADDRESS).formula,
};
for (const c of CATEGORIES) {
  formula[categoryTotal(c.group, c.cash)] = [...table, G80.cash];
  formula[categoryTotal(c.group, c.other)] = [...table, G80.other];
  formula[categoryTotal(c.group, c.total)] = [...table, G80.rowTotal];
  formula[categoryTotal(c.group, c.eligible)] = limit;
  formula[cardCopy(c.card)] = [...limit, ...REGIME_READS];
}

declareReads('ITR4', {
  formula,
  checks: {
    [G80.pan]: [ID.pan, VERIFIER_PAN, G80.type, G80.arn, G80.pan],
    [G80.cash]: [G80.pan, G80.cash, G80.other],
    [G80.other]: [G80.cash],
  },
});
