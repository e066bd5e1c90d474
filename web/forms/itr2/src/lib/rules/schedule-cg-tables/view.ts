// Table E as it stands, and the sums the other tables check, read from the
// items. Formulas take their figures from here so a live change and a whole
// pass agree.
import { rowNum, rowText } from '../../../../../../shared/src/lib/form-kit/values';
import {
  classIncomeAndLoss, classTreatyPart, setOffCells, setOffTable, type SetOffTableResult,
} from '../../../../../../shared/src/lib/schedules/capital-gains';
import { GEN, isNonResidentSide, type Reader } from '../schedule-cg/ids';
import {
  B1_EXEMPTION_ROWS, CLASSES, D_CLAIMS, E_EDIT, GROSS, ITR2_SET_OFF_ORDERS, setOffCell, TREATY, SET_OFF_CELLS,
  type DSection, type RateClass, type Source,
} from './ids';

export type { Reader };

/** A source's amount (0 for a non-resident's item while the taxpayer is not on that side). */
export function sourceAmount(r: Reader, s: Source): number {
  if ('nonResident' in s && s.nonResident && !isNonResidentSide(r)) return 0;
  if ('id' in s) return r.n(s.id);
  const rows = r.rows(s.table);
  const code = 'code' in s ? s.code : undefined;
  return rows.reduce((sum, x) => (code && rowText(x, code[0]) !== code[1] ? sum : sum + rowNum(x, s.cell)), 0);
}

/** The ids a source reads. */
export const sourceReads = (s: Source): string[] =>
  'id' in s ? [s.id] : [s.table, `${s.table}.${s.cell}`, ...('code' in s ? [`${s.table}.${s.code[0]}`] : [])];

export const GROSS_READS = [
  ...new Set([
    ...CLASSES.flatMap((c) => GROSS[c].flatMap(sourceReads)),
    ...new Set(CLASSES.map((c) => TREATY[c].table)).values(),
    ...[...new Set(CLASSES.map((c) => TREATY[c].table))].flatMap((t) => ['DTAAamt', 'TaxRescertifiedFlag', 'ItemNoincl'].map((x) => `${t}.${x}`)),
    GEN.residence, GEN.benefit115H,
  ]),
];

export function classFigures(r: Reader): { income: Record<RateClass, number>; loss: Record<RateClass, number> } {
  const income = {} as Record<RateClass, number>;
  const loss = {} as Record<RateClass, number>;
  for (const c of CLASSES) {
    const gross = GROSS[c].reduce((s, src) => s + sourceAmount(r, src), 0);
    const { table, items } = TREATY[c];
    const rows = r.rows(table).map((x) => ({ amount: rowNum(x, 'DTAAamt'), trc: rowText(x, 'TaxRescertifiedFlag'), item: rowText(x, 'ItemNoincl') }));
    const v = classIncomeAndLoss(gross, classTreatyPart(rows, items, r.s(GEN.residence)));
    income[c] = v.income;
    loss[c] = v.loss;
  }
  return { income, loss };
}

export const tableEEditing = (r: Reader) => r.s(E_EDIT) === 'Y';

/** The set-off cells as typed (edit mode). */
export function typedCells(r: Reader): Record<RateClass, Partial<Record<RateClass, number>>> {
  const out = Object.fromEntries(CLASSES.map((c) => [c, {}])) as Record<RateClass, Partial<Record<RateClass, number>>>;
  for (const [row, col] of SET_OFF_CELLS) out[row][col] = Math.max(0, r.n(setOffCell(row, col)));
  return out;
}

/** Table E as it stands: computed, or with the typed cells in edit mode. */
export function tableE(r: Reader): SetOffTableResult<RateClass> & { income: Record<RateClass, number>; loss: Record<RateClass, number> } {
  const { income, loss } = classFigures(r);
  const cells = tableEEditing(r) ? typedCells(r) : setOffCells(CLASSES, income, loss, ITR2_SET_OFF_ORDERS);
  return { ...setOffTable(CLASSES, income, loss, cells), income, loss };
}

/** What the items claim under a Table D section. */
export function itemClaims(r: Reader, s: DSection): number[] {
  const { b1Code, sources } = D_CLAIMS[s];
  const b1 = b1Code
    ? r.rows(B1_EXEMPTION_ROWS.table).flatMap((row) => {
        const list = B1_EXEMPTION_ROWS.rows.split('.').reduce<unknown>((v, k) => (v as Record<string, unknown> | undefined)?.[k], row);
        return Array.isArray(list) ? list.filter((x) => rowText(x, 'ExemptionSecCode') === b1Code).map((x) => rowNum(x, 'ExemptionAmount')) : [];
      })
    : [];
  return [...b1, ...sources.map((src) => sourceAmount(r, src))];
}
export const CLAIM_READS = [
  B1_EXEMPTION_ROWS.table, B1_EXEMPTION_ROWS.exemptions, `${B1_EXEMPTION_ROWS.exemptions}.ExemptionAmount`, `${B1_EXEMPTION_ROWS.exemptions}.ExemptionSecCode`,
  ...Object.values(D_CLAIMS).flatMap((c) => c.sources.flatMap(sourceReads)), GEN.residence, GEN.benefit115H,
];
