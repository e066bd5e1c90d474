// ITR3ScheduleUD: unabsorbed depreciation and allowance under section 35(4) by
// earlier assessment year, what is set off this year and what is carried on.
export const TABLE_ITR3ScheduleUD = `
ITR3ScheduleUD |  | o |  |  |  |  | itr3scheduleud | Schedule UD - Unabsorbed depreciation and allowance under section 35(4)
  ITR3ScheduleUD.ITR3ScheduleUD_Gr13 | GROUP | o |  |  |  |  |  | Depreciation
  ITR3ScheduleUD.ITR3ScheduleUD_Gr23 | GROUP | o |  |  |  |  |  | Allowance under section 35(4)
  CurrAssYr |  | s! | 0..7 |  | 2026-27=2026-27 |  |  | Current assessment year
  CurBalCFNY |  | i! | amt |  |  |  |  | Depreciation Balance Carried forward to the Current year
  CurAllowBalCFNY |  | i! | amt |  |  |  |  | Allowance under section 35(4) Balance Carried forward to the next year
  ScheduleUD |  | a |  |  |  |  | itr3scheduleud-scheduleud | Unabsorbed depreciation and allowance under section 35(4)
    AssYr |  | s! | 0..7 | [0-9][0-9][0-9][0-9]-[0-9][0-9] |  |  |  | Assessment Year (2)
    AmtBFUD |  | i! | amt |  |  |  |  | Amount of brought forward unabsorbed depreciation (3)
    AdjustAccTax115BACAmt |  | i | amt |  |  |  |  | Amount as adjusted on account of opting for taxation under section 115BAC(1A) (3a)
    AmtDeprSOCY |  | i! | amt |  |  |  |  | Amount of depreciation set-off against the current year income (4)
    BalCFNY |  | i! | amt |  |  |  |  | Balance carried forward to the next year (5)
    AmtBFUAllow |  | i! | amt |  |  |  |  | Amount of brought forward unabsorbed allowance (6)
    AmtAllowSOCY |  | i! | amt |  |  |  |  | Amount of allowance set-off against the current year income (7)
    AllowBalCFNY |  | i! | amt |  |  |  |  | Balance Carried forward to the next year (8)
  TotBFUDepritAmt |  | i! | amt |  |  |  |  | Total of brought forward unabsorbed depreciation (3)
  TotAdjustAccTax115BACAmt |  | i | amt |  |  |  |  | Total amount as adjusted on account of opting for taxation under section 115BAC(1A) (3a)
  TotCurYrdepritSetoffInc |  | i! | amt |  |  |  |  | Total depreciation set-off against the current year income (4)
  TotDepritBalCFNY |  | i! | amt |  |  |  |  | Total depreciation balance carried forward to the next year (5)
  TotBFUAllowAmt |  | i! | amt |  |  |  |  | Total of brought forward unabsorbed allowance (6)
  TotCurYrAllowSetoffInc |  | i! | amt |  |  |  |  | Total allowance set-off against the current year income (7)
  TotalBalCFNY |  | i! | amt |  |  |  |  | Total allowance balance carried forward to the next year (8)
`;
