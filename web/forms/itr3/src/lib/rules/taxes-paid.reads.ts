// What ITR-3's tax-credit, TPSA, verification and preparer rules read.
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { taxCreditReads } from 'orvane-shared/lib/form-kit/tax-credit-reads';
import { verificationReads } from 'orvane-shared/lib/form-kit/verification-rules';
import { APPROACH, PURPOSES, TCS_OTHER } from './taxes-paid.rules';
import { TPSA } from './taxes-paid.texts';

const tpsa = ['ScheduleTPSA.AmtPrimaryAdjUs92CE_2A', `${TPSA}.Amount`];
const TPSA_LINES = ['AdditionalIncTax18PercAbove', 'Surcharge12Perc', 'HealthEducationCess', 'TotalAdditionalTax', 'TaxesPaid', 'NetTaxPayable', 'TotalAmountDeposited'];

export const TAXES_PAID_READS = declareReads('ITR3', taxCreditReads(TCS_OTHER, [APPROACH, ...PURPOSES]));
export const VERIFICATION_READS = declareReads('ITR3', verificationReads());
export const TPSA_READS = declareReads('ITR3', {
  formula: Object.fromEntries(TPSA_LINES.map((l) => [`ScheduleTPSA.${l}`, tpsa])),
  checks: { 'ScheduleTCS.TCS.BroughtFwdTDSAmt': ['ScheduleTCS.TCS.DeductedYr'] },
});
