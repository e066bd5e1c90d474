// Total_Tax_Liability: total income, tax, rebate, cess, relief, interest and fees.
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';

export const TABLE_Total_Tax_Liability = `
Total_Tax_Liability | NA | o! | | | | | total_tax_liability | Verify your tax liability details
  Computation_of_Income | NA | o! | | | | | | Computation of Total Income
    TotalIncome | =ITR1_IncomeDeductions.TotalIncome | i! | 0..5125000 | | | | | Total Income
    GrossTotIncome_Dummy1 | NA_Dummy | i | samt | | | | | Gross Total Income
    SysTotalChapVIADeductions_Dummy1 | NA_Dummy | i | amt | | | | | Total Deductions under Chapter VI-A
  Computatin_of_Tax | NA | o! | | | | | | Computation of Tax Liability
    Tax_Pay_Tot_Inc | NA | o! | | | | | | Tax payable on total income
      TotalTaxPayable | =ITR1_TaxComputation.TotalTaxPayable | i! | amt | | | | | Tax payable on total income
      Show_Calculation | NA | a | | | | | | Computation of tax by slab
        TaxSlab | NA | s | | | | | | Tax Slab
        AmountofTax | NA | i | amt | | | | | Amount of Tax
    Rebate87A | =ITR1_TaxComputation.Rebate87A | i! | 0..60000 | | | | | Rebate u/s 87A
    TaxPayableOnRebate | =ITR1_TaxComputation.TaxPayableOnRebate | i! | amt | | | | | Tax payable after rebate
    EducationCess | =ITR1_TaxComputation.EducationCess | i! | amt | | | | | Health and Education Cess @ 4% on tax payable
    GrossTaxLiability | =ITR1_TaxComputation.GrossTaxLiability | i! | amt | | | | | Total Tax and Cess
    Section89 | =ITR1_TaxComputation.Section89 | i! | amt | | | | | Relief u/s 89
    NetTaxLiability | =ITR1_TaxComputation.NetTaxLiability | i! | amt | | | | | Balance Tax after Relief
    Dummy2_warning | =Dummy2_warning | s | | | | | | Know more about relief u/s 89
  Total_Int_fee | NA | o! | | | | | | Total Interest and Fee Payable
    IntrstPayUs234A | =ITR1_TaxComputation.IntrstPay.IntrstPayUs234A | i! | amt | | | | | Interest u/s 234A
    IntrstPayUs234B | =ITR1_TaxComputation.IntrstPay.IntrstPayUs234B | i! | amt | | | | | Interest u/s 234B
    IntrstPayUs234C | =ITR1_TaxComputation.IntrstPay.IntrstPayUs234C | i! | amt | | | | | Interest u/s 234C
    LateFilingFee234F | =ITR1_TaxComputation.IntrstPay.LateFilingFee234F | i! | 0..5000 | | | | | Fee u/s 234F
    FeeFurnish234I | =ITR1_TaxComputation.IntrstPay.FeeFurnish234I | i! | 0..5000 | | | | | Fee u/s 234I
    TotalIntrstPay | =ITR1_TaxComputation.TotalIntrstPay | i! | amt | | | | | Total Interest and Fee Payable
  Total_Tax_Fee_Intrst | NA | o! | | | | | | Total Tax, Fee and Interest
    TotTaxPlusIntrstPay | =ITR1_TaxComputation.TotTaxPlusIntrstPay | i! | amt | | | | | Total Tax, Fee and Interest
    NetTaxLiability_Dummy1 | NA_Dummy | i | amt | | | | | Balance Tax after Relief
    TotalIntrstPay_Dummy1 | NA_Dummy | i | amt | | | | | Total Interest and Fee Payable
`;

const ITR1_LIMIT =
  'ITR 1 is for individuals being a resident (other than not ordinarily resident) having total income upto Rs.50 lakh, having Income from Salaries, one house property, interest income, Family pension income etc.  and agricultural income upto Rs.5 thousand. Please file another ITR as applicable.';

export const MESSAGES_Total_Tax_Liability: Record<string, FieldMessagesSpec> = {
  'Computation_of_Income.TotalIncome': { b: { 2: ITR1_LIMIT }, v: [ITR1_LIMIT] },
  'Computatin_of_Tax.Section89': { b: { 0: 'Please enter the relief u/s 89' }, w: ['Please ensure to submit Form 10E.'] },
};
