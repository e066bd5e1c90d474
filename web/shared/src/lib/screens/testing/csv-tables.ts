// Page tests of every CSV table of a form, generated from its column maps:
// the template filled with one row that each column's field rules accept is
// imported; a file with no data line, a line of another cell count, a quote
// never closed, a text in a coded or an amount column is refused on a table
// that holds rows, with its line, column and a translated reason, and the
// schedule (rows and totals) is left exactly as it was.
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { describe, expect, it } from 'vitest';
import type { FormEngine } from '../../engine/engine';
import { lookupErrorKey } from '../../engine/messages';
import type { FieldMetaRecord, FieldTable } from '../../engine/types';
import { csvTemplate, CSV_CELL_COUNT, CSV_NO_ROWS, CSV_NOT_A_CODE, CSV_NOT_A_NUMBER, CSV_REFUSED, CSV_UNCLOSED_QUOTE, CsvColumnTable } from '../csv-import';
import type { ToastData } from '../dialogs';
import { EditScreenModel } from '../edit-screen';

/** Texts that some field's pattern takes, tried in order; the first the field takes is its sample. */
const CANDIDATES = ['INE002A01018', 'DELA12345B', 'ABCDE1234F', '234567890123', '0510308', '2025-04-01', 'Abc', '1', 'A'];

const anchored = (p: string) => new RegExp(`^(?:${p})$`);

/** A text that the field's own check takes (its first code, a sample its pattern and bounds allow). */
export function sampleCell(meta: FieldMetaRecord): string {
  if (meta.Enum.size > 0) return String([...meta.Enum.keys()][0]);
  const fits = (t: string) =>
    (!meta.Pattern || anchored(meta.Pattern).test(t)) &&
    (meta.DataType === 'string' ? (meta.Max === 0 || t.length <= meta.Max) && t.length >= meta.Min : Number(t) >= meta.Min && (meta.Max === 0 || Number(t) <= meta.Max));
  const found = (meta.DataType === 'string' ? CANDIDATES : ['1', String(meta.Min)]).find(fits);
  if (found === undefined) throw new Error(`no sample for ${meta.FieldName} (${meta.DataType} ${meta.Pattern})`);
  return found;
}

const bothLanguages = (() => {
  const file = (lang: string) => JSON.parse(readFileSync(resolve(process.cwd(), `shell/public/assets/orvane-live-26/i18n/${lang}.json`), 'utf8')) as Record<string, unknown>;
  const has = (root: Record<string, unknown>, key: string) => key.split('.').reduce<unknown>((at, k) => (at && typeof at === 'object' ? (at as Record<string, unknown>)[k] : undefined), root);
  let en: Record<string, unknown> | undefined;
  let hi: Record<string, unknown> | undefined;
  return (key: string) => {
    en ??= file('en');
    hi ??= file('hi');
    return typeof has(en, key) === 'string' && typeof has(hi, key) === 'string';
  };
})();

export interface CsvScreen {
  engine: FormEngine;
  model: EditScreenModel;
  toasts: ToastData[];
}

export interface CsvTablesForm {
  formId: string;
  /** Each CSV table by the page that imports it: page id to its column table. */
  pages: Record<string, CsvColumnTable>;
  /** A fresh return for the page. */
  engine: () => FormEngine;
  /** Whether the import computes the rows' own columns (as the form's screen asks). */
  recomputeRows?: boolean;
}

const amountColumn = (fields: FieldTable, table: string, columns: string[]) =>
  columns.findIndex((c) => {
    const m = fields.get(`${table}.${c}`)!;
    return (m.DataType === 'integer' || m.DataType === 'number') && m.Enum.size === 0;
  });

/** The page's model on a fresh return, its toasts kept. */
function openPage(form: CsvTablesForm, page: string): CsvScreen {
  const engine = form.engine();
  const toasts: ToastData[] = [];
  const model = new EditScreenModel(engine, { title: `${form.formId} ${page}`, pageKey: page, rootId: page, formId: page }, {
    toast: (t) => toasts.push(t),
    saveDraft: () => true,
    confirmTile: () => undefined,
    back: () => undefined,
  });
  model.init();
  return { engine, model, toasts };
}

/** The describe blocks of every CSV table of the form. */
export function csvTablesSpecs(form: CsvTablesForm): void {
  const tables = Object.entries(form.pages).flatMap(([page, map]) => Object.entries(map).map(([table, columns]) => ({ page, table, columns })));

  describe(`${form.formId}: every CSV table`, () => {
    it('has tables', () => expect(tables.length).toBeGreaterThan(0));

    describe.each(tables)('$table', ({ page, table, columns }) => {
      const setUp = () => {
        const s = openPage(form, page);
        const header = csvTemplate(s.engine.fields, table, columns);
        const row = columns.map((c) => sampleCell(s.engine.fields.get(`${table}.${c}`)!)).join(',');
        return { ...s, header, row, load: (text: string) => s.model.importCsv(table, columns, text, form.recomputeRows) };
      };

      it('takes the template filled with a row, as written and as a sheet saves it', () => {
        for (const filled of [(h: string, r: string) => `${h}\n${r}`, (h: string, r: string) => `${h}\r\n${r},\r\n`]) {
          const s = setUp();
          const r = s.load(filled(s.header, s.row));
          expect(r.errors).toEqual([]);
          expect(r.imported).toBe(true);
          expect(s.toasts.filter((t) => t.icon === 'error')).toEqual([]);
          expect(s.engine.record.getJsonDataByKey(table)).toHaveLength(1);
        }
      });

      const badFiles = (header: string, row: string, fields: FieldTable): Array<[string, string, string, number, number]> => {
        const cells = row.split(',');
        const out: Array<[string, string, string, number, number]> = [
          ['the header alone', header, CSV_NO_ROWS, 2, 1],
          ['the header and a line end', `${header}\r\n`, CSV_NO_ROWS, 2, 1],
          ['a line of a cell too few', `${header}\n${row}\n${cells.slice(1).join(',')}`, CSV_CELL_COUNT, 3, columns.length],
          ['a line of a cell too many', `${header}\n${row}\n${row},x`, CSV_CELL_COUNT, 3, columns.length + 1],
          ['a quote never closed', `${header}\n${row}\n"${row}\n${row}`, CSV_UNCLOSED_QUOTE, 3, 1],
        ];
        const coded = columns.findIndex((c) => fields.get(`${table}.${c}`)!.Enum.size > 0);
        if (coded >= 0) out.push(['a text in a coded column', `${header}\n${row}\n${cells.map((c, i) => (i === coded ? 'Not a code' : c)).join(',')}`, CSV_NOT_A_CODE, 3, coded + 1]);
        const amount = amountColumn(fields, table, columns);
        if (amount >= 0) out.push(['a text in an amount column', `${header}\n${row}\n${cells.map((c, i) => (i === amount ? '12a' : c)).join(',')}`, CSV_NOT_A_NUMBER, 3, amount + 1]);
        return out;
      };

      it('refuses each bad file onto a table with rows: the schedule is left as it was, the reason named by line and column', () => {
        const probe = setUp();
        for (const [name, text, key, line, column] of badFiles(probe.header, probe.row, probe.engine.fields)) {
          const s = setUp();
          expect(s.load(`${s.header}\n${s.row}\n${s.row}`).imported, 'rows typed in first').toBe(true);
          const section = table.slice(0, table.indexOf('.'));
          const before = JSON.stringify(s.engine.record.getJsonDataByKey(section));
          s.toasts.length = 0;
          const r = s.load(text);
          expect(r.imported, name).toBe(false);
          expect(JSON.stringify(s.engine.record.getJsonDataByKey(section)), name).toBe(before);
          expect(r.errors.map((e) => [e.err[0], e.RNo, e.CNo]), name).toContainEqual([key, line, column]);
          // The import's own reasons are the shared texts; a field's own message lives with its form.
          for (const e of r.errors.filter((x) => x.err[0].startsWith('common.'))) {
            expect(bothLanguages(lookupErrorKey(e.err[0], form.formId)), `${name}: ${e.err[0]} in English and Hindi`).toBe(true);
          }
          expect(s.toasts.map((t) => t.message), name).toContain(CSV_REFUSED);
        }
      });
    });
  });
}
