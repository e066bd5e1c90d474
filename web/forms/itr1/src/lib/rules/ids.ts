// Field ids the computation reads and writes.
import type { RegimeIds } from 'orvane-shared/lib/return-facts/regime';
import type { TaxpayerIds } from 'orvane-shared/lib/return-facts/taxpayer';

const GTI = 'Gross_Total_Income.ITR1_IncomeDeductions.';
const SAL = GTI + 'Income_From_Salary.';
const VIA = 'Total_Deductions.ScheduleVIA.';
const TTL = 'Total_Tax_Liability.';
const TAX = TTL + 'Computatin_of_Tax.';
const INT = TTL + 'Total_Int_fee.';
const TTP = 'TaxSummaryDetails.Calculation_Taxable_Payable.TTP_Summary.';

export const ID = {
  dob: 'Personal_Information.Profile.DOB',
  regime: 'Personal_Information.FilingStatus.OptOutNewTaxRegime',
  employerCategory: 'Personal_Information.EmployerCategory',
  returnSection: 'Personal_Information.FilingStatus.ReturnFileSec',
  origFiledDate: 'Personal_Information.FilingStatus.ReceiptDate.OrigRetFiledDate',
  seventhProviso: 'Personal_Information.FilingStatus.SeventhProvisio139',

  salary: SAL + 'Salary',
  perquisites: SAL + 'PerquisitesValue',
  profits: SAL + 'ProfitsInSalary',
  grossSalary: SAL + 'GrossSalary',
  allowances: SAL + 'AllwncExemptUs10Dtls',
  totalAllowances: SAL + 'TotalAllwncExemptUs10',
  netSalary: SAL + 'NetSalary',
  standardDeduction: SAL + 'DeductionUs16ia',
  entertainment: SAL + 'EntertainmentAlw16ii',
  professionalTax: SAL + 'ProfessionalTaxUs16iii',
  deduction16: SAL + 'DeductionUs16',
  incomeFromSalary: SAL + 'IncomeFromSal',

  properties: GTI + 'Income_From_HP.PropertyDetails',
  incomeHP: GTI + 'Income_From_HP.TotalIncomeChargeableUnHP',
  otherSources: GTI + 'Income_From_OS.OthersIncDtlsOthSrc',
  deduction57iia: GTI + 'Income_From_OS.DeductionUs57iia',
  incomeOS: GTI + 'Income_From_OS.IncomeOthSrc',
  exemptRows: GTI + 'Exempt_Income.ExemptIncAgriOthUs10Dtls',
  exemptTotal: GTI + 'Exempt_Income.ExemptIncAgriOthUs10Total',
  sale112A: GTI + 'LTCG112A.TotSaleCnsdrn',
  cost112A: GTI + 'LTCG112A.TotCstAcqisn',
  gain112A: GTI + 'LTCG112A.LongCap112A',
  gti: GTI + 'Group.GrossTotIncome',
  gtiWith112A: GTI + 'Group.GrossTotIncomeIncLTCG112A',

  via: VIA,
  claimedTotal: 'Total_Deductions.TotChapVIADeduct.UsrDeductUndChapVIA.TotalChapVIADeductions',
  allowedTotal: 'Total_Deductions.TotChapVIADeduct.DeductUndChapVIA.TotalChapVIADeductions',

  totalIncome: TTL + 'Computation_of_Income.TotalIncome',
  slabTax: TAX + 'Tax_Pay_Tot_Inc.TotalTaxPayable',
  rebate: TAX + 'Rebate87A',
  taxAfterRebate: TAX + 'TaxPayableOnRebate',
  cess: TAX + 'EducationCess',
  grossTax: TAX + 'GrossTaxLiability',
  relief89: TAX + 'Section89',
  netTax: TAX + 'NetTaxLiability',
  int234A: INT + 'IntrstPayUs234A',
  int234B: INT + 'IntrstPayUs234B',
  int234C: INT + 'IntrstPayUs234C',
  fee234F: INT + 'LateFilingFee234F',
  fee234I: INT + 'FeeFurnish234I',
  totalInterest: INT + 'TotalIntrstPay',
  totalLiability: TTL + 'Total_Tax_Fee_Intrst.TotTaxPlusIntrstPay',

  tdsSalary: 'Tax_Paid.TDSonSalaries.TotalTDSonSalaries',
  tdsOther: 'Tax_Paid.TDSonOthThanSals.TotalTDSonOthThanSals',
  tds3: 'Tax_Paid.ScheduleTDS3Dtls.TotalTDS3Details',
  tcsTotal: 'Tax_Paid.ScheduleTCS.TotalSchTCS',
  taxPayments: 'Tax_Paid.TaxPayments.TaxPayment',
  totalTaxPayments: 'Tax_Paid.TaxPayments.TotalTaxPayments',
  totalTaxesPaid: 'Tax_Paid.Grp3.TotalTaxesPaid',

  sumTDS1: TTP + 'TDS1_Extra1',
  sumTDS2: TTP + 'TDS2_Extra1',
  sumTDS3: TTP + 'TDS3_Extra1',
  sumTDS: TTP + 'TDS_Unused1',
  sumTCS: TTP + 'TCS',
  advanceTax: TTP + 'AdvanceTax',
  selfAssessmentTax: TTP + 'SelfAssessmentTax',
  refund: 'TaxSummaryDetails.Amount_Payable.Refund',
  balancePayable: 'TaxSummaryDetails.Amount_Payable.BalTaxPayable',
  bankRefund: 'Personal_Information.Bank_Details.RefundDue_Unused1',
} as const;

/**
 * ITR-1's regime answer: the opt-out of the new regime alone. No business
 * income, and its own rule turns the opt-out to "N" on a belated return.
 */
export const REGIME: RegimeIds = { optOld: ID.regime, businessIncome: { always: false } };


/** ITR-1 is filed by resident individuals only: the date of birth alone sets the age class. */
export const TAXPAYER: TaxpayerIds = { dob: ID.dob };
