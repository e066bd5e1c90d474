// Table E as it stands, and the sums the other tables check, read from the
// items. Formulas take their figures from here so a live change and a whole
// pass agree.
import { rowNum, rowText } from 'orvane-shared/lib/form-kit/values';
import { sourceReads, tableEOf } from 'orvane-shared/lib/form-kit/capital-gains/table-e';
import { GEN, isNonResidentSide, type Reader } from '../schedule-cg/ids';
import { B1_EXEMPTION_ROWS, D_CLAIMS, E, E_EDIT, GROSS, TREATY, type DSection } from './ids';

export type { Reader };

const kit = tableEOf({
  table: E, edit: E_EDIT, gross: GROSS, treaty: TREATY, residence: GEN.residence, taxpayer: [GEN.benefit115H], nonResidentSide: isNonResidentSide,
});
export const tableEKit = kit;
export const sourceAmount = kit.sourceAmount;
export const GROSS_READS = kit.grossReads;
export const classFigures = kit.classFigures;
export const tableEEditing = kit.editing;
export const typedCells = kit.typedCells;
export const tableE = kit.tableE;
export { sourceReads };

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
