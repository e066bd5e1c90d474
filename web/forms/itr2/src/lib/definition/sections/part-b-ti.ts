// PartB_TI: computation of total income.
export const TABLE_PartB_TI = `
PartB_TI | =PartB-TI | o |  |  |  |  | partb_ti | Part B - TI
  AggregateIncome |  | i | samt |  |  |  |  | 15. Aggregate income
  BalanceAfterSetoffLosses |  | i | samt |  |  |  |  | 7. Balance after set off of current year losses
  BroughtFwdLossesSetoff |  | i | amt |  |  |  |  | 8. Brought forward losses to be set off against 7
  CurrentYearLoss |  | i | amt |  |  |  |  | 6. Losses of current year to be set off against 5
  DeductionsUnderScheduleVIA |  | i | amt |  |  |  |  | 11. Deductions under Chapter VI-A
  DeemedIncomeUs115JC |  | i | amt |  |  |  |  | 17. Deemed total income under section 115JC
  GrossTotalIncome |  | i | amt |  |  |  |  | 9. Gross Total Income
  IncChargeTaxSplRate111A112 |  | i | amt |  |  |  |  | 10. Income chargeable to tax at special rate under section 111A, 112 etc. included in 9
  IncChargeableTaxSplRates |  | i | amt |  |  |  |  | 13. Income which is included in 12 and chargeable to tax at special rates
  IncomeFromHP |  | i | samt |  |  |  |  | 2. Income from house property
  LossesOfCurrentYearCarriedFwd |  | i | amt |  |  |  |  | 16. Losses of current year to be carried forward
  NetAgricultureIncomeOrOtherIncomeForRate |  | i | amt |  |  |  |  | 14. Net agricultural income / any other income for rate purpose
  Salaries |  | i | amt |  |  |  |  | 1. Salaries
  TotalIncome |  | i | amt |  |  |  |  | 12. Total income
  TotalTI |  | i | samt |  |  |  |  | 5. Total of head wise income
  CapGain |  | o |  |  |  |  |  | 3. Capital gains
    CapGains30Per115BBH |  | i | samt |  |  |  |  | Capital Gains 30 Per 115BBH
    ShortTermLongTermTotal |  | i | samt |  |  |  |  | c. Sum of short-term and long-term capital gains (3av + 3biii) (enter nil if loss)
    TotalCapGains |  | i | samt |  |  |  |  | Total capital gains
    LongTerm |  | o |  |  |  |  |  | b. Long term
      LongTerm12_5Per |  | i | samt |  |  |  |  | Long Term 12 5 Per
      LongTermSplRateDTAA |  | i | samt |  |  |  |  | ii. Long-term chargeable at special rates in India as per DTAA
      TotalLongTerm |  | i | samt |  |  |  |  | iii. Total long-term (3bi + 3bii) (enter nil if loss)
    ShortTerm |  | o |  |  |  |  |  | a. Short term
      ShortTerm20Per |  | i | samt |  |  |  |  | Short Term 20 Per
      ShortTerm30Per |  | i | samt |  |  |  |  | Short Term 30 Per
      ShortTermAppRate |  | i | samt |  |  |  |  | iii. Short-term chargeable at applicable rate
      ShortTermSplRateDTAA |  | i | samt |  |  |  |  | iv. Short-term chargeable at special rates in India as per DTAA
      TotalShortTerm |  | i | samt |  |  |  |  | v. Total short-term (3ai + 3aii + 3aiii + 3aiv)
  IncFromOS |  | o |  |  |  |  |  | 4. Income from other sources
    FromOwnRaceHorse |  | i | samt |  |  |  |  | Income from the activity of owning and maintaining race horses
    IncChargblSplRate |  | i | amt |  |  |  |  | Income chargeable to tax at special rate
    OtherSrcThanOwnRaceHorse |  | i | amt |  |  |  |  | Income from other sources (other than from owning race horses)
    TotIncFromOS |  | i | samt |  |  |  |  | Total income from other sources
`;
