// Schedule UD: per earlier year the balance of unabsorbed depreciation and of
// the section 35(4) allowance after this year's set-off, the column totals,
// and the checks on the years and on the set-off amounts.
import type { FieldElement } from 'orvane-shared/lib/engine/types';
import { messagesOf, readers, rowPrefix } from 'orvane-shared/lib/form-kit/check-kit';
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { num, str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { isTaxedInNew } from 'orvane-shared/lib/return-facts/regime';
import { REGIME, REGIME_READS } from '../regime';
import { UD, UD_TEXTS } from './texts';

const S = 'ITR3ScheduleUD';
const col = (c: string) => `${UD}.${c}`;
const CURRENT_YEAR = '2026-27';
const LAST_EARLIER_YEAR = '2025-26';

/** The year check: a later year than the last earlier one, else a year another row already has. */
export function yearProblem(year: string, others: readonly string[]): 'laterYear' | 'sameYear' | undefined {
  if (year > LAST_EARLIER_YEAR) return 'laterYear';
  return others.includes(year) ? 'sameYear' : undefined;
}

const TOTALS: Array<[string, string, string?]> = [
  ['TotBFUDepritAmt', 'AmtBFUD'], ['TotAdjustAccTax115BACAmt', 'AdjustAccTax115BACAmt'], ['TotCurYrdepritSetoffInc', 'AmtDeprSOCY'],
  ['TotDepritBalCFNY', 'BalCFNY', 'CurBalCFNY'], ['TotBFUAllowAmt', 'AmtBFUAllow'], ['TotCurYrAllowSetoffInc', 'AmtAllowSOCY'],
  ['TotalBalCFNY', 'AllowBalCFNY', 'CurAllowBalCFNY'],
];

declareReads('ITR3', {
  formula: {
    [col('BalCFNY')]: [col('AmtBFUD'), col('AmtDeprSOCY')],
    [col('AllowBalCFNY')]: [col('AmtBFUAllow'), col('AmtAllowSOCY')],
    ...Object.fromEntries(TOTALS.map(([total, c, current]) => [
      `${S}.${total}`, [UD, col(c), ...(current ? [`${S}.${current}`] : []), ...(c === 'AdjustAccTax115BACAmt' ? REGIME_READS : [])],
    ])),
  },
  checks: {
    [col('AssYr')]: [UD, col('AssYr')],
    [col('AmtBFUD')]: [col('AmtDeprSOCY')],
    [col('AdjustAccTax115BACAmt')]: [col('AmtDeprSOCY')],
    [col('AmtBFUAllow')]: [col('AmtAllowSOCY')],
  },
});

export function udRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const m = messagesOf(ctx);
  const never = () => false;
  const cellOf = (e: FieldElement, c: string) => `${rowPrefix(e.name, UD)}.${c}`;
  const adjustment = (row: string) => (isTaxedInNew(REGIME, r) ? r.n(`${row}.AdjustAccTax115BACAmt`) : 0);
  const columnSum = (c: string) => r.rows(UD).reduce((s, _, i) => s + (c === 'AdjustAccTax115BACAmt' ? adjustment(`${UD}.${i}`) : r.n(`${UD}.${i}.${c}`)), 0);
  const out: Record<string, RuleOverrides> = {
    [`${S}.CurrAssYr`]: { isEditable: never, Formula: () => CURRENT_YEAR },
    [col('AdjustAccTax115BACAmt')]: { isAvailable: () => isTaxedInNew(REGIME, r), isEditable: () => isTaxedInNew(REGIME, r) },
    [col('BalCFNY')]: { isEditable: never, Formula: (e) => Math.max(0, r.n(cellOf(e, 'AmtBFUD')) - r.n(cellOf(e, 'AmtDeprSOCY'))) },
    [col('AllowBalCFNY')]: { isEditable: never, Formula: (e) => Math.max(0, r.n(cellOf(e, 'AmtBFUAllow')) - r.n(cellOf(e, 'AmtAllowSOCY'))) },
    [col('AssYr')]: {
      checks: (e) => {
        const row = rowPrefix(e.name, UD);
        const others = r.rows(UD).map((_, i) => `${UD}.${i}`).filter((p) => p !== row).map((p) => r.s(`${p}.AssYr`));
        const problem = yearProblem(str(e.value), others);
        return problem ? m.error(e.name, UD_TEXTS[problem]) : undefined;
      },
    },
    [col('AmtDeprSOCY')]: {
      checks: (e) => {
        const row = rowPrefix(e.name, UD)!;
        return num(e.value) > r.n(`${row}.AmtBFUD`) - adjustment(row) ? m.error(e.name, UD_TEXTS.depreciation) : undefined;
      },
    },
    [col('AmtAllowSOCY')]: {
      checks: (e) => (num(e.value) > r.n(cellOf(e, 'AmtBFUAllow')) ? m.error(e.name, UD_TEXTS.allowance) : undefined),
    },
  };
  for (const [total, c, current] of TOTALS) {
    out[`${S}.${total}`] = { isEditable: never, Formula: () => columnSum(c) + (current ? r.n(`${S}.${current}`) : 0) };
  }
  return out;
}
