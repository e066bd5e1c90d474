// ScheduleSI: income at special rates.
export const TABLE_ScheduleSI = `
ScheduleSI |  | o |  |  |  |  | schedulesi | Schedule SI
  TotSplRateInc |  | i | amt |  |  |  |  | Total
  TotSplRateIncTax |  | i | amt |  |  |  |  | Total tax
  EditAutopoulatedDetail |  | s |  |  | @YES_NO |  |  | Do you want to edit the details auto-populated in table above ?
  SplCodeRateTax |  | a | 1..0 |  |  |  |  | Income chargeable to tax at special rates
    SplRateInc |  | i | amt |  |  |  |  | Income
    SplRateIncTax |  | i | amt |  |  |  |  | Tax thereon
    SplRatePercent |  | n | 0..100 |  |  |  |  | Special rate (%)
    SecCode |  | s |  |  | @SEC_CODE |  |  | Section/Description
    ScheduleSI.SplCodeRateTax.ScheduleSI_TE9 | TEXT | i | samt |  |  |  |  | Taxable income after adjusting for the basic exemption
  ScheduleSI.ScheduleSI_TE1 | TEXT | s |  |  |  |  |  | Income chargeable at special rates
`;
