// ScheduleCYLA: current-year loss adjustment.
export const TABLE_ScheduleCYLA = `
ScheduleCYLA |  | o |  |  |  |  | schedulecyla | Schedule CYLA
  TotalCurYr |  | o |  |  |  |  |  | i. Loss to be set off (Fill this row only if computed figure is negative)
    TotHPlossCurYr |  | i | amt |  |  |  |  | House property loss to be set off (2)
    TotOthSrcLossNoRaceHorse |  | i | amt |  |  |  |  | Other sources loss to be set off (3)
  Salary |  | o |  |  |  |  |  | ii. Salaries
    IncCYLA |  | o |  |  |  |  |  | Set-off of current year losses
      IncOfCurYrUnderThatHead |  | i | samt |  |  |  |  | Income of current year (Fill this column only if income is zero or positive) (1)
      HPlossCurYrSetoff |  | i | amt |  |  |  |  | House property loss of the current year set off (2)
      OthSrcLossNoRaceHorseSetoff |  | i | amt |  |  |  |  | Other sources loss (other than loss from race horses) of the current year set off (3)
      IncOfCurYrAfterSetOff |  | i | amt |  |  |  |  | Current year's income remaining after set off (4) = 1 - 2 - 3
  HP |  | o |  |  |  |  |  | iii. House property
    IncCYLA |  | o |  |  |  |  |  | Set-off of current year losses
      IncOfCurYrUnderThatHead |  | i | samt |  |  |  |  | Income of current year (Fill this column only if income is zero or positive) (1)
      OthSrcLossNoRaceHorseSetoff |  | i | amt |  |  |  |  | Other sources loss (other than loss from race horses) of the current year set off (3)
      IncOfCurYrAfterSetOff |  | i | amt |  |  |  |  | Current year's income remaining after set off (4) = 1 - 2 - 3
  STCG20Per |  | o |  |  |  |  |  | iv. Short-term capital gain taxable @ 20%
    IncCYLA |  | o |  |  |  |  |  | Set-off of current year losses
      IncOfCurYrUnderThatHead |  | i | samt |  |  |  |  | Income of current year (Fill this column only if income is zero or positive) (1)
      HPlossCurYrSetoff |  | i | amt |  |  |  |  | House property loss of the current year set off (2)
      OthSrcLossNoRaceHorseSetoff |  | i | amt |  |  |  |  | Other sources loss (other than loss from race horses) of the current year set off (3)
      IncOfCurYrAfterSetOff |  | i | amt |  |  |  |  | Current year's income remaining after set off (4) = 1 - 2 - 3
  STCG30Per |  | o |  |  |  |  |  | v. Short-term capital gain taxable @ 30%
    IncCYLA |  | o |  |  |  |  |  | Set-off of current year losses
      IncOfCurYrUnderThatHead |  | i | samt |  |  |  |  | Income of current year (Fill this column only if income is zero or positive) (1)
      HPlossCurYrSetoff |  | i | amt |  |  |  |  | House property loss of the current year set off (2)
      OthSrcLossNoRaceHorseSetoff |  | i | amt |  |  |  |  | Other sources loss (other than loss from race horses) of the current year set off (3)
      IncOfCurYrAfterSetOff |  | i | amt |  |  |  |  | Current year's income remaining after set off (4) = 1 - 2 - 3
  STCGAppRate |  | o |  |  |  |  |  | vi. Short-term capital gain taxable at applicable rates
    IncCYLA |  | o |  |  |  |  |  | Set-off of current year losses
      IncOfCurYrUnderThatHead |  | i | samt |  |  |  |  | Income of current year (Fill this column only if income is zero or positive) (1)
      HPlossCurYrSetoff |  | i | amt |  |  |  |  | House property loss of the current year set off (2)
      OthSrcLossNoRaceHorseSetoff |  | i | amt |  |  |  |  | Other sources loss (other than loss from race horses) of the current year set off (3)
      IncOfCurYrAfterSetOff |  | i | amt |  |  |  |  | Current year's income remaining after set off (4) = 1 - 2 - 3
  STCGDTAARate |  | o |  |  |  |  |  | vii. Short-term capital gain taxable at special rates in India as per DTAA
    IncCYLA |  | o |  |  |  |  |  | Set-off of current year losses
      IncOfCurYrUnderThatHead |  | i | samt |  |  |  |  | Income of current year (Fill this column only if income is zero or positive) (1)
      HPlossCurYrSetoff |  | i | amt |  |  |  |  | House property loss of the current year set off (2)
      OthSrcLossNoRaceHorseSetoff |  | i | amt |  |  |  |  | Other sources loss (other than loss from race horses) of the current year set off (3)
      IncOfCurYrAfterSetOff |  | i | amt |  |  |  |  | Current year's income remaining after set off (4) = 1 - 2 - 3
  LTCG12_5Per |  | o |  |  |  |  |  | viii. Long-term capital gain taxable @ 12.5%
    IncCYLA |  | o |  |  |  |  |  | Set-off of current year losses
      IncOfCurYrUnderThatHead |  | i | samt |  |  |  |  | Income of current year (Fill this column only if income is zero or positive) (1)
      HPlossCurYrSetoff |  | i | amt |  |  |  |  | House property loss of the current year set off (2)
      OthSrcLossNoRaceHorseSetoff |  | i | amt |  |  |  |  | Other sources loss (other than loss from race horses) of the current year set off (3)
      IncOfCurYrAfterSetOff |  | i | amt |  |  |  |  | Current year's income remaining after set off (4) = 1 - 2 - 3
  LTCGDTAARate |  | o |  |  |  |  |  | ix. Long-term capital gain taxable at special rates in India as per DTAA
    IncCYLA |  | o |  |  |  |  |  | Set-off of current year losses
      IncOfCurYrUnderThatHead |  | i | samt |  |  |  |  | Income of current year (Fill this column only if income is zero or positive) (1)
      HPlossCurYrSetoff |  | i | amt |  |  |  |  | House property loss of the current year set off (2)
      OthSrcLossNoRaceHorseSetoff |  | i | amt |  |  |  |  | Other sources loss (other than loss from race horses) of the current year set off (3)
      IncOfCurYrAfterSetOff |  | i | amt |  |  |  |  | Current year's income remaining after set off (4) = 1 - 2 - 3
  OthSrcExclRaceHorse |  | o |  |  |  |  |  | x. Net income from other sources chargeable at normal applicable rates
    IncCYLA |  | o |  |  |  |  |  | Set-off of current year losses
      IncOfCurYrUnderThatHead |  | i | samt |  |  |  |  | Income of current year (Fill this column only if income is zero or positive) (1)
      HPlossCurYrSetoff |  | i | amt |  |  |  |  | House property loss of the current year set off (2)
      IncOfCurYrAfterSetOff |  | i | amt |  |  |  |  | Current year's income remaining after set off (4) = 1 - 2 - 3
  OthSrcRaceHorse |  | o |  |  |  |  |  | xi. Profit from the activity of owning and maintaining race horses
    IncCYLA |  | o |  |  |  |  |  | Set-off of current year losses
      IncOfCurYrUnderThatHead |  | i | samt |  |  |  |  | Income of current year (Fill this column only if income is zero or positive) (1)
      HPlossCurYrSetoff |  | i | amt |  |  |  |  | House property loss of the current year set off (2)
      OthSrcLossNoRaceHorseSetoff |  | i | amt |  |  |  |  | Other sources loss (other than loss from race horses) of the current year set off (3)
      IncOfCurYrAfterSetOff |  | i | amt |  |  |  |  | Current year's income remaining after set off (4) = 1 - 2 - 3
  IncOSDTAA |  | o |  |  |  |  |  | xii. Income from other sources taxable at special rates in India as per DTAA
    IncCYLA |  | o |  |  |  |  |  | Set-off of current year losses
      IncOfCurYrUnderThatHead |  | i | samt |  |  |  |  | Income of current year (Fill this column only if income is zero or positive) (1)
      HPlossCurYrSetoff |  | i | amt |  |  |  |  | House property loss of the current year set off (2)
      OthSrcLossNoRaceHorseSetoff |  | i | amt |  |  |  |  | Other sources loss (other than loss from race horses) of the current year set off (3)
      IncOfCurYrAfterSetOff |  | i | amt |  |  |  |  | Current year's income remaining after set off (4) = 1 - 2 - 3
  TotalLossSetOff |  | o |  |  |  |  |  | xiii. Total loss set off
    TotHPlossCurYrSetoff |  | i | amt |  |  |  |  | Total house property loss set off (2)
    TotOthSrcLossNoRaceHorseSetoff |  | i | amt |  |  |  |  | Total other sources loss set off (3)
  LossRemAftSetOff |  | o |  |  |  |  |  | xiv. Loss remaining after set off (i - xiii)
    BalHPlossCurYrAftSetoff |  | i | amt |  |  |  |  | House property loss remaining after set off (2)
    BalOthSrcLossNoRaceHorseAftSetoff |  | i | amt |  |  |  |  | Other sources loss remaining after set off (3)
  EditAutopoulatedDetail |  | s |  |  | @YES_NO |  |  | Do you want to edit the details auto-populated in table above ?
  CYLAEditFlag |  | s |  | @TEXT |  |  |  | Set-off entered by the taxpayer (recorded)
`;
