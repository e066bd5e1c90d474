// ScheduleCFL: losses carried forward by earlier year.
export const TABLE_ScheduleCFL = `
ScheduleCFL |  | o |  |  |  |  | schedulecfl | Schedule CFL
  AdjTotBFLossInBFLA |  | o |  |  |  |  |  | Adj Total BF Loss In BFLA
    LossSummaryDetail |  | o |  |  |  |  |  | Loss Summary Detail
      OthSrcLossRaceHorseCF |  | i | amt |  |  |  |  | Loss from owning race horses carried forward
      TotalHPPTILossCF |  | i | amt |  |  |  |  | Loss from house property carried forward
      TotalLTCGPTILossCF |  | i | amt |  |  |  |  | Long-term capital loss carried forward
      TotalSTCGPTILossCF |  | i | amt |  |  |  |  | Short-term capital loss carried forward
  CurrentAYloss |  | o |  |  |  |  |  | Current A Yloss
    LossSummaryDetail |  | o |  |  |  |  |  | Loss Summary Detail
      OthSrcLossRaceHorseCF |  | i | amt |  |  |  |  | Loss from owning race horses carried forward
      TotalHPPTILossCF |  | i | amt |  |  |  |  | Loss from house property carried forward
      TotalLTCGPTILossCF |  | i | amt |  |  |  |  | Long-term capital loss carried forward
      TotalSTCGPTILossCF |  | i | amt |  |  |  |  | Short-term capital loss carried forward
  LossCFFromPrev2ndYearFromAY |  | o |  |  |  |  |  | Loss CF From Previous 2nd Year From AY
    CarryFwdLossDetail |  | o |  |  |  |  |  | Losses carried forward
      OthSrcLossRaceHorseCF |  | i | amt |  |  |  |  | Loss from owning race horses carried forward
      TotalHPPTILossCF |  | i | amt |  |  |  |  | Loss from house property carried forward
      TotalLTCGPTILossCF |  | i | amt |  |  |  |  | Long-term capital loss carried forward
      TotalSTCGPTILossCF |  | i | amt |  |  |  |  | Short-term capital loss carried forward
      DateOfFiling |  | s |  | @DATE |  |  |  | Date of filing
  LossCFFromPrev3rdYearFromAY |  | o |  |  |  |  |  | Loss CF From Previous 3rd Year From AY
    CarryFwdLossDetail |  | o |  |  |  |  |  | Losses carried forward
      OthSrcLossRaceHorseCF |  | i | amt |  |  |  |  | Loss from owning race horses carried forward
      TotalHPPTILossCF |  | i | amt |  |  |  |  | Loss from house property carried forward
      TotalLTCGPTILossCF |  | i | amt |  |  |  |  | Long-term capital loss carried forward
      TotalSTCGPTILossCF |  | i | amt |  |  |  |  | Short-term capital loss carried forward
      DateOfFiling |  | s |  | @DATE |  |  |  | Date of filing
  LossCFFromPrev4thYearFromAY |  | o |  |  |  |  |  | Loss CF From Previous 4th Year From AY
    CarryFwdLossDetail |  | o |  |  |  |  |  | Losses carried forward
      OthSrcLossRaceHorseCF |  | i | amt |  |  |  |  | Loss from owning race horses carried forward
      TotalHPPTILossCF |  | i | amt |  |  |  |  | Loss from house property carried forward
      TotalLTCGPTILossCF |  | i | amt |  |  |  |  | Long-term capital loss carried forward
      TotalSTCGPTILossCF |  | i | amt |  |  |  |  | Short-term capital loss carried forward
      DateOfFiling |  | s |  | @DATE |  |  |  | Date of filing
  LossCFFromPrev5thYearFromAY |  | o |  |  |  |  |  | Loss CF From Previous 5th Year From AY
    CarryFwdLossDetail |  | o |  |  |  |  |  | Losses carried forward
      TotalHPPTILossCF |  | i | amt |  |  |  |  | Loss from house property carried forward
      TotalLTCGPTILossCF |  | i | amt |  |  |  |  | Long-term capital loss carried forward
      TotalSTCGPTILossCF |  | i | amt |  |  |  |  | Short-term capital loss carried forward
      DateOfFiling |  | s |  | @DATE |  |  |  | Date of filing
  LossCFFromPrev6thYearFromAY |  | o |  |  |  |  |  | Loss CF From Previous 6th Year From AY
    CarryFwdLossDetail |  | o |  |  |  |  |  | Losses carried forward
      TotalHPPTILossCF |  | i | amt |  |  |  |  | Loss from house property carried forward
      TotalLTCGPTILossCF |  | i | amt |  |  |  |  | Long-term capital loss carried forward
      TotalSTCGPTILossCF |  | i | amt |  |  |  |  | Short-term capital loss carried forward
      DateOfFiling |  | s |  | @DATE |  |  |  | Date of filing
  LossCFFromPrev7thYearFromAY |  | o |  |  |  |  |  | Loss CF From Previous 7th Year From AY
    CarryFwdLossDetail |  | o |  |  |  |  |  | Losses carried forward
      TotalHPPTILossCF |  | i | amt |  |  |  |  | Loss from house property carried forward
      TotalLTCGPTILossCF |  | i | amt |  |  |  |  | Long-term capital loss carried forward
      TotalSTCGPTILossCF |  | i | amt |  |  |  |  | Short-term capital loss carried forward
      DateOfFiling |  | s |  | @DATE |  |  |  | Date of filing
  LossCFFromPrev8thYearFromAY |  | o |  |  |  |  |  | Loss CF From Previous 8th Year From AY
    CarryFwdLossDetail |  | o |  |  |  |  |  | Losses carried forward
      TotalHPPTILossCF |  | i | amt |  |  |  |  | Loss from house property carried forward
      TotalLTCGPTILossCF |  | i | amt |  |  |  |  | Long-term capital loss carried forward
      TotalSTCGPTILossCF |  | i | amt |  |  |  |  | Short-term capital loss carried forward
      DateOfFiling |  | s |  | @DATE |  |  |  | Date of filing
  LossCFFromPrevYrToAY |  | o |  |  |  |  |  | Loss CF From Previous Year To AY
    CarryFwdLossDetail |  | o |  |  |  |  |  | Losses carried forward
      OthSrcLossRaceHorseCF |  | i | amt |  |  |  |  | Loss from owning race horses carried forward
      TotalHPPTILossCF |  | i | amt |  |  |  |  | Loss from house property carried forward
      TotalLTCGPTILossCF |  | i | amt |  |  |  |  | Long-term capital loss carried forward
      TotalSTCGPTILossCF |  | i | amt |  |  |  |  | Short-term capital loss carried forward
      DateOfFiling |  | s |  | @DATE |  |  |  | Date of filing
  TotalLossCFSummary |  | o |  |  |  |  |  | Total Loss CF Summary
    LossSummaryDetail |  | o |  |  |  |  |  | Loss Summary Detail
      OthSrcLossRaceHorseCF |  | i | amt |  |  |  |  | Loss from owning race horses carried forward
      TotalHPPTILossCF |  | i | amt |  |  |  |  | Loss from house property carried forward
      TotalLTCGPTILossCF |  | i | amt |  |  |  |  | Long-term capital loss carried forward
      TotalSTCGPTILossCF |  | i | amt |  |  |  |  | Short-term capital loss carried forward
  TotalOfBFLossesEarlierYrs |  | o |  |  |  |  |  | Total Of BF Losses Earlier Years
    LossSummaryDetail |  | o |  |  |  |  |  | Loss Summary Detail
      OthSrcLossRaceHorseCF |  | i | amt |  |  |  |  | Loss from owning race horses carried forward
      TotalHPPTILossCF |  | i | amt |  |  |  |  | Loss from house property carried forward
      TotalLTCGPTILossCF |  | i | amt |  |  |  |  | Long-term capital loss carried forward
      TotalSTCGPTILossCF |  | i | amt |  |  |  |  | Short-term capital loss carried forward
  ScheduleCFL.ScheduleCFL_TE772 | TEXT | s |  |  |  |  |  | Losses brought forward from earlier years
  ScheduleCFL.ScheduleCFL_TE843 | TEXT | s |  |  |  |  |  | Total loss carried forward to future years
`;
