// PartB_TI: computation of total income, in the form's serial order (lines 1
// to 17); the return's keys keep their own order in the export.
export const TABLE_PartB_TI = `
PartB_TI | =PartB-TI | o |  |  |  |  | partb_ti | Part B - TI
  Salaries |  | i | amt |  |  |  |  | 1. Salaries (6 of Schedule S)
  IncomeFromHP |  | i | samt |  |  |  |  | 2. Income from house property (3 of Schedule HP) (enter nil if loss)
  CapGain |  | o |  |  |  |  |  | 3. Capital gains
    ShortTerm |  | o |  |  |  |  |  | a. Short term
      ShortTerm20Per |  | i | samt |  |  |  |  | i. Short-term chargeable @ 20% (8ii of item E of Schedule CG)
      ShortTerm30Per |  | i | samt |  |  |  |  | ii. Short-term chargeable @ 30% (8iii of item E of Schedule CG)
      ShortTermAppRate |  | i | samt |  |  |  |  | iii. Short-term chargeable at applicable rate (8iv of item E of Schedule CG)
      ShortTermSplRateDTAA |  | i | samt |  |  |  |  | iv. Short-term chargeable at special rates in India as per DTAA (8v of item E of Schedule CG)
      TotalShortTerm |  | i | samt |  |  |  |  | v. Total short-term (3ai + 3aii + 3aiii + 3aiv)
    LongTerm |  | o |  |  |  |  |  | b. Long term
      LongTerm12_5Per |  | i | samt |  |  |  |  | i. Long-term chargeable @ 12.5% (8vi of item E of Schedule CG)
      LongTermSplRateDTAA |  | i | samt |  |  |  |  | ii. Long-term chargeable at special rates in India as per DTAA (8vii of item E of Schedule CG)
      TotalLongTerm |  | i | samt |  |  |  |  | iii. Total long-term (3bi + 3bii) (enter nil if loss)
    ShortTermLongTermTotal |  | i | samt |  |  |  |  | c. Sum of short-term and long-term capital gains (3av + 3biii) (enter nil if loss)
    CapGains30Per115BBH |  | i | samt |  |  |  |  | d. Capital gains chargeable @ 30% u/s 115BBH (from Schedule VDA)
    TotalCapGains |  | i | samt |  |  |  |  | e. Total capital gains (3c + 3d)
  IncFromOS |  | o |  |  |  |  |  | 4. Income from other sources
    OtherSrcThanOwnRaceHorse |  | i | amt |  |  |  |  | a. From sources other than from owning race horses and income chargeable to tax at special rate (6 of Schedule OS) (enter nil if loss)
    IncChargblSplRate |  | i | amt |  |  |  |  | b. Income chargeable to tax at special rate (2 of Schedule OS)
    FromOwnRaceHorse |  | i | samt |  |  |  |  | c. From the activity of owning and maintaining race horses (8e of Schedule OS) (enter nil if loss)
    TotIncFromOS |  | i | samt |  |  |  |  | d. Total (4a + 4b + 4c) (enter nil if loss)
  TotalTI |  | i | samt |  |  |  |  | 5. Total of head-wise income (1 + 2 + 3e + 4d)
  CurrentYearLoss |  | i | amt |  |  |  |  | 6. Losses of current year to be set off against 5 (total of 2xiii and 3xiii of Schedule CYLA)
  BalanceAfterSetoffLosses |  | i | samt |  |  |  |  | 7. Balance after set off of current year losses (5 - 6)
  BroughtFwdLossesSetoff |  | i | amt |  |  |  |  | 8. Brought forward losses to be set off against 7 (7 of Schedule BFLA)
  GrossTotalIncome |  | i | amt |  |  |  |  | 9. Gross Total Income (7 - 8)
  IncChargeTaxSplRate111A112 |  | i | amt |  |  |  |  | 10. Income chargeable to tax at special rate under sections 111A, 112, 112A etc. included in 9
  DeductionsUnderScheduleVIA |  | i | amt |  |  |  |  | 11. Deductions under Chapter VI-A (o of Schedule VI-A, limited to 9 - 10)
  TotalIncome |  | i | amt |  |  |  |  | 12. Total income (9 - 11)
  IncChargeableTaxSplRates |  | i | amt |  |  |  |  | 13. Income which is included in 12 and chargeable to tax at special rates (total of column (i) of Schedule SI)
  NetAgricultureIncomeOrOtherIncomeForRate |  | i | amt |  |  |  |  | 14. Net agricultural income / any other income for rate purpose (4 of Schedule EI)
  AggregateIncome |  | i | samt |  |  |  |  | 15. Aggregate income (12 - 13 + 14) [applicable if (12 - 13) exceeds maximum amount not chargeable to tax]
  LossesOfCurrentYearCarriedFwd |  | i | amt |  |  |  |  | 16. Losses of current year to be carried forward (total of row xi of Schedule CFL)
  DeemedIncomeUs115JC |  | i | amt |  |  |  |  | 17. Deemed total income under section 115JC (3 of Schedule AMT)
`;
