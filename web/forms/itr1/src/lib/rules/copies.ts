// Read-only copies of computed fields shown on the tax-liability and summary pages.
import { SECTION_FIELDS, SECTIONS } from './deduction-rules';
import { ID } from './ids';

const GTI_S = 'TaxSummaryDetails.Calculation_Taxable_Income.GTI_Summary.';
const TD_S = 'TaxSummaryDetails.Calculation_Taxable_Income.TD_Summary.';
const TTFI = 'TaxSummaryDetails.Calculation_Taxable_Payable.TTFI_Summary.';

const lastName = (id: string) => id.slice(id.lastIndexOf('.') + 1);

/** [copy id, source id] */
export const ITR1_COPIES: ReadonlyArray<readonly [string, string]> = [
  [GTI_S + 'IncomeFromSal_Dummy1', ID.incomeFromSalary],
  [GTI_S + 'TotalIncomeChargeableUnHP_Dummy1', ID.incomeHP],
  [GTI_S + 'IncomeOthSrc_Dummy1', ID.incomeOS],
  [GTI_S + 'LongCap112A_Dummy1', ID.gain112A],
  [GTI_S + 'GrossTotIncome_Dummy1', ID.gtiWith112A],
  ...SECTIONS.map((s) => [TD_S + lastName(SECTION_FIELDS[s].allowed) + '_Dummy1', SECTION_FIELDS[s].allowed] as const),
  ['TaxSummaryDetails.Calculation_Taxable_Income.TotalIncome_Dummy1', ID.totalIncome],
  [TTFI + 'TotalTaxPayable_Dummy1', ID.slabTax],
  [TTFI + 'Rebate87A_Dummy1', ID.rebate],
  [TTFI + 'TaxPayableOnRebate_Dummy1', ID.taxAfterRebate],
  [TTFI + 'EducationCess_Dummy1', ID.cess],
  [TTFI + 'GrossTaxLiability_Dummy1', ID.grossTax],
  [TTFI + 'Section89_Dummy1', ID.relief89],
  [TTFI + 'NetTaxLiability_Dummy2', ID.netTax],
  [TTFI + 'IntrstPayUs234A_Dummy1', ID.int234A],
  [TTFI + 'IntrstPayUs234B_Dummy1', ID.int234B],
  [TTFI + 'IntrstPayUs234C_Dummy1', ID.int234C],
  [TTFI + 'LateFilingFee234F_Dummy1', ID.fee234F],
  [TTFI + 'FeeFurnish234I_Dummy1', ID.fee234I],
  [TTFI + 'TotalIntrstPay_Dummy2', ID.totalInterest],
  [TTFI + 'TotTaxPlusIntrstPay_Dummy1', ID.totalLiability],
  ['TaxSummaryDetails.Calculation_Taxable_Payable.TTP_Summary.TotalTaxesPaid_Dummy1', ID.totalTaxesPaid],
  ['TaxSummaryDetails.Amount_Payable.TotalTaxesPaid_Dummy2', ID.totalTaxesPaid],
  ['TaxSummaryDetails.Amount_Payable.TotTaxPlusIntrstPay_Dummy2', ID.totalLiability],
  ['Total_Tax_Liability.Computation_of_Income.GrossTotIncome_Dummy1', ID.gtiWith112A],
  ['Total_Tax_Liability.Computation_of_Income.SysTotalChapVIADeductions_Dummy1', ID.allowedTotal],
  ['Total_Tax_Liability.Total_Tax_Fee_Intrst.NetTaxLiability_Dummy1', ID.netTax],
  ['Total_Tax_Liability.Total_Tax_Fee_Intrst.TotalIntrstPay_Dummy1', ID.totalInterest],
];
