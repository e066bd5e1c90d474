// The computed sections: the gains under section 112A, the tax computation
// with interest and fees, and the tax summary with its copies of the figures.
export const TABLE_LTCG112A = `
LTCG112A | =LTCG112A | o | | | | | ltcg112a | LTCG u/s 112A
  TotSaleCnsdrn | =LTCG112A.TotSaleCnsdrn | i! | 0.. | | | | | i.Total sale consideration
  TotCstAcqisn | =LTCG112A.TotCstAcqisn | i! | 0.. | | | | | ii.Total cost of acquisition
  LongCap112A | =LTCG112A.LongCap112A | i | -99999999999999..125000 | | | | | iii.Long term capital gains as per sec 112A
`;

export const TABLE_Total_Tax_Liability = `
Total_Tax_Liability | =Total_Tax_Liability | o | | | | | total_tax_liability | Total Tax Liability
  Computation_of_Income | NA | o! | | | | | | Computation of Income
    GrossTotIncome_Dummy1 | NA_Dummy | i | samt | | | | | Gross Total Income
    SysTotalChapVIADeductions_Dummy1 | NA_Dummy | i | 0.. | | | | | Total Deductions
    TotalIncome | =IncomeDeductions.TotalIncome | i! | 0..5125000 | | | | | C20. Taxable Total Income (B5 - C19)
  Computatin_of_Tax | NA | o! | | | | | | Computation of Tax
    Tax_Pay_Tot_Inc | NA | o! | | | | | | Tax payable on total income
      TotalTaxPayable | =TaxComputation.TotalTaxPayable | i | 0.. | | | | | D1. Tax payable on total income (C20)
      Show_Calculation | NA | a! | | | | | | Computation of tax by slab
        TaxSlab | NA | s | | @TEXT | | | | Tax Slab
        AmountofTax | NA | i | 0.. | | | | | Amount of Tax
    Rebate87A | =TaxComputation.Rebate87A | i | 0..60000 | | | | | D2. Rebate u/s 87A (after Marginal Rebate, if any)
    TaxPayableOnRebate | =TaxComputation.TaxPayableOnRebate | i | 0.. | | | | | D3. Tax Payable after Rebate (D1-D2)
    EducationCess | =TaxComputation.EducationCess | i | 0.. | | | | | D4. Health and Education Cess @ 4% on (D3)
    GrossTaxLiability | =TaxComputation.GrossTaxLiability | i | 0.. | | | | | D5. Total Tax & Cess (D3+D4)
    Section89 | =TaxComputation.Section89 | i! | 0.. | | | | | D6. Relief u/s 89 (Please ensure to submit Form 10E to claim this relief)
    Dummy2_warning | =Dummy2_warning | i | 0.. | | | | | Form 10E
    NetTaxLiability | =TaxComputation.NetTaxLiability | i | 0.. | | | | | D7. Balance Tax After Relief (D5-D6)
    IntrstPayUs234A | NA_Dummy | i | 0.. | | | | | D8. Total Interest u/s 234A
    IntrstPayUs234B | NA_Dummy | i | 0.. | | | | | D9. Total Interest u/s 234B
    IntrstPayUs234C | NA_Dummy | i | 0.. | | | | | D10. Total Interest u/s 234C
    LateFilingFee234F | NA_Dummy | i | 0..5000 | | | | | D11. Fees u/s 234F
    FeeFurnish234I | NA_Dummy | i! | 0..5000 | | | | | D11a. Fee for furnishing revised return of income (section 234-I)
  Total_Int_fee | NA | o! | | | | | | Total Interest and Fee Payable
    IntrstPayUs234A | =TaxComputation.IntrstPay.IntrstPayUs234A | i! | 0.. | | | | | Total Interest u/s 234A
    IntrstPayUs234B | =TaxComputation.IntrstPay.IntrstPayUs234B | i! | 0.. | | | | | Total Interest u/s 234B
    IntrstPayUs234C | =TaxComputation.IntrstPay.IntrstPayUs234C | i | 0.. | | | | | Total Interest u/s 234C
    LateFilingFee234F | =TaxComputation.IntrstPay.LateFilingFee234F | i! | 0..5000 | | | | | Fees u/s 234F
    FeeFurnish234I | =TaxComputation.IntrstPay.FeeFurnish234I | i | 0..5000 | | | | | Fee for furnishing revised return of income (section 234-I)
    TotalIntrstPay | NA | i | 0.. | | | | | Total Interest and Fee
  Total_Tax_Fee_Intrst | NA | o! | | | | | | D12. Total Tax, Fee and Interest (D7 + D8 + D9 + D10 + D11 + D11a)
    NetTaxLiability_Dummy1 | NA_Dummy | i | 0.. | | | | | Balance Tax After Relief
    TotalIntrstPay_Dummy1 | NA_Dummy | i | 0.. | | | | | Total Interest and Fee Payable
    TotTaxPlusIntrstPay | =TaxComputation.TotTaxPlusIntrstPay | i | 0.. | | | | | Total Tax, Fee and Interest
`;

export const TABLE_TaxSummaryDetails = `
TaxSummaryDetails | =TaxSummaryDetails | o! | | | | | taxsummarydetails | Tax Summary Details
  Calculation_Taxable_Income | NA | o | | | | | | Calculation of Your Taxable Income
    GTI_Summary | NA | o | | | | | | A. Gross Total Income
      IncomeFromSal_Dummy1 | NA_Dummy | i | 0.. | | | | | Income Chargeable under the head 'Salaries'
      TotalIncomeOfHP_Dummy1 | NA_Dummy | i | -200000..99999999999999 | | | | | Income Chargeable under the head 'House Property'
      TotalIncomeOfBP_Dummy1 | =IncomeDeductions.IncomeFromBusinessProf | i! | -200000..99999999999999 | | | | | Income Chargeable under the head 'Business or Profession'
      IncomeOthSrc | NA_Dummy | i | 0.. | | | | | Income Chargeable under the head 'Other Sources'
      GrossTotIncome_Dummy2 | NA_Dummy | i | samt | | | | | Gross Total Income
    TD_Summary | NA | o | | | | | | B. Total Deductions
      SysSection80C_Dummy1 | NA_Dummy | i | 0..150000 | | | | | 80C - Deduction in respect of life insurance premia, deferred annuity, contributions to provident fund etc. under section 80C
      SysSection80CCC_Dummy1 | NA_Dummy | i | 0..150000 | | | | | 80CCC - Payment in respect Pension Fund
      SysSection80CCDEmployeeOrSE_Dummy1 | NA_Dummy | i | 0..150000 | | | | | 80CCD(1) - Contribution to pension scheme of Central Government
      SysSection80CCD1B_Dummy1 | NA_Dummy | i | 0..50000 | | | | | 80CCD(1B) - Contribution to pension scheme of Central Government
      SysSection80CCDEmployer_Dummy1 | NA_Dummy | i | 0.. | | | | | 80CCD(2) - Contribution to pension scheme of Central Government by employer
      SysSection80CCH_Dummy1 | NA_Dummy | i | 0.. | | | | | 80CCH - Contribution to Agnipath Scheme
      SysSection80D_Dummy1 | NA_Dummy | i | 0..100000 | | | | | 80D - Deduction in respect of health insurance premia
      SysSection80DD_Dummy1 | NA_Dummy | i | 0..125000 | | | | | 80DD - Maintenance including medical treatment of a dependent who is a person with disability
      SysSection80DDB_Dummy1 | NA_Dummy | i | 0..100000 | | | | | 80DDB - Medical treatment of specified disease
      SysSection80E_Dummy1 | NA_Dummy | i | 0.. | | | | | 80E - Interest on loan taken for higher education
      SysSection80EE_Dummy1 | NA_Dummy | i | 0..50000 | | | | | 80EE - Interest on loan taken for residential house property
      SysSection80EEA_Dummy1 | NA_Dummy | i | 0..150000 | | | | | 80EEA - Deduction in respect of interest on loan taken for certain house property
      SysSection80EEB_Dummy1 | NA_Dummy | i | 0..150000 | | | | | 80EEB - Deduction in respect of purchase of electric vehicle
      SysSection80G_Dummy1 | NA_Dummy | i | 0.. | | | | | 80G - Donations to certain funds, charitable institutions, etc.
      SysSection80GG_Dummy1 | NA_Dummy | i | 0..60000 | | | | | 80GG - Rent paid
      SysSection80GGC_Dummy1 | NA_Dummy | i | 0.. | | | | | 80GGC - Contribution to Political party
      SysSection80TTA_Dummy1 | NA_Dummy | i | 0..10000 | | | | | 80TTA - Interest on savings bank account
      SysSection80TTB_Dummy1 | NA_Dummy | i | 0..50000 | | | | | 80TTB - Interest on deposits
      SysSection80U_Dummy1 | NA_Dummy | i | 0..125000 | | | | | 80U - In case of a person with disability.
    TotalIncome_Dummy1 | NA_Dummy | i | -99999999999999..5125000 | | | | | C. Total Taxable Income (A - B)
  Calculation_Taxable_Payable | NA | o! | | | | | | Calculation of Tax Payable
    TTFI_Summary | NA | o | | | | | | D. Total Tax, Fee and Interest
      TotalTaxPayable_Dummy1 | NA_Dummy | i | 0.. | | | | | Tax Payable on Total Income
      Rebate87A_Dummy1 | NA_Dummy | i | 0..60000 | | | | | Rebate u/s 87A
      TaxPayableOnRebate_Dummy1 | NA_Dummy | i | 0.. | | | | | Tax payable after rebate
      EducationCess_Dummy1 | NA_Dummy | i | 0.. | | | | | Health and Education Cess at 4%
      GrossTaxLiability_Dummy1 | NA_Dummy | i | 0.. | | | | | Total Tax & Cess
      Section89_Dummy1 | NA_Dummy | i | 0.. | | | | | Relief u/s 89
      NetTaxLiability_Dummy2 | NA_Dummy | i | 0.. | | | | | Balance Tax After Relief
      IntrstPayUs234A_Dummy1 | NA_Dummy | i | 0.. | | | | | Interest u/s 234A
      IntrstPayUs234B_Dummy1 | NA_Dummy | i | 0.. | | | | | Interest u/s 234B
      IntrstPayUs234C_Dummy1 | NA_Dummy | i | 0.. | | | | | Interest u/s 234C
      LateFilingFee234F_Dummy1 | NA_Dummy | i | 0..5000 | | | | | Fees u/s 234F
      FeeFurnish234I_Dummy1 | NA_Dummy | i | 0..5000 | | | | | Fee for furnishing revised return of income (section 234-I)
      TotalIntrstPay_Dummy2 | NA_Dummy | i | 0.. | | | | | Total Interest and Fee Payable
      TotTaxPlusIntrstPay_Dummy1 | NA_Dummy | i | 0.. | | | | | Total Tax, Fee and Interest
    TTP_Summary | NA | o! | | | | | | E. Total Tax Paid
      TDS1_Extra1 | NA_Extra | i | 0.. | | | | | Tax Deducted at Source (TDS1) on Salary Income
      TDS2_Extra1 | NA_Extra | i | 0.. | | | | | Tax Deducted at Source (TDS) from Income Other than Salary
      TDS3_Extra1 | NA_Extra | i | 0.. | | | | | Tax Deducted at Source (TDS) as furnished by Payer(s)
      TCS | =TaxPaid.TaxesPaid.TCS | i! | 0.. | | | 3 | | Tax Collected at Source (TCS)
      AdvanceTax | =TaxPaid.TaxesPaid.AdvanceTax | i! | 0.. | | | 3 | | Total Advance Tax Paid
      SelfAssessmentTax | =TaxPaid.TaxesPaid.SelfAssessmentTax | i! | 0.. | | | 3 | | Self Assessment Tax
      # After the paid amounts: the return's taxes-paid block holds TDS last.
      TDS_Unused1 | =TaxPaid.TaxesPaid.TDS | i! | 0.. | | | 3 | | TDS
      TotalTaxesPaid_Dummy1 | NA_Dummy | i | 0.. | | | | | Total Tax Paid
  Amount_Payable | NA | o! | | | | | | Amount Payable/Refund
    TotTaxPlusIntrstPay_Dummy2 | NA_Dummy | i | 0.. | | | | | Total Tax Liability
    TotalTaxesPaid_Dummy2 | NA_Dummy | i | 0.. | | | | | Total Tax Paid
    BalTaxPayable | =TaxPaid.BalTaxPayable | i! | 0.. | | | 3 | | Total Amount Payable
    Refund | =Refund.RefundDue | i! | 0.. | | | | | Refund
`;
