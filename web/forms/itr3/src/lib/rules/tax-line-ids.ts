// Ids of the total-income and tax lines that the surcharge, interest and
// fee rules read or write.
const TI = 'PartB_TI';
const CTL = 'PartB_TTI.ComputationOfTaxLiability';
const ON_TI = `${CTL}.TaxPayableOnTI`;
const DEEMED = `${CTL}.TaxPayableOnDeemedTI`;
const PAY = `${CTL}.IntrstPay`;
const PAID = 'PartB_TTI.TaxPaid.TaxesPaid';

export const INCOME = {
  gross: `${TI}.GrossTotalIncome`,
  currentYearLoss: `${TI}.CurrentYearLoss`,
  total: `${TI}.TotalIncome`,
  special: `${TI}.IncChargeableTaxSplRates`,
  agri: `${TI}.NetAgricultureIncomeOrOtherIncomeForRate`,
  aggregate: `${TI}.AggregateIncome`,
};

export const TAX = {
  special: `${ON_TI}.TaxAtSpecialRates`,
  agriRebate: `${ON_TI}.RebateOnAgriInc`,
  rebate87A: `${ON_TI}.Rebate87A`,
  afterRebate: `${ON_TI}.TaxPayableOnRebate`,
  bbeBefore: `${ON_TI}.Surcharge25ofSIBeforeMarginal`,
  before: `${ON_TI}.SurchargeOnAboveCroreBeforeMarginal`,
  bbe: `${ON_TI}.Surcharge25ofSI`,
  after: `${ON_TI}.SurchargeOnAboveCrore`,
  surcharge: `${ON_TI}.TotalSurcharge`,
  deemedTax: `${DEEMED}.TaxDeemedTISec115JC`,
  deemedSurcharge: `${DEEMED}.SurchargeOnAboveCrore`,
  credit115JD: `${CTL}.CreditUS115JD`,
  reliefTotal: `${CTL}.TaxRelief.TotTaxRelief`,
  net: `${CTL}.NetTaxLiability`,
};

export const INTEREST = {
  i234A: `${PAY}.IntrstPayUs234A`,
  i234B: `${PAY}.IntrstPayUs234B`,
  i234C: `${PAY}.IntrstPayUs234C`,
  f234F: `${PAY}.LateFilingFee234F`,
  f234I: `${PAY}.FeeFurnish234I`,
  total: `${PAY}.TotalIntrstPay`,
};

export const PAID_TAX = {
  advance: `${PAID}.AdvanceTax`,
  tds: `${PAID}.TDS`,
  tcs: `${PAID}.TCS`,
};

/** Rows of Schedule SI: code, rate, income, tax and the income after the unabsorbed exemption. */
export const SI = {
  rows: 'ScheduleSI.SplCodeRateTax',
  income: 'ScheduleSI.TotSplRateInc',
  tax: 'ScheduleSI.TotSplRateIncTax',
};
export const siCell = (cell: string) => `${SI.rows}.${cell}`;
