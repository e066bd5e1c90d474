// Message texts of Schedules CYLA, BFLA and CFL, by field id (see messages.ts).
// Each list is in the order of the message numbers the checks raise.
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import {
  BFLA_SET, BFLA_TOTAL, bfla, CFL_YEARS, cflSummary, cflYearDate, CYLA_HOUSE, CYLA_OS, CYLA_TOTALS, cyla, HOUSE_HEADS, OTHER_SOURCE_HEADS,
  KINDS, SET_OFF_HEADS, SHORT_TERM_HEADS, type Head,
} from '../rules/schedule-losses/ids';

export const LOSS_TEXTS = {
  exceeds: 'Total Losses set off cannot exceed losses that can be set-off and incomes available for set off.',
  newRegimeHouse: 'As New Tax Regime is selected, House property loss should not be setoff against any income.',
  otherSourceIncomeFirst:
    "Incomes under Head 'Other sources' has to be set off against losses under head 'Other sources' and balance if any, can be set off against other heads of losses",
  otherSourceLossFirst:
    "Losses under Head 'Other sources' has to be set off against income under head 'Other sources' and balance if any, can be set off against other heads of income",
  totalAboveLoss: "In schedule CYLA, 'Total loss set off' cannot be more than the 'Loss to be set off'",
  houseLimit: 'Maximum loss that can be set off for house property is Rs 200000.',
  mayNotCarry: 'Where maximum losses is not set off against the income available for set off, carry forward of such losses may not be allowed.',
  notCarried: 'Where maximum losses is not set off against the income available for set off, carry forward of such losses is not allowed.',
  aboveIncome: 'value of column no 2 cannot be more than amount as referred in column 1',
  longOnly: 'B/f long-term capital losses can be set off against long-term capital gains only.',
  longOnlyTreaty: 'Brought-forward long-term capital losses can be set off against long-term capital gains only.',
  aboveCfl: 'Row No 2(xiii) cannot be more than row no (ix) of CFL',
  dateBeforeYear: 'Date entered should be on or after that assessment year',
  dateAfterToday: 'Date cannot be greater than system date',
  aboveComputed: 'Entered Value is greater than Calculated Value',
};
const T = LOSS_TEXTS;

/** The two other-source heads, which take the other-source loss before any other head. */
export const OTHER_SOURCE_INCOME_HEADS: readonly Head[] = ['OthSrcRaceHorse', 'IncOSDTAA'];

const houseCells = Object.fromEntries(
  HOUSE_HEADS.map((h) => [
    cyla(h, CYLA_HOUSE),
    { v: OTHER_SOURCE_INCOME_HEADS.includes(h) ? [T.exceeds, T.newRegimeHouse, T.otherSourceIncomeFirst] : [T.exceeds, T.newRegimeHouse] },
  ]),
);
const otherSourceCells = Object.fromEntries(
  OTHER_SOURCE_HEADS.map((h) => [cyla(h, CYLA_OS), { v: OTHER_SOURCE_INCOME_HEADS.includes(h) ? [T.exceeds] : [T.exceeds, T.otherSourceLossFirst] }]),
);
const broughtForwardCells = Object.fromEntries(
  SET_OFF_HEADS.map((h) => [
    bfla(h, BFLA_SET),
    { v: SHORT_TERM_HEADS.includes(h) ? [T.aboveIncome, h === 'STCGDTAARate' ? T.longOnlyTreaty : T.longOnly] : [T.aboveIncome] },
  ]),
);
const dates = Object.fromEntries(CFL_YEARS.map((y) => [cflYearDate(y.row), { v: [T.dateBeforeYear, T.dateAfterToday] }]));

// Message numbers with no check of their own hold a text of the same family, so
// that every number the checks raise has its text.
export const LOSS_MESSAGES: Record<string, FieldMessagesSpec> = {
  ...houseCells,
  ...otherSourceCells,
  [CYLA_TOTALS.houseSetOff]: { v: [T.exceeds, T.newRegimeHouse, T.totalAboveLoss, T.notCarried, T.houseLimit, T.mayNotCarry] },
  [CYLA_TOTALS.otherSourceSetOff]: { v: [T.exceeds, T.totalAboveLoss, T.otherSourceLossFirst, T.mayNotCarry] },
  [CYLA_TOTALS.houseLeft]: { v: [T.totalAboveLoss, T.mayNotCarry, T.notCarried] },
  [CYLA_TOTALS.otherSourceLeft]: { v: [T.mayNotCarry, T.notCarried] },
  ...broughtForwardCells,
  [BFLA_TOTAL]: { v: [T.aboveCfl, T.longOnly, T.mayNotCarry] },
  ...dates,
  ...Object.fromEntries(KINDS.map((k) => [cflSummary('CurrentAYloss', k), { v: [T.aboveComputed] }])),
};
