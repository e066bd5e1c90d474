// Item 8 of Schedule OS (race horses) is asked only of a filer who reports
// that activity: Save on the schedule's page, by the filer's answers.
import { describe, expect, it } from 'vitest';
import { saveMessages } from 'orvane-shared/lib/engine/testing/page-save';
import { RACE_HORSE_INPUTS } from 'orvane-shared/lib/schedules/heads/schedule-os';
import { wholePassITR3 } from './engine-testing';

const HORSE = 'ScheduleOS.IncFromOwnHorse';
const [RECEIPTS, DEDUCTIONS, NOT_DEDUCTIBLE] = [`${HORSE}.Receipts`, `${HORSE}.DeductSec57`, `${HORSE}.AmtNotDeductibleUs58`];
const INTEREST = 'ScheduleOS.IncOthThanOwnRaceHorse.IntrstFrmSavingBank';
const MANDATORY = 'common.errors.basic.0';
const TRADER = { 'PartA_GEN1.FilingStatus.IncFrmBusOrProf': 'Y', [INTEREST]: 12000 };

describe('the race-horse block of Schedule OS', () => {
  it.each<[string, Record<string, unknown>, Record<string, string>]>([
    ['a trader without race horses: nothing asked', TRADER, {}],
    ['an owner with receipts and deductions: nothing missing', { ...TRADER, [RECEIPTS]: 500000, [DEDUCTIONS]: 200000 }, {}],
    ['an owner who gave receipts only: the deductions are asked', { ...TRADER, [RECEIPTS]: 500000 }, { [DEDUCTIONS]: MANDATORY }],
    ['an owner who gave only 8c: receipts and deductions are asked', { ...TRADER, [NOT_DEDUCTIBLE]: 10000 }, { [RECEIPTS]: MANDATORY, [DEDUCTIONS]: MANDATORY }],
    ['an owner whose deductions exceed the receipts (a loss)', { ...TRADER, [RECEIPTS]: 10000, [DEDUCTIONS]: 30000 }, {}],
  ])('%s', (_, inputs, messages) => {
    expect(saveMessages(wholePassITR3(inputs), RACE_HORSE_INPUTS)).toEqual(messages);
  });

  it('a trader without race horses passes the whole-return check of the block', () => {
    const e = wholePassITR3(TRADER);
    e.modifyInternalJSON();
    expect(e.validateJSON().filter((r) => r.id.startsWith(HORSE))).toEqual([]);
  });
});
