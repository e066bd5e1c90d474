// The computed cells and totals of Schedule SI, each with what it reads.
import type { FieldElement } from 'orvane-shared/lib/engine/types';
import { rowIndex } from 'orvane-shared/lib/form-kit/check-kit';
import { rowNum } from 'orvane-shared/lib/form-kit/values';
import { specialRate } from 'orvane-shared/lib/schedules/special-income';
import { LINES as TI, TAXPAYER_READS } from '../part-b-ti/computations';
import { TAXPAYER as CG_TAXPAYER } from '../schedule-cg/ids';
import { sourceReads } from '../schedule-cg-tables/view';
import { PTI_CELLS, SOURCE_CELLS, TREATY_CELLS as OS_TREATY_CELLS } from '../schedule-os/ids';
import {
  B1_EXCESS, EDIT_LIMIT_PARTS, OS_NET_OF_TREATY, PF_INCOME, PF_TAX, POOLS, SI_CELLS, SI_EDIT, SI_ROWS, SI_TOTALS, TREATY_POOLS,
  UNEXPLAINED_INCOME, VDA_INCOME,
} from './ids';
import { computedIncome, isTreatyCode, rowTaxes, taxableIncomes, type Reader } from './view';

export interface Computed {
  id: string;
  reads: readonly string[];
  /** undefined leaves the value as it stands (an entry the user may make). */
  formula: (r: Reader, e: FieldElement) => number | undefined;
}

const codeOf = (r: Reader, e: FieldElement) => r.s(`${SI_ROWS}.${rowIndex(e.name, SI_ROWS)}.SecCode`);
const ROW_CODES = [SI_ROWS, SI_CELLS.code];
const sumOf = (r: Reader, cellName: string) => r.rows(SI_ROWS).reduce((s, x) => s + rowNum(x, cellName), 0);

const treatyCells = (table: string) => [table, ...['DTAAamt', 'TaxRescertifiedFlag', 'ItemNoincl'].map((c) => `${table}.${c}`)];
export const INCOME_READS = [
  ...new Set([
    ...ROW_CODES, SI_EDIT, ...CG_TAXPAYER,
    ...POOLS.flatMap((p) => [p.pool, ...treatyCells(p.treatyTable), ...p.items.flatMap((it) => it.parts.flatMap((x) => sourceReads(x.source)))]),
    ...Object.values(EDIT_LIMIT_PARTS).flatMap((parts) => parts.flatMap((x) => sourceReads(x.source))),
    PF_INCOME, ...Object.values(TREATY_POOLS), VDA_INCOME, UNEXPLAINED_INCOME, ...Object.values(OS_NET_OF_TREATY),
    ...SOURCE_CELLS, ...PTI_CELLS, ...OS_TREATY_CELLS,
  ]),
];
const TAXABLE_READS = [...ROW_CODES, SI_CELLS.income, TI.l12, SI_TOTALS.income, ...TAXPAYER_READS];
const TAX_READS = [...ROW_CODES, SI_CELLS.taxable, PF_TAX, B1_EXCESS];

export const COMPUTED: Computed[] = [
  { id: SI_CELLS.rate, reads: ROW_CODES, formula: (r, e) => specialRate(codeOf(r, e)) },
  { id: SI_CELLS.income, reads: INCOME_READS, formula: (r, e) => computedIncome(r, codeOf(r, e)) },
  { id: SI_CELLS.taxable, reads: TAXABLE_READS, formula: (r, e) => taxableIncomes(r)[rowIndex(e.name, SI_ROWS)] ?? 0 },
  {
    id: SI_CELLS.tax,
    reads: TAX_READS,
    formula: (r, e) => {
      const i = rowIndex(e.name, SI_ROWS);
      return isTreatyCode(codeOf(r, e)) ? undefined : rowTaxes(r)[i] ?? 0;
    },
  },
  { id: SI_TOTALS.income, reads: [SI_ROWS, SI_CELLS.income], formula: (r) => sumOf(r, 'SplRateInc') },
  { id: SI_TOTALS.tax, reads: [SI_ROWS, SI_CELLS.tax], formula: (r) => sumOf(r, 'SplRateIncTax') },
  { id: SI_TOTALS.taxable, reads: [SI_ROWS, SI_CELLS.taxable], formula: (r) => sumOf(r, 'ScheduleSI_TE9') },
];
