import { describe, expect, it } from 'vitest';
import type { FieldMetaRecord, FieldTable } from '../engine/types';
import { groupLockedWhenFilled, lockedWhenFilled } from './filled-lock';
import type { FormRuleContext } from './rule-kit';

const DATE = '^\\d{4}-\\d{2}-\\d{2}$';
const meta = (Pattern: string, DataType = 'string', Min = 0, Max = 0) => ({ Pattern, DataType, Min, Max, Enum: new Map() }) as unknown as FieldMetaRecord;
const FIELDS: FieldTable = new Map([
  ['P.DOB', meta(DATE)],
  ['P.PAN', meta('[A-Z]{5}[0-9]{4}[A-Z]')],
  ['P.Pin', meta('', 'integer', 100000, 999999)],
]);
/** The draft holds `stored`; an open page holds `page` over it. */
const context = (stored: Record<string, unknown>, page: Record<string, unknown> = {}): FormRuleContext =>
  ({ fields: FIELDS, globals: new Map(), getData: (id: string) => (id in page ? page[id] : stored[id]), storedData: (id: string) => stored[id] ?? null }) as never;
const el = (id: string) => ({ id, name: id, value: '' });

describe('a field locked when filled', () => {
  it.each([
    ['absent', {}, 'P.DOB', true],
    ['empty', { 'P.DOB': '' }, 'P.DOB', true],
    ['not a date', { 'P.DOB': '15/04/1980' }, 'P.DOB', true],
    ['a valid date', { 'P.DOB': '1980-04-15' }, 'P.DOB', false],
    ['a PAN of the wrong form', { 'P.PAN': 'ABC' }, 'P.PAN', true],
    ['a valid PAN', { 'P.PAN': 'ABCPK1234F' }, 'P.PAN', false],
    ['a number out of bounds', { 'P.Pin': 42 }, 'P.Pin', true],
    ['a number within bounds', { 'P.Pin': 560001 }, 'P.Pin', false],
  ])('%s: editable %s', (_label, stored, id, editable) => {
    expect(lockedWhenFilled(context(stored))(el(id))).toBe(editable);
  });

  it('stays an input while the page holds a value the draft has not', () => {
    expect(lockedWhenFilled(context({}, { 'P.DOB': '1980-04-15' }))(el('P.DOB'))).toBe(true);
  });

  it('is an input whatever it holds while nothing locks it', () => {
    expect(lockedWhenFilled(context({ 'P.DOB': '1980-04-15' }), () => false)(el('P.DOB'))).toBe(true);
  });

  it('a group opens while any of its fields is empty or invalid', () => {
    const ids = ['P.DOB', 'P.PAN'];
    expect(groupLockedWhenFilled(context({ 'P.DOB': '1980-04-15', 'P.PAN': 'ABCPK1234F' }), ids)()).toBe(false);
    expect(groupLockedWhenFilled(context({ 'P.PAN': 'ABCPK1234F' }), ids)()).toBe(true);
  });
});
