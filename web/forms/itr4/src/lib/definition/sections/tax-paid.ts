// Tax_Paid: the three TDS schedules, tax collected at source, advance and
// self-assessment tax, and the total of taxes paid.
export const TABLE_Tax_Paid = `
Tax_Paid | =Tax_Paid | o | | | | | tax_paid | Tax Paid
  TDSonSalaries | NA | o | | | | | | Sch TDS1
    TDSonSalary | =TDSonSalaries.TDSonSalary | a | 1..0 | | | | tax_paid-tdsonsalaries-tdsonsalary | Sch TDS1 - Details of Tax Deducted at Source from Salary
      EmployerOrDeductorOrCollectDetl | NA | o | | | | | | Employer
        TAN | =TDSonSalaries.TDSonSalary.EmployerOrDeductorOrCollectDetl.TAN | s! | | @TAN | | | | Tax Deduction Account Number (TAN) (Col 1)
        EmployerOrDeductorOrCollecterName | =TDSonSalaries.TDSonSalary.EmployerOrDeductorOrCollectDetl.EmployerOrDeductorOrCollecterName | s! | 1..125 | @TEXT | | | | Name of the Employer (Col 2)
      IncChrgSal | =TDSonSalaries.TDSonSalary.IncChrgSal | i! | 0.. | | | | | Income under Salary (Col 3)
      TotalTDSSal | =TDSonSalaries.TDSonSalary.TotalTDSSal | i! | 0.. | | | | | Tax deducted (Col 4)
    TotalTDSonSalaries | =TDSonSalaries.TotalTDSonSalaries | i | 0.. | | | | | Total
    Dummy_note | =Dummy_note | i | | | | | | Enter the total of column 4 of Schedule-TDS1 and column 6 of Schedule-TDS2(i) and TDS 2(ii) in D15
  TDSonOthThanSals | NA | o | | | | | | Sch TDS2(i)
    TotalTDSonOthThanSals | =TDSonOthThanSals.TotalTDSonOthThanSals | i | 0.. | | | | | Total
    TDSonOthThanSalDtls | =TDSonOthThanSals.TDSonOthThanSalDtls | a | 1..0 | | | | tax_paid-tdsonoththansals-tdsonoththansaldtls | Sch TDS2(i) - Details of Tax Deducted at Source on Income Other than Salary
      TANOfDeductor | =TDSonOthThanSals.TDSonOthThanSalDtls.TANOfDeductor | s! | | @TAN | | | | Tax Deduction Account Number (TAN) of the Deductor (Col 2)
      TDSSection | =TDSonOthThanSals.TDSonOthThanSalDtls.TDSSection | s! | | | @TDS_SECTION | | | 2a. Section under which TDS deducted
      Grp5 | NA | o | | | | | | Unclaimed TDS brought forward (b/f)
        DeductedYr | =TDSonOthThanSals.TDSonOthThanSalDtls.DeductedYr | s | | | @TDS2_YEARS | | | Fin. Year in which TDS is deducted (Col 3)
        BroughtFwdTDSAmt | =TDSonOthThanSals.TDSonOthThanSalDtls.BroughtFwdTDSAmt | i | 0.. | | | | | TDS b/f (Col 4)
      Grp6 | NA | o | | | | | | TDS of the current Fin. Year (TDS deducted during the FY 2025-26)
        TDSDeducted | =TDSonOthThanSals.TDSonOthThanSalDtls.TDSDeducted | i | 0.. | | | | | TDS Deducted (Col 5)
      Grp7 | NA | o | | | | | | TDS credit being claimed this Year (only if corresponding receipt is being offered for tax this year, not applicable if TDS is deducted u/s 194N)
        TDSClaimed | =TDSonOthThanSals.TDSonOthThanSalDtls.TDSClaimed | i! | 0.. | | | | | TDS Claimed (Col 6)
      Grp8 | NA | o | | | | | | Corresponding Receipt/Withdrawals offered
        GrossAmount | =TDSonOthThanSals.TDSonOthThanSalDtls.GrossAmount | i | 0.. | | | | | Gross Amount (Col 7)
        HeadOfIncome | =TDSonOthThanSals.TDSonOthThanSalDtls.HeadOfIncome | s | | | @TDS2_HEADS | | | Head of Income (Col 8)
      TDSCreditCarriedFwd | =TDSonOthThanSals.TDSonOthThanSalDtls.TDSCreditCarriedFwd | i | 0.. | | | | | TDS credit being carried forward (Col 9)
    Dummy_note | =Dummy_note | i | | | | | | Enter the total of column 6 of Schedule TDS2(i) and TDS2(ii) and column 4 of Schedule-TDS1 in D15
  ScheduleTDS3Dtls | NA | o | | | | | | Sch TDS2(ii)
    TDS3Details | =ScheduleTDS3Dtls.TDS3Details | a | 1..0 | | | | tax_paid-scheduletds3dtls-tds3details | Sch TDS 2(ii) - Details of Tax Deducted at Source
      PANofTenant | =ScheduleTDS3Dtls.TDS3Details.PANofTenant | s! | | @PAN | | | | PAN of the Tenant / Deductor (Col 2)
      AadhaarofTenant | =ScheduleTDS3Dtls.TDS3Details.AadhaarofTenant | s | | @AADHAAR | | | | Aadhaar No of the tenant / Deductor
      TDSSection | =ScheduleTDS3Dtls.TDS3Details.TDSSection | s! | | | @TDS_SECTION | | | 2a. Section under which TDS deducted
      Grp9 | NA | o | | | | | | Unclaimed TDS brought forward (b/f)
        DeductedYr | =ScheduleTDS3Dtls.TDS3Details.DeductedYr | s | | | @TDS3_YEARS | | | Fin. Year in which deducted (Col 3)
        BroughtFwdTDSAmt | =ScheduleTDS3Dtls.TDS3Details.BroughtFwdTDSAmt | i | 0.. | | | | | TDS b/f (Col 4)
      Grp10 | NA | o | | | | | | TDS of the current Fin. Year
        TDSDeducted | =ScheduleTDS3Dtls.TDS3Details.TDSDeducted | i | 0.. | | | | | TDS Deducted (Col 5)
      Grp11 | NA | o | | | | | | TDS credit being claimed this Year (only if corresponding receipt is being offered for tax this year, not applicable if TDS is deducted u/s 194N)
        TDSClaimed | =ScheduleTDS3Dtls.TDS3Details.TDSClaimed | i! | 0.. | | | | | TDS Claimed (Col 6)
      Grp12 | NA | o | | | | | | Corresponding Receipt /Withdrawals offered
        GrossAmount | =ScheduleTDS3Dtls.TDS3Details.GrossAmount | i | 0.. | | | | | Gross Amount (Col 7)
        HeadOfIncome | =ScheduleTDS3Dtls.TDS3Details.HeadOfIncome | s | | | @TDS3_HEADS | | | Head of Income (Col 8)
      TDSCreditCarriedFwd | =ScheduleTDS3Dtls.TDS3Details.TDSCreditCarriedFwd | i | 0.. | | | | | TDS credit being carried forward (Col 9)
    TotalTDS3Details | =ScheduleTDS3Dtls.TotalTDS3Details | i | 0.. | | | | | Total
    Dummy_note | =Dummy_note | i | | | | | | Enter the total of column 6 of Schedule TDS2(i) and TDS2(ii) and column 4 of Schedule-TDS1 in D15
  ScheduleTCS | NA | o | | | | | | Sch TCS
    TCS | =ScheduleTCS.TCS | a | 1..0 | | | | tax_paid-scheduletcs-tcs | Sch TCS Details of Tax Collected at Source
      EmployerOrDeductorOrCollectDetl | NA | o | | | | | | Collector
        TAN | =ScheduleTCS.TCS.EmployerOrDeductorOrCollectDetl.TAN | s! | | @TAN | | | | Tax Collection Account Number of the Collector (Col 1)
        EmployerOrDeductorOrCollecterName | =ScheduleTCS.TCS.EmployerOrDeductorOrCollectDetl.EmployerOrDeductorOrCollecterName | s! | 1..125 | @TEXT | | | | Name of Collector (Col 2)
      Amtfrom26AS | =ScheduleTCS.TCS.Amtfrom26AS | i | 0.. | | | | | Details of amount paid as mentioned in Form 26AS (Col 3)
      TotalTCS | =ScheduleTCS.TCS.TotalTCS | i! | 0.. | | | | | Tax Collected (Col 4)
      AmtTCSClaimedThisYear | =ScheduleTCS.TCS.AmtTCSClaimedThisYear | i! | 0.. | | | | | Amount out of Col (4) being claimed (Col 5)
    TotalSchTCS | =ScheduleTCS.TotalSchTCS | i | 0.. | | | | | Total
    Dummy_note | =Dummy_note | i | | | | | | Note: Please enter total of column (5) of Schedule-TCS in D16
  ScheduleIT | NA | o | | | | | | Sch IT
    TaxPayment | =ScheduleIT.TaxPayment | a | 1..0 | | | | tax_paid-scheduleit-taxpayment | Advance Tax and Self Assessment Tax Payments
      BSRCode | =ScheduleIT.TaxPayment.BSRCode | s! | 0..7 | @BSR | | | | BSR Code (Col 1)
      DateDep | =ScheduleIT.TaxPayment.DateDep | s! | | @DATE | | | | Date of Deposit (Col 2)
      SrlNoOfChaln | =ScheduleIT.TaxPayment.SrlNoOfChaln | i! | 0..99999 | | | | | Challan No (Col 3)
      Amt | =ScheduleIT.TaxPayment.Amt | i! | 0.. | | | | | Tax paid (Col 4)
    TotalTaxPayments | =ScheduleIT.TotalTaxPayments | i | 0.. | | | | | Total
    Dummy_note | =Dummy_note | i | | | | | | Note: Enter the totals of Advance tax and Self-Assessment tax in D13 & D14
  TotalTaxesPaid | =TaxPaid.TaxesPaid.TotalTaxesPaid | i | 0.. | | | | | Total Taxes Paid
`;
