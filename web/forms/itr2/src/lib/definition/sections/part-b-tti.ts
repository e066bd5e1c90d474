// PartB_TTI: computation of tax liability, taxes paid, refund and bank accounts.
export const TABLE_PartB_TTI = `
PartB_TTI |  | o |  |  |  |  | partb_tti | Part B - TTI
  HealthEduCess |  | i | amt |  |  |  |  | Health Edu Cess
  Surcharge |  | i | amt |  |  |  |  | Surcharge
  TaxPayDeemedTotIncUs115JC |  | i | amt |  |  |  |  | Tax Payable Deemed Total Income u/s 115JC
  TotalTaxPayablDeemedTotInc |  | i | amt |  |  |  |  | Total Tax Payabl Deemed Total Income
  AssetOutIndiaFlag |  | s |  |  | @YES_NO_WORDS |  |  | Do you at any time during the previous year hold any asset located outside India or have signing authority in any account located outside India?
  ComputationOfTaxLiability |  | o |  |  |  |  |  | Computation Of Tax Liability
    AggregateTaxInterestLiability |  | i | amt |  |  |  |  | Aggregate liability
    CreditUS115JD |  | i | amt |  |  |  |  | Credit under section 115JD
    EducationCess |  | i | amt |  |  |  |  | Health and Education Cess @ 4%
    GrossTaxLiability |  | i | amt |  |  |  |  | Gross tax liability
    GrossTaxPayable |  | i | amt |  |  |  |  | Gross tax payable
    NetTaxLiability |  | i | amt |  |  |  |  | Net tax liability
    Rebate87A |  | i | ..420000 |  |  |  |  | Rebate u/s 87A
    Surcharge25ofSI |  | i | amt |  |  |  |  | Surcharge 25of SI
    Surcharge25ofSIBeforeMarginal |  | i | amt |  |  |  |  | Surcharge 25of SI Before Marginal
    SurchargeOnAboveCrore |  | i | amt |  |  |  |  | Surcharge
    SurchargeOnAboveCroreBeforeMarginal |  | i | amt |  |  |  |  | Surcharge On Above Crore Before Marginal
    TaxPayAfterCreditUs115JD |  | i | ..100000000000000 |  |  |  |  | Tax payable after credit under section 115JD
    TaxPayableOnRebate |  | i | amt |  |  |  |  | Tax payable after rebate
    TotalSurcharge |  | i | amt |  |  |  |  | Total Surcharge
    GrossTaxPay |  | o |  |  |  |  |  | Gross Tax Payable
      TaxDeferred17 |  | i | amt |  |  |  |  | Tax Deferred 17
      TaxDeferredPayableCY |  | i | amt |  |  |  |  | Tax Deferred Payable CY
      TaxInc17 |  | i | amt |  |  |  |  | Tax Income 17
    IntrstPay |  | o |  |  |  |  |  | Interest and fee payable
      FeeFurnish234I |  | i | amt |  |  |  |  | Fee Furnish 234I
      IntrstPayUs234A |  | i | amt |  |  |  |  | Interest for default in furnishing the return (section 234A)
      IntrstPayUs234B |  | i | amt |  |  |  |  | Interest for default in payment of advance tax (section 234B)
      IntrstPayUs234C |  | i | amt |  |  |  |  | Interest for deferment of advance tax (section 234C)
      LateFilingFee234F |  | i | amt |  |  |  |  | Fee for default in furnishing return of income (section 234F)
      TotalIntrstPay |  | i | amt |  |  |  |  | Total interest and fee payable
    TaxPayableOnTI |  | o |  |  |  |  |  | Tax Payable On TI
      RebateOnAgriInc |  | i | amt |  |  |  |  | Rebate on agricultural income
      TaxAtNormalRatesOnAggrInc |  | i | amt |  |  |  |  | Tax at normal rates on 15 of Part B-TI
      TaxAtSpecialRates |  | i | amt |  |  |  |  | Tax at special rates
      TaxPayableOnTotInc |  | i | amt |  |  |  |  | Tax payable on total income
    TaxRelief |  | o |  |  |  |  |  | Tax relief
      Section89 |  | i | amt |  |  |  |  | Section 89
      Section90 |  | i | amt |  |  |  |  | Section 90/90A
      Section91 |  | i | amt |  |  |  |  | Section 91
      TotTaxRelief |  | i | amt |  |  |  |  | Total relief
  Refund |  | o |  |  |  |  |  | Refund
    RefundDue |  | i | amt |  |  |  |  | Refund
    BankAccountDtls |  | o |  |  |  |  |  | Details of all bank accounts held in India at any time during the previous year
      BankDtlsFlag |  | s |  |  | @YES_NO |  |  | Bank Details Flag
      AddtnlBankDetails |  | a |  |  |  |  |  | Addtnl Bank Details
        AccountType |  | s |  |  | @ACCOUNT_TYPE |  |  | Type of Account
        BankAccountNo |  | s |  | @TEXT |  |  |  | Account Number
        BankName |  | s |  | @TEXT |  |  |  | Name of the Bank
        IFSCCode |  | s |  | @IFSC |  |  |  | IFSC Code
        UseForRefund |  | s |  |  | @USE_FOR_REFUND |  |  | Select account for refund credit
      ForeignBankDetails |  | a |  |  |  |  |  | Foreign Bank Details
        BankName |  | s |  | @TEXT |  |  |  | Name of the Bank
        CountryCode |  | s |  |  | @COUNTRY_251 |  |  | Country
        IBAN |  | s |  | @TEXT |  |  |  | IBAN
        SWIFTCode |  | s |  | @TEXT |  |  |  | SWIFT Code
  TaxPaid |  | o |  |  |  |  |  | Tax Paid
    BalTaxPayable |  | i | amt |  |  |  |  | Amount payable
    TaxesPaid |  | o |  |  |  |  |  | Taxes paid
      AdvanceTax |  | i | amt |  |  |  |  | Advance tax
      SelfAssessmentTax |  | i | amt |  |  |  |  | Self-assessment tax
      TCS |  | i | amt |  |  |  |  | TCS
      TDS |  | i | amt |  |  |  |  | TDS
      TotalTaxesPaid |  | i | amt |  |  |  |  | Total taxes paid
`;
