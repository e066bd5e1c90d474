// The cases every form with Schedule VDA runs through its own adapter: a
// row's income never below nil, the capital-gain total, and the date checks
// (a transfer before the acquisition named first), at the moment the form
// runs them.
import { describe, expect, it } from 'vitest';
import type { FormEngine } from '../../engine/engine';
import { getMapKey } from '../../engine/paths';
import { VDA_CG_TOTAL, VDA_EMPTY_TEXTS, VDA_ROWS, VDA_TEXTS, type VdaForm } from './vda-rules';

export interface VdaFormUnderTest {
  name: string;
  adapter: VdaForm;
  computed(inputs: Record<string, unknown>): FormEngine;
  text(key: string): string;
}

const row = (x: Record<string, unknown>) => ({ DateofAcquisition: '2025-05-01', DateofTransfer: '2025-08-01', HeadUndIncTaxed: 'CG', ...x });

const INCOMES: Array<{ name: string; rows: Record<string, unknown>[]; incomes: number[]; total: number }> = [
  { name: 'a gain and a loss', rows: [row({ AcquisitionCost: 1000, ConsidReceived: 5000 }), row({ AcquisitionCost: 8000, ConsidReceived: 3000 })], incomes: [4000, 0], total: 4000 },
  { name: 'a gift taxed before at its value', rows: [row({ AcquisitionCost: 0, ConsidReceived: 700 })], incomes: [700], total: 700 },
];

const DATES: Array<{ name: string; acquired: string; cell: 'DateofAcquisition' | 'DateofTransfer'; value: string; want: string }> = [
  { name: 'an acquisition after the year', acquired: '', cell: 'DateofAcquisition', value: '2026-04-01', want: VDA_TEXTS.vdaAcquiredAfterYear },
  { name: 'a transfer after the year', acquired: '2025-05-01', cell: 'DateofTransfer', value: '2026-04-01', want: VDA_TEXTS.vdaTransferAfterYear },
  { name: 'a transfer before the acquisition', acquired: '2025-05-01', cell: 'DateofTransfer', value: '2025-04-30', want: VDA_TEXTS.vdaTransferBeforeAcquisition },
  { name: 'a transfer after the year and before the acquisition', acquired: '2026-05-01', cell: 'DateofTransfer', value: '2026-04-01', want: VDA_TEXTS.vdaTransferBeforeAcquisition },
  { name: 'a transfer within the year', acquired: '2025-05-01', cell: 'DateofTransfer', value: '2026-03-31', want: '' },
];

export function vdaSpecs(f: VdaFormUnderTest): void {
  describe(`${f.name} Schedule VDA`, () => {
    it.each(INCOMES)('$name', (c) => {
      const e = f.computed({ [VDA_ROWS]: c.rows });
      expect(c.rows.map((_, i) => e.record.getJsonDataByKey(`${VDA_ROWS}.${i}.IncomeFromVDA`))).toEqual(c.incomes);
      expect(e.record.getJsonDataByKey(VDA_CG_TOTAL)).toBe(c.total);
    });

    it.each(DATES)(`$name: "$want" ${f.adapter.datesOnSave ? 'at save' : 'as it is typed'}`, (c) => {
      const e = f.computed({ [VDA_ROWS]: [{ DateofAcquisition: c.acquired }] });
      const id = `${VDA_ROWS}.0.${c.cell}`;
      const rule = e.rules.get(getMapKey(id))!;
      const elem = { id, name: id, value: c.value };
      const got = f.adapter.datesOnSave ? rule.saveValidation(elem) : rule.changeValidation(elem)[0];
      expect(f.text(got)).toBe(c.want);
    });

    it('a transfer with only its consideration is listed by the internal validation for each cell it leaves out, by its text', () => {
      const e = f.computed({ [VDA_ROWS]: [{ ConsidReceived: 5000 }] });
      e.modifyInternalJSON();
      const listed = e.validateJSON((k) => f.text(k.replace(/^itr\d\./, ''))).filter((x) => x.id.startsWith(`${VDA_ROWS}.0.`));
      const cells = ['DateofAcquisition', 'DateofTransfer', 'AcquisitionCost', ...(f.adapter.headEntered ? ['HeadUndIncTaxed'] : [])];
      expect(listed.map((x) => [x.id.slice(VDA_ROWS.length + 3), x.err]).sort()).toEqual(cells.map((c) => [c, VDA_EMPTY_TEXTS[c]]).sort());
    });
  });
}
