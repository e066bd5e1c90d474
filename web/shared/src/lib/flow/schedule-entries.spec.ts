// Which schedules hold the user's own values: over a small form with a computed
// total, a formula that writes a fixed code, rows and a laid-out credit table.
import { describe, expect, it } from 'vitest';
import { formulaOwner, selectionOwner } from '../engine/formula-owner';
import { buildForm } from '../engine/testing/form-builder';
import type { FieldElement } from '../engine/types';
import { holdsOwnEntry } from './schedule-entries';

const form = buildForm('ITR3', [
  { key: 'ScheduleX', type: 'object', children: [
    { key: 'ScheduleX.Amount', type: 'integer', affects: ['ScheduleX.Total'] },
    { key: 'ScheduleX.Total', type: 'integer', formula: () => 0 },
    { key: 'ScheduleX.SectionCode', type: 'string', formula: () => '80-IA' },
    // Gives a value only while the user has not typed one: what is typed is the user's.
    { key: 'ScheduleX.Override', type: 'integer', formula: (e: FieldElement) => (String(e.value ?? '') === '' ? 0 : undefined) },
    // A typed claim the regime sets aside: its formula reads the regime and gives 0 or keeps what is stored.
    { key: 'ScheduleX.Regime', type: 'string', affects: ['ScheduleX.Claim', 'ScheduleX.Allowed'] },
    { key: 'ScheduleX.Claim', type: 'integer', typed: true, formula: () => undefined },
    { key: 'ScheduleX.Allowed', type: 'integer', formula: () => undefined },
    { key: 'ScheduleX.EditAutopoulatedDetail', type: 'string' },
    { key: 'ScheduleX.Rows', type: 'array', children: [
      { key: 'ScheduleX.Rows.Name', type: 'string' },
      { key: 'ScheduleX.Rows.Share', type: 'number', affects: ['ScheduleX.Total'] },
    ] },
  ] },
  { key: 'ScheduleAMTC', type: 'object', children: [
    { key: 'ScheduleAMTC.ScheduleAMTCDtls', type: 'array', children: [
      { key: 'ScheduleAMTC.ScheduleAMTCDtls.AssYr', type: 'string' },
      { key: 'ScheduleAMTC.ScheduleAMTCDtls.AmtCreditFwd', type: 'integer' },
    ] },
  ] },
]);
const owns = selectionOwner(form);
const holds = (id: string, value: unknown) => holdsOwnEntry(value, id, owns);

describe('a schedule holds the user\'s own values', () => {
  it.each([
    ['nothing at all', 'ScheduleX', undefined, false],
    ['empty objects and rows', 'ScheduleX', { Rows: [{}, { Name: '' }] }, false],
    ['zero amounts and unticked boxes (a type\'s default)', 'ScheduleX', { Amount: 0, Rows: [{ Share: 0, Name: 'false' }] }, false],
    ['a computed figure', 'ScheduleX', { Total: 52000 }, false],
    ['the code a formula writes', 'ScheduleX', { SectionCode: '80-IA' }, false],
    ['the untouched take-over answer', 'ScheduleX', { EditAutopoulatedDetail: 'N' }, false],
    ['the take-over answered yes', 'ScheduleX', { EditAutopoulatedDetail: 'Y' }, true],
    ['an amount the user typed', 'ScheduleX', { Total: 10, Amount: 5000 }, true],
    ['a typed amount the formula gives way to', 'ScheduleX', { Override: 1200 }, true],
    ['an imported claim whose cell a regime formula sets aside', 'ScheduleX', { Claim: 120000 }, true],
    ['a figure in a cell some formula reads into, not typed', 'ScheduleX', { Allowed: 120000 }, false],
    ['a text in the second row of a table', 'ScheduleX', { Rows: [{ Share: 0 }, { Name: 'RAO' }] }, true],
    ['laid-out credit years with nothing brought forward', 'ScheduleAMTC', { ScheduleAMTCDtls: [{ AssYr: '2013-14', AmtCreditFwd: 0 }, { AssYr: '2014-15', AmtCreditFwd: 0 }] }, false],
    ['a credit brought forward', 'ScheduleAMTC', { ScheduleAMTCDtls: [{ AssYr: '2013-14', AmtCreditFwd: 0 }, { AssYr: '2014-15', AmtCreditFwd: 34000 }] }, true],
  ])('%s', (_what, id, value, expected) => {
    expect(holds(id as string, value)).toBe(expected);
  });

  it('asks the formula about the row it stands in', () => {
    const asked: string[] = [];
    const spy = formulaOwner({ fields: form.fields, rules: new Map([...form.rules].map(([k, r]) => [k, { ...r, Formula: (e: FieldElement) => (asked.push(e.id), undefined) }])) });
    expect(holdsOwnEntry({ Rows: [{ Name: '' }, { Name: 'RAO' }] }, 'ScheduleX', spy)).toBe(true);
    expect(asked).toEqual(['ScheduleX.Rows.1.Name']);
  });
});
