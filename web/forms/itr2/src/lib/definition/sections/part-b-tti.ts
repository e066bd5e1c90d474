// PartB_TTI: computation of tax liability, taxes paid, refund and bank accounts.
export const TABLE_PartB_TTI = `
PartB_TTI |  | o |  |  |  |  | partb_tti | Part B - TTI
  HealthEduCess |  | i | amt |  |  |  |  | Health Edu Cess
  Surcharge |  | i | amt |  |  |  |  | Surcharge
  TaxPayDeemedTotIncUs115JC |  | i | amt |  |  |  |  | Tax Payable Deemed Total Income u/s 115JC
  TotalTaxPayablDeemedTotInc |  | i | amt |  |  |  |  | Total Tax Payabl Deemed Total Income
  AssetOutIndiaFlag |  | s |  |  | @YES_NO_WORDS |  |  | Asset Out India Flag
  ComputationOfTaxLiability |  | o |  |  |  |  |  | Computation Of Tax Liability
    AggregateTaxInterestLiability |  | i | amt |  |  |  |  | Aggregate Tax Interest Liability
    CreditUS115JD |  | i | amt |  |  |  |  | Credit US 115JD
    EducationCess |  | i | amt |  |  |  |  | Education Cess
    GrossTaxLiability |  | i | amt |  |  |  |  | Gross Tax Liability
    GrossTaxPayable |  | i | amt |  |  |  |  | Gross Tax Payable
    NetTaxLiability |  | i | amt |  |  |  |  | Net Tax Liability
    Rebate87A |  | i | amt |  |  |  |  | Rebate 87A
    Surcharge25ofSI |  | i | amt |  |  |  |  | Surcharge 25of SI
    Surcharge25ofSIBeforeMarginal |  | i | amt |  |  |  |  | Surcharge 25of SI Before Marginal
    SurchargeOnAboveCrore |  | i | amt |  |  |  |  | Surcharge On Above Crore
    SurchargeOnAboveCroreBeforeMarginal |  | i | amt |  |  |  |  | Surcharge On Above Crore Before Marginal
    TaxPayAfterCreditUs115JD |  | i | amt |  |  |  |  | Tax Payable After Credit u/s 115JD
    TaxPayableOnRebate |  | i | amt |  |  |  |  | Tax Payable On Rebate
    TotalSurcharge |  | i | amt |  |  |  |  | Total Surcharge
    GrossTaxPay |  | o |  |  |  |  |  | Gross Tax Payable
      TaxDeferred17 |  | i | amt |  |  |  |  | Tax Deferred 17
      TaxDeferredPayableCY |  | i | amt |  |  |  |  | Tax Deferred Payable CY
      TaxInc17 |  | i | amt |  |  |  |  | Tax Income 17
    IntrstPay |  | o |  |  |  |  |  | Interest Payable
      FeeFurnish234I |  | i | amt |  |  |  |  | Fee Furnish 234I
      IntrstPayUs234A |  | i | amt |  |  |  |  | Interest Payable u/s 234A
      IntrstPayUs234B |  | i | amt |  |  |  |  | Interest Payable u/s 234B
      IntrstPayUs234C |  | i | amt |  |  |  |  | Interest Payable u/s 234C
      LateFilingFee234F |  | i | amt |  |  |  |  | Late Filing Fee 234F
      TotalIntrstPay |  | i | amt |  |  |  |  | Total Interest Payable
    TaxPayableOnTI |  | o |  |  |  |  |  | Tax Payable On TI
      RebateOnAgriInc |  | i | amt |  |  |  |  | Rebate On Agri Income
      TaxAtNormalRatesOnAggrInc |  | i | amt |  |  |  |  | Tax At Normal Rates On Aggr Income
      TaxAtSpecialRates |  | i | amt |  |  |  |  | Tax At Special Rates
      TaxPayableOnTotInc |  | i | amt |  |  |  |  | Tax Payable On Total Income
    TaxRelief |  | o |  |  |  |  |  | Tax Relief
      Section89 |  | i | amt |  |  |  |  | Section 89
      Section90 |  | i | amt |  |  |  |  | Section 90
      Section91 |  | i | amt |  |  |  |  | Section 91
      TotTaxRelief |  | i | amt |  |  |  |  | Total Tax Relief
  Refund |  | o |  |  |  |  |  | Refund
    RefundDue |  | i | amt |  |  |  |  | Refund Due
    BankAccountDtls |  | o |  |  |  |  |  | Bank Account Details
      BankDtlsFlag |  | s |  |  | @YES_NO |  |  | Bank Details Flag
      AddtnlBankDetails |  | a |  |  |  |  |  | Addtnl Bank Details
        AccountType |  | s |  |  | @ACCOUNT_TYPE |  |  | Account Type
        BankAccountNo |  | s |  | @TEXT |  |  |  | Bank Account No.
        BankName |  | s |  | @TEXT |  |  |  | Bank Name
        IFSCCode |  | s |  | @IFSC |  |  |  | IFSC Code
        UseForRefund |  | s |  |  | @USE_FOR_REFUND |  |  | Use For Refund
      ForeignBankDetails |  | a |  |  |  |  |  | Foreign Bank Details
        BankName |  | s |  | @TEXT |  |  |  | Bank Name
        CountryCode |  | s |  |  | @COUNTRY_251 |  |  | Country Code
        IBAN |  | s |  | @TEXT |  |  |  | IBAN
        SWIFTCode |  | s |  | @TEXT |  |  |  | SWIFT Code
  TaxPaid |  | o |  |  |  |  |  | Tax Paid
    BalTaxPayable |  | i | amt |  |  |  |  | Balance Tax Payable
    TaxesPaid |  | o |  |  |  |  |  | Taxes Paid
      AdvanceTax |  | i | amt |  |  |  |  | Advance Tax
      SelfAssessmentTax |  | i | amt |  |  |  |  | Self Assessment Tax
      TCS |  | i | amt |  |  |  |  | TCS
      TDS |  | i | amt |  |  |  |  | TDS
      TotalTaxesPaid |  | i | amt |  |  |  |  | Total Taxes Paid
`;
