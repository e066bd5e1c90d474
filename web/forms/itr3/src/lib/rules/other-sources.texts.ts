// ITR-3's wording of the Schedule OS messages, by field id (see messages.ts).
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { TABLE10_CATEGORIES, type Table10Category } from 'orvane-shared/lib/schedules/heads/other-sources';
import type { OtherSourcesTexts } from 'orvane-shared/lib/schedules/heads/schedule-os';
import { ITR3_ACCRUAL_CELLS } from './other-sources.cells';

const OS = 'ScheduleOS';
const IOT = `${OS}.IncOthThanOwnRaceHorse`;
const TREATY = `${IOT}.IncChargblSplRateOS.NRIOsDTAA.NRIDTAADtlsSchOS`;
const PF_ROWS = `${IOT}.TaxAccumulatedBalRecPF.TaxAccmltdBalRecPFDtls`;

const ACCRUAL_NOTE =
  "If the benefit of quarterly computation of interest u/s234C is sought, same may be claimed by making necessary modifications in Table 10 'Information about accrual/receipt of income from Other Sources'";

const DIVIDEND_NOTE_22F =
  "If the benefit of quarterly computation of interest u/s 234C is sought, same may be claimed by making necessary modifications in Table 10 'Information about accrual/receipt of income from Other Sources'";

export const ITR3_OS_TEXTS: OtherSourcesTexts = {
  interestClaim: 'Interest expenditure claimed u/s 57(1) cannot be more than 20% of dividend income.',
  relief89A:
    'Relief u/s 89A cannot be claimed more than income offered in Income from retirement benefit account maintained in a notified country u/s 89A.',
  treatyAmount: 'Amount of income in Col.2 of Sl. No. 2f cannot be more than the amount mentioned in the relevant field above',
  residentTreaty:
    'Kindly re-check the DTAA benefits claimed by you in the ITR. Same may not be allowed for residents who may claim DTAA benefit under Schedule TR and FSI.',
  table10Note: ACCRUAL_NOTE,
  dividend22fNote: DIVIDEND_NOTE_22F,
  buyBack: 'Please ensure to offer Dividend Income u/s 2(22)(f) or at Sl. No. 2d/2e against the loss claimed in Schedule CG.',
};

const SECTION_ROWS =
  'The quarterly break up of Dividend Income (3 to 6) should be equal to respective income in 2d and 2e Less DTAA subject to TRC flag';

const ROW_TEXTS: Record<Table10Category, string> = {
  IncFrmLottery: 'Income from Lottery must be equal to 2a(i) of Schedule OS Less DTAA 115BB respectively in Schedule OS',
  IncFrmOnGames: 'Income from online games must be equal to 2a(ii) of Schedule OS Less DTAA 115BBJ respectively in Schedule OS',
  DividendIncUs115BBDA:
    'The quarterly break up of Dividend Income should be equal to [1a(i) Less DTAA of 1a(i) subject to TRC flag Less System calculated value of Interest expenditure u/s 57(1) attributable to Sl.No. 1a(i)] of Schedule OS',
  DividendIncUs115BBDAaiii: 'The quarterly break up of Dividend Income should be equal to [1a(iii) Less DTAA of 1a(iii) subject to TRC flag',
  DividendIncUs115A1ai: SECTION_ROWS,
  DividendIncUs115A1aA: SECTION_ROWS,
  DividendIncUs115AC: SECTION_ROWS,
  DividendIncUs115ACA: SECTION_ROWS,
  DividendIncUs115AD1i: SECTION_ROWS,
  DividendDTAA:
    'The quarterly break up of Dividend income taxable at DTAA rates Income should be equal to DTAA income of dividend subject to TRC condition',
  NOT89A:
    'The quarterly break up of Income from retirement benefit account maintained in a notified country u/s 89A should be equal to [Income from retirement benefit account maintained in a notified country u/s 89A Less 5a. Income claimed for relief from taxation u/s 89A]',
};

/** Two row objects carry the check once more, with texts of their own; the other objects none. */
const OBJECT_TEXTS: Partial<Record<Table10Category, string>> = {
  IncFrmOnGames: 'Please enter the quarterly accrual/ receipt of incomes correctly for Income by way of winnings from online games u/s 115BBJ',
  DividendIncUs115BBDAaiii: 'Please enter the quarterly accrual/ receipt of incomes correctly for Dividend Income referred in Sl.no.1a(iii)',
};

/** The text of a row's check on one of its ids ("" where the id has none). */
export function itr3AccrualText(row: Table10Category, id: string): string {
  if (id === `${OS}.${row}`) return OBJECT_TEXTS[row] ?? '';
  // One cell words the row's text with a doubled blank.
  if (row === 'DividendIncUs115A1aA' && id.endsWith('.Up16Of9To15Of12')) return SECTION_ROWS.replace(' subject', '  subject');
  return ROW_TEXTS[row];
}

const T = ITR3_OS_TEXTS;
const accrual = Object.fromEntries(
  TABLE10_CATEGORIES.flatMap((c) =>
    [`${OS}.${c}`, ...ITR3_ACCRUAL_CELLS(c).map((b) => `${OS}.${c}.DateRange.${b}`)]
      .map((id) => [id, itr3AccrualText(c, id)] as const)
      .filter(([, text]) => text !== '')
      .map(([id, text]) => [id, { v: [text] }]),
  ),
);

export const OTHER_SOURCES_MESSAGES: Record<string, FieldMessagesSpec> = {
  [`${IOT}.Deductions.UsrIntExp57`]: { v: [T.interestClaim] },
  [`${IOT}.Increliefus89AOS`]: { v: [T.relief89A] },
  [`${TREATY}.DTAAamt`]: { v: [T.treatyAmount], w: [T.residentTreaty] },
  [`${TREATY}.NatureOfIncome`]: { w: [T.residentTreaty] },
  [`${IOT}.LtryPzzlChrgblUs115BB`]: { w: [ACCRUAL_NOTE] },
  [`${IOT}.IncChrgblUs115BBJ`]: { w: [ACCRUAL_NOTE] },
  [`${IOT}.DividendOthThan22e`]: { w: [ACCRUAL_NOTE] },
  [`${IOT}.Dividend22f`]: {
    b: { 0: 'Please ensure to offer Dividend Income u/s 2(22)(f) against the loss claimed in Schedule CG' },
    w: [DIVIDEND_NOTE_22F],
  },
  [`${IOT}.NatofPassThrghIncome`]: { b: { 0: 'Please enter valid input' } },
  // This field's note lacks the closing quote.
  [`${IOT}.IncomeNotified89ATypeOS.NOT89AAmount`]: {
    b: { 0: 'Please enter amount of income from retirement benefit account maintained in the selected country.' },
    w: [ACCRUAL_NOTE.slice(0, -1)],
  },
  [`${IOT}.IncomeNotified89ATypeOS.NOT89ACountrycode`]: { b: { 0: 'Please select country from dropdown' } },
  [`${IOT}.OthersInc.OthersIncDtls.OthNatOfInc`]: { b: { 0: 'Nature field is mandatory in 1e of OS schedule.' } },
  [`${IOT}.OthersInc.OthersIncDtls.OthAmount`]: { b: { 0: 'Amount field is mandatory in 1e of OS schedule.' } },
  [`${PF_ROWS}.AssessmentYear`]: { b: { 0: 'Please select the Assessment Year in 2c of OS schedule' } },
  [`${PF_ROWS}.IncomeBenefit`]: { b: { 0: 'Please enter the amount in Income Benefit in 2c of OS schedule' } },
  [`${PF_ROWS}.TaxBenefit`]: { b: { 0: 'Please enter the amount in Tax Benefit in 2c of OS schedule' } },
  [`${OS}.IncChargeable`]: { v: [T.buyBack] },
  ...accrual,
};
