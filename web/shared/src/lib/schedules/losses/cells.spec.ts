import type { FieldElement } from '../../engine/types';
import { carryForwardCells, headIncomeCell, headRowCells } from './cells';

type H = 'HP' | 'OS' | 'CG';
interface R { n(id: string): number; editing: boolean }
const reader = (values: Record<string, number>, editing = false): R => ({ n: (id) => values[id] ?? 0, editing });
const cell = (name: string) => ({ name }) as FieldElement;

describe('set-off cells built from a form\'s ids', () => {
  const raised: string[] = [];
  const cells = headRowCells<R, H>({
    heads: ['HP', 'OS', 'CG'],
    id: (h, c) => `S.${h}.${c}`,
    income: headIncomeCell('In', (h) => `src.${h}`),
    after: { cell: 'Out', reads: ['all'], value: (r, h) => r.n(`src.${h}`) - 1 },
    columns: [{ cell: 'Set', heads: ['HP', 'CG'], reads: ['set'], value: () => 7, alwaysComputed: ['HP'] }],
    editing: (r) => r.editing,
    raiseOnChange: { head: 'OS', flag: 'again', raise: (f) => raised.push(f) },
  });
  const byId = Object.fromEntries(cells.map((c) => [c.id, c]));

  it('gives each head its row in order, and the set-off column only to the heads that have it', () => {
    expect(cells.map((c) => c.id)).toEqual(['S.HP.In', 'S.HP.Out', 'S.HP.Set', 'S.OS.In', 'S.OS.Out', 'S.CG.In', 'S.CG.Out', 'S.CG.Set']);
    expect(byId['S.HP.In'].formula(reader({ 'src.HP': -500 }), cell('S.HP.In'))).toBe(0);
  });

  it('leaves a typed set-off cell while the schedule is edited, except for a head always computed', () => {
    const editing = reader({}, true);
    expect([byId['S.CG.Set'].formula(editing, cell('S.CG.Set')), byId['S.HP.Set'].formula(editing, cell('S.HP.Set'))]).toEqual([undefined, 7]);
    expect(byId['S.CG.Set'].formula(reader({}), cell('S.CG.Set'))).toBe(7);
  });

  it('raises the flag only when the watched head\'s income after set-off moves', () => {
    raised.length = 0;
    byId['S.OS.Out'].formula(reader({ 'src.OS': 100, 'S.OS.Out': 99 }), cell('S.OS.Out'));
    byId['S.CG.Out'].formula(reader({ 'src.CG': 100 }), cell('S.CG.Out'));
    expect(raised).toEqual([]);
    byId['S.OS.Out'].formula(reader({ 'src.OS': 200, 'S.OS.Out': 99 }), cell('S.OS.Out'));
    expect(raised).toEqual(['again']);
  });

  it('keeps a typed current-year loss while the summary is typed over', () => {
    const summary = carryForwardCells<R, 'hp'>({
      kinds: ['hp'],
      id: (row, k) => `CFL.${row}.${k}`,
      rows: {
        TotalOfBFLossesEarlierYrs: { reads: [], value: () => 1 },
        AdjTotBFLossInBFLA: { reads: [], value: () => 2 },
        TotalLossCFSummary: { reads: [], value: () => 4 },
      },
      current: { reads: [], value: () => 3, typed: (r) => r.editing },
    });
    expect(summary.map((c) => c.formula(reader({}), cell(c.id)))).toEqual([1, 2, 3, 4]);
    expect(summary.map((c) => c.formula(reader({}, true), cell(c.id)))).toEqual([1, 2, undefined, 4]);
  });
});
