// ScheduleCFL: losses carried forward by earlier year.
export const TABLE_ScheduleCFL = `
ScheduleCFL |  | o |  |  |  |  | schedulecfl | Schedule CFL
  AdjTotBFLossInBFLA |  | o |  |  |  |  |  | Adj Total BF Loss In BFLA
    LossSummaryDetail |  | o |  |  |  |  |  | Loss Summary Detail
      OthSrcLossRaceHorseCF |  | i | amt |  |  |  |  | Other Src Loss Race Horse CF
      TotalHPPTILossCF |  | i | amt |  |  |  |  | Total HPPTI Loss CF
      TotalLTCGPTILossCF |  | i | amt |  |  |  |  | Total LTCGPTI Loss CF
      TotalSTCGPTILossCF |  | i | amt |  |  |  |  | Total STCGPTI Loss CF
  CurrentAYloss |  | o |  |  |  |  |  | Current A Yloss
    LossSummaryDetail |  | o |  |  |  |  |  | Loss Summary Detail
      OthSrcLossRaceHorseCF |  | i | amt |  |  |  |  | Other Src Loss Race Horse CF
      TotalHPPTILossCF |  | i | amt |  |  |  |  | Total HPPTI Loss CF
      TotalLTCGPTILossCF |  | i | amt |  |  |  |  | Total LTCGPTI Loss CF
      TotalSTCGPTILossCF |  | i | amt |  |  |  |  | Total STCGPTI Loss CF
  LossCFFromPrev2ndYearFromAY |  | o |  |  |  |  |  | Loss CF From Previous 2nd Year From AY
    CarryFwdLossDetail |  | o |  |  |  |  |  | Carry Forward Loss Detail
      OthSrcLossRaceHorseCF |  | i | amt |  |  |  |  | Other Src Loss Race Horse CF
      TotalHPPTILossCF |  | i | amt |  |  |  |  | Total HPPTI Loss CF
      TotalLTCGPTILossCF |  | i | amt |  |  |  |  | Total LTCGPTI Loss CF
      TotalSTCGPTILossCF |  | i | amt |  |  |  |  | Total STCGPTI Loss CF
      DateOfFiling |  | s |  | @DATE |  |  |  | Date Of Filing
  LossCFFromPrev3rdYearFromAY |  | o |  |  |  |  |  | Loss CF From Previous 3rd Year From AY
    CarryFwdLossDetail |  | o |  |  |  |  |  | Carry Forward Loss Detail
      OthSrcLossRaceHorseCF |  | i | amt |  |  |  |  | Other Src Loss Race Horse CF
      TotalHPPTILossCF |  | i | amt |  |  |  |  | Total HPPTI Loss CF
      TotalLTCGPTILossCF |  | i | amt |  |  |  |  | Total LTCGPTI Loss CF
      TotalSTCGPTILossCF |  | i | amt |  |  |  |  | Total STCGPTI Loss CF
      DateOfFiling |  | s |  | @DATE |  |  |  | Date Of Filing
  LossCFFromPrev4thYearFromAY |  | o |  |  |  |  |  | Loss CF From Previous 4th Year From AY
    CarryFwdLossDetail |  | o |  |  |  |  |  | Carry Forward Loss Detail
      OthSrcLossRaceHorseCF |  | i | amt |  |  |  |  | Other Src Loss Race Horse CF
      TotalHPPTILossCF |  | i | amt |  |  |  |  | Total HPPTI Loss CF
      TotalLTCGPTILossCF |  | i | amt |  |  |  |  | Total LTCGPTI Loss CF
      TotalSTCGPTILossCF |  | i | amt |  |  |  |  | Total STCGPTI Loss CF
      DateOfFiling |  | s |  | @DATE |  |  |  | Date Of Filing
  LossCFFromPrev5thYearFromAY |  | o |  |  |  |  |  | Loss CF From Previous 5th Year From AY
    CarryFwdLossDetail |  | o |  |  |  |  |  | Carry Forward Loss Detail
      TotalHPPTILossCF |  | i | amt |  |  |  |  | Total HPPTI Loss CF
      TotalLTCGPTILossCF |  | i | amt |  |  |  |  | Total LTCGPTI Loss CF
      TotalSTCGPTILossCF |  | i | amt |  |  |  |  | Total STCGPTI Loss CF
      DateOfFiling |  | s |  | @DATE |  |  |  | Date Of Filing
  LossCFFromPrev6thYearFromAY |  | o |  |  |  |  |  | Loss CF From Previous 6th Year From AY
    CarryFwdLossDetail |  | o |  |  |  |  |  | Carry Forward Loss Detail
      TotalHPPTILossCF |  | i | amt |  |  |  |  | Total HPPTI Loss CF
      TotalLTCGPTILossCF |  | i | amt |  |  |  |  | Total LTCGPTI Loss CF
      TotalSTCGPTILossCF |  | i | amt |  |  |  |  | Total STCGPTI Loss CF
      DateOfFiling |  | s |  | @DATE |  |  |  | Date Of Filing
  LossCFFromPrev7thYearFromAY |  | o |  |  |  |  |  | Loss CF From Previous 7th Year From AY
    CarryFwdLossDetail |  | o |  |  |  |  |  | Carry Forward Loss Detail
      TotalHPPTILossCF |  | i | amt |  |  |  |  | Total HPPTI Loss CF
      TotalLTCGPTILossCF |  | i | amt |  |  |  |  | Total LTCGPTI Loss CF
      TotalSTCGPTILossCF |  | i | amt |  |  |  |  | Total STCGPTI Loss CF
      DateOfFiling |  | s |  | @DATE |  |  |  | Date Of Filing
  LossCFFromPrev8thYearFromAY |  | o |  |  |  |  |  | Loss CF From Previous 8th Year From AY
    CarryFwdLossDetail |  | o |  |  |  |  |  | Carry Forward Loss Detail
      TotalHPPTILossCF |  | i | amt |  |  |  |  | Total HPPTI Loss CF
      TotalLTCGPTILossCF |  | i | amt |  |  |  |  | Total LTCGPTI Loss CF
      TotalSTCGPTILossCF |  | i | amt |  |  |  |  | Total STCGPTI Loss CF
      DateOfFiling |  | s |  | @DATE |  |  |  | Date Of Filing
  LossCFFromPrevYrToAY |  | o |  |  |  |  |  | Loss CF From Previous Year To AY
    CarryFwdLossDetail |  | o |  |  |  |  |  | Carry Forward Loss Detail
      OthSrcLossRaceHorseCF |  | i | amt |  |  |  |  | Other Src Loss Race Horse CF
      TotalHPPTILossCF |  | i | amt |  |  |  |  | Total HPPTI Loss CF
      TotalLTCGPTILossCF |  | i | amt |  |  |  |  | Total LTCGPTI Loss CF
      TotalSTCGPTILossCF |  | i | amt |  |  |  |  | Total STCGPTI Loss CF
      DateOfFiling |  | s |  | @DATE |  |  |  | Date Of Filing
  TotalLossCFSummary |  | o |  |  |  |  |  | Total Loss CF Summary
    LossSummaryDetail |  | o |  |  |  |  |  | Loss Summary Detail
      OthSrcLossRaceHorseCF |  | i | amt |  |  |  |  | Other Src Loss Race Horse CF
      TotalHPPTILossCF |  | i | amt |  |  |  |  | Total HPPTI Loss CF
      TotalLTCGPTILossCF |  | i | amt |  |  |  |  | Total LTCGPTI Loss CF
      TotalSTCGPTILossCF |  | i | amt |  |  |  |  | Total STCGPTI Loss CF
  TotalOfBFLossesEarlierYrs |  | o |  |  |  |  |  | Total Of BF Losses Earlier Years
    LossSummaryDetail |  | o |  |  |  |  |  | Loss Summary Detail
      OthSrcLossRaceHorseCF |  | i | amt |  |  |  |  | Other Src Loss Race Horse CF
      TotalHPPTILossCF |  | i | amt |  |  |  |  | Total HPPTI Loss CF
      TotalLTCGPTILossCF |  | i | amt |  |  |  |  | Total LTCGPTI Loss CF
      TotalSTCGPTILossCF |  | i | amt |  |  |  |  | Total STCGPTI Loss CF
  ScheduleCFL.ScheduleCFL_TE772 | TEXT | s |  |  |  |  |  | Losses brought forward from earlier years
  ScheduleCFL.ScheduleCFL_TE843 | TEXT | s |  |  |  |  |  | Total loss carried forward to future years
`;
