// Checks of the capital-gain incomes a user edits: each entry against its
// item of Schedule CG, then its rate class against the class's pool.
// Message numbers are those of definition/messages-si.ts.
import type { FieldElement, RuleVerdict } from 'orvane-shared/lib/engine/types';
import { rowIndex } from 'orvane-shared/lib/form-kit/check-kit';
import { err, getError, num, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { rowNum, rowText } from 'orvane-shared/lib/form-kit/values';
import { classWithinPool } from 'orvane-shared/lib/schedules/special-income';
import { EDIT_LIMIT_MESSAGE, POOLS, SI_CELLS, SI_ROWS } from './ids';
import { editLimit, isCapitalGainCode, siEditing, type Reader } from './view';

/** The message number of the first failing check of `value` typed in the row of `id`, or undefined. */
export function editedIncomeFault(r: Reader, id: string, value: number): number | undefined {
  const i = rowIndex(id, SI_ROWS);
  const rows = r.rows(SI_ROWS);
  const code = rowText(rows[i] ?? {}, 'SecCode');
  if (!siEditing(r) || !isCapitalGainCode(code)) return undefined;
  if (value > editLimit(r, code)) return EDIT_LIMIT_MESSAGE[code];
  const pool = POOLS.find((p) => p.items.some((it) => it.code === code));
  if (!pool) return undefined;
  const codes = pool.items.map((it) => it.code);
  const entries = rows.map((x, k) => (k === i ? value : codes.includes(rowText(x, 'SecCode')) ? rowNum(x, 'SplRateInc') : 0));
  return classWithinPool(entries, r.n(pool.pool)) ? undefined : pool.classMessage;
}

export function siChecks(r: Reader): Record<string, RuleOverrides> {
  return {
    [SI_CELLS.income]: {
      checks: (e: FieldElement): RuleVerdict | undefined => {
        const n = editedIncomeFault(r, e.name, num(e.value));
        return n === undefined ? undefined : err(e.name, n + 1);
      },
      saveValidation: (e: FieldElement) => {
        const n = editedIncomeFault(r, e.name, num(e.value));
        return n === undefined ? '' : getError(e.name, n + 1);
      },
    },
  };
}
