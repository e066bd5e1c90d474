// Field ids of ITR-3's Part B-TTI and the schedule figures its lines take.
const CTL = 'PartB_TTI.ComputationOfTaxLiability';
const ON_TI = `${CTL}.TaxPayableOnTI`;
const DEEMED = `${CTL}.TaxPayableOnDeemedTI`;
const PAID = 'PartB_TTI.TaxPaid.TaxesPaid';
const INTEREST = `${CTL}.IntrstPay`;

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
  // 3 to 7
  grossPayable: `${CTL}.GrossTaxPayable`,
  payableNow: `${CTL}.GrossTaxPay.TaxInc17`,
  deferred: `${CTL}.GrossTaxPay.TaxDeferred17`,
  deferredDue: `${CTL}.GrossTaxPay.TaxDeferredPayableCY`,
  credit: `${CTL}.CreditUS115JD`,
  afterCredit: `${CTL}.TaxPayAfterCreditUs115JD`,
  relief89: `${CTL}.TaxRelief.Section89`,
  relief90: `${CTL}.TaxRelief.Section90`,
  relief91: `${CTL}.TaxRelief.Section91`,
  reliefTotal: `${CTL}.TaxRelief.TotTaxRelief`,
  net: `${CTL}.NetTaxLiability`,
  // 8 and 9
  int234A: `${INTEREST}.IntrstPayUs234A`,
  int234B: `${INTEREST}.IntrstPayUs234B`,
  int234C: `${INTEREST}.IntrstPayUs234C`,
  fee234F: `${INTEREST}.LateFilingFee234F`,
  fee234I: `${INTEREST}.FeeFurnish234I`,
  interestTotal: `${INTEREST}.TotalIntrstPay`,
  aggregate: `${CTL}.AggregateTaxInterestLiability`,
  // 10 to 12
  advance: `${PAID}.AdvanceTax`,
  tds: `${PAID}.TDS`,
  tcs: `${PAID}.TCS`,
  selfAssessment: `${PAID}.SelfAssessmentTax`,
  paid: `${PAID}.TotalTaxesPaid`,
  payable: 'PartB_TTI.TaxPaid.BalTaxPayable',
  refund: 'PartB_TTI.Refund.RefundDue',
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
export const SI_ROW_READS = [SI.rows, `${SI.rows}.SecCode`, `${SI.rows}.SplRateIncTax`];

export const SOURCE = {
  amtTax: 'ScheduleAMT.TaxPayableUnderSec115JC',
  amtcCredit: 'ScheduleAMTC.TaxSection115JD',
  reliefTreaty: 'ScheduleTR1.TaxReliefOutsideIndiaDTAA',
  reliefNoTreaty: 'ScheduleTR1.TaxReliefOutsideIndiaNotDTAA',
  salaryAfterSetOff: 'ScheduleBFLA.Salary.IncBFLA.IncOfCurYrAfterSetOffBFLosses',
  employers: 'ScheduleS.Salaries',
  esopDue: ['2122', '2223', '2324', '2425', '2526'].map((y) => `ScheduleESOP.ScheduleESOP${y}_Type.TaxPayableCurrentAY`),
  tds: ['ScheduleTDS1.TotalTDSonSalaries', 'ScheduleTDS2.TotalTDSonOthThanSals', 'ScheduleTDS3.TotalTDS3OnOthThanSal'],
  tcs: 'ScheduleTCS.TotalSchTCS',
  payments: 'ScheduleIT.TaxPayment',
} as const;

/** Relative to an employer row: the perquisites under section 17(2). */
export const PERQUISITES = 'Salarys.NatureOfPerquisites.OthersIncDtls';
export const PERQUISITE_READS = [SOURCE.employers, `${SOURCE.employers}.${PERQUISITES}`, `${SOURCE.employers}.${PERQUISITES}.NatureDesc`, `${SOURCE.employers}.${PERQUISITES}.OthAmount`];
/** The perquisite nature of stock options from an eligible start-up, whose tax may be deferred. */
export const START_UP_OPTIONS = '16';
export const PAYMENT_READS = [SOURCE.payments, `${SOURCE.payments}.DateDep`, `${SOURCE.payments}.Amt`];
