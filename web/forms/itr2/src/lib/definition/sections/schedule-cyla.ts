// ScheduleCYLA: current-year loss adjustment.
import { CYLA_BLOCK, headRow, indented, lossCell, type LossCell } from 'orvane-shared/lib/schedules/losses/table-rows';

const INCOME: LossCell = ['IncOfCurYrUnderThatHead', 'i | samt |  | ', 'Income of current year (Fill this column only if income is zero or positive) (1)'];
const HOUSE: LossCell = ['HPlossCurYrSetoff', 'i | amt |  | ', 'House property loss of the current year set off (2)'];
const OTHER: LossCell = ['OthSrcLossNoRaceHorseSetoff', 'i | amt |  | ', 'Other sources loss (other than loss from race horses) of the current year set off (3)'];
const AFTER: LossCell = ['IncOfCurYrAfterSetOff', 'i | amt |  | ', "Current year's income remaining after set off (4) = 1 - 2 - 3"];

/** The heads in the printed order: key, label, whether the row sets off the house-property and the other-source loss. */
const ROWS: ReadonlyArray<readonly [string, string, boolean, boolean]> = [
  ['Salary', 'ii. Salaries', true, true],
  ['HP', 'iii. House property', false, true],
  ['STCG20Per', 'iv. Short-term capital gain taxable @ 20%', true, true],
  ['STCG30Per', 'v. Short-term capital gain taxable @ 30%', true, true],
  ['STCGAppRate', 'vi. Short-term capital gain taxable at applicable rates', true, true],
  ['STCGDTAARate', 'vii. Short-term capital gain taxable at special rates in India as per DTAA', true, true],
  ['LTCG12_5Per', 'viii. Long-term capital gain taxable @ 12.5%', true, true],
  ['LTCGDTAARate', 'ix. Long-term capital gain taxable at special rates in India as per DTAA', true, true],
  ['OthSrcExclRaceHorse', 'x. Net income from other sources chargeable at normal applicable rates', true, false],
  ['OthSrcRaceHorse', 'xi. Profit from the activity of owning and maintaining race horses', true, true],
  ['IncOSDTAA', 'xii. Income from other sources taxable at special rates in India as per DTAA', true, true],
];

export const TABLE_ScheduleCYLA = `
ScheduleCYLA |  | o |  |  |  |  | schedulecyla | Schedule CYLA
${indented(1, [
  'TotalCurYr |  | o |  |  |  |  |  | i. Loss to be set off (Fill this row only if computed figure is negative)',
  '  ' + lossCell(['TotHPlossCurYr', 'i | amt |  | ', 'House property loss to be set off (2)']),
  '  ' + lossCell(['TotOthSrcLossNoRaceHorse', 'i | amt |  | ', 'Other sources loss to be set off (3)']),
  ...ROWS.flatMap(([key, label, house, other]) => headRow(key, label, CYLA_BLOCK, [INCOME, ...(house ? [HOUSE] : []), ...(other ? [OTHER] : []), AFTER])),
]).join('\n')}
  TotalLossSetOff |  | o |  |  |  |  |  | xiii. Total loss set off
    TotHPlossCurYrSetoff |  | i | amt |  |  |  |  | Total house property loss set off (2)
    TotOthSrcLossNoRaceHorseSetoff |  | i | amt |  |  |  |  | Total other sources loss set off (3)
  LossRemAftSetOff |  | o |  |  |  |  |  | xiv. Loss remaining after set off (i - xiii)
    BalHPlossCurYrAftSetoff |  | i | amt |  |  |  |  | House property loss remaining after set off (2)
    BalOthSrcLossNoRaceHorseAftSetoff |  | i | amt |  |  |  |  | Other sources loss remaining after set off (3)
  EditAutopoulatedDetail |  | s |  |  | @YES_NO |  |  | Do you want to edit the details auto-populated in table above ?
  CYLAEditFlag |  | s |  | @TEXT |  |  |  | Set-off entered by the taxpayer (recorded)
`;
