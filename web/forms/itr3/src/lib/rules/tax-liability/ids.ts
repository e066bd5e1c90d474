// Field ids of ITR-3's Part B-TTI and the schedule figures its lines take.
import { PERQUISITE_READS, PERQUISITES, SI_TAX_READS, START_UP_OPTIONS, TTI_LINE, TTI_SOURCE } from 'orvane-shared/lib/tax-lines/part-b-tti';

const CTL = 'PartB_TTI.ComputationOfTaxLiability';
const ON_TI = `${CTL}.TaxPayableOnTI`;
const DEEMED = `${CTL}.TaxPayableOnDeemedTI`;

export const TTI = {
  // 1: tax on deemed total income
  deemedTax: `${DEEMED}.TaxDeemedTISec115JC`,
  deemedSurcharge: `${DEEMED}.SurchargeOnAboveCrore`,
  deemedCess: `${DEEMED}.EducationCess`,
  deemedTotal: `${DEEMED}.TotalTax`,
  // 2: tax on total income
  normal: `${ON_TI}.TaxAtNormalRatesOnAggrInc`,
  special: `${ON_TI}.TaxAtSpecialRates`,
  agriRebate: `${ON_TI}.RebateOnAgriInc`,
  onTotal: `${ON_TI}.TaxPayableOnTotInc`,
  rebate: `${ON_TI}.Rebate87A`,
  afterRebate: `${ON_TI}.TaxPayableOnRebate`,
  surcharge115BBEBefore: `${ON_TI}.Surcharge25ofSIBeforeMarginal`,
  surchargeBefore: `${ON_TI}.SurchargeOnAboveCroreBeforeMarginal`,
  surcharge115BBE: `${ON_TI}.Surcharge25ofSI`,
  surchargeAfterRelief: `${ON_TI}.SurchargeOnAboveCrore`,
  surcharge: `${ON_TI}.TotalSurcharge`,
  cess: `${ON_TI}.EducationCess`,
  gross: `${ON_TI}.GrossTaxLiability`,
  // 3 to 12
  ...TTI_LINE,
  // 13 and 14
  bankFlag: 'PartB_TTI.Refund.BankAccountDtls.BankDtlsFlag',
  indianBanks: 'PartB_TTI.Refund.BankAccountDtls.AddtnlBankDetails',
  foreignBanks: 'PartB_TTI.Refund.BankAccountDtls.ForeignBankDetails',
  assetsAbroad: 'PartB_TTI.AssetOutIndiaFlag',
} as const;

export const SI = {
  rows: 'ScheduleSI.SplCodeRateTax',
  totalTax: 'ScheduleSI.TotSplRateIncTax',
} as const;
export const SI_ROW_READS = SI_TAX_READS;

export const SOURCE = {
  ...TTI_SOURCE,
  amtTax: 'ScheduleAMT.TaxPayableUnderSec115JC',
  payments: 'ScheduleIT.TaxPayment',
} as const;

export { PERQUISITE_READS, PERQUISITES, START_UP_OPTIONS };
export const PAYMENT_READS = [SOURCE.payments, `${SOURCE.payments}.DateDep`, `${SOURCE.payments}.Amt`];
