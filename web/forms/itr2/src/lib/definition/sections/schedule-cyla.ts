// ScheduleCYLA: current-year loss adjustment.
export const TABLE_ScheduleCYLA = `
ScheduleCYLA |  | o |  |  |  |  | schedulecyla | Schedule CYLA
  CYLAEditFlag |  | s |  | @TEXT |  |  |  | CYLA Edit Flag
  EditAutopoulatedDetail |  | s |  |  | @YES_NO |  |  | Edit Autopoulated Detail
  HP |  | o |  |  |  |  |  | HP
    IncCYLA |  | o |  |  |  |  |  | Income CYLA
      IncOfCurYrAfterSetOff |  | i | amt |  |  |  |  | Income Of Cur Year After Set Off
      IncOfCurYrUnderThatHead |  | i | samt |  |  |  |  | Income Of Cur Year Under That Head
      OthSrcLossNoRaceHorseSetoff |  | i | amt |  |  |  |  | Other Src Loss No. Race Horse Setoff
  IncOSDTAA |  | o |  |  |  |  |  | Income OSDTAA
    IncCYLA |  | o |  |  |  |  |  | Income CYLA
      HPlossCurYrSetoff |  | i | amt |  |  |  |  | H Ploss Cur Year Setoff
      IncOfCurYrAfterSetOff |  | i | amt |  |  |  |  | Income Of Cur Year After Set Off
      IncOfCurYrUnderThatHead |  | i | samt |  |  |  |  | Income Of Cur Year Under That Head
      OthSrcLossNoRaceHorseSetoff |  | i | amt |  |  |  |  | Other Src Loss No. Race Horse Setoff
  LTCG12_5Per |  | o |  |  |  |  |  | LTCG 12 5 Per
    IncCYLA |  | o |  |  |  |  |  | Income CYLA
      HPlossCurYrSetoff |  | i | amt |  |  |  |  | H Ploss Cur Year Setoff
      IncOfCurYrAfterSetOff |  | i | amt |  |  |  |  | Income Of Cur Year After Set Off
      IncOfCurYrUnderThatHead |  | i | samt |  |  |  |  | Income Of Cur Year Under That Head
      OthSrcLossNoRaceHorseSetoff |  | i | amt |  |  |  |  | Other Src Loss No. Race Horse Setoff
  LTCGDTAARate |  | o |  |  |  |  |  | LTCGDTAA Rate
    IncCYLA |  | o |  |  |  |  |  | Income CYLA
      HPlossCurYrSetoff |  | i | amt |  |  |  |  | H Ploss Cur Year Setoff
      IncOfCurYrAfterSetOff |  | i | amt |  |  |  |  | Income Of Cur Year After Set Off
      IncOfCurYrUnderThatHead |  | i | samt |  |  |  |  | Income Of Cur Year Under That Head
      OthSrcLossNoRaceHorseSetoff |  | i | amt |  |  |  |  | Other Src Loss No. Race Horse Setoff
  LossRemAftSetOff |  | o |  |  |  |  |  | Loss Rem Aft Set Off
    BalHPlossCurYrAftSetoff |  | i | amt |  |  |  |  | Balance H Ploss Cur Year Aft Setoff
    BalOthSrcLossNoRaceHorseAftSetoff |  | i | amt |  |  |  |  | Balance Other Src Loss No. Race Horse Aft Setoff
  OthSrcExclRaceHorse |  | o |  |  |  |  |  | Other Src Excluding Race Horse
    IncCYLA |  | o |  |  |  |  |  | Income CYLA
      HPlossCurYrSetoff |  | i | amt |  |  |  |  | H Ploss Cur Year Setoff
      IncOfCurYrAfterSetOff |  | i | amt |  |  |  |  | Income Of Cur Year After Set Off
      IncOfCurYrUnderThatHead |  | i | samt |  |  |  |  | Income Of Cur Year Under That Head
  OthSrcRaceHorse |  | o |  |  |  |  |  | Other Src Race Horse
    IncCYLA |  | o |  |  |  |  |  | Income CYLA
      HPlossCurYrSetoff |  | i | amt |  |  |  |  | H Ploss Cur Year Setoff
      IncOfCurYrAfterSetOff |  | i | amt |  |  |  |  | Income Of Cur Year After Set Off
      IncOfCurYrUnderThatHead |  | i | samt |  |  |  |  | Income Of Cur Year Under That Head
      OthSrcLossNoRaceHorseSetoff |  | i | amt |  |  |  |  | Other Src Loss No. Race Horse Setoff
  STCG20Per |  | o |  |  |  |  |  | STCG 20 Per
    IncCYLA |  | o |  |  |  |  |  | Income CYLA
      HPlossCurYrSetoff |  | i | amt |  |  |  |  | H Ploss Cur Year Setoff
      IncOfCurYrAfterSetOff |  | i | amt |  |  |  |  | Income Of Cur Year After Set Off
      IncOfCurYrUnderThatHead |  | i | samt |  |  |  |  | Income Of Cur Year Under That Head
      OthSrcLossNoRaceHorseSetoff |  | i | amt |  |  |  |  | Other Src Loss No. Race Horse Setoff
  STCG30Per |  | o |  |  |  |  |  | STCG 30 Per
    IncCYLA |  | o |  |  |  |  |  | Income CYLA
      HPlossCurYrSetoff |  | i | amt |  |  |  |  | H Ploss Cur Year Setoff
      IncOfCurYrAfterSetOff |  | i | amt |  |  |  |  | Income Of Cur Year After Set Off
      IncOfCurYrUnderThatHead |  | i | samt |  |  |  |  | Income Of Cur Year Under That Head
      OthSrcLossNoRaceHorseSetoff |  | i | amt |  |  |  |  | Other Src Loss No. Race Horse Setoff
  STCGAppRate |  | o |  |  |  |  |  | STCG App Rate
    IncCYLA |  | o |  |  |  |  |  | Income CYLA
      HPlossCurYrSetoff |  | i | amt |  |  |  |  | H Ploss Cur Year Setoff
      IncOfCurYrAfterSetOff |  | i | amt |  |  |  |  | Income Of Cur Year After Set Off
      IncOfCurYrUnderThatHead |  | i | samt |  |  |  |  | Income Of Cur Year Under That Head
      OthSrcLossNoRaceHorseSetoff |  | i | amt |  |  |  |  | Other Src Loss No. Race Horse Setoff
  STCGDTAARate |  | o |  |  |  |  |  | STCGDTAA Rate
    IncCYLA |  | o |  |  |  |  |  | Income CYLA
      HPlossCurYrSetoff |  | i | amt |  |  |  |  | H Ploss Cur Year Setoff
      IncOfCurYrAfterSetOff |  | i | amt |  |  |  |  | Income Of Cur Year After Set Off
      IncOfCurYrUnderThatHead |  | i | samt |  |  |  |  | Income Of Cur Year Under That Head
      OthSrcLossNoRaceHorseSetoff |  | i | amt |  |  |  |  | Other Src Loss No. Race Horse Setoff
  Salary |  | o |  |  |  |  |  | Salary as per section 17(1)
    IncCYLA |  | o |  |  |  |  |  | Income CYLA
      HPlossCurYrSetoff |  | i | amt |  |  |  |  | H Ploss Cur Year Setoff
      IncOfCurYrAfterSetOff |  | i | amt |  |  |  |  | Income Of Cur Year After Set Off
      IncOfCurYrUnderThatHead |  | i | samt |  |  |  |  | Income Of Cur Year Under That Head
      OthSrcLossNoRaceHorseSetoff |  | i | amt |  |  |  |  | Other Src Loss No. Race Horse Setoff
  TotalCurYr |  | o |  |  |  |  |  | Total Cur Year
    TotHPlossCurYr |  | i | amt |  |  |  |  | Total H Ploss Cur Year
    TotOthSrcLossNoRaceHorse |  | i | amt |  |  |  |  | Total Other Src Loss No. Race Horse
  TotalLossSetOff |  | o |  |  |  |  |  | Total Loss Set Off
    TotHPlossCurYrSetoff |  | i | amt |  |  |  |  | Total H Ploss Cur Year Setoff
    TotOthSrcLossNoRaceHorseSetoff |  | i | amt |  |  |  |  | Total Other Src Loss No. Race Horse Setoff
`;
