// The date of a tax payment in each form's schedule of payments: before the
// previous year, after today and, where the form says so, after the last
// date of the schedule, each with the form's own words; a date within them
// passes. Nothing typed is lost: the check only speaks.
import { describe, expect, it } from 'vitest';
import type { FormEngine } from '../../../shared/src/lib/engine/engine';
import { elem, messageTextOf, ruleOf } from '../../../shared/src/lib/form-kit/engine-testing';
import { ID as ID1 } from '../../../forms/itr1/src/lib/rules/ids';
import { wholePassITR1 } from '../../../forms/itr1/src/lib/rules/engine-testing';
import { wholePassITR2 } from '../../../forms/itr2/src/lib/rules/engine-testing';
import { registerITR3 } from '../../../forms/itr3/src/lib/rules/engine-testing';
import { PAID as PAID4 } from '../../../forms/itr4/src/lib/rules/tax-liability.ids';
import { taxPass } from '../../../forms/itr4/src/lib/rules/tax-testing';

type Form = 'ITR-1' | 'ITR-2' | 'ITR-3' | 'ITR-4';
const ROW = { BSRCode: '0123456', DateDep: '2025-06-01', SrlNoOfChaln: 1, Amt: 100 };
const GEN = 'PartA_GEN1.';

/** Each form's return with one payment on the given system date, and the payment's date cell. */
const FORMS: Record<Form, { open(systemDate: string): FormEngine; cell: string }> = {
  'ITR-1': {
    open: (d) => wholePassITR1({ [ID1.returnSection]: 11, [ID1.taxPayments]: [ROW] }, d),
    cell: `${ID1.taxPayments}.0.DateDep`,
  },
  'ITR-2': {
    open: (d) => wholePassITR2({ [`${GEN}PersonalInfo.Status`]: 'I', [`${GEN}FilingStatus.ReturnFileSec`]: 11, 'ScheduleIT.TaxPayment': [ROW] }, d),
    cell: 'ScheduleIT.TaxPayment.0.DateDep',
  },
  'ITR-3': {
    open: (d) => {
      const e = registerITR3(d);
      e.record.setJsonDataByKey(`${GEN}FilingStatus.ReturnFileSec`, 11);
      e.record.setJsonDataByKey('ScheduleIT.TaxPayment', [ROW]);
      e.triggerAllFormulae();
      return e;
    },
    cell: 'ScheduleIT.TaxPayment.0.DateDep',
  },
  'ITR-4': { open: (d) => taxPass({ [PAID4.payments]: [ROW] }, { date: d, section: 11 }), cell: `${PAID4.payments}.0.DateDep` },
};

/** The forms' words: before 1 April 2025, after today, and after the schedule's last date (ITR-1 and ITR-4 only). */
const TEXTS: Record<Form, { early: string; late: string; afterSchedule?: string }> = {
  'ITR-1': {
    early: 'Date of deposit cannot be prior to 01-04-2025',
    late: 'Date cannot be after the system date.',
    afterSchedule: "Date of deposit can't be after 31-12-2026 in schedule IT. Please enter payments made after 31st December 2026 in schedule IT 1",
  },
  'ITR-2': { early: 'Date of deposit cannot be prior to 01/04/2025 in Schedule IT', late: 'Date of Deposit cannot be more than System Date' },
  'ITR-3': { early: 'Date of deposit cannot be prior to  01/04/2025 in Schedule IT', late: 'Date of Deposit can not be beyond system date' },
  'ITR-4': {
    early: 'Date of deposit cannot be prior to 01-04-2025',
    late: 'Date of Deposit can not be beyond system date',
    afterSchedule: "Date of deposit can't be after 31-12-2026 in schedule IT. Please enter payments made after 31st December 2026 in schedule IT 1",
  },
};

type Want = keyof (typeof TEXTS)[Form] | '';
// system date, date typed, the message it gets
const CASES: Array<[string, string, Want]> = [
  ['2026-07-15', '2025-03-31', 'early'],
  ['2026-07-15', '2025-04-01', ''],
  ['2026-07-15', '2026-03-31', ''],
  ['2026-07-15', '2026-07-15', ''],
  ['2026-07-15', '2026-07-16', 'late'],
  // Filed late in the following year: the forms with a later schedule send such payments there.
  ['2027-05-01', '2027-03-31', ''],
  ['2027-05-01', '2027-04-01', 'afterSchedule'],
];

const ALL: readonly Form[] = ['ITR-1', 'ITR-2', 'ITR-3', 'ITR-4'];

describe('the date of a tax payment', () => {
  it.each(ALL.flatMap((form) => CASES.map(([today, date, want]) => [form, today, date, want] as const)))(
    '%s on %s: %s',
    (form, today, date, want) => {
      const { open, cell } = FORMS[form];
      const e = open(today);
      const [error, warning] = ruleOf(e, cell).changeValidation(elem(cell, date));
      expect([messageTextOf(e.fields, error), warning]).toEqual([want ? TEXTS[form][want] ?? '' : '', '']);
      // The date stays as typed.
      e.change(cell, date);
      expect(e.record.getJsonDataByKey(cell)).toBe(date);
    },
    30000,
  );
});
