// The row columns TDS2 and TDS3 share: the owner of the credit and the other
// person, and the section, years and amounts from column 5 on.
/** `ownerFormula` 8 keeps the owner computed while its column is hidden (the TDS2 modified flow). */
export const tdsOwnerColumns = (ownerFormula: string) => `
    TDSCreditName |  | s! |  |  | @TDS_CREDIT | ${ownerFormula} |  | TDS credit relating to self /other person [spouse as per section 5A/other person as per rule 37BA(2)]
    PANofOtherPerson |  | s | 0..10 | @PAN |  |  |  | PAN of Other Person (if TDS credit related to other person)
    AadhaarOfOtherPerson |  | s | 0..12 | @AADHAAR_OTHER |  |  |  | Aadhaar of Other Person (if TDS credit related to other person)`;

export const tdsAmountColumns = (head: string) => `
    TDSSection |  | s! |  |  | @TDS_SECTION |  |  | Section under which TDS is deducted
    DeductedYr |  | i |  |  | @DEDUCTED_YR |  |  | Unclaimed TDS brought forward (b/f) - Financial year in which TDS is deducted
    BroughtFwdTDSAmt |  | i | amt |  |  |  |  | Unclaimed TDS brought forward (b/f) - Amount b/f
    TaxDeductCreditDtls |  | o! |  |  |  |  |  | TDS of the current financial year
      TaxDeductedOwnHands |  | i | amt |  |  |  |  | Deducted in own hands
      TaxDeductedIncome |  | i | amt |  |  |  |  | Deducted in the hands of spouse as per section 5A or any other person as per rule 37BA(2) (if applicable) - Income
      TaxDeductedTDS |  | i | amt |  |  |  |  | Deducted in the hands of spouse as per section 5A or any other person as per rule 37BA(2) (if applicable) - TDS
      TaxClaimedOwnHands |  | i! | amt |  |  |  |  | TDS credit being claimed this year - Claimed in own hands
      TaxClaimedIncome |  | i | amt |  |  |  |  | TDS credit being claimed this year - Claimed in the hands of spouse as per section 5A or any other person as per rule 37BA(2) - Income
      TaxClaimedTDS |  | i | amt |  |  |  |  | TDS credit being claimed this year - Claimed in the hands of spouse as per section 5A or any other person as per rule 37BA(2) - TDS
      TaxClaimedSpouseOthPrsnPAN |  | s | 0..10 | @PAN |  |  |  | TDS credit being claimed this year - PAN of spouse or other person
      SpouseOthPrsnAadhaar |  | s | 0..12 | @AADHAAR |  |  |  | TDS credit being claimed this year - Aadhaar of spouse or other person
    GrossAmount |  | i | amt |  |  |  |  | Corresponding receipt offered - Gross Amount
    HeadOfIncome |  | s |  |  | ${head} |  |  | Corresponding receipt offered - Head of Income
    AmtCarriedFwd |  | i | amt |  |  |  |  | TDS credit being carried forward`;
