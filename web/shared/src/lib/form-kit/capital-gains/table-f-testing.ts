// The cases every form with Schedule CG's Table F runs through its own
// adapter: a break-up one rupee off its source blocks the save with the row's
// text, the exact break-up passes, and an empty table passes when its sources
// are 0.
import { describe, expect, it } from 'vitest';
import type { FormEngine } from '../../engine/engine';
import { getMapKey } from '../../engine/paths';
import { ACCRUAL_PERIODS, ACCRUAL_ROWS, accrualCell, type TableFForm } from './table-f';

const ST = 'ScheduleCGFor23.ShortTermCapGainFor23';
const LT = 'ScheduleCGFor23.LongTermCapGain23';
const VDA_ROW = { DateofAcquisition: '2025-05-01', DateofTransfer: '2025-08-01', HeadUndIncTaxed: 'CG', AcquisitionCost: 100, ConsidReceived: 1100 };

export interface TableFFormUnderTest {
  name: string;
  adapter: TableFForm;
  /** A return with these inputs, computed whole. */
  computed(inputs: Record<string, unknown>): FormEngine;
  /** The text of a message key. */
  text(key: string): string;
}

interface Case {
  name: string;
  inputs: Record<string, unknown>;
  /** Sl. No. (1 to 7) and the five periods typed. */
  row: number;
  periods: number[];
  /** The row's text is shown (else the save passes). */
  fails: boolean;
}

const CASES: Case[] = [
  { name: '20 % gains of 500 broken up as 499', inputs: { [`${ST}.PassThrIncNatureSTCG20Per`]: 500 }, row: 1, periods: [100, 100, 100, 100, 99], fails: true },
  { name: '20 % gains of 500 broken up as 500', inputs: { [`${ST}.PassThrIncNatureSTCG20Per`]: 500 }, row: 1, periods: [100, 100, 100, 100, 100], fails: false },
  { name: '30 % gains of 70 broken up as 71', inputs: { [`${ST}.PassThrIncNatureSTCG30Per`]: 70 }, row: 2, periods: [71], fails: true },
  { name: 'applicable-rate gains of 60 broken up as 60', inputs: { [`${ST}.PassThrIncNatureSTCGAppRate`]: 60 }, row: 3, periods: [0, 0, 60], fails: false },
  { name: 'no treaty gains but a break-up of 1', inputs: {}, row: 4, periods: [0, 1], fails: true },
  { name: '12.5 % gains of 300 broken up as 299', inputs: { [`${LT}.PassThrIncNatureLTCG12_5Per`]: 300 }, row: 5, periods: [299], fails: true },
  { name: 'no long-term treaty gains and no break-up', inputs: {}, row: 6, periods: [], fails: false },
  { name: 'virtual-asset gains of 1,000 broken up as 900', inputs: { 'ScheduleVDA.ScheduleVDADtls': [VDA_ROW] }, row: 7, periods: [0, 900], fails: true },
  { name: 'virtual-asset gains of 1,000 broken up as 1,000', inputs: { 'ScheduleVDA.ScheduleVDADtls': [VDA_ROW] }, row: 7, periods: [0, 600, 400], fails: false },
];

const saveText = (f: TableFFormUnderTest, e: FormEngine, id: string) => {
  const rule = e.rules.get(getMapKey(id));
  if (!rule) throw new Error(`no rule for ${id}`);
  return f.text(rule.saveValidation({ id, name: id, value: String(e.record.getJsonDataByKey(id) ?? '') }));
};

/** The cells a row's check sits on, as the adapter places it. */
const carriers = (f: TableFFormUnderTest, row: number) => {
  const { row: key, head } = ACCRUAL_ROWS[row - 1];
  return head === '' && f.adapter.vdaOnEachPeriod ? ACCRUAL_PERIODS.map((p) => accrualCell(key, p)) : [accrualCell(key, ACCRUAL_PERIODS[0])];
};

export function tableFSpecs(f: TableFFormUnderTest): void {
  describe(`${f.name} Schedule CG Table F`, () => {
    it.each(CASES)('$name', (c) => {
      const { row: key } = ACCRUAL_ROWS[c.row - 1];
      const periods = Object.fromEntries(ACCRUAL_PERIODS.map((p, i) => [accrualCell(key, p), c.periods[i] ?? 0]));
      const e = f.computed({ ...c.inputs, ...periods });
      for (const id of carriers(f, c.row)) expect([id, saveText(f, e, id)]).toEqual([id, c.fails ? f.adapter.texts[c.row - 1] : '']);
      // Nothing typed is lost by a failing check.
      for (const [id, v] of Object.entries(periods)) expect(Number(e.record.getJsonDataByKey(id) ?? 0)).toBe(v);
    });

    it('an empty table passes every row while its sources are 0', () => {
      const e = f.computed({});
      for (let row = 1; row <= ACCRUAL_ROWS.length; row++) for (const id of carriers(f, row)) expect([id, saveText(f, e, id)]).toEqual([id, '']);
    });
  });
}
