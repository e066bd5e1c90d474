// Schedule CFL's loss columns and its sixteen earlier years, which the rules read too.
export const CFL_COLUMNS: Record<string, string> = {
  TotalHPPTILossCF: 'House property loss (4)',
  BrtFwdBusLoss: 'Brought forward Business Loss (5a)',
  AdjustAccTax115BACAmt: 'Amount as adjusted on account of taxation u/s 115BAC(1A) (5b)',
  BusLossOthThanSpecLossCF: 'Brought forward Business Loss available for set off during the year (5c)',
  LossFrmSpecBusCF: 'Loss from speculative Business (6)',
  LossFrmSpecifiedBusCF: 'Loss from specified business (7)',
  TotalSTCGPTILossCF: 'Short term capital loss (8)',
  TotalLTCGPTILossCF: 'Long term capital loss (9)',
  OthSrcLossRaceHorseCF: 'Loss from owning and maintaining race horses (10)',
};
const [HPL, BFB, ADJ, BUS, SPEC, SPFD, STL, LTL, RHL] = Object.keys(CFL_COLUMNS);
/** The loss cells of the summary rows, in column order. */
export const SUMMARY_KINDS = [HPL, BUS, SPEC, SPFD, STL, LTL, RHL];
const EIGHT = [HPL, BFB, ADJ, BUS, SPFD, STL, LTL];
const ALL_KINDS = [HPL, BFB, ADJ, BUS, SPEC, SPFD, STL, LTL, RHL];

/** Earlier years, oldest first: row key, assessment year, loss cells. */
export const CFL_YEAR_ROWS: ReadonlyArray<readonly [string, string, readonly string[]]> = [
  ['LossCFFromPrev9thYearFromAY', '2010-11', [SPFD]],
  ['LossCFFromPrev8thYearFromAY', '2011-12', [SPFD]],
  ['LossCFFromPrev7thYearFromAY', '2012-13', [SPFD]],
  ['LossCFFromPrev6thYearFromAY', '2013-14', [SPFD]],
  ['LossCFFromPrev5thYearFromAY', '2014-15', [SPFD]],
  ['LossCFFromPrev4thYearFromAY', '2015-16', [SPFD]],
  ['LossCFFromPrev3rdYearFromAY', '2016-17', [SPFD]],
  ['LossCFFromPrev2ndYearFromAY', '2017-18', [SPFD]],
  ['LossCFFromPrevYrToAY', '2018-19', EIGHT],
  ['LossCFCurrentAssmntYear', '2019-20', EIGHT],
  ['LossCFCurrentAssmntYear2021', '2020-21', EIGHT],
  ['LossCFCurrentAssmntYear2022', '2021-22', EIGHT],
  ['LossCFCurrentAssmntYear2023', '2022-23', ALL_KINDS],
  ['LossCFCurrentAssmntYear2024', '2023-24', ALL_KINDS],
  ['LossCFCurrentAssmntYear2025', '2024-25', ALL_KINDS],
  ['LossCFCurrentAssmntYear2026', '2025-26', ALL_KINDS],
];
