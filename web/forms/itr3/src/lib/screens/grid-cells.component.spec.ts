// The in-place tables of every ITR-3 screen: each coded column is drawn as a
// list of its codes' texts (or the chosen code's text where it is read-only).
import { vi } from 'vitest';
import { JSONService } from '../../../../../shared/src/lib/engine/services/json.service';
import { codeLabelOf, codedCellFault, codedGridScreens, codedRowCells } from '../../../../../shared/src/lib/screens/testing/grid-cells';
import { jTreeITR3, staticMapITR3 } from '../definition/itr3-definition';
import { ITR3_SCREENS } from './itr3-screens';
import { mountITR3, RESIDENT_PART_A } from './itr3-screen-testing';

const RETURN = { ITR: { ITR3: { PartA_GEN1: RESIDENT_PART_A } } };

describe('ITR-3 in-place tables', () => {
  // Schedule TR's rows are made from Schedule FSI's countries when the page opens (its own spec covers them).
  const screens = codedGridScreens(ITR3_SCREENS, jTreeITR3, staticMapITR3).filter((s) => s.screen.fieldId !== 'ScheduleTR1');

  it.each(screens.map((s) => [s.screen.path, s] as const))('%s draws every coded column as a list of its codes', (_path, s) => {
    const { open } = mountITR3(RETURN);
    const engine = JSONService.engine;
    // Each table is drawn whatever the return's answers, so that every column is seen.
    vi.spyOn(engine, 'isAvailable').mockReturnValue(true);
    const cells = codedRowCells(s, staticMapITR3, (cell) => engine.getEnum(cell));
    for (const [cell, code] of cells) engine.record.setJsonDataByKey(cell, code);
    const page = open(s.screen.fieldId, s.rowId);
    const faults = cells.map(([cell]) => codedCellFault(page.el, cell, codeLabelOf(staticMapITR3, cell))).filter((f) => f);
    expect(faults).toEqual([]);
  }, 60000);
});
