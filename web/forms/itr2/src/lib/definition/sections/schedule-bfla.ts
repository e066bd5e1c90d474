// ScheduleBFLA: brought-forward loss adjustment.
import { BFLA_BLOCK, headRow, indented, type LossCell } from 'orvane-shared/lib/schedules/losses/table-rows';

const INCOME: LossCell = ['IncOfCurYrUndHeadFromCYLA', 'i | samt |  | ', "Income after set off, if any, of current year's losses as per 4 of Schedule CYLA (1)"];
const SET_OFF: LossCell = ['BFlossPrevYrUndSameHeadSetoff', 'i | amt |  | ', 'Brought forward loss set off (2)'];
const AFTER: LossCell = ['IncOfCurYrAfterSetOffBFLosses', 'i | samt |  | ', "Current year's income remaining after set off (3) = 1 - 2"];

/** The heads in the printed order: key, label, whether the row takes a brought-forward loss. */
const ROWS: ReadonlyArray<readonly [string, string, boolean]> = [
  ['Salary', '1. Salaries', false],
  ['HP', '2. House property', true],
  ['STCG20Per', '3iiib. Short-term capital gain taxable @ 20%', true],
  ['STCG30Per', '3iv. Short-term capital gain taxable @ 30%', true],
  ['STCGAppRate', '3v. Short-term capital gain taxable at applicable rates', true],
  ['STCGDTAARate', '3vi. Short-term capital gain taxable at special rates in India as per DTAA', true],
  ['LTCG12_5Per', '3vii. Long-term capital gain taxable @ 12.5%', true],
  ['LTCG10Per', 'Long-term capital gain taxable @ 10%', true],
  ['LTCGDTAARate', '3iii. Long-term capital gain taxable at special rates in India as per DTAA', true],
  ['OthSrcExclRaceHorse', '4. Net income from other sources chargeable at normal applicable rates', false],
  ['OthSrcRaceHorse', '5. Profit from the activity of owning and maintaining race horses', true],
  ['IncOSDTAA', '6. Income from other sources taxable at special rates in India as per DTAA', false],
];

export const TABLE_ScheduleBFLA = `
ScheduleBFLA |  | o |  |  |  |  | schedulebfla | Schedule BFLA
${indented(1, ROWS.flatMap(([key, label, setOff]) => headRow(key, label, BFLA_BLOCK, [INCOME, ...(setOff ? [SET_OFF] : []), AFTER]))).join('\n')}
  TotalBFLossSetOff |  | o |  |  |  |  |  | 7. Total of brought forward loss set off
    TotBFLossSetoff |  | i | amt |  |  |  |  | Total of brought forward loss set off (2)
  IncomeOfCurrYrAftCYLABFLA |  | i | samt |  |  |  |  | 8. Current year's income remaining after set off (total of column 3)
  EditAutopoulatedDetail |  | s |  |  | @YES_NO |  |  | Do you want to edit the details auto-populated in table above ?
  BFLAEditFlag |  | s |  | @TEXT |  |  |  | Set-off entered by the taxpayer (recorded)
`;
