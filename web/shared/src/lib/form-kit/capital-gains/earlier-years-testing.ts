// The cases every form with Schedule CG's earlier-year deposits runs: a "Yes"
// without a year of transfer blocks the save on the question; a year, a "No"
// or no answer passes.
import { describe, expect, it } from 'vitest';
import type { FormEngine } from '../../engine/engine';
import { getMapKey } from '../../engine/paths';
import { EARLIER_YEARS, EARLIER_YEARS_TEXT } from './earlier-years';

export function earlierYearsSpecs(name: string, computed: (inputs: Record<string, unknown>) => FormEngine, text: (key: string) => string): void {
  const CASES = EARLIER_YEARS.flatMap(({ flag, table }) => [
    { flag, answer: 'Y', rows: [], want: EARLIER_YEARS_TEXT },
    { flag, answer: 'Y', rows: [{ AmtUtilized: 10 }], want: EARLIER_YEARS_TEXT },
    { flag, answer: 'Y', rows: [{ PrvYrInWhichAsstTrnsfrd: '2024-25' }], want: '' },
    { flag, answer: 'N', rows: [], want: '' },
    { flag, answer: '', rows: [], want: '' },
  ].map((c) => ({ ...c, table })));
  describe(`${name} Schedule CG earlier-year deposits`, () => {
    it.each(CASES)('$flag "$answer" with $rows.length row(s): "$want"', (c) => {
      const e = computed({ [c.flag]: c.answer, [c.table]: c.rows });
      const rule = e.rules.get(getMapKey(c.flag))!;
      expect(text(rule.saveValidation({ id: c.flag, name: c.flag, value: c.answer }))).toBe(c.want);
    });
  });
}
