// Schedules CYLA, BFLA and CFL: the set-off tables written once as rows and
// the cells each row has, so the three tables are read off these lists.
import { cflDetailTableRows } from 'orvane-shared/lib/form-kit/set-off/cfl-details';
import { BFLA_BLOCK, CYLA_BLOCK, headRow, indented as indent, type LossCell } from 'orvane-shared/lib/schedules/losses/table-rows';
import { ITR3_CFL_DETAILS } from '../../rules/set-off/ids';
import { CFL_COLUMNS, CFL_YEAR_ROWS, SUMMARY_KINDS } from './cfl-years';

/** A row of the set-off tables: its key, its label, the loss cells it has. */
type Row = readonly [key: string, label: string, cells: readonly string[]];

const cell = (name: string, label: string, type = 'i') => `${name} |  | ${type} | amt |  |  |  |  | ${label}`;

// --- Schedule CYLA: columns 2 to 4 by the loss they set off.
export const CYLA_COLUMNS: Record<string, string> = {
  HPlossCurYrSetoff: 'House property loss of the current year set off (2)',
  BusLossSetoff: 'Business Loss (other than speculation loss or specified business loss) of the current year set off (3)',
  OthSrcLossNoRaceHorseSetoff: 'Other sources loss (other than loss from race horses) of the current year set off (4)',
};
const H = 'HPlossCurYrSetoff';
const B = 'BusLossSetoff';
const O = 'OthSrcLossNoRaceHorseSetoff';

export const CYLA_ROWS: readonly Row[] = [
  ['Salary', 'ii. Salaries', [H, O]],
  ['HP', 'iii. House property', [B, O]],
  ['BusProfExclSpecProf', 'iv. Income from Business (excluding speculation profit and income from specified business) or Profession', [H, O]],
  ['SpeculativeInc', 'v. Speculative Income', [H, O]],
  ['SpecifiedInc', 'vi. Specified Business Income', [H, O]],
  ['STCG20Per', 'vii. Short-term capital gain taxable @ 20%', [H, B, O]],
  ['STCG30Per', 'viii. Short-term capital gain taxable @ 30%', [H, B, O]],
  ['STCGAppRate', 'ix. Short-term capital gain taxable at applicable rates', [H, B, O]],
  ['STCGDTAARate', 'x. Short-term capital gain taxable at Special Rates in India as per DTAA', [H, B, O]],
  ['LTCG12_5Per', 'xi. Long term capital gain taxable @ 12.5%', [H, B, O]],
  ['LTCGDTAARate', 'xii. Long-term capital gain taxable at Special Rates in India as per DTAA', [H, B, O]],
  ['OthSrcExclRaceHorse', 'xiii. Net income from other sources chargeable at Normal Applicable rates', [H, B]],
  ['OthSrcRaceHorse', 'xiv. Profit from activity of owning and maintaining race horse', [H, B, O]],
  ['IncOSDTAA', 'xv. Income from Other sources taxable at special rates in India as per DTAA rates', [H, B, O]],
];

const cylaRow = ([key, label, cells]: Row) => headRow(key, label, CYLA_BLOCK, [
  ['IncOfCurYrUnderThatHead', 'i! | amt |  | ', 'Income of current year (Fill this column only if income is zero or positive) (1)'],
  ...cells.map((c): LossCell => [c, 'i | amt |  | ', CYLA_COLUMNS[c]]),
  ['IncOfCurYrAfterSetOff', 'i! | amt |  | ', 'Current year’s Income remaining after set off (5) = 1 − 2 − 3 − 4'],
]);

export const TABLE_ScheduleCYLA = `
ScheduleCYLA |  | o |  |  |  |  | schedulecyla | Schedule CYLA
  ScheduleCYLA_Gr5 | GROUP | o |  |  |  |  |  | Head / Source of Income
${indent(2, [
  'TotalCurYr |  | o |  |  |  |  |  | i. Loss to be set off (Fill this row only if computed figure is negative)',
  '  ' + cell('TotHPlossCurYr', 'House property loss to be set off', 'i!'),
  '  ' + cell('TotBusLoss', 'Business loss to be set off', 'i!'),
  '  ' + cell('TotOthSrcLossNoRaceHorse', 'Other sources loss to be set off', 'i!'),
  ...CYLA_ROWS.flatMap(cylaRow),
  'TotalLossSetOff |  | o |  |  |  |  |  | xvi. Total loss set off',
  '  TotHPlossCurYrSetoff |  | i! | ..200000 |  |  |  |  | Total house property loss set off',
  '  ' + cell('TotBusLossSetoff', 'Total business loss set off', 'i!'),
  '  ' + cell('TotOthSrcLossNoRaceHorseSetoff', 'Total other sources loss set off', 'i!'),
  'LossRemAftSetOff |  | o |  |  |  |  |  | xvii. Loss remaining after set off (i − xvi)',
  '  ' + cell('BalHPlossCurYrAftSetoff', 'House property loss remaining after set off', 'i!'),
  '  ' + cell('BalBusLossAftSetoff', 'Business loss remaining after set off', 'i!'),
  '  ' + cell('BalOthSrcLossNoRaceHorseAftSetoff', 'Other sources loss remaining after set off', 'i!'),
]).join('\n')}
  EditAutopoulatedDetail |  | s |  |  | @YES_NO |  |  | Do you want to edit the details auto-populated in table above ?
`;

// --- Schedule BFLA: every row but salary and the two other-sources rows has all four columns.
export const BFLA_COLUMNS: Record<string, string> = {
  BFlossPrevYrUndSameHeadSetoff: 'Brought forward loss set off (2)',
  BFUnabsorbedDeprSetoff: 'Brought forward depreciation set off (3)',
  BFAllUs35Cl4Setoff: 'Brought forward allowance under section 35(4) set off (4)',
};
const ALL = Object.keys(BFLA_COLUMNS);
const NO_LOSS = ALL.slice(1);

export const BFLA_ROWS: readonly Row[] = [
  ['Salary', 'i. Salaries', []],
  ['HP', 'ii. House Property', ALL],
  ['BusProfExclSpecProf', 'iii. Business (excluding speculation income, specified business income)', ALL],
  ['SpeculativeInc', 'iv. Speculation Income', ALL],
  ['SpecifiedInc', 'v. Specified Business Income', ALL],
  ['STCG20Per', 'vi. Short-term capital gain taxable @ 20%', ALL],
  ['STCG30Per', 'vii. Short-term capital gain taxable @ 30%', ALL],
  ['STCGAppRate', 'viii. Short-term capital gain taxable at applicable rates', ALL],
  ['STCGDTAARate', 'ix. Short-term capital gain taxable at Special rate as per DTAA', ALL],
  ['LTCG12_5Per', 'x. Long-term capital gain taxable @ 12.5%', ALL],
  ['LTCGDTAARate', 'xi. Long term capital gains taxable at Special rate as per DTAA', ALL],
  ['OthSrcExclRaceHorse', 'xii. Net Income from Other sources chargeable at Normal Applicable Rates', NO_LOSS],
  ['OthSrcRaceHorse', 'xiii. Profit from owning and maintaining race horses', ALL],
  ['IncOSDTAA', 'xiv. Income from other sources income taxable at special rates in India as per DTAA', NO_LOSS],
];

const bflaRow = ([key, label, cells]: Row) => headRow(key, label, BFLA_BLOCK, [
  ['IncOfCurYrUndHeadFromCYLA', 'i! | amt |  | ', 'Income after set off, if any, of current year’s losses as per 5 of Schedule CYLA (1)'],
  ...cells.map((c): LossCell => [c, `${c === 'BFlossPrevYrUndSameHeadSetoff' ? 'i' : 'i!'} | amt |  | `, BFLA_COLUMNS[c]]),
  ['IncOfCurYrAfterSetOffBFLosses', 'i! | amt |  | ', 'Current year’s Income remaining after set off (5)'],
]);

export const TABLE_ScheduleBFLA = `
ScheduleBFLA |  | o |  |  |  |  | schedulebfla | Schedule BFLA
  ScheduleBFLA_Gr5 | GROUP | o |  |  |  |  |  | Head/Source of Income
${indent(2, [
  ...BFLA_ROWS.flatMap(bflaRow),
  'ScheduleBFLA_Gr215 | GROUP | o |  |  |  |  |  | xv. Total of brought forward loss set off',
  '  TotalBFLossSetOff |  | o |  |  |  |  |  | Total of brought forward loss set off',
  '    ' + cell('TotBFLossSetoff', 'Total of brought forward loss set off (2ii + 2iii + 2iv + 2v + 2vi + 2vii + 2viii + 2ix + 2x + 2xi + 2xiii)', 'i!'),
  '    ' + cell('TotUnabsorbedDeprSetoff', 'Total of brought forward depreciation set off', 'i!'),
  '    ' + cell('TotAllUs35cl4Setoff', 'Total of brought forward allowance under section 35(4) set off', 'i!'),
  cell('IncomeOfCurrYrAftCYLABFLA', 'xvi. Current year’s income remaining after set off Total (5i + 5ii + … + 5xiv)', 'i!'),
]).join('\n')}
  EditAutopoulatedDetail |  | s |  |  | @YES_NO |  |  | Do you want to edit the details auto-populated in table above ?
`;

// --- Schedule CFL: the sixteen earlier years and the summary rows, then "Show Details".
/** The years whose dates carry the date pattern besides the date picker. */
const PATTERNED = new Set(['2010-11', '2011-12', '2012-13', '2013-14', '2014-15']);

export const CFL_SUMMARY_ROWS: ReadonlyArray<readonly [string, string]> = [
  ['TotalOfBFLossesEarlierYrs', 'Total of earlier year losses b/f'],
  ['AdjTotBFLossInBFLA', 'Adjustment of above losses in schedule BFLA'],
  ['CurrentAYloss', '2026-27 (Current year losses to be carried forward)'],
  ['TotalLossCFSummary', 'Total loss Carried Forward to future years'],
];
const yearLabel = (year: string, c: string) =>
  c === 'AdjustAccTax115BACAmt' && year === '2025-26' ? 'Amount as adjusted on account of opting for taxation u/s 115BAC (5b)' : CFL_COLUMNS[c];

export const TABLE_ScheduleCFL = `
ScheduleCFL |  | o |  |  |  |  | schedulecfl | Schedule CFL
${indent(1, [
  // The year rows under their column (2), with the note on the years that hold only a specified-business loss.
  'ScheduleCFL_Gr3 | GROUP | o |  |  |  |  |  | Assessment year (2)',
  ...indent(1, CFL_YEAR_ROWS.flatMap(([key, year, cells]) => headRow(key, year, ['CarryFwdLossDetail', 'Losses carried forward'], [
    ['DateOfFiling', `s | 0..10 | ${PATTERNED.has(year) ? '@DATE' : ''} | `, 'Date of filling (3)'],
    ...cells.map((c): LossCell => [c, 'i | amt |  | ', yearLabel(year, c)]),
  ]))),
  ...CFL_SUMMARY_ROWS.flatMap(([key, label]) =>
    headRow(key, label, ['LossSummaryDetail', 'Loss summary'], SUMMARY_KINDS.map((c): LossCell => [c, 'i! | amt |  | ', CFL_COLUMNS[c]]))),
]).join('\n')}
${cflDetailTableRows(ITR3_CFL_DETAILS, (k) => CFL_COLUMNS[ITR3_CFL_DETAILS.column[k]]).join('\n')}
`;
