// ITR-2's Schedule SI on its page, as the form prints it: the column headings
// once, a numbered line per section in the code list's order (whatever order
// the return stores them in), the totals on one line under their columns; the
// capital-gain incomes typed only once the filer chose to edit them.
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { mountTreeScreen } from 'orvane-shared/lib/screens/testing/mount-tree-screen';
import { staticMapITR2 } from '../definition/itr2-definition';
import { ITR2_MOUNT, RESIDENT_RETURN } from './itr2-screen-testing';

const ROWS = 'ScheduleSI.SplCodeRateTax';
const CODES = [...staticMapITR2.get(`${ROWS}.SecCode`)!.Enum.keys()].map(String);
const TEXTS = staticMapITR2.get(`${ROWS}.SecCode`)!.Enum;
const HEADINGS = ['Sl No.', 'Section/Description', 'Special rate (%)', 'Income (i)', 'Taxable income after adjusting for the basic exemption', 'Tax thereon (ii)'];

/** A return whose SI rows are stored out of the list's order, with the filer's answer to editing them. */
function withRows(edit: 'Y' | 'N') {
  const part = RESIDENT_RETURN.ITR.ITR2;
  return { ITR: { ITR2: { ...part, ScheduleSI: { EditAutopoulatedDetail: edit, SplCodeRateTax: [{ SecCode: '2A' }, { SecCode: '5BB' }, { SecCode: '1A' }] } } } };
}

function openSI(edit: 'Y' | 'N') {
  const page = mountTreeScreen(ITR2_MOUNT, withRows(edit)).open('ScheduleSI');
  const grid = page.el.querySelector(`[data-grid="${ROWS}"]`) as HTMLElement;
  const text = (e: Element) => (e.textContent ?? '').replace(/\s+/g, ' ').trim();
  const lines = [...grid.querySelectorAll('tbody tr.grid-row')];
  const stored = JSONService.engine.record.getJsonDataByKey(ROWS) as Array<Record<string, unknown>>;
  return { page, grid, text, lines, stored };
}

describe('ITR-2 Schedule SI table', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it.each(['N', 'Y'] as const)('with edit answered %s: one heading row, then a line per section numbered 1, 2, ... in the list order', (edit) => {
    const { grid, text, lines, stored } = openSI(edit);
    expect(grid.querySelectorAll('thead tr').length).toBe(1);
    expect([...grid.querySelectorAll('thead th')].map(text)).toEqual(HEADINGS);
    // No line repeats the headings: the column labels stand above the table only.
    expect(grid.querySelectorAll('tbody label')).toHaveLength(0);
    expect(lines).toHaveLength(CODES.length);
    expect(stored).toHaveLength(CODES.length);
    expect(lines.map((l) => text(l.querySelector('th')!))).toEqual(CODES.map((_, n) => String(n + 1)));
    expect(lines.map((l) => text(l.querySelector(`[name$=".SecCode"]`)!))).toEqual(CODES.map((c) => TEXTS.get(c)!.replace(/\s+/g, ' ').trim()));
    // Each line's cells belong to its own stored row.
    for (const l of lines) {
      const i = l.getAttribute('data-row');
      expect([...l.querySelectorAll('[name]')].map((c) => c.getAttribute('name')!.split('.')[2])).toEqual(Array(5).fill(i));
    }
  });

  it('puts the totals on one unnumbered line under the income and tax columns, the taxable parts\' total on its own line', () => {
    const { page, grid, text } = openSI('N');
    const total = [...grid.querySelectorAll('tbody tr.printed-line')];
    expect(total).toHaveLength(1);
    const cells = [...total[0].querySelectorAll('th, td')];
    expect(text(cells[0])).toBe('');
    expect(text(cells[1])).toBe('Total');
    expect(cells.slice(2).map((c) => c.querySelector('[name]')?.getAttribute('name') ?? null)).toEqual([
      null, 'ScheduleSI.TotSplRateInc', null, 'ScheduleSI.TotSplRateIncTax',
    ]);
    const own = page.el.querySelector('label[for="ScheduleSI.ScheduleSI_TE1"]');
    expect(text(own!)).toBe('Income chargeable at special rates');
    expect(grid.contains(own)).toBe(false);
  });

  it.each([
    ['N', '1A', 'SplRateInc', 'OUTPUT'],
    ['Y', '1A', 'SplRateInc', 'INPUT'],
    ['Y', '5BB', 'SplRateInc', 'OUTPUT'],
    ['N', 'DTAAOS', 'SplRateIncTax', 'INPUT'],
    ['Y', '2A', 'SecCode', 'OUTPUT'],
  ] as const)('with edit answered %s the %s line draws %s as %s', (edit, code, col, tag) => {
    const { lines, stored } = openSI(edit);
    const i = stored.findIndex((r) => r['SecCode'] === code);
    const line = lines.find((l) => l.getAttribute('data-row') === String(i))!;
    expect(line.querySelector(`[name="${ROWS}.${i}.${col}"]`)!.tagName).toBe(tag);
  });

  it("keeps the tax typed on a treaty line, drawn out of its stored place", () => {
    const { page, stored } = openSI('N');
    const i = stored.findIndex((r) => r['SecCode'] === 'DTAAOS');
    page.type(`${ROWS}.${i}.SplRateIncTax`, '4500');
    page.confirm();
    expect(page.messages()).toEqual([]);
    expect(Number(JSONService.engine.record.getJsonDataByKey(`${ROWS}.${i}.SplRateIncTax`))).toBe(4500);
  });
});
