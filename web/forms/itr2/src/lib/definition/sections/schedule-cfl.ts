// ScheduleCFL: losses carried forward by earlier year.
export const TABLE_ScheduleCFL = `
ScheduleCFL |  | o |  |  |  |  | schedulecfl | Schedule CFL
  LossCFFromPrev8thYearFromAY |  | o |  |  |  |  |  | 1. 2018-19
    CarryFwdLossDetail |  | o |  |  |  |  |  | Losses of the year
      DateOfFiling |  | s |  | @DATE |  |  |  | Date of filing (DD/MM/YYYY) (2)
      TotalHPPTILossCF |  | i | amt |  |  |  |  | House property loss (3)
      TotalSTCGPTILossCF |  | i | amt |  |  |  |  | Short-term capital loss (4)
      TotalLTCGPTILossCF |  | i | amt |  |  |  |  | Long-term capital loss (5)
  LossCFFromPrev7thYearFromAY |  | o |  |  |  |  |  | 2. 2019-20
    CarryFwdLossDetail |  | o |  |  |  |  |  | Losses of the year
      DateOfFiling |  | s |  | @DATE |  |  |  | Date of filing (DD/MM/YYYY) (2)
      TotalHPPTILossCF |  | i | amt |  |  |  |  | House property loss (3)
      TotalSTCGPTILossCF |  | i | amt |  |  |  |  | Short-term capital loss (4)
      TotalLTCGPTILossCF |  | i | amt |  |  |  |  | Long-term capital loss (5)
  LossCFFromPrev6thYearFromAY |  | o |  |  |  |  |  | 3. 2020-21
    CarryFwdLossDetail |  | o |  |  |  |  |  | Losses of the year
      DateOfFiling |  | s |  | @DATE |  |  |  | Date of filing (DD/MM/YYYY) (2)
      TotalHPPTILossCF |  | i | amt |  |  |  |  | House property loss (3)
      TotalSTCGPTILossCF |  | i | amt |  |  |  |  | Short-term capital loss (4)
      TotalLTCGPTILossCF |  | i | amt |  |  |  |  | Long-term capital loss (5)
  LossCFFromPrev5thYearFromAY |  | o |  |  |  |  |  | 4. 2021-22
    CarryFwdLossDetail |  | o |  |  |  |  |  | Losses of the year
      DateOfFiling |  | s |  | @DATE |  |  |  | Date of filing (DD/MM/YYYY) (2)
      TotalHPPTILossCF |  | i | amt |  |  |  |  | House property loss (3)
      TotalSTCGPTILossCF |  | i | amt |  |  |  |  | Short-term capital loss (4)
      TotalLTCGPTILossCF |  | i | amt |  |  |  |  | Long-term capital loss (5)
  LossCFFromPrev4thYearFromAY |  | o |  |  |  |  |  | 5. 2022-23
    CarryFwdLossDetail |  | o |  |  |  |  |  | Losses of the year
      DateOfFiling |  | s |  | @DATE |  |  |  | Date of filing (DD/MM/YYYY) (2)
      TotalHPPTILossCF |  | i | amt |  |  |  |  | House property loss (3)
      TotalSTCGPTILossCF |  | i | amt |  |  |  |  | Short-term capital loss (4)
      TotalLTCGPTILossCF |  | i | amt |  |  |  |  | Long-term capital loss (5)
      OthSrcLossRaceHorseCF |  | i | amt |  |  |  |  | Loss from owning and maintaining race horses (6)
  LossCFFromPrev3rdYearFromAY |  | o |  |  |  |  |  | 6. 2023-24
    CarryFwdLossDetail |  | o |  |  |  |  |  | Losses of the year
      DateOfFiling |  | s |  | @DATE |  |  |  | Date of filing (DD/MM/YYYY) (2)
      TotalHPPTILossCF |  | i | amt |  |  |  |  | House property loss (3)
      TotalSTCGPTILossCF |  | i | amt |  |  |  |  | Short-term capital loss (4)
      TotalLTCGPTILossCF |  | i | amt |  |  |  |  | Long-term capital loss (5)
      OthSrcLossRaceHorseCF |  | i | amt |  |  |  |  | Loss from owning and maintaining race horses (6)
  LossCFFromPrev2ndYearFromAY |  | o |  |  |  |  |  | 7. 2024-25
    CarryFwdLossDetail |  | o |  |  |  |  |  | Losses of the year
      DateOfFiling |  | s |  | @DATE |  |  |  | Date of filing (DD/MM/YYYY) (2)
      TotalHPPTILossCF |  | i | amt |  |  |  |  | House property loss (3)
      TotalSTCGPTILossCF |  | i | amt |  |  |  |  | Short-term capital loss (4)
      TotalLTCGPTILossCF |  | i | amt |  |  |  |  | Long-term capital loss (5)
      OthSrcLossRaceHorseCF |  | i | amt |  |  |  |  | Loss from owning and maintaining race horses (6)
  LossCFFromPrevYrToAY |  | o |  |  |  |  |  | 8. 2025-26
    CarryFwdLossDetail |  | o |  |  |  |  |  | Losses of the year
      DateOfFiling |  | s |  | @DATE |  |  |  | Date of filing (DD/MM/YYYY) (2)
      TotalHPPTILossCF |  | i | amt |  |  |  |  | House property loss (3)
      TotalSTCGPTILossCF |  | i | amt |  |  |  |  | Short-term capital loss (4)
      TotalLTCGPTILossCF |  | i | amt |  |  |  |  | Long-term capital loss (5)
      OthSrcLossRaceHorseCF |  | i | amt |  |  |  |  | Loss from owning and maintaining race horses (6)
  TotalOfBFLossesEarlierYrs |  | o |  |  |  |  |  | 9. Total of earlier year losses b/f
    LossSummaryDetail |  | o |  |  |  |  |  | Losses
      TotalHPPTILossCF |  | i | amt |  |  |  |  | House property loss (3)
      TotalSTCGPTILossCF |  | i | amt |  |  |  |  | Short-term capital loss (4)
      TotalLTCGPTILossCF |  | i | amt |  |  |  |  | Long-term capital loss (5)
      OthSrcLossRaceHorseCF |  | i | amt |  |  |  |  | Loss from owning and maintaining race horses (6)
  AdjTotBFLossInBFLA |  | o |  |  |  |  |  | 10. Adjustment of above losses in Schedule BFLA
    LossSummaryDetail |  | o |  |  |  |  |  | Losses
      TotalHPPTILossCF |  | i | amt |  |  |  |  | House property loss (3)
      TotalSTCGPTILossCF |  | i | amt |  |  |  |  | Short-term capital loss (4)
      TotalLTCGPTILossCF |  | i | amt |  |  |  |  | Long-term capital loss (5)
      OthSrcLossRaceHorseCF |  | i | amt |  |  |  |  | Loss from owning and maintaining race horses (6)
  CurrentAYloss |  | o |  |  |  |  |  | 11. 2026-27 (Current year losses to be carried forward)
    LossSummaryDetail |  | o |  |  |  |  |  | Losses
      TotalHPPTILossCF |  | i | amt |  |  |  |  | House property loss (3)
      TotalSTCGPTILossCF |  | i | amt |  |  |  |  | Short-term capital loss (4)
      TotalLTCGPTILossCF |  | i | amt |  |  |  |  | Long-term capital loss (5)
      OthSrcLossRaceHorseCF |  | i | amt |  |  |  |  | Loss from owning and maintaining race horses (6)
  TotalLossCFSummary |  | o |  |  |  |  |  | 12. Total loss carried forward to future years
    LossSummaryDetail |  | o |  |  |  |  |  | Losses
      TotalHPPTILossCF |  | i | amt |  |  |  |  | House property loss (3)
      TotalSTCGPTILossCF |  | i | amt |  |  |  |  | Short-term capital loss (4)
      TotalLTCGPTILossCF |  | i | amt |  |  |  |  | Long-term capital loss (5)
      OthSrcLossRaceHorseCF |  | i | amt |  |  |  |  | Loss from owning and maintaining race horses (6)
  ScheduleCFL.ScheduleCFL_TE772 | TEXT | s |  |  |  |  |  | Losses brought forward from earlier years
  ScheduleCFL.ScheduleCFL_TE843 | TEXT | s |  |  |  |  |  | Total loss carried forward to future years
`;
