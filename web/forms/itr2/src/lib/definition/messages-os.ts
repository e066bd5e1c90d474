// Message texts of Schedule OS, by field id (see messages.ts).
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { TABLE10_BUCKETS, TABLE10_CATEGORIES, type Table10Category } from 'orvane-shared/lib/schedules/heads/other-sources';

const OS = 'ScheduleOS';
const IOT = `${OS}.IncOthThanOwnRaceHorse`;
const TREATY = `${IOT}.IncChargblSplRateOS.NRIOsDTAA.NRIDTAADtlsSchOS`;

export const OS_TEXTS = {
  interestClaim: 'Interest expenditure claimed u/s 57(1) cannot be more than 20% of dividend income.',
  familyPension:
    'Deduction u/s 57(iia) cannot exceed lower of 1/3rd of Family pension or Rs. 15,000 or 25,000 in Point 3a(ii) of Schedule OS',
  relief89A:
    'Relief u/s 89A cannot be claimed more than income offered in Income from retirement benefit account maintained in a notified country u/s 89A.',
  treatyAmount: 'Amount of income in Col.2 of Sl. No. 2e cannot be more than the amount mentioned in the relevant field above',
  residentTreaty:
    'Kindly re-check the DTAA benefits claimed by you in the ITR. Same may not be allowed. Residents may claim DTAA benefit under Schedule TR and FSI',
  table10Note:
    "If the benefit of quarterly computation of interest u/s234C is sought, same may be claimed by making necessary modifications in Table 10 'Information about accrual/receipt of income from Other Sources'",
  repeated2d: 'Drop down has already been selected in 2c of schedule OS',
  repeated89A:
    "In  'Income from retirement benefit account maintained in a notified country u/s 89A' in country  drop-down, one country cannot be selected more than one time.",
  country89A: 'Please select country from dropdown',
  amount89A: 'Please enter amount of income from retirement benefit account maintained in the selected country.',
  buyBack: 'Please ensure to offer Dividend Income u/s 2(22)(f) or at Sl. No. 2d/2e against the loss claimed in Schedule CG.',
};

const SECTION_CATEGORIES = 'The quarterly break up of Dividend Income (3 to 6) should be equal to respective income in 2d and 2e Less DTAA subject to TRC flag';

export const TABLE10_TEXTS: Record<Table10Category, string> = {
  DividendIncUs115BBDA:
    'The quarterly break up of Dividend Income should be equal to [1a(i) Less DTAA of 1a(i) subject to TRC flag Less System calculated value of Interest expenditure u/s 57(1) attributable to Sl.No. 1a(i)] of Schedule OS',
  DividendIncUs115BBDAaiii:
    'The quarterly break up of Dividend Income should be equal to [1a(iii) Less DTAA of 1a(i) subject to TRC flag attributable to Sl.No. 1a(iii)] of Schedule OS',
  DividendIncUs115A1ai: SECTION_CATEGORIES,
  DividendIncUs115A1aA: SECTION_CATEGORIES,
  DividendIncUs115AC: SECTION_CATEGORIES,
  DividendIncUs115ACA: SECTION_CATEGORIES,
  DividendIncUs115AD1i: SECTION_CATEGORIES,
  DividendDTAA:
    'The quarterly break up of Dividend income taxable at DTAA rates Income should be equal to DTAA income of dividend subject to TRC condition',
  IncFrmLottery: 'Income from Lottery must be equal to 2a(i) of Schedule OS Less DTAA 115BB respectively in Schedule OS',
  IncFrmOnGames: 'Income from online games must be equal to 2a(ii) of Schedule OS Less DTAA 115BBJ respectively in Schedule OS',
  NOT89A:
    'The quarterly break up of Income from retirement benefit account maintained in a notified country u/s 89A should be equal to [Income from retirement benefit account maintained in a notified country u/s 89A Less 5a. Income claimed for relief from taxation u/s 89A]',
};

const T = OS_TEXTS;
const table10 = Object.fromEntries(
  TABLE10_CATEGORIES.flatMap((c) =>
    [`${OS}.${c}`, ...TABLE10_BUCKETS.map((b) => `${OS}.${c}.DateRange.${b}`)].map((id) => [id, { v: [TABLE10_TEXTS[c]] }]),
  ),
);

export const SCHEDULE_OS_MESSAGES: Record<string, FieldMessagesSpec> = {
  [`${IOT}.Deductions.UsrIntExp57`]: { v: [T.interestClaim] },
  [`${IOT}.Deductions.DeductionUs57iia`]: { v: [T.familyPension] },
  [`${IOT}.Increliefus89AOS`]: { v: [T.relief89A] },
  [`${TREATY}.DTAAamt`]: { v: [T.treatyAmount], w: [T.residentTreaty] },
  [`${TREATY}.NatureOfIncome`]: { w: [T.residentTreaty] },
  [`${IOT}.LtryPzzlChrgblUs115BB`]: { w: [T.table10Note] },
  [`${IOT}.IncChrgblUs115BBJ`]: { w: [T.table10Note] },
  [`${IOT}.DividendOthThan22e`]: { w: [T.table10Note] },
  [`${IOT}.Dividend22f`]: { w: [T.table10Note] },
  // This field's note lacks the closing quote.
  [`${IOT}.IncomeNotified89ATypeOS.NOT89AAmount`]: { b: { 0: T.amount89A }, w: [T.table10Note.slice(0, -1)] },
  [`${IOT}.IncomeNotified89ATypeOS.NOT89ACountrycode`]: { b: { 0: T.country89A }, v: [T.repeated89A] },
  [`${IOT}.OthersGrossDtls.SourceDescription`]: { v: [T.repeated2d] },
  [`${OS}.IncChargeable`]: { v: [T.buyBack] },
  ...table10,
};
