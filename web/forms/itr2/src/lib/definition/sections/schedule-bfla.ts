// ScheduleBFLA: brought-forward loss adjustment.
export const TABLE_ScheduleBFLA = `
ScheduleBFLA |  | o |  |  |  |  | schedulebfla | Schedule BFLA
  IncomeOfCurrYrAftCYLABFLA |  | i | samt |  |  |  |  | Income Of Current Year Aft CYLABFLA
  BFLAEditFlag |  | s |  | @TEXT |  |  |  | BFLA Edit Flag
  EditAutopoulatedDetail |  | s |  |  | @YES_NO |  |  | Edit Autopoulated Detail
  HP |  | o |  |  |  |  |  | HP
    IncBFLA |  | o |  |  |  |  |  | Brought forward loss adjustment
      BFlossPrevYrUndSameHeadSetoff |  | i | amt |  |  |  |  | Brought forward loss set off
      IncOfCurYrAfterSetOffBFLosses |  | i | samt |  |  |  |  | Current year income remaining after set off
      IncOfCurYrUndHeadFromCYLA |  | i | samt |  |  |  |  | Income after set off, if any, of current year losses as per CYLA
  IncOSDTAA |  | o |  |  |  |  |  | Income OSDTAA
    IncBFLA |  | o |  |  |  |  |  | Brought forward loss adjustment
      IncOfCurYrAfterSetOffBFLosses |  | i | samt |  |  |  |  | Current year income remaining after set off
      IncOfCurYrUndHeadFromCYLA |  | i | samt |  |  |  |  | Income after set off, if any, of current year losses as per CYLA
  LTCG10Per |  | o |  |  |  |  |  | LTCG 10 Per
    IncBFLA |  | o |  |  |  |  |  | Brought forward loss adjustment
      BFlossPrevYrUndSameHeadSetoff |  | i | amt |  |  |  |  | Brought forward loss set off
      IncOfCurYrAfterSetOffBFLosses |  | i | samt |  |  |  |  | Current year income remaining after set off
      IncOfCurYrUndHeadFromCYLA |  | i | samt |  |  |  |  | Income after set off, if any, of current year losses as per CYLA
  LTCG12_5Per |  | o |  |  |  |  |  | LTCG 12 5 Per
    IncBFLA |  | o |  |  |  |  |  | Brought forward loss adjustment
      BFlossPrevYrUndSameHeadSetoff |  | i | amt |  |  |  |  | Brought forward loss set off
      IncOfCurYrAfterSetOffBFLosses |  | i | samt |  |  |  |  | Current year income remaining after set off
      IncOfCurYrUndHeadFromCYLA |  | i | samt |  |  |  |  | Income after set off, if any, of current year losses as per CYLA
  LTCGDTAARate |  | o |  |  |  |  |  | LTCGDTAA Rate
    IncBFLA |  | o |  |  |  |  |  | Brought forward loss adjustment
      BFlossPrevYrUndSameHeadSetoff |  | i | amt |  |  |  |  | Brought forward loss set off
      IncOfCurYrAfterSetOffBFLosses |  | i | samt |  |  |  |  | Current year income remaining after set off
      IncOfCurYrUndHeadFromCYLA |  | i | samt |  |  |  |  | Income after set off, if any, of current year losses as per CYLA
  OthSrcExclRaceHorse |  | o |  |  |  |  |  | Other Src Excluding Race Horse
    IncBFLA |  | o |  |  |  |  |  | Brought forward loss adjustment
      IncOfCurYrAfterSetOffBFLosses |  | i | samt |  |  |  |  | Current year income remaining after set off
      IncOfCurYrUndHeadFromCYLA |  | i | samt |  |  |  |  | Income after set off, if any, of current year losses as per CYLA
  OthSrcRaceHorse |  | o |  |  |  |  |  | Other Src Race Horse
    IncBFLA |  | o |  |  |  |  |  | Brought forward loss adjustment
      BFlossPrevYrUndSameHeadSetoff |  | i | amt |  |  |  |  | Brought forward loss set off
      IncOfCurYrAfterSetOffBFLosses |  | i | samt |  |  |  |  | Current year income remaining after set off
      IncOfCurYrUndHeadFromCYLA |  | i | samt |  |  |  |  | Income after set off, if any, of current year losses as per CYLA
  STCG20Per |  | o |  |  |  |  |  | STCG 20 Per
    IncBFLA |  | o |  |  |  |  |  | Brought forward loss adjustment
      BFlossPrevYrUndSameHeadSetoff |  | i | amt |  |  |  |  | Brought forward loss set off
      IncOfCurYrAfterSetOffBFLosses |  | i | samt |  |  |  |  | Current year income remaining after set off
      IncOfCurYrUndHeadFromCYLA |  | i | samt |  |  |  |  | Income after set off, if any, of current year losses as per CYLA
  STCG30Per |  | o |  |  |  |  |  | STCG 30 Per
    IncBFLA |  | o |  |  |  |  |  | Brought forward loss adjustment
      BFlossPrevYrUndSameHeadSetoff |  | i | amt |  |  |  |  | Brought forward loss set off
      IncOfCurYrAfterSetOffBFLosses |  | i | samt |  |  |  |  | Current year income remaining after set off
      IncOfCurYrUndHeadFromCYLA |  | i | samt |  |  |  |  | Income after set off, if any, of current year losses as per CYLA
  STCGAppRate |  | o |  |  |  |  |  | STCG App Rate
    IncBFLA |  | o |  |  |  |  |  | Brought forward loss adjustment
      BFlossPrevYrUndSameHeadSetoff |  | i | amt |  |  |  |  | Brought forward loss set off
      IncOfCurYrAfterSetOffBFLosses |  | i | samt |  |  |  |  | Current year income remaining after set off
      IncOfCurYrUndHeadFromCYLA |  | i | samt |  |  |  |  | Income after set off, if any, of current year losses as per CYLA
  STCGDTAARate |  | o |  |  |  |  |  | STCGDTAA Rate
    IncBFLA |  | o |  |  |  |  |  | Brought forward loss adjustment
      BFlossPrevYrUndSameHeadSetoff |  | i | amt |  |  |  |  | Brought forward loss set off
      IncOfCurYrAfterSetOffBFLosses |  | i | samt |  |  |  |  | Current year income remaining after set off
      IncOfCurYrUndHeadFromCYLA |  | i | samt |  |  |  |  | Income after set off, if any, of current year losses as per CYLA
  Salary |  | o |  |  |  |  |  | Salary as per section 17(1)
    IncBFLA |  | o |  |  |  |  |  | Brought forward loss adjustment
      IncOfCurYrAfterSetOffBFLosses |  | i | samt |  |  |  |  | Current year income remaining after set off
      IncOfCurYrUndHeadFromCYLA |  | i | samt |  |  |  |  | Income after set off, if any, of current year losses as per CYLA
  TotalBFLossSetOff |  | o |  |  |  |  |  | Total BF Loss Set Off
    TotBFLossSetoff |  | i | amt |  |  |  |  | Total BF Loss Setoff
`;
