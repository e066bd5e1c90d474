// PartB_TI: computation of total income, in the form's serial order. Every
// line is computed; lines that may carry a loss through (3ii, 3iii, 3v and
// salary) take negative amounts.
export const TABLE_PartB_TI = `
PartB_TI | =PartB-TI | o |  |  |  |  | partb_ti | Part B - TI
  Salaries |  | i | samt |  |  |  |  | 1. Salaries (6 of Schedule S)
  IncomeFromHP |  | i | amt |  |  |  |  | 2. Income from house property (3 of Schedule HP) (enter nil if loss)
  ProfBusGain |  | o |  |  |  |  |  | 3. Profits and gains from business or profession
    ProfGainNoSpecBus |  | i | amt |  |  |  |  | i. Profits and gains from business other than speculative business and specified business (A38 of Schedule BP) (enter nil if loss)
    ProfGainSpecBus |  | i | samt |  |  |  |  | ii. Profits and gains from speculative business (3(ii) of table E of Schedule BP) (enter nil if loss and take the figure to Schedule CFL)
    ProfGainSpecifiedBus |  | i | samt |  |  |  |  | iii. Profits and gains from specified business (3(iii) of table E of Schedule BP) (enter nil if loss and take the figure to Schedule CFL)
    ProfIncome115BBF |  | i | amt |  |  |  |  | iv. Income chargeable to tax at special rates (3e, 3f and 3g of Schedule BP)
    TotProfBusGain |  | i | samt |  |  |  |  | v. Total (3i + 3ii + 3iii + 3iv)
  CapGain |  | o |  |  |  |  |  | 4. Capital gains
    ShortTerm |  | o! |  |  |  |  |  | a. Short term
      ShortTerm20Per |  | i | amt |  |  |  |  | i. Short-term chargeable @ 20% (9ii of item E of Schedule CG)
      ShortTerm30Per |  | i | amt |  |  |  |  | ii. Short-term chargeable @ 30% (9iii of item E of Schedule CG)
      ShortTermAppRate |  | i | amt |  |  |  |  | iii. Short-term chargeable at applicable rate (9iv of item E of Schedule CG)
      ShortTermSplRateDTAA |  | i | amt |  |  |  |  | iv. Short-term chargeable at special rates in India as per DTAA (9v of item E of Schedule CG)
      TotalShortTerm |  | i! | amt |  |  |  |  | v. Total short-term (4ai + 4aii + 4aiii + 4aiv)
    LongTerm |  | o! |  |  |  |  |  | b. Long term
      LongTerm12_5Per |  | i | amt |  |  |  |  | i. Long-term chargeable @ 12.5% (9vi of item E of Schedule CG)
      LongTermSplRateDTAA |  | i | amt |  |  |  |  | ii. Long-term chargeable at special rates in India as per DTAA (9vii of item E of Schedule CG)
      TotalLongTerm |  | i! | amt |  |  |  |  | iii. Total long-term (4bi + 4bii) (enter nil if loss)
    ShortTermLongTermTotal |  | i! | amt |  |  |  |  | c. Sum of short-term and long-term capital gains (4av + 4biii) (enter nil if loss)
    CapGains30Per115BBH |  | i | amt |  |  |  |  | d. Capital gains chargeable @ 30% u/s 115BBH (B4 of Schedule VDA)
    TotalCapGains |  | i! | amt |  |  |  |  | e. Total capital gains (4c + 4d)
  IncFromOS |  | o |  |  |  |  |  | 5. Income from other sources
    OtherSrcThanOwnRaceHorse |  | i | amt |  |  |  |  | a. From sources other than from owning race horses and income chargeable to tax at special rate (1k of Schedule OS) (enter nil if loss)
    IncChargblSplRate |  | i | amt |  |  |  |  | b. Income chargeable to tax at special rate (1fi of Schedule OS)
    FromOwnRaceHorse |  | i | amt |  |  |  |  | c. From the activity of owning and maintaining race horses (3e of Schedule OS) (enter nil if loss)
    TotIncFromOS |  | i | amt |  |  |  |  | d. Total (5a + 5b + 5c) (enter nil if loss)
  TotalTI |  | i | amt |  |  |  |  | 6. Total of head-wise income (1 + 2 + 3v + 4e + 5d)
  CurrentYearLoss |  | i | amt |  |  |  |  | 7. Losses of current year to be set off against 6 (total of 2xvii, 3xvii and 4xvii of Schedule CYLA)
  BalanceAfterSetoffLosses |  | i | amt |  |  |  |  | 8. Balance after set off of current year losses (6 - 7)
  BroughtFwdLossesSetoff |  | i | amt |  |  |  |  | 9. Brought forward losses to be set off against 8 (total of 2xvii, 3xvii and 4xvii of Schedule BFLA)
  GrossTotalIncome |  | i | amt |  |  |  |  | 10. Gross Total Income (8 - 9)
  IncChargeTaxSplRate111A112 |  | i | amt |  |  |  |  | 11. Income chargeable to tax at special rates under sections 111A, 112, 112A etc. included in 10
  DeductionsUndSchVIADtl |  | o |  |  |  |  |  | 12. Deductions under Chapter VI-A
    PartBchapterVIA |  | i | amt |  |  |  |  | a. Part-B, CA and D of Chapter VI-A [(1 + 3) of Schedule VI-A, limited to the income after set-off]
    PartCchapterVIA |  | i | amt |  |  |  |  | b. Part-C of Chapter VI-A [(2) of Schedule VI-A]
    TotDeductUndSchVIA |  | i | amt |  |  |  |  | c. Total (12a + 12b) [limited to (10 - 11)]
  DeductionsUnder10Aor10AA |  | i | amt |  |  |  |  | 13. Deduction u/s 10AA (total of Schedule 10AA)
  TotalIncome |  | i | amt |  |  |  |  | 14. Total income (10 - 12c - 13)
  IncChargeableTaxSplRates |  | i | amt |  |  |  |  | 15. Income which is included in 14 and chargeable to tax at special rates (total of column (i) of Schedule SI)
  NetAgricultureIncomeOrOtherIncomeForRate |  | i | amt |  |  |  |  | 16. Net agricultural income / any other income for rate purpose (4 of Schedule EI)
  AggregateIncome |  | i | amt |  |  |  |  | 17. Aggregate income (14 - 15 + 16) [applicable if (14 - 15) exceeds maximum amount not chargeable to tax]
  LossesOfCurrentYearCarriedFwd |  | i | amt |  |  |  |  | 18. Losses of current year to be carried forward (total of row xi of Schedule CFL)
  DeemedIncomeUs115JC |  | i | amt |  |  |  |  | 19. Deemed total income under section 115JC (3 of Schedule AMT)
`;
