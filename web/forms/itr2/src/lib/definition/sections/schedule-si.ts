// ScheduleSI: income at special rates.
export const TABLE_ScheduleSI = `
ScheduleSI |  | o |  |  |  |  | schedulesi | Schedule SI
  TotSplRateInc |  | i | amt |  |  |  |  | Total Special Rate Income
  TotSplRateIncTax |  | i | amt |  |  |  |  | Total Special Rate Income Tax
  EditAutopoulatedDetail |  | s |  |  | @YES_NO |  |  | Edit Autopoulated Detail
  SplCodeRateTax |  | a | 1..0 |  |  |  |  | Special Code Rate Tax
    SplRateInc |  | i | amt |  |  |  |  | Special Rate Income
    SplRateIncTax |  | i | amt |  |  |  |  | Special Rate Income Tax
    SplRatePercent |  | n | 0..100 |  |  |  |  | Special Rate Percent
    SecCode |  | s |  |  | @SEC_CODE |  |  | Section Code
    ScheduleSI.SplCodeRateTax.ScheduleSI_TE9 | TEXT | i | samt |  |  |  |  | Taxable income after adjusting for the basic exemption
  ScheduleSI.ScheduleSI_TE1 | TEXT | s |  |  |  |  |  | Income chargeable at special rates
`;
