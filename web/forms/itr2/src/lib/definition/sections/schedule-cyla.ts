// ScheduleCYLA: current-year loss adjustment.
export const TABLE_ScheduleCYLA = `
ScheduleCYLA |  | o |  |  |  |  | schedulecyla | Schedule CYLA
  CYLAEditFlag |  | s |  | @TEXT |  |  |  | CYLA Edit Flag
  EditAutopoulatedDetail |  | s |  |  | @YES_NO |  |  | Edit Autopoulated Detail
  HP |  | o |  |  |  |  |  | HP
    IncCYLA |  | o |  |  |  |  |  | Current year loss adjustment
      IncOfCurYrAfterSetOff |  | i | amt |  |  |  |  | Current year income remaining after set off
      IncOfCurYrUnderThatHead |  | i | samt |  |  |  |  | Income of current year
      OthSrcLossNoRaceHorseSetoff |  | i | amt |  |  |  |  | Other sources loss (other than race horses) set off
  IncOSDTAA |  | o |  |  |  |  |  | Income OSDTAA
    IncCYLA |  | o |  |  |  |  |  | Current year loss adjustment
      HPlossCurYrSetoff |  | i | amt |  |  |  |  | House property loss of the current year set off
      IncOfCurYrAfterSetOff |  | i | amt |  |  |  |  | Current year income remaining after set off
      IncOfCurYrUnderThatHead |  | i | samt |  |  |  |  | Income of current year
      OthSrcLossNoRaceHorseSetoff |  | i | amt |  |  |  |  | Other sources loss (other than race horses) set off
  LTCG12_5Per |  | o |  |  |  |  |  | LTCG 12 5 Per
    IncCYLA |  | o |  |  |  |  |  | Current year loss adjustment
      HPlossCurYrSetoff |  | i | amt |  |  |  |  | House property loss of the current year set off
      IncOfCurYrAfterSetOff |  | i | amt |  |  |  |  | Current year income remaining after set off
      IncOfCurYrUnderThatHead |  | i | samt |  |  |  |  | Income of current year
      OthSrcLossNoRaceHorseSetoff |  | i | amt |  |  |  |  | Other sources loss (other than race horses) set off
  LTCGDTAARate |  | o |  |  |  |  |  | LTCGDTAA Rate
    IncCYLA |  | o |  |  |  |  |  | Current year loss adjustment
      HPlossCurYrSetoff |  | i | amt |  |  |  |  | House property loss of the current year set off
      IncOfCurYrAfterSetOff |  | i | amt |  |  |  |  | Current year income remaining after set off
      IncOfCurYrUnderThatHead |  | i | samt |  |  |  |  | Income of current year
      OthSrcLossNoRaceHorseSetoff |  | i | amt |  |  |  |  | Other sources loss (other than race horses) set off
  LossRemAftSetOff |  | o |  |  |  |  |  | Loss Rem Aft Set Off
    BalHPlossCurYrAftSetoff |  | i | amt |  |  |  |  | Balance H Ploss Cur Year Aft Setoff
    BalOthSrcLossNoRaceHorseAftSetoff |  | i | amt |  |  |  |  | Balance Other Src Loss No. Race Horse Aft Setoff
  OthSrcExclRaceHorse |  | o |  |  |  |  |  | Other Src Excluding Race Horse
    IncCYLA |  | o |  |  |  |  |  | Current year loss adjustment
      HPlossCurYrSetoff |  | i | amt |  |  |  |  | House property loss of the current year set off
      IncOfCurYrAfterSetOff |  | i | amt |  |  |  |  | Current year income remaining after set off
      IncOfCurYrUnderThatHead |  | i | samt |  |  |  |  | Income of current year
  OthSrcRaceHorse |  | o |  |  |  |  |  | Other Src Race Horse
    IncCYLA |  | o |  |  |  |  |  | Current year loss adjustment
      HPlossCurYrSetoff |  | i | amt |  |  |  |  | House property loss of the current year set off
      IncOfCurYrAfterSetOff |  | i | amt |  |  |  |  | Current year income remaining after set off
      IncOfCurYrUnderThatHead |  | i | samt |  |  |  |  | Income of current year
      OthSrcLossNoRaceHorseSetoff |  | i | amt |  |  |  |  | Other sources loss (other than race horses) set off
  STCG20Per |  | o |  |  |  |  |  | STCG 20 Per
    IncCYLA |  | o |  |  |  |  |  | Current year loss adjustment
      HPlossCurYrSetoff |  | i | amt |  |  |  |  | House property loss of the current year set off
      IncOfCurYrAfterSetOff |  | i | amt |  |  |  |  | Current year income remaining after set off
      IncOfCurYrUnderThatHead |  | i | samt |  |  |  |  | Income of current year
      OthSrcLossNoRaceHorseSetoff |  | i | amt |  |  |  |  | Other sources loss (other than race horses) set off
  STCG30Per |  | o |  |  |  |  |  | STCG 30 Per
    IncCYLA |  | o |  |  |  |  |  | Current year loss adjustment
      HPlossCurYrSetoff |  | i | amt |  |  |  |  | House property loss of the current year set off
      IncOfCurYrAfterSetOff |  | i | amt |  |  |  |  | Current year income remaining after set off
      IncOfCurYrUnderThatHead |  | i | samt |  |  |  |  | Income of current year
      OthSrcLossNoRaceHorseSetoff |  | i | amt |  |  |  |  | Other sources loss (other than race horses) set off
  STCGAppRate |  | o |  |  |  |  |  | STCG App Rate
    IncCYLA |  | o |  |  |  |  |  | Current year loss adjustment
      HPlossCurYrSetoff |  | i | amt |  |  |  |  | House property loss of the current year set off
      IncOfCurYrAfterSetOff |  | i | amt |  |  |  |  | Current year income remaining after set off
      IncOfCurYrUnderThatHead |  | i | samt |  |  |  |  | Income of current year
      OthSrcLossNoRaceHorseSetoff |  | i | amt |  |  |  |  | Other sources loss (other than race horses) set off
  STCGDTAARate |  | o |  |  |  |  |  | STCGDTAA Rate
    IncCYLA |  | o |  |  |  |  |  | Current year loss adjustment
      HPlossCurYrSetoff |  | i | amt |  |  |  |  | House property loss of the current year set off
      IncOfCurYrAfterSetOff |  | i | amt |  |  |  |  | Current year income remaining after set off
      IncOfCurYrUnderThatHead |  | i | samt |  |  |  |  | Income of current year
      OthSrcLossNoRaceHorseSetoff |  | i | amt |  |  |  |  | Other sources loss (other than race horses) set off
  Salary |  | o |  |  |  |  |  | Salary as per section 17(1)
    IncCYLA |  | o |  |  |  |  |  | Current year loss adjustment
      HPlossCurYrSetoff |  | i | amt |  |  |  |  | House property loss of the current year set off
      IncOfCurYrAfterSetOff |  | i | amt |  |  |  |  | Current year income remaining after set off
      IncOfCurYrUnderThatHead |  | i | samt |  |  |  |  | Income of current year
      OthSrcLossNoRaceHorseSetoff |  | i | amt |  |  |  |  | Other sources loss (other than race horses) set off
  TotalCurYr |  | o |  |  |  |  |  | Total Cur Year
    TotHPlossCurYr |  | i | amt |  |  |  |  | Total H Ploss Cur Year
    TotOthSrcLossNoRaceHorse |  | i | amt |  |  |  |  | Total Other Src Loss No. Race Horse
  TotalLossSetOff |  | o |  |  |  |  |  | Total Loss Set Off
    TotHPlossCurYrSetoff |  | i | amt |  |  |  |  | Total H Ploss Cur Year Setoff
    TotOthSrcLossNoRaceHorseSetoff |  | i | amt |  |  |  |  | Total Other Src Loss No. Race Horse Setoff
`;
