// PartB_TTI: computation of tax liability on total income, taxes paid, the
// amount payable or refund, the refund bank accounts and question 14. Screen
// groups (GROUP) gather item 2g's surcharge and item 3 without a segment.
export const TABLE_PartB_TTI = `
PartB_TTI |  | o! |  |  |  |  | partb_tti | Part B - TTI
  ComputationOfTaxLiability |  | o! |  |  |  |  |  | Computation of tax liability on total income
    TaxPayableOnDeemedTI |  | o |  |  |  |  |  | 1. Tax payable on deemed total income under section 115JC
      TaxDeemedTISec115JC |  | i | amt |  |  |  |  | a. Tax payable on deemed total income under section 115JC (4 of Schedule AMT)
      SurchargeOnAboveCrore |  | i | amt |  |  |  |  | b. Surcharge on (a) (if applicable)
      EducationCess |  | i | amt |  |  |  |  | c. Health and Education Cess @ 4% on (1a + 1b) above
      TotalTax |  | i | amt |  |  |  |  | d. Total tax payable on deemed total income (1a + 1b + 1c)
    TaxPayableOnTI |  | o! |  |  |  |  |  | 2. Tax payable on total income
      TaxAtNormalRatesOnAggrInc |  | i | amt |  |  |  |  | a. Tax at normal rates on 17 of Part B-TI
      TaxAtSpecialRates |  | i | amt |  |  |  |  | b. Tax at special rates (total of column (ii) of Schedule SI)
      RebateOnAgriInc |  | i | amt |  |  |  |  | c. Rebate on agricultural income [applicable if (14 - 15) of Part B-TI exceeds maximum amount not chargeable to tax]
      TaxPayableOnTotInc |  | i | amt |  |  |  |  | d. Tax payable on total income (2a + 2b - 2c)
      Rebate87A |  | i | ..420000 |  |  |  |  | e. Rebate under section 87A
      TaxPayableOnRebate |  | i | amt |  |  |  |  | f. Tax payable after rebate (2d - 2e)
      PartB_TTI.PartB_TTI_Gr29 | GROUP | o |  |  |  |  |  | g. Surcharge
        PartB_TTI.PartB_TTI_Gr31 | GROUP | o |  |  |  |  |  | Surcharge computed before marginal relief
          Surcharge25ofSIBeforeMarginal |  | i | amt |  |  |  |  | i. 25% of tax on special income referred in section 115BBE
          SurchargeOnAboveCroreBeforeMarginal |  | i | amt |  |  |  |  | ii. On [(2f) - (tax on income under section 115BBE)] at applicable rates
        PartB_TTI.PartB_TTI_Gr37 | GROUP | o |  |  |  |  |  | Surcharge after marginal relief
          Surcharge25ofSI |  | i | amt |  |  |  |  | i. 25% of tax on special income referred in section 115BBE
          SurchargeOnAboveCrore |  | i | amt |  |  |  |  | ii. On [(2f) - (tax on income under section 115BBE)] at applicable rates
          TotalSurcharge |  | i | amt |  |  |  |  | iv. Total (i + ii)
      EducationCess |  | i | amt |  |  |  |  | h. Health and Education Cess @ 4% on (2f + 2giv)
      GrossTaxLiability |  | i! | amt |  |  |  |  | i. Gross tax liability (2f + 2giv + 2h)
    PartB_TTI.PartB_TTI_Gr49 | GROUP | o |  |  |  |  |  | 3. Gross tax payable
      GrossTaxPayable |  | i! | amt |  |  |  |  | 3. Gross tax payable (higher of 1d and 2i)
      GrossTaxPay |  | o |  |  |  |  |  | Tax on perquisites from an eligible start-up
        TaxInc17 |  | i | amt |  |  |  |  | a. Tax on income without including income on perquisites referred in section 17(2)(vi) received from employer, being an eligible start-up referred to in section 80-IAC (3 - 3b)
        TaxDeferred17 |  | i | amt |  |  |  |  | b. Tax deferred on perquisites referred in section 17(2)(vi) received from employer, being an eligible start-up referred to in section 80-IAC
        TaxDeferredPayableCY |  | i | amt |  |  |  |  | c. Tax deferred from earlier years but payable during current assessment year (total of column 7 of Schedule ESOP)
    CreditUS115JD |  | i | amt |  |  |  |  | 4. Credit under section 115JD of tax paid in earlier years (applicable if 2i is more than 1d) (5 of Schedule AMTC)
    TaxPayAfterCreditUs115JD |  | i | amt |  |  |  |  | 5. Tax payable after credit under section 115JD (3a + 3c - 4)
    TaxRelief |  | o |  |  |  |  |  | 6. Tax relief
      Section89 |  | i | amt |  |  |  |  | a. Section 89 (Please ensure to submit Form 10E to claim this relief)
      Section90 |  | i | amt |  |  |  |  | b. Section 90/90A (2 of Schedule TR)
      Section91 |  | i | amt |  |  |  |  | c. Section 91 (3 of Schedule TR)
      TotTaxRelief |  | i | amt |  |  |  |  | d. Total (6a + 6b + 6c)
    NetTaxLiability |  | i! | amt |  |  |  |  | 7. Net tax liability (5 - 6d) (enter zero if negative)
    IntrstPay |  | o |  |  |  |  |  | 8. Interest and fee payable
      IntrstPayUs234A |  | i | amt |  |  |  |  | a. Interest for default in furnishing the return (section 234A)
      IntrstPayUs234B |  | i | amt |  |  |  |  | b. Interest for default in payment of advance tax (section 234B)
      IntrstPayUs234C |  | i | amt |  |  |  |  | c. Interest for deferment of advance tax (section 234C)
      LateFilingFee234F |  | i | ..5000 |  |  |  |  | d. Fee for default in furnishing return of income (section 234F)
      FeeFurnish234I |  | i | ..5000 |  |  |  |  | da. Fee for furnishing a revised return (section 234I)
      TotalIntrstPay |  | i | amt |  |  |  |  | f. Total interest and fee payable (8a + 8b + 8c + 8d + 8da)
    AggregateTaxInterestLiability |  | i! | amt |  |  |  |  | 9. Aggregate liability (7 + 8f)
  TaxPaid |  | o! |  |  |  |  |  | 10. Taxes paid
    TaxesPaid |  | o! |  |  |  |  |  | Taxes paid
      AdvanceTax |  | i! | amt |  |  |  |  | a. Advance tax (from Schedule IT)
      TDS |  | i! | amt |  |  |  |  | b. TDS (total of Schedules TDS1, TDS2 and TDS3)
      TCS |  | i! | amt |  |  |  |  | c. TCS (total of Schedule TCS)
      SelfAssessmentTax |  | i! | amt |  |  |  |  | d. Self-assessment tax (from Schedule IT)
      TotalTaxesPaid |  | i! | amt |  |  |  |  | e. Total taxes paid (10a + 10b + 10c + 10d)
    BalTaxPayable |  | i! | amt |  |  |  |  | 11. Amount payable (9 - 10e, if 9 is greater than 10e, else 0)
  Refund |  | o! |  |  |  |  |  | Refund
    RefundDue |  | i! | amt |  |  |  |  | 12. Refund (10e - 9, if 10e is greater than 9) (refund, if any, will be credited to the bank account)
    BankAccountDtls |  | o! |  |  |  |  |  | 13. Details of bank accounts
      BankDtlsFlag |  | s! |  |  | @YES_NO |  |  | Do you have a bank account in India (Non-residents claiming refund with no bank account in India may select NO)?
      AddtnlBankDetails |  | a |  |  |  |  |  | Details of all Bank Accounts held in India at any time during the previous year (excluding dormant accounts)
        IFSCCode |  | s |  | @IFSC |  |  |  | IFS Code of the bank
        BankName |  | s | 1..125 | @TEXT |  |  |  | Name of the bank
        BankAccountNo |  | s | 1..20 | @BANK_ACCOUNT_NO |  |  |  | Account number
        AccountType |  | s |  |  | @BANK_ACCOUNT_TYPE |  |  | Type of account
        UseForRefund |  | s |  |  | @TRUE_FALSE |  |  | Select the account for refund credit
      ForeignBankDetails |  | a |  |  |  |  |  | Non-residents claiming refund with no bank account in India may furnish the details of one foreign bank account
        SWIFTCode |  | s | 1..30 | @TEXT |  |  |  | SWIFT code
        BankName |  | s | 1..125 | @TEXT |  |  |  | Name of the bank
        CountryCode |  | s |  |  | @COUNTRY_SEC |  |  | Country of location
        IBAN |  | s | 1..40 | @TEXT |  |  |  | IBAN
  AssetOutIndiaFlag |  | s |  |  | @YES_NO_WORDS |  |  | 14. Do you at any time during the previous year (i) hold, as beneficial owner, beneficiary or otherwise, any asset (including financial interest in any entity) located outside India; or (ii) have signing authority in any account located outside India; or (iii) have income from any source outside India?
`;
