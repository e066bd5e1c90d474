// Part B-TTI below the gross liability over the shared lines: the start-up
// stock-option deferral, the 115JD credit, reliefs, the interest total, taxes
// paid and the balance payable or refundable. The interest and fee lines and
// the deemed-income side are read as they stand (their own rules fill them).
import { liabilityLines, PERQUISITE_READS, TTI_LINE } from 'orvane-shared/lib/tax-lines/part-b-tti';
import { LINES as TI } from '../part-b-ti/computations';
import { TAXPAYER } from '../part-b-ti/ids';
import { TTI, type Computed, type Reader } from './computations';

export const LIABILITY = {
  deemedTax: 'PartB_TTI.TaxPayDeemedTotIncUs115JC',
  deemedSurcharge: 'PartB_TTI.Surcharge',
  deemedTotal: 'PartB_TTI.TotalTaxPayablDeemedTotInc',
  ...TTI_LINE,
};
const L = LIABILITY;
export { PERQUISITE_READS };

const INTEREST = [L.int234A, L.int234B, L.int234C, L.fee234F, L.fee234I];
const sum = (r: Reader, ids: readonly string[]) => ids.reduce((s, id) => s + r.n(id), 0);

export const LIABILITY_COMPUTED: Computed[] = [
  ...liabilityLines({ tax: TTI, deemed: L, ti: { aggregate: TI.l15, deemed: TI.l17 }, taxpayer: TAXPAYER }).map((line): Computed => ({ id: line.id, reads: line.reads, formula: (r) => line.value(r) })),
  { id: L.interestTotal, reads: INTEREST, formula: (r) => sum(r, INTEREST) },
];
