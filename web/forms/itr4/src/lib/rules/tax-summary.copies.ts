// The summary's copies: [copy, source] for every line that shows a figure
// computed elsewhere.
import { GTI } from './gross-total.ids';
import { VIA } from './deductions.ids';
import { PAID, SUMMARY, TAX } from './tax-liability.ids';

const TSD = 'TaxSummaryDetails.';
const GTIS = TSD + 'Calculation_Taxable_Income.GTI_Summary.';
const TDS = TSD + 'Calculation_Taxable_Income.TD_Summary.';
const TTFI = TSD + 'Calculation_Taxable_Payable.TTFI_Summary.';

/** Deduction lines: [section group, amount key] under the schedule. */
const DEDUCTIONS: ReadonlyArray<readonly [string, string]> = [
  ['Sec80C', 'SysSection80C'], ['Sec80CCC', 'SysSection80CCC'], ['Sec80CCD1', 'SysSection80CCDEmployeeOrSE'],
  ['Sec80CCD1B', 'SysSection80CCD1B'], ['Sec80CCD2', 'SysSection80CCDEmployer'], ['Sec80CCH', 'SysSection80CCH'],
  ['Sec80D', 'SysSection80D'], ['Sec80DD', 'SysSection80DD'], ['Sec80DDB', 'SysSection80DDB'], ['Sec80E', 'SysSection80E'],
  ['Sec80EE', 'SysSection80EE'], ['Sec80EEA', 'SysSection80EEA'], ['Sec80EEB', 'SysSection80EEB'], ['Sec80G', 'SysSection80G'],
  ['Sec80GG', 'SysSection80GG'], ['Sec80GGC', 'SysSection80GGC'], ['Sec80TTA', 'SysSection80TTA'], ['Sec80TTB', 'SysSection80TTB'],
  ['Sec80U', 'SysSection80U'],
];

export const SUMMARY_COPIES: ReadonlyArray<readonly [string, string]> = [
  [GTIS + 'IncomeFromSal_Dummy1', GTI.salary],
  [GTIS + 'TotalIncomeOfHP_Dummy1', GTI.houseProperty],
  [GTIS + 'TotalIncomeOfBP_Dummy1', GTI.business],
  [GTIS + 'IncomeOthSrc', GTI.otherSources],
  [GTIS + 'GrossTotIncome_Dummy2', GTI.total],
  ...DEDUCTIONS.map(([sec, key]) => [`${TDS}${key}_Dummy1`, `${VIA}${sec}.${key}`] as const),
  [SUMMARY.totalIncome, TAX.totalIncome],
  [TTFI + 'TotalTaxPayable_Dummy1', TAX.slabTax],
  [TTFI + 'Rebate87A_Dummy1', TAX.rebate],
  [TTFI + 'TaxPayableOnRebate_Dummy1', TAX.afterRebate],
  [TTFI + 'EducationCess_Dummy1', TAX.cess],
  [TTFI + 'GrossTaxLiability_Dummy1', TAX.grossTax],
  [TTFI + 'Section89_Dummy1', TAX.relief89],
  [TTFI + 'NetTaxLiability_Dummy2', TAX.netTax],
  [TTFI + 'IntrstPayUs234A_Dummy1', TAX.copy234A],
  [TTFI + 'IntrstPayUs234B_Dummy1', TAX.copy234B],
  [TTFI + 'IntrstPayUs234C_Dummy1', TAX.copy234C],
  [TTFI + 'LateFilingFee234F_Dummy1', TAX.copy234F],
  [TTFI + 'FeeFurnish234I_Dummy1', TAX.fee234I],
  [TTFI + 'TotalIntrstPay_Dummy2', TAX.totalInterest],
  [TTFI + 'TotTaxPlusIntrstPay_Dummy1', TAX.liability],
  [SUMMARY.tds1, PAID.tds1Total],
  [SUMMARY.tds2, PAID.tds2Total],
  [SUMMARY.tds3, PAID.tds3Total],
  [SUMMARY.tcs, PAID.tcsTotal],
  [SUMMARY.paidCopy, PAID.total],
  [SUMMARY.liability, TAX.liability],
  [SUMMARY.paid, PAID.total],
];
