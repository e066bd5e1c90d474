// What the tax computation, interest and fee rules read.
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { REGIME_READS } from './regime';
import { ID } from './personal-information.ids';
import { GTI } from './gross-total.ids';
import { B1 } from './business-income.ids';
import { B4, laterPeriod } from './other-sources.ids';
import { VIA_IDS } from './deductions.ids';
import { INTEREST_COPIES, PAID, SUMMARY, TAX } from './tax-liability.ids';
import { ORIGINAL_FILED, SEVENTH_PROVISO } from './interest';

const branch = [ID.status, ID.dob, ...REGIME_READS];
const credits = [SUMMARY.tds1, SUMMARY.tds2, SUMMARY.tds3, SUMMARY.tcs];
const payments = [PAID.payments, PAID.paymentDate, PAID.paymentAmount];
const walk = [
  TAX.netTax, ...credits, SUMMARY.advanceTax, ...payments, TAX.copy234C, TAX.copy234F, TAX.fee234I,
  ID.returnFileSec, ORIGINAL_FILED, ID.dob,
];

const formula: Record<string, string[]> = {
  [TAX.gtiCopy]: [GTI.totalWith112A],
  [TAX.deductionsCopy]: [VIA_IDS.eligibleTotal],
  [TAX.totalIncome]: [GTI.totalWith112A, VIA_IDS.eligibleTotal],
  [TAX.slabTax]: [TAX.totalIncome, GTI.ltcg112A, ...branch],
  [TAX.rebate]: [TAX.totalIncome, TAX.slabTax, ID.status, ...REGIME_READS],
  [TAX.afterRebate]: [TAX.slabTax, TAX.rebate],
  [TAX.cess]: [TAX.afterRebate],
  [TAX.grossTax]: [TAX.afterRebate, TAX.cess],
  [TAX.relief89]: [ID.status],
  [TAX.netTax]: [TAX.grossTax, TAX.relief89],
  // A payment settles the 234B charged before the tax, so 234A reads what decides 234B.
  [TAX.int234A]: [...walk, ID.status, B1.e8],
  [TAX.int234B]: [...walk, ID.status, B1.e8],
  [TAX.int234C]: [
    TAX.totalIncome, GTI.ltcg112A, VIA_IDS.eligibleTotal, B1.e2c, B1.e4, B1.e8, B4.rows, B4.nature, B4.amount, B4.firstPeriod,
    laterPeriod('Upto15Of9'), laterPeriod('Up16Of9To15Of12'), laterPeriod('Up16Of12To15Of3'), laterPeriod('Up16Of3To31Of3'),
    ...branch, TAX.rebate, ...payments, ...credits, SUMMARY.tds, TAX.netTax,
  ],
  [TAX.fee234F]: [ID.returnFileSec, ORIGINAL_FILED, TAX.totalIncome, TAX.gtiCopy, GTI.totalWith112A, SEVENTH_PROVISO, ...branch],
  [TAX.fee234I]: [ID.returnFileSec, TAX.totalIncome],
  [TAX.totalInterest]: INTEREST_COPIES.map(([, copy]) => copy),
  [TAX.netTaxCopy]: [TAX.netTax],
  [TAX.totalInterestCopy]: [TAX.totalInterest],
  [TAX.liability]: [TAX.netTax, TAX.totalInterest],
};
for (const [field, copy] of INTEREST_COPIES) formula[copy] = [field];

declareReads('ITR4', {
  formula,
  // The limit check of C20 reads the 112A gains.
  checks: { [TAX.totalIncome]: [GTI.ltcg112A] },
});
