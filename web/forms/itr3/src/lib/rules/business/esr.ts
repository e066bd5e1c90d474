// Schedule ESR: the excess of each deduction over the amount debited, and
// the totals. Under the new regime the deductions that section 115BAC denies
// take no entry; an amount typed before the switch is kept and counts.
import { readers } from 'orvane-shared/lib/form-kit/check-kit';
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { stored, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { ESR_ROWS } from '../../definition/sections/schedule-esr';
import { isTaxedInNew, isTaxedInOld } from 'orvane-shared/lib/return-facts/regime';
import { REGIME, REGIME_READS } from '../regime';

export const ESR = 'ScheduleESR.DeductionUs35';
const cell = (row: string, col: string) => `${ESR}.${row}.DeductUs35.${col}`;
const SECTIONS = ESR_ROWS.slice(0, 9).map(([r]) => r);
const TOTAL = 'TotUs35';
/** Rows whose deduction is closed under the new regime; 35CCC is open only under the old one. */
const NOT_IN_NEW = new Set(['Section35_1_ii', 'Section35_1_iia', 'Section35_1_iii', 'Section35_2AA']);
const OLD_ONLY = 'Section35_CCC';

export interface EsrRow {
  debited: number;
  allowable: number;
}

/** The excess of one row and the three totals (the excess total adds the rows' excesses). */
export function esrTotals(rows: readonly EsrRow[]) {
  const excess = rows.map((r) => Math.max(0, r.allowable - r.debited));
  return {
    excess,
    debited: rows.reduce((s, r) => s + r.debited, 0),
    allowable: rows.reduce((s, r) => s + r.allowable, 0),
    totalExcess: excess.reduce((s, x) => s + x, 0),
  };
}

declareReads('ITR3', {
  formula: Object.fromEntries([
    ...SECTIONS.flatMap((r) => [
      [cell(r, 'ExcessAmtOverDebPL'), [cell(r, 'AmtDebPL'), cell(r, 'AmtUs35Allowable'), ...REGIME_READS]],
    ]),
    ...['AmtDebPL', 'AmtUs35Allowable', 'ExcessAmtOverDebPL'].map((c) => [
      cell(TOTAL, c), [...SECTIONS.flatMap((r) => [cell(r, 'AmtDebPL'), cell(r, 'AmtUs35Allowable')]), ...REGIME_READS],
    ]),
  ]),
  checks: {},
});

export function esrRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const answer = (id: string) => r.s(id);
  const editable = (row: string) => {
    if (row === OLD_ONLY) return isTaxedInOld(REGIME, answer);
    return !NOT_IN_NEW.has(row) || !isTaxedInNew(REGIME, answer);
  };
  const rowOf = (row: string): EsrRow => ({ debited: r.n(cell(row, 'AmtDebPL')), allowable: r.n(cell(row, 'AmtUs35Allowable')) });
  const rows = () => SECTIONS.map(rowOf);
  const never = () => false;
  const out: Record<string, RuleOverrides> = {};
  const rowUsed = (row: string) => stored(ctx, cell(row, 'AmtDebPL')) || stored(ctx, cell(row, 'AmtUs35Allowable'));
  // Once any row holds an amount the schedule is written whole: every row asked for, the empty ones as 0.
  const inUse = () => SECTIONS.some(rowUsed);
  for (const row of SECTIONS) {
    for (const c of ['AmtDebPL', 'ExcessAmtOverDebPL']) out[cell(row, c)] = { isMandatory: inUse };
    out[`${ESR}.${row}`] = { isMandatory: inUse };
    out[`${ESR}.${row}.DeductUs35`] = { isMandatory: inUse };
    out[cell(row, 'AmtUs35Allowable')] = { isEditable: () => editable(row), isMandatory: inUse };
    out[cell(row, 'ExcessAmtOverDebPL')] = { ...out[cell(row, 'ExcessAmtOverDebPL')], isEditable: never, Formula: () => esrTotals([rowOf(row)]).excess[0] };
  }
  out[cell(TOTAL, 'AmtDebPL')] = { isEditable: never, Formula: () => esrTotals(rows()).debited };
  out[cell(TOTAL, 'AmtUs35Allowable')] = { isEditable: never, Formula: () => esrTotals(rows()).allowable };
  out[cell(TOTAL, 'ExcessAmtOverDebPL')] = { isEditable: never, Formula: () => esrTotals(rows()).totalExcess };
  return out;
}
