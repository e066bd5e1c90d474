// ScheduleBFLA: brought-forward loss adjustment.
export const TABLE_ScheduleBFLA = `
ScheduleBFLA |  | o |  |  |  |  | schedulebfla | Schedule BFLA
  IncomeOfCurrYrAftCYLABFLA |  | i | samt |  |  |  |  | Income Of Current Year Aft CYLABFLA
  BFLAEditFlag |  | s |  | @TEXT |  |  |  | BFLA Edit Flag
  EditAutopoulatedDetail |  | s |  |  | @YES_NO |  |  | Edit Autopoulated Detail
  HP |  | o |  |  |  |  |  | HP
    IncBFLA |  | o |  |  |  |  |  | Income BFLA
      BFlossPrevYrUndSameHeadSetoff |  | i | amt |  |  |  |  | B Floss Previous Year Und Same Head Setoff
      IncOfCurYrAfterSetOffBFLosses |  | i | samt |  |  |  |  | Income Of Cur Year After Set Off BF Losses
      IncOfCurYrUndHeadFromCYLA |  | i | samt |  |  |  |  | Income Of Cur Year Und Head From CYLA
  IncOSDTAA |  | o |  |  |  |  |  | Income OSDTAA
    IncBFLA |  | o |  |  |  |  |  | Income BFLA
      IncOfCurYrAfterSetOffBFLosses |  | i | samt |  |  |  |  | Income Of Cur Year After Set Off BF Losses
      IncOfCurYrUndHeadFromCYLA |  | i | samt |  |  |  |  | Income Of Cur Year Und Head From CYLA
  LTCG10Per |  | o |  |  |  |  |  | LTCG 10 Per
    IncBFLA |  | o |  |  |  |  |  | Income BFLA
      BFlossPrevYrUndSameHeadSetoff |  | i | amt |  |  |  |  | B Floss Previous Year Und Same Head Setoff
      IncOfCurYrAfterSetOffBFLosses |  | i | samt |  |  |  |  | Income Of Cur Year After Set Off BF Losses
      IncOfCurYrUndHeadFromCYLA |  | i | samt |  |  |  |  | Income Of Cur Year Und Head From CYLA
  LTCG12_5Per |  | o |  |  |  |  |  | LTCG 12 5 Per
    IncBFLA |  | o |  |  |  |  |  | Income BFLA
      BFlossPrevYrUndSameHeadSetoff |  | i | amt |  |  |  |  | B Floss Previous Year Und Same Head Setoff
      IncOfCurYrAfterSetOffBFLosses |  | i | samt |  |  |  |  | Income Of Cur Year After Set Off BF Losses
      IncOfCurYrUndHeadFromCYLA |  | i | samt |  |  |  |  | Income Of Cur Year Und Head From CYLA
  LTCGDTAARate |  | o |  |  |  |  |  | LTCGDTAA Rate
    IncBFLA |  | o |  |  |  |  |  | Income BFLA
      BFlossPrevYrUndSameHeadSetoff |  | i | amt |  |  |  |  | B Floss Previous Year Und Same Head Setoff
      IncOfCurYrAfterSetOffBFLosses |  | i | samt |  |  |  |  | Income Of Cur Year After Set Off BF Losses
      IncOfCurYrUndHeadFromCYLA |  | i | samt |  |  |  |  | Income Of Cur Year Und Head From CYLA
  OthSrcExclRaceHorse |  | o |  |  |  |  |  | Other Src Excluding Race Horse
    IncBFLA |  | o |  |  |  |  |  | Income BFLA
      IncOfCurYrAfterSetOffBFLosses |  | i | samt |  |  |  |  | Income Of Cur Year After Set Off BF Losses
      IncOfCurYrUndHeadFromCYLA |  | i | samt |  |  |  |  | Income Of Cur Year Und Head From CYLA
  OthSrcRaceHorse |  | o |  |  |  |  |  | Other Src Race Horse
    IncBFLA |  | o |  |  |  |  |  | Income BFLA
      BFlossPrevYrUndSameHeadSetoff |  | i | amt |  |  |  |  | B Floss Previous Year Und Same Head Setoff
      IncOfCurYrAfterSetOffBFLosses |  | i | samt |  |  |  |  | Income Of Cur Year After Set Off BF Losses
      IncOfCurYrUndHeadFromCYLA |  | i | samt |  |  |  |  | Income Of Cur Year Und Head From CYLA
  STCG20Per |  | o |  |  |  |  |  | STCG 20 Per
    IncBFLA |  | o |  |  |  |  |  | Income BFLA
      BFlossPrevYrUndSameHeadSetoff |  | i | amt |  |  |  |  | B Floss Previous Year Und Same Head Setoff
      IncOfCurYrAfterSetOffBFLosses |  | i | samt |  |  |  |  | Income Of Cur Year After Set Off BF Losses
      IncOfCurYrUndHeadFromCYLA |  | i | samt |  |  |  |  | Income Of Cur Year Und Head From CYLA
  STCG30Per |  | o |  |  |  |  |  | STCG 30 Per
    IncBFLA |  | o |  |  |  |  |  | Income BFLA
      BFlossPrevYrUndSameHeadSetoff |  | i | amt |  |  |  |  | B Floss Previous Year Und Same Head Setoff
      IncOfCurYrAfterSetOffBFLosses |  | i | samt |  |  |  |  | Income Of Cur Year After Set Off BF Losses
      IncOfCurYrUndHeadFromCYLA |  | i | samt |  |  |  |  | Income Of Cur Year Und Head From CYLA
  STCGAppRate |  | o |  |  |  |  |  | STCG App Rate
    IncBFLA |  | o |  |  |  |  |  | Income BFLA
      BFlossPrevYrUndSameHeadSetoff |  | i | amt |  |  |  |  | B Floss Previous Year Und Same Head Setoff
      IncOfCurYrAfterSetOffBFLosses |  | i | samt |  |  |  |  | Income Of Cur Year After Set Off BF Losses
      IncOfCurYrUndHeadFromCYLA |  | i | samt |  |  |  |  | Income Of Cur Year Und Head From CYLA
  STCGDTAARate |  | o |  |  |  |  |  | STCGDTAA Rate
    IncBFLA |  | o |  |  |  |  |  | Income BFLA
      BFlossPrevYrUndSameHeadSetoff |  | i | amt |  |  |  |  | B Floss Previous Year Und Same Head Setoff
      IncOfCurYrAfterSetOffBFLosses |  | i | samt |  |  |  |  | Income Of Cur Year After Set Off BF Losses
      IncOfCurYrUndHeadFromCYLA |  | i | samt |  |  |  |  | Income Of Cur Year Und Head From CYLA
  Salary |  | o |  |  |  |  |  | Salary as per section 17(1)
    IncBFLA |  | o |  |  |  |  |  | Income BFLA
      IncOfCurYrAfterSetOffBFLosses |  | i | samt |  |  |  |  | Income Of Cur Year After Set Off BF Losses
      IncOfCurYrUndHeadFromCYLA |  | i | samt |  |  |  |  | Income Of Cur Year Und Head From CYLA
  TotalBFLossSetOff |  | o |  |  |  |  |  | Total BF Loss Set Off
    TotBFLossSetoff |  | i | amt |  |  |  |  | Total BF Loss Setoff
`;
