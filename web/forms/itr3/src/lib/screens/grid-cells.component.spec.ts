// The in-place tables of every ITR-3 screen: each coded column is drawn as a
// list of its codes' texts (or the chosen code's text where it is read-only).
import { vi } from 'vitest';
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { codedGridFaults, codedGridScreens, codedRowCells } from 'orvane-shared/lib/screens/testing/grid-cells';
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
    expect(codedGridFaults(page.el, cells, staticMapITR3)).toEqual([]);
  });

  it("draws Schedule SI's rows by their sections' texts, read-only, with amounts grouped and no Delete", () => {
    const { open } = mountITR3(RETURN);
    const rec = JSONService.engine.record;
    const rows = rec.getJsonDataByKey('ScheduleSI.SplCodeRateTax') as Record<string, unknown>[];
    const page = open('ScheduleSI');
    const grid = page.el.querySelector('[data-grid="ScheduleSI.SplCodeRateTax"]') as HTMLElement;
    expect(grid.querySelectorAll('.grid-row').length).toBe(rows.length);
    expect(grid.querySelector('.delete-grid-row, .add-grid-row')).toBeNull();
    const texts = staticMapITR3.get('ScheduleSI.SplCodeRateTax.SecCode')!.Enum;
    const codes = rows.map((_, i) => {
      const cell = grid.querySelector(`[name="ScheduleSI.SplCodeRateTax.${i}.SecCode"]`)!;
      return [cell.tagName, cell.textContent!.trim()];
    });
    expect(codes).toEqual(rows.map((r) => ['OUTPUT', texts.get(String(r['SecCode']))]));
    // No cell shows an amount ungrouped.
    const shown = [...grid.querySelectorAll('output.amount, input.amount')].map((e) => (e.tagName === 'OUTPUT' ? e.textContent! : (e as HTMLInputElement).value));
    expect(shown.filter((t) => /\d{4}/.test(t))).toEqual([]);
  });

  it("shows on Part B-TTI the refund accounts of Part A General's panel read-only, by their texts, without Add or Delete", () => {
    const BANKS = 'PartB_TTI.Refund.BankAccountDtls.AddtnlBankDetails';
    const account = { IFSCCode: 'SBIN0001234', BankName: 'State Bank', BankAccountNo: '1234567890', AccountType: 'SB', UseForRefund: 'true' };
    const { open } = mountITR3({ ITR: { ITR3: { ...RETURN.ITR.ITR3, PartB_TTI: { Refund: { BankAccountDtls: { BankDtlsFlag: 'Y', AddtnlBankDetails: [account] } } } } } });
    const page = open('PartB_TTI');
    const grid = page.el.querySelector(`[data-grid="${BANKS}"]`) as HTMLElement;
    const cells = [...grid.querySelectorAll('[name]')].map((e) => [e.tagName, e.getAttribute('name')!.slice(BANKS.length + 1), e.textContent!.trim()]);
    expect(cells).toEqual([
      ['OUTPUT', '0.IFSCCode', 'SBIN0001234'],
      ['OUTPUT', '0.BankName', 'State Bank'],
      ['OUTPUT', '0.BankAccountNo', '1234567890'],
      ['OUTPUT', '0.AccountType', 'Savings Account'],
      ['OUTPUT', '0.UseForRefund', 'Yes'],
    ]);
    expect(grid.querySelector('.add-grid-row, .delete-grid-row')).toBeNull();
    expect(page.el.querySelector('[name="PartB_TTI.Refund.RefundDue"]')!.tagName).toBe('OUTPUT');
  });
});
