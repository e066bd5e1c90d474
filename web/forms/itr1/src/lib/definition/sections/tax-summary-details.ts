// TaxSummaryDetails: the summary page of the return (income, deductions,
// tax, taxes paid, refund or balance payable).
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';

export const TABLE_TaxSummaryDetails = `
TaxSummaryDetails | NA | o! | | | | | taxsummarydetails | Tax Summary
  Calculation_Taxable_Income | NA | o | | | | | | Computation of Taxable Income
    GTI_Summary | NA | o | | | | | | Gross Total Income
      IncomeFromSal_Dummy1 | NA_Dummy | i | amt | | | | | Income from Salary
      TotalIncomeChargeableUnHP_Dummy1 | NA_Dummy | i | samt | | | | | Income from House Property
      IncomeOthSrc_Dummy1 | NA_Dummy | i | amt | | | | | Income from Other Sources
      LongCap112A_Dummy1 | NA_Dummy | i | amt | | | | | Long Term Capital Gains u/s 112A
      GrossTotIncome_Dummy1 | NA_Dummy | i | samt | | | | | Gross Total Income
    TD_Summary | NA | o | | | | | | Total Deductions
      SysSection80C_Dummy1 | NA_Dummy | i | amt | | | | | Deduction u/s 80C
      SysSection80CCC_Dummy1 | NA_Dummy | i | amt | | | | | Deduction u/s 80CCC
      SysSection80CCDEmployeeOrSE_Dummy1 | NA_Dummy | i | amt | | | | | Deduction u/s 80CCD(1)
      SysSection80CCD1B_Dummy1 | NA_Dummy | i | amt | | | | | Deduction u/s 80CCD(1B)
      SysSection80CCDEmployer_Dummy1 | NA_Dummy | i | amt | | | | | Deduction u/s 80CCD(2)
      SysSection80D_Dummy1 | NA_Dummy | i | amt | | | | | Deduction u/s 80D
      SysSection80DD_Dummy1 | NA_Dummy | i | amt | | | | | Deduction u/s 80DD
      SysSection80DDB_Dummy1 | NA_Dummy | i | amt | | | | | Deduction u/s 80DDB
      SysSection80E_Dummy1 | NA_Dummy | i | amt | | | | | Deduction u/s 80E
      SysSection80EE_Dummy1 | NA_Dummy | i | amt | | | | | Deduction u/s 80EE
      SysSection80EEA_Dummy1 | NA_Dummy | i | amt | | | | | Deduction u/s 80EEA
      SysSection80EEB_Dummy1 | NA_Dummy | i | amt | | | | | Deduction u/s 80EEB
      SysSection80G_Dummy1 | NA_Dummy | i | amt | | | | | Deduction u/s 80G
      SysSection80GG_Dummy1 | NA_Dummy | i | amt | | | | | Deduction u/s 80GG
      SysSection80GGA_Dummy1 | NA_Dummy | i | amt | | | | | Deduction u/s 80GGA
      SysSection80GGC_Dummy1 | NA_Dummy | i | amt | | | | | Deduction u/s 80GGC
      SysSection80TTA_Dummy1 | NA_Dummy | i | amt | | | | | Deduction u/s 80TTA
      SysSection80TTB_Dummy1 | NA_Dummy | i | amt | | | | | Deduction u/s 80TTB
      SysSection80U_Dummy1 | NA_Dummy | i | amt | | | | | Deduction u/s 80U
      SysSection80CCH_Dummy1 | NA_Dummy | i | amt | | | | | Deduction u/s 80CCH
    TotalIncome_Dummy1 | NA_Dummy | i | amt | | | | | Total Income
  Calculation_Taxable_Payable | NA | o! | | | | | | Computation of Tax Payable
    TTFI_Summary | NA | o | | | | | | Tax, Fee and Interest
      TotalTaxPayable_Dummy1 | NA_Dummy | i | amt | | | | | Tax payable on total income
      Rebate87A_Dummy1 | NA_Dummy | i | amt | | | | | Rebate u/s 87A
      TaxPayableOnRebate_Dummy1 | NA_Dummy | i | amt | | | | | Tax payable after rebate
      EducationCess_Dummy1 | NA_Dummy | i | amt | | | | | Health and Education Cess @ 4%
      GrossTaxLiability_Dummy1 | NA_Dummy | i | amt | | | | | Total Tax and Cess
      Section89_Dummy1 | NA_Dummy | i | amt | | | | | Relief u/s 89
      NetTaxLiability_Dummy2 | NA_Dummy | i | amt | | | | | Balance Tax after Relief
      IntrstPayUs234A_Dummy1 | NA_Dummy | i | amt | | | | | Interest u/s 234A
      IntrstPayUs234B_Dummy1 | NA_Dummy | i | amt | | | | | Interest u/s 234B
      IntrstPayUs234C_Dummy1 | NA_Dummy | i | amt | | | | | Interest u/s 234C
      LateFilingFee234F_Dummy1 | NA_Dummy | i | amt | | | | | Fee u/s 234F
      FeeFurnish234I_Dummy1 | NA_Dummy | i | amt | | | | | Fee u/s 234I
      TotalIntrstPay_Dummy2 | NA_Dummy | i | amt | | | | | Total Interest and Fee Payable
      TotTaxPlusIntrstPay_Dummy1 | NA_Dummy | i | amt | | | | | Total Tax, Fee and Interest
    TTP_Summary | NA | o! | | | | | | Taxes Paid
      TDS1_Extra1 | NA_Extra | i | amt | | | | | TDS on Salary
      TDS2_Extra1 | NA_Extra | i | amt | | | | | TDS on Income other than Salary
      TDS3_Extra1 | NA_Extra | i | amt | | | | | TDS as per Form 16C
      TDS_Unused1 | =TaxPaid.TaxesPaid.TDS | i! | amt | | | 3 | | TDS
      TCS | =TaxPaid.TaxesPaid.TCS | i! | amt | | | 3 | | TCS
      AdvanceTax | =TaxPaid.TaxesPaid.AdvanceTax | i! | amt | | | 3 | | Advance Tax
      SelfAssessmentTax | =TaxPaid.TaxesPaid.SelfAssessmentTax | i! | amt | | | 3 | | Self-Assessment Tax
      TotalTaxesPaid_Dummy1 | =TaxPaid.TaxesPaid.TotalTaxesPaid | i! | amt | | | 3 | | Total Taxes Paid
  Amount_Payable | NA | o! | | | | | | Amount Payable / Refund
    TotalTaxesPaid_Dummy2 | NA_Dummy | i | amt | | | | | Total Taxes Paid
    TotTaxPlusIntrstPay_Dummy2 | NA_Dummy | i | amt | | | | | Total Tax, Fee and Interest
    Refund | =Refund.RefundDue | i | amt | | | 3 | | Refund
    BalTaxPayable | =TaxPaid.BalTaxPayable | i! | amt | | | 3 | | Amount Payable
`;

export const MESSAGES_TaxSummaryDetails: Record<string, FieldMessagesSpec> = {};
