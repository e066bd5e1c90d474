// PartB_TTI: computation of tax liability, taxes paid, refund and bank accounts.
export const TABLE_PartB_TTI = `
PartB_TTI |  | o |  |  |  |  | partb_tti | Part B - TTI
  HealthEduCess |  | i | amt |  |  |  |  | c. Health and Education Cess @ 4% on (1a + 1b) above
  Surcharge |  | i | amt |  |  |  |  | Surcharge
  TaxPayDeemedTotIncUs115JC |  | i | amt |  |  |  |  | a. Tax payable on deemed total income under section 115JC (4 of Schedule AMT)
  TotalTaxPayablDeemedTotInc |  | i | amt |  |  |  |  | d. Total tax payable on deemed total income (1a + 1b + 1c)
  AssetOutIndiaFlag |  | s |  |  | @YES_NO_WORDS |  |  | Do you at any time during the previous year hold any asset located outside India or have signing authority in any account located outside India?
  ComputationOfTaxLiability |  | o |  |  |  |  |  | Computation of tax liability on total income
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
    SurchargeOnAboveCroreBeforeMarginal |  | i | amt |  |  |  |  | ii. On [(2f) - (tax on income under section 115BBE)] at applicable rates, before marginal relief
    TaxPayAfterCreditUs115JD |  | i | ..100000000000000 |  |  |  |  | Tax payable after credit under section 115JD
    TaxPayableOnRebate |  | i | amt |  |  |  |  | Tax payable after rebate
    TotalSurcharge |  | i | amt |  |  |  |  | iv. Total (i + ii)
    GrossTaxPay |  | o |  |  |  |  |  | Tax on perquisites from an eligible start-up
      TaxDeferred17 |  | i | amt |  |  |  |  | b. Tax deferred on perquisites referred in section 17(2)(vi) received from employer, being an eligible start-up referred to in section 80-IAC
      TaxDeferredPayableCY |  | i | amt |  |  |  |  | c. Tax deferred from earlier years but payable during current assessment year (total of column 7 of Schedule ESOP)
      TaxInc17 |  | i | amt |  |  |  |  | a. Tax on income without including income on perquisites referred in section 17(2)(vi) received from employer, being an eligible start-up referred to in section 80-IAC (3 - 3b)
    IntrstPay |  | o |  |  |  |  |  | Interest and fee payable
      FeeFurnish234I |  | i | amt |  |  |  |  | e. Fee for furnishing a revised return (section 234I)
      IntrstPayUs234A |  | i | amt |  |  |  |  | Interest for default in furnishing the return (section 234A)
      IntrstPayUs234B |  | i | amt |  |  |  |  | Interest for default in payment of advance tax (section 234B)
      IntrstPayUs234C |  | i | amt |  |  |  |  | Interest for deferment of advance tax (section 234C)
      LateFilingFee234F |  | i | amt |  |  |  |  | Fee for default in furnishing return of income (section 234F)
      TotalIntrstPay |  | i | amt |  |  |  |  | Total interest and fee payable
    TaxPayableOnTI |  | o |  |  |  |  |  | 2. Tax payable on total income
      RebateOnAgriInc |  | i | amt |  |  |  |  | Rebate on agricultural income
      TaxAtNormalRatesOnAggrInc |  | i | amt |  |  |  |  | Tax at normal rates on 15 of Part B-TI
      TaxAtSpecialRates |  | i | amt |  |  |  |  | Tax at special rates
      TaxPayableOnTotInc |  | i | amt |  |  |  |  | Tax payable on total income
    TaxRelief |  | o |  |  |  |  |  | Tax relief
      Section89 |  | i | amt |  |  |  |  | a. Section 89 (Please ensure to submit Form 10E to claim this relief)
      Section90 |  | i | amt |  |  |  |  | Section 90/90A
      Section91 |  | i | amt |  |  |  |  | c. Section 91 (3 of Schedule TR)
      TotTaxRelief |  | i | amt |  |  |  |  | Total relief
  Refund |  | o |  |  |  |  |  | Refund
    RefundDue |  | i | amt |  |  |  |  | Refund
    BankAccountDtls |  | o |  |  |  |  |  | Details of all bank accounts held in India at any time during the previous year
      BankDtlsFlag |  | s |  |  | @YES_NO |  |  | Do you have a bank account in India (Non-residents claiming refund with no bank account in India may select NO)?
      AddtnlBankDetails |  | a |  |  |  |  |  | Details of all Bank Accounts held in India at any time during the previous year (excluding dormant accounts)
        AccountType |  | s |  |  | @ACCOUNT_TYPE |  |  | Type of Account
        BankAccountNo |  | s |  | @TEXT |  |  |  | Account Number
        BankName |  | s |  | @TEXT |  |  |  | Name of the Bank
        IFSCCode |  | s |  | @IFSC |  |  |  | IFS Code of the bank
        UseForRefund |  | s |  |  | @USE_FOR_REFUND |  |  | Select account for refund credit
      ForeignBankDetails |  | a |  |  |  |  |  | Non-residents claiming refund with no bank account in India may furnish the details of one foreign bank account
        BankName |  | s |  | @TEXT |  |  |  | Name of the Bank
        CountryCode |  | s |  |  | @COUNTRY_251 |  |  | Country
        IBAN |  | s |  | @TEXT |  |  |  | IBAN
        SWIFTCode |  | s |  | @TEXT |  |  |  | SWIFT code
  TaxPaid |  | o |  |  |  |  |  | Tax Paid
    BalTaxPayable |  | i | amt |  |  |  |  | Amount payable
    TaxesPaid |  | o |  |  |  |  |  | Taxes paid
      AdvanceTax |  | i | amt |  |  |  |  | Advance tax
      SelfAssessmentTax |  | i | amt |  |  |  |  | Self-assessment tax
      TCS |  | i | amt |  |  |  |  | TCS
      TDS |  | i | amt |  |  |  |  | TDS
      TotalTaxesPaid |  | i | amt |  |  |  |  | Total taxes paid
`;
