// The ids of the tax computation, the taxes-paid totals and the summary
// figures that the tax and interest rules read and write.
const TTL = 'Total_Tax_Liability.';
const COI = TTL + 'Computation_of_Income.';
const COT = TTL + 'Computatin_of_Tax.';
const TIF = TTL + 'Total_Int_fee.';
const TTF = TTL + 'Total_Tax_Fee_Intrst.';

export const TAX = {
  gtiCopy: COI + 'GrossTotIncome_Dummy1',
  deductionsCopy: COI + 'SysTotalChapVIADeductions_Dummy1',
  totalIncome: COI + 'TotalIncome',
  slabTax: COT + 'Tax_Pay_Tot_Inc.TotalTaxPayable',
  rebate: COT + 'Rebate87A',
  afterRebate: COT + 'TaxPayableOnRebate',
  cess: COT + 'EducationCess',
  grossTax: COT + 'GrossTaxLiability',
  relief89: COT + 'Section89',
  netTax: COT + 'NetTaxLiability',
  int234A: COT + 'IntrstPayUs234A',
  int234B: COT + 'IntrstPayUs234B',
  int234C: COT + 'IntrstPayUs234C',
  fee234F: COT + 'LateFilingFee234F',
  fee234I: COT + 'FeeFurnish234I',
  copy234A: TIF + 'IntrstPayUs234A',
  copy234B: TIF + 'IntrstPayUs234B',
  copy234C: TIF + 'IntrstPayUs234C',
  copy234F: TIF + 'LateFilingFee234F',
  copy234I: TIF + 'FeeFurnish234I',
  totalInterest: TIF + 'TotalIntrstPay',
  netTaxCopy: TTF + 'NetTaxLiability_Dummy1',
  totalInterestCopy: TTF + 'TotalIntrstPay_Dummy1',
  liability: TTF + 'TotTaxPlusIntrstPay',
} as const;

/** The interest and fee fields and their copies under the total. */
export const INTEREST_COPIES: ReadonlyArray<readonly [string, string]> = [
  [TAX.int234A, TAX.copy234A],
  [TAX.int234B, TAX.copy234B],
  [TAX.int234C, TAX.copy234C],
  [TAX.fee234F, TAX.copy234F],
  [TAX.fee234I, TAX.copy234I],
];

const TP = 'Tax_Paid.';
export const PAID = {
  tds1Rows: TP + 'TDSonSalaries.TDSonSalary',
  tds1Group: TP + 'TDSonSalaries',
  tds1Total: TP + 'TDSonSalaries.TotalTDSonSalaries',
  tds2Rows: TP + 'TDSonOthThanSals.TDSonOthThanSalDtls',
  tds2Total: TP + 'TDSonOthThanSals.TotalTDSonOthThanSals',
  tds3Rows: TP + 'ScheduleTDS3Dtls.TDS3Details',
  tds3Total: TP + 'ScheduleTDS3Dtls.TotalTDS3Details',
  tcsRows: TP + 'ScheduleTCS.TCS',
  tcsTotal: TP + 'ScheduleTCS.TotalSchTCS',
  payments: TP + 'ScheduleIT.TaxPayment',
  paymentDate: TP + 'ScheduleIT.TaxPayment.DateDep',
  paymentAmount: TP + 'ScheduleIT.TaxPayment.Amt',
  paymentsTotal: TP + 'ScheduleIT.TotalTaxPayments',
  total: TP + 'TotalTaxesPaid',
} as const;

const TSD = 'TaxSummaryDetails.';
const TTP = TSD + 'Calculation_Taxable_Payable.TTP_Summary.';
export const SUMMARY = {
  tds1: TTP + 'TDS1_Extra1',
  tds2: TTP + 'TDS2_Extra1',
  tds3: TTP + 'TDS3_Extra1',
  tds: TTP + 'TDS_Unused1',
  tcs: TTP + 'TCS',
  advanceTax: TTP + 'AdvanceTax',
  selfAssessmentTax: TTP + 'SelfAssessmentTax',
  paidCopy: TTP + 'TotalTaxesPaid_Dummy1',
  liability: TSD + 'Amount_Payable.TotTaxPlusIntrstPay_Dummy2',
  paid: TSD + 'Amount_Payable.TotalTaxesPaid_Dummy2',
  balance: TSD + 'Amount_Payable.BalTaxPayable',
  refund: TSD + 'Amount_Payable.Refund',
  totalIncome: TSD + 'Calculation_Taxable_Income.TotalIncome_Dummy1',
} as const;
