// ScheduleSI: income chargeable at special rates, one row per section code
// (the rows come with the return), the part left after the unused basic
// exemption, and the tax.
export const TABLE_ScheduleSI = `
ScheduleSI |  | o |  |  |  |  | schedulesi | Schedule SI
  SplCodeRateTax |  | a | 1..0 |  |  |  |  | Income chargeable to tax at special rates
    SecCode |  | s |  |  | @SI_SECTION_CODE |  |  | Section/Description
    SplRatePercent |  | n | 0..100 |  |  |  |  | Special rate  (%)
    SplRateInc |  | i | amt |  |  |  |  | Income
    ScheduleSI.SplCodeRateTax.ScheduleSI_TE2 | TEXT | i | samt |  |  |  |  | Taxable Income after adjusting for Min Chargeable to Tax
    SplRateIncTax |  | i | amt |  |  |  |  | Tax thereon
  EditAutopoulatedDetail |  | s |  |  | @YES_NO |  |  | Do you want to edit the details auto-populated in table above ?
  TotSplRateInc |  | i | amt |  |  |  |  | Total
  ScheduleSI.ScheduleSI_TE3 | TEXT | i | samt |  |  |  |  | Total of taxable income after adjusting for Min Chargeable to Tax
  TotSplRateIncTax |  | i | amt |  |  |  |  | Total tax
`;
