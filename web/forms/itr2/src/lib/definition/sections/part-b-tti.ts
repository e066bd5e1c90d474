// PartB_TTI: computation of tax liability, taxes paid, refund and bank
// accounts, in the form's serial order (items 1 to 19); the return's keys
// keep their own order in the export.
export const TABLE_PartB_TTI = `
PartB_TTI |  | o |  |  |  |  | partb_tti | Part B - TTI
  TaxPayDeemedTotIncUs115JC |  | i | amt |  |  |  |  | 1a. Tax payable on deemed total income under section 115JC (4 of Schedule AMT)
  Surcharge |  | i | amt |  |  |  |  | 1b. Surcharge on 1a (if applicable)
  HealthEduCess |  | i | amt |  |  |  |  | 1c. Health and Education Cess @ 4% on (1a + 1b) above
  TotalTaxPayablDeemedTotInc |  | i | amt |  |  |  |  | 1d. Total tax payable on deemed total income (1a + 1b + 1c)
  ComputationOfTaxLiability |  | o |  |  |  |  |  | Computation of tax liability on total income
    TaxPayableOnTI |  | o |  |  |  |  |  | 2. Tax payable on total income
      TaxAtNormalRatesOnAggrInc |  | i | amt |  |  |  |  | a. Tax at normal rates on 15 of Part B-TI
      TaxAtSpecialRates |  | i | amt |  |  |  |  | b. Tax at special rates (total of column (ii) of Schedule SI)
      RebateOnAgriInc |  | i | amt |  |  |  |  | c. Rebate on agricultural income [applicable if (12 - 13) of Part B-TI exceeds maximum amount not chargeable to tax]
      TaxPayableOnTotInc |  | i | amt |  |  |  |  | d. Tax payable on total income (2a + 2b - 2c)
    Rebate87A |  | i | ..420000 |  |  |  |  | 3. Rebate under section 87A
    TaxPayableOnRebate |  | i | amt |  |  |  |  | 4. Tax payable after rebate (2d - 3)
    Surcharge25ofSIBeforeMarginal |  | i | amt |  |  |  |  | 5i. Surcharge: 25% of tax on special income referred in section 115BBE, before marginal relief
    Surcharge25ofSI |  | i | amt |  |  |  |  | 5ia. Surcharge: 25% of tax on special income referred in section 115BBE, after marginal relief
    SurchargeOnAboveCroreBeforeMarginal |  | i | amt |  |  |  |  | 5ii. Surcharge on [(4) - (tax on income under section 115BBE)] at applicable rates, before marginal relief
    SurchargeOnAboveCrore |  | i | amt |  |  |  |  | 5iia. Surcharge on [(4) - (tax on income under section 115BBE)] at applicable rates, after marginal relief
    TotalSurcharge |  | i | amt |  |  |  |  | 5iv. Total surcharge (5ia + 5iia)
    EducationCess |  | i | amt |  |  |  |  | 6. Health and Education Cess @ 4% on (4 + 5iv)
    GrossTaxLiability |  | i | amt |  |  |  |  | 7. Gross tax liability (4 + 5iv + 6)
    GrossTaxPay |  | o |  |  |  |  |  | 8. Gross tax payable (higher of 1d and 7)
      TaxInc17 |  | i | amt |  |  |  |  | a. Tax on income without including income on perquisites referred in section 17(2)(vi) received from employer, being an eligible start-up referred to in section 80-IAC (8d - 8b)
      TaxDeferred17 |  | i | amt |  |  |  |  | b. Tax deferred on perquisites referred in section 17(2)(vi) received from employer, being an eligible start-up referred to in section 80-IAC
      TaxDeferredPayableCY |  | i | amt |  |  |  |  | c. Tax deferred from earlier years but payable during current assessment year (total of column 7 of Schedule ESOP)
    GrossTaxPayable |  | i | amt |  |  |  |  | 8d. Gross tax payable (8a + 8b, the higher of 1d and 7)
    CreditUS115JD |  | i | amt |  |  |  |  | 9. Credit under section 115JD of tax paid in earlier years (applicable if 7 is more than 1d) (5 of Schedule AMTC)
    TaxPayAfterCreditUs115JD |  | i | ..100000000000000 |  |  |  |  | 10. Tax payable after credit under section 115JD (8a + 8c - 9)
    TaxRelief |  | o |  |  |  |  |  | 11. Tax relief
      Section89 |  | i | amt |  |  |  |  | a. Section 89 (Please ensure to submit Form 10E to claim this relief)
      Section90 |  | i | amt |  |  |  |  | b. Section 90/90A (2 of Schedule TR)
      Section91 |  | i | amt |  |  |  |  | c. Section 91 (3 of Schedule TR)
      TotTaxRelief |  | i | amt |  |  |  |  | d. Total (11a + 11b + 11c)
    NetTaxLiability |  | i | amt |  |  |  |  | 12. Net tax liability (10 - 11d) (enter zero if negative)
    IntrstPay |  | o |  |  |  |  |  | 13. Interest and fee payable
      IntrstPayUs234A |  | i | amt |  |  |  |  | a. Interest for default in furnishing the return (section 234A)
      IntrstPayUs234B |  | i | amt |  |  |  |  | b. Interest for default in payment of advance tax (section 234B)
      IntrstPayUs234C |  | i | amt |  |  |  |  | c. Interest for deferment of advance tax (section 234C)
      LateFilingFee234F |  | i | amt |  |  |  |  | d. Fee for default in furnishing return of income (section 234F)
      FeeFurnish234I |  | i | amt |  |  |  |  | da. Fee for furnishing a revised return (section 234I)
      TotalIntrstPay |  | i | amt |  |  |  |  | e. Total interest and fee payable (13a + 13b + 13c + 13d + 13da)
    AggregateTaxInterestLiability |  | i | amt |  |  |  |  | 14. Aggregate liability (12 + 13e)
  TaxPaid |  | o |  |  |  |  |  | Taxes paid and amount payable
    TaxesPaid |  | o |  |  |  |  |  | 15. Taxes paid
      AdvanceTax |  | i | amt |  |  |  |  | a. Advance tax (from Schedule IT)
      TDS |  | i | amt |  |  |  |  | b. TDS (total of Schedules TDS1, TDS2 and TDS3)
      TCS |  | i | amt |  |  |  |  | c. TCS (total of Schedule TCS)
      SelfAssessmentTax |  | i | amt |  |  |  |  | d. Self-assessment tax (from Schedule IT)
      TotalTaxesPaid |  | i | amt |  |  |  |  | e. Total taxes paid (15a + 15b + 15c + 15d)
    BalTaxPayable |  | i | amt |  |  |  |  | 16. Amount payable (14 - 15e, if 14 is greater than 15e, else 0)
  Refund |  | o |  |  |  |  |  | Refund
    RefundDue |  | i | amt |  |  |  |  | 17. Refund (15e - 14, if 15e is greater than 14) (refund, if any, will be credited to the bank account)
    BankAccountDtls |  | o |  |  |  |  |  | 18. Details of all bank accounts held in India at any time during the previous year
      BankDtlsFlag |  | s |  |  | @YES_NO |  |  | Do you have a bank account in India (Non-residents claiming refund with no bank account in India may select NO)?
      AddtnlBankDetails |  | a |  |  |  |  |  | Details of all Bank Accounts held in India at any time during the previous year (excluding dormant accounts)
        IFSCCode |  | s |  | @IFSC |  |  |  | IFS Code of the bank
        BankName |  | s |  | @TEXT |  |  |  | Name of the Bank
        BankAccountNo |  | s |  | @TEXT |  |  |  | Account Number
        AccountType |  | s |  |  | @ACCOUNT_TYPE |  |  | Type of Account
        UseForRefund |  | s |  |  | @USE_FOR_REFUND |  |  | Select account for refund credit
      ForeignBankDetails |  | a |  |  |  |  |  | Non-residents claiming refund with no bank account in India may furnish the details of one foreign bank account
        SWIFTCode |  | s |  | @TEXT |  |  |  | SWIFT code
        BankName |  | s |  | @TEXT |  |  |  | Name of the Bank
        CountryCode |  | s |  |  | @COUNTRY_251 |  |  | Country
        IBAN |  | s |  | @TEXT |  |  |  | IBAN
  AssetOutIndiaFlag |  | s |  |  | @YES_NO_WORDS |  |  | 19. Do you at any time during the previous year hold any asset located outside India or have signing authority in any account located outside India?
`;
