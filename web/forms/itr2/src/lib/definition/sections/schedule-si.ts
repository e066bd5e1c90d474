// ScheduleSI: income at special rates, in the printed columns: section, rate, income, income after
// the basic exemption and tax; the totals after the table.
export const TABLE_ScheduleSI = `
ScheduleSI |  | o |  |  |  |  | schedulesi | Schedule SI
  SplCodeRateTax |  | a | 1..0 |  |  |  |  | Income chargeable to tax at special rates
    SecCode |  | s |  |  | @SEC_CODE |  |  | Section/Description
    SplRatePercent |  | n | 0..100 |  |  |  |  | Special rate (%)
    SplRateInc |  | i | amt |  |  |  |  | Income (i)
    ScheduleSI.SplCodeRateTax.ScheduleSI_TE9 | TEXT | i | samt |  |  |  |  | Taxable income after adjusting for the basic exemption
    SplRateIncTax |  | i | amt |  |  |  |  | Tax thereon (ii)
  EditAutopoulatedDetail |  | s |  |  | @YES_NO |  |  | Do you want to edit the details auto-populated in table above ?
  TotSplRateInc |  | i | amt |  |  |  |  | Total of income (i)
  TotSplRateIncTax |  | i | amt |  |  |  |  | Total of tax thereon (ii)
  ScheduleSI.ScheduleSI_TE1 | TEXT | s |  |  |  |  |  | Income chargeable at special rates
`;
