// ScheduleBFLA: brought-forward loss adjustment.
export const TABLE_ScheduleBFLA = `
ScheduleBFLA |  | o |  |  |  |  | schedulebfla | Schedule BFLA
  Salary |  | o |  |  |  |  |  | 1. Salaries
    IncBFLA |  | o |  |  |  |  |  | Set-off of brought forward losses
      IncOfCurYrUndHeadFromCYLA |  | i | samt |  |  |  |  | Income after set off, if any, of current year's losses as per 4 of Schedule CYLA (1)
      IncOfCurYrAfterSetOffBFLosses |  | i | samt |  |  |  |  | Current year's income remaining after set off (3) = 1 - 2
  HP |  | o |  |  |  |  |  | 2. House property
    IncBFLA |  | o |  |  |  |  |  | Set-off of brought forward losses
      IncOfCurYrUndHeadFromCYLA |  | i | samt |  |  |  |  | Income after set off, if any, of current year's losses as per 4 of Schedule CYLA (1)
      BFlossPrevYrUndSameHeadSetoff |  | i | amt |  |  |  |  | Brought forward loss set off (2)
      IncOfCurYrAfterSetOffBFLosses |  | i | samt |  |  |  |  | Current year's income remaining after set off (3) = 1 - 2
  STCG20Per |  | o |  |  |  |  |  | 3iiib. Short-term capital gain taxable @ 20%
    IncBFLA |  | o |  |  |  |  |  | Set-off of brought forward losses
      IncOfCurYrUndHeadFromCYLA |  | i | samt |  |  |  |  | Income after set off, if any, of current year's losses as per 4 of Schedule CYLA (1)
      BFlossPrevYrUndSameHeadSetoff |  | i | amt |  |  |  |  | Brought forward loss set off (2)
      IncOfCurYrAfterSetOffBFLosses |  | i | samt |  |  |  |  | Current year's income remaining after set off (3) = 1 - 2
  STCG30Per |  | o |  |  |  |  |  | 3iv. Short-term capital gain taxable @ 30%
    IncBFLA |  | o |  |  |  |  |  | Set-off of brought forward losses
      IncOfCurYrUndHeadFromCYLA |  | i | samt |  |  |  |  | Income after set off, if any, of current year's losses as per 4 of Schedule CYLA (1)
      BFlossPrevYrUndSameHeadSetoff |  | i | amt |  |  |  |  | Brought forward loss set off (2)
      IncOfCurYrAfterSetOffBFLosses |  | i | samt |  |  |  |  | Current year's income remaining after set off (3) = 1 - 2
  STCGAppRate |  | o |  |  |  |  |  | 3v. Short-term capital gain taxable at applicable rates
    IncBFLA |  | o |  |  |  |  |  | Set-off of brought forward losses
      IncOfCurYrUndHeadFromCYLA |  | i | samt |  |  |  |  | Income after set off, if any, of current year's losses as per 4 of Schedule CYLA (1)
      BFlossPrevYrUndSameHeadSetoff |  | i | amt |  |  |  |  | Brought forward loss set off (2)
      IncOfCurYrAfterSetOffBFLosses |  | i | samt |  |  |  |  | Current year's income remaining after set off (3) = 1 - 2
  STCGDTAARate |  | o |  |  |  |  |  | 3vi. Short-term capital gain taxable at special rates in India as per DTAA
    IncBFLA |  | o |  |  |  |  |  | Set-off of brought forward losses
      IncOfCurYrUndHeadFromCYLA |  | i | samt |  |  |  |  | Income after set off, if any, of current year's losses as per 4 of Schedule CYLA (1)
      BFlossPrevYrUndSameHeadSetoff |  | i | amt |  |  |  |  | Brought forward loss set off (2)
      IncOfCurYrAfterSetOffBFLosses |  | i | samt |  |  |  |  | Current year's income remaining after set off (3) = 1 - 2
  LTCG12_5Per |  | o |  |  |  |  |  | 3vii. Long-term capital gain taxable @ 12.5%
    IncBFLA |  | o |  |  |  |  |  | Set-off of brought forward losses
      IncOfCurYrUndHeadFromCYLA |  | i | samt |  |  |  |  | Income after set off, if any, of current year's losses as per 4 of Schedule CYLA (1)
      BFlossPrevYrUndSameHeadSetoff |  | i | amt |  |  |  |  | Brought forward loss set off (2)
      IncOfCurYrAfterSetOffBFLosses |  | i | samt |  |  |  |  | Current year's income remaining after set off (3) = 1 - 2
  LTCG10Per |  | o |  |  |  |  |  | Long-term capital gain taxable @ 10%
    IncBFLA |  | o |  |  |  |  |  | Set-off of brought forward losses
      IncOfCurYrUndHeadFromCYLA |  | i | samt |  |  |  |  | Income after set off, if any, of current year's losses as per 4 of Schedule CYLA (1)
      BFlossPrevYrUndSameHeadSetoff |  | i | amt |  |  |  |  | Brought forward loss set off (2)
      IncOfCurYrAfterSetOffBFLosses |  | i | samt |  |  |  |  | Current year's income remaining after set off (3) = 1 - 2
  LTCGDTAARate |  | o |  |  |  |  |  | 3iii. Long-term capital gain taxable at special rates in India as per DTAA
    IncBFLA |  | o |  |  |  |  |  | Set-off of brought forward losses
      IncOfCurYrUndHeadFromCYLA |  | i | samt |  |  |  |  | Income after set off, if any, of current year's losses as per 4 of Schedule CYLA (1)
      BFlossPrevYrUndSameHeadSetoff |  | i | amt |  |  |  |  | Brought forward loss set off (2)
      IncOfCurYrAfterSetOffBFLosses |  | i | samt |  |  |  |  | Current year's income remaining after set off (3) = 1 - 2
  OthSrcExclRaceHorse |  | o |  |  |  |  |  | 4. Net income from other sources chargeable at normal applicable rates
    IncBFLA |  | o |  |  |  |  |  | Set-off of brought forward losses
      IncOfCurYrUndHeadFromCYLA |  | i | samt |  |  |  |  | Income after set off, if any, of current year's losses as per 4 of Schedule CYLA (1)
      IncOfCurYrAfterSetOffBFLosses |  | i | samt |  |  |  |  | Current year's income remaining after set off (3) = 1 - 2
  OthSrcRaceHorse |  | o |  |  |  |  |  | 5. Profit from the activity of owning and maintaining race horses
    IncBFLA |  | o |  |  |  |  |  | Set-off of brought forward losses
      IncOfCurYrUndHeadFromCYLA |  | i | samt |  |  |  |  | Income after set off, if any, of current year's losses as per 4 of Schedule CYLA (1)
      BFlossPrevYrUndSameHeadSetoff |  | i | amt |  |  |  |  | Brought forward loss set off (2)
      IncOfCurYrAfterSetOffBFLosses |  | i | samt |  |  |  |  | Current year's income remaining after set off (3) = 1 - 2
  IncOSDTAA |  | o |  |  |  |  |  | 6. Income from other sources taxable at special rates in India as per DTAA
    IncBFLA |  | o |  |  |  |  |  | Set-off of brought forward losses
      IncOfCurYrUndHeadFromCYLA |  | i | samt |  |  |  |  | Income after set off, if any, of current year's losses as per 4 of Schedule CYLA (1)
      IncOfCurYrAfterSetOffBFLosses |  | i | samt |  |  |  |  | Current year's income remaining after set off (3) = 1 - 2
  TotalBFLossSetOff |  | o |  |  |  |  |  | 7. Total of brought forward loss set off
    TotBFLossSetoff |  | i | amt |  |  |  |  | Total of brought forward loss set off (2)
  IncomeOfCurrYrAftCYLABFLA |  | i | samt |  |  |  |  | 8. Current year's income remaining after set off (total of column 3)
  EditAutopoulatedDetail |  | s |  |  | @YES_NO |  |  | Do you want to edit the details auto-populated in table above ?
  BFLAEditFlag |  | s |  | @TEXT |  |  |  | Set-off entered by the taxpayer (recorded)
`;
