// ScheduleCFL: losses carried forward by earlier year, and what is left of each year's loss ("Show Details").
import { cflDetailTableRows } from 'orvane-shared/lib/form-kit/set-off/cfl-details';
import { headRow, indented, type LossCell } from 'orvane-shared/lib/schedules/losses/table-rows';
import { CFL_COLUMNS, ITR2_CFL_DETAILS } from '../../rules/schedule-losses/ids';

const LOSSES: readonly LossCell[] = [
  ['TotalHPPTILossCF', 'i | amt |  | ', 'House property loss (3)'],
  ['TotalSTCGPTILossCF', 'i | amt |  | ', 'Short-term capital loss (4)'],
  ['TotalLTCGPTILossCF', 'i | amt |  | ', 'Long-term capital loss (5)'],
  ['OthSrcLossRaceHorseCF', 'i | amt |  | ', 'Loss from owning and maintaining race horses (6)'],
];
const DATE: LossCell = ['DateOfFiling', 's |  | @DATE | ', 'Date of filing (DD/MM/YYYY) (2)'];

/** The eight earlier years, oldest first: row key, year, whether the year carries a race-horse loss. */
const YEARS: ReadonlyArray<readonly [string, string, boolean]> = [
  ['LossCFFromPrev8thYearFromAY', '2018-19', false],
  ['LossCFFromPrev7thYearFromAY', '2019-20', false],
  ['LossCFFromPrev6thYearFromAY', '2020-21', false],
  ['LossCFFromPrev5thYearFromAY', '2021-22', false],
  ['LossCFFromPrev4thYearFromAY', '2022-23', true],
  ['LossCFFromPrev3rdYearFromAY', '2023-24', true],
  ['LossCFFromPrev2ndYearFromAY', '2024-25', true],
  ['LossCFFromPrevYrToAY', '2025-26', true],
];
const SUMMARY: ReadonlyArray<readonly [string, string]> = [
  ['TotalOfBFLossesEarlierYrs', '9. Total of earlier year losses b/f'],
  ['AdjTotBFLossInBFLA', '10. Adjustment of above losses in Schedule BFLA'],
  ['CurrentAYloss', '11. 2026-27 (Current year losses to be carried forward)'],
  ['TotalLossCFSummary', '12. Total loss carried forward to future years'],
];

export const TABLE_ScheduleCFL = `
ScheduleCFL |  | o |  |  |  |  | schedulecfl | Schedule CFL
${indented(1, [
  ...YEARS.flatMap(([key, year, horse], i) => headRow(key, `${i + 1}. ${year}`, ['CarryFwdLossDetail', 'Losses of the year'], [DATE, ...(horse ? LOSSES : LOSSES.slice(0, 3))])),
  ...SUMMARY.flatMap(([key, label]) => headRow(key, label, ['LossSummaryDetail', 'Losses'], LOSSES)),
]).join('\n')}
${cflDetailTableRows(ITR2_CFL_DETAILS, (k) => LOSSES.find(([name]) => name === CFL_COLUMNS[k])![2]).join('\n')}
`;
