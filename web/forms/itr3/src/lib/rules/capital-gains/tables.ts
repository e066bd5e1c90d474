// The computed cells of blocks C, D and E of Schedule CG, each with what it
// reads. Table E's classes take their figures from ITR-3's items; the set-off
// itself is the shared table's. Schedule VDA's cells are the shared VDA rules'.
import type { FieldElement } from 'orvane-shared/lib/engine/types';
import { SET_OFF_CELLS, tableEOf, type Source } from 'orvane-shared/lib/form-kit/capital-gains/table-e';
import { rowNum } from 'orvane-shared/lib/form-kit/values';
import { CG_RATE_CLASSES, type CgRateClass } from 'orvane-shared/lib/schedules/capital-gains';
import {
  A1, A2, A3, A4, A5, A6, A9, B1_TOTAL, B12, B2, B3, B4, B5, B6, B7, B8, B9, C1, C2, C3, D_TOTAL, dTable, E, E_EDIT, GEN, isNonResidentSide,
  LT, LT_BUY_BACK, ST, ST_BUY_BACK, VDA_CG, type Reader,
} from './ids';
import { DEDUCTION_SECTIONS } from '../../definition/sections/cg-words';

const buyBack = (rate: string): Source => ({ table: `${ST_BUY_BACK}.CapitalLossBuyBackSharesDtls`, cell: 'Amount', code: ['Rate', rate] });

const GROSS: Record<CgRateClass, readonly Source[]> = {
  st20: [
    { table: A3, cell: 'EquityMFonSTTDtls.CapgainonAssets' }, { id: `${A4}.NRItaxSTTPaid`, nonResident: true },
    { id: `${ST}.PassThrIncNatureSTCG20Per` }, buyBack('STL20'),
  ],
  st30: [{ id: `${A5}.CapgainonAssets`, nonResident: true }, { id: `${ST}.PassThrIncNatureSTCG30Per` }, buyBack('STL30')],
  app: [
    { table: A1, cell: 'CapgainonAssets' }, { id: `${A2}.CapgainonAssets` }, { id: `${A4}.NRItaxSTTNotPaid`, nonResident: true },
    { id: `${A6}.CapgainonAssets` }, { id: `${ST}.TotalAmtDeemedStcg` }, { id: `${ST}.PassThrIncNatureSTCGAppRate` }, buyBack('STLAR'),
  ],
  stTreaty: [{ id: `${ST}.TotalAmtTaxUsDTAAStcg` }],
  lt12_5: [
    { id: B1_TOTAL }, { id: `${B2}.CapgainonAssets` }, { table: B3, cell: 'Proviso112Applicabledtls.CapgainonAssets' }, { id: `${B4}.CapgainonAssets` },
    { id: `${B5}.BalanceCG`, nonResident: true }, { table: B6, cell: 'CapgainonAssets', nonResident: true },
    { id: `${B7}.CapgainonAssets`, nonResident: true }, { id: `${B8}.BalonSpeciAsset`, nonResident: true }, { id: `${B9}.CapgainonAssets` },
    { id: `${LT}.TotalAmtDeemedLtcg` }, { id: `${LT}.PassThrIncNatureLTCGUs112A12_5Per` }, { id: `${LT}.PassThrIncNatureLTCG12_5Per` },
    { id: LT_BUY_BACK },
  ],
  ltTreaty: [{ id: `${LT}.TotalAmtTaxUsDTAALtcg` }],
};

const LONG_TERM_ITEMS = ['B1g', 'B2e', 'B3ie', 'B3iie_115ACA', 'B4c_112A', 'B5c', 'B6ie_112(1)(c)', 'B6iie_115AC', 'B6iiie_115AD',
  'B7c_115AD(1)(iii)_proviso', 'B8c', 'B9e', 'B10', 'B11a1', 'B11a2'];
const TREATY: Record<CgRateClass, { table: string; items: readonly string[] }> = {
  st20: { table: A9, items: ['A3ie', 'A3iie', 'A4a', 'A8a'] },
  st30: { table: A9, items: ['A5e', 'A8b'] },
  app: { table: A9, items: ['A1e', 'A2c', 'A4b', 'A6g', 'A7', 'A8c'] },
  stTreaty: { table: A9, items: [] },
  lt12_5: { table: B12, items: LONG_TERM_ITEMS },
  ltTreaty: { table: B12, items: [] },
};

export const tableE = tableEOf({
  table: E, edit: E_EDIT, gross: GROSS, treaty: TREATY, residence: GEN.residence, taxpayer: [GEN.benefit115H], nonResidentSide: isNonResidentSide,
});

export interface Computed {
  id: string;
  reads: readonly string[];
  formula: (r: Reader, e: FieldElement) => unknown;
}

const TYPED = SET_OFF_CELLS.map(([row, col]) => tableE.setOffCell(row, col));
const SET_READS = [...tableE.grossReads, E_EDIT];
const E_READS = [...SET_READS, ...TYPED];
const remainingGains = (r: Reader) => CG_RATE_CLASSES.reduce((s, c) => s + tableE.tableE(r).gain[c], 0);

const D_READS = DEDUCTION_SECTIONS.flatMap((s) => [dTable(s), `${dTable(s)}.AmtDeducted`]);

export const TABLE_COMPUTED: Computed[] = [
  ...CG_RATE_CLASSES.flatMap((c): Computed[] => [
    { id: tableE.rowCell(c, 'CurrYearIncome'), reads: tableE.grossReads, formula: (r) => tableE.classFigures(r).income[c] },
    { id: tableE.lossCell('InLossSetOff', c), reads: tableE.grossReads, formula: (r) => tableE.classFigures(r).loss[c] },
    { id: tableE.rowCell(c, 'CurrYrCapGain'), reads: E_READS, formula: (r) => tableE.tableE(r).gain[c] },
    { id: tableE.lossCell('TotLossSetOff', c), reads: E_READS, formula: (r) => tableE.tableE(r).setOff[c] },
    { id: tableE.lossCell('LossRemainSetOff', c), reads: E_READS, formula: (r) => tableE.tableE(r).remaining[c] },
  ]),
  // Typed cells stand in edit mode; otherwise the fixed order fills them.
  ...SET_OFF_CELLS.map(([row, col]): Computed => ({
    id: tableE.setOffCell(row, col),
    reads: SET_READS,
    formula: (r) => (tableE.editing(r) ? undefined : tableE.tableE(r).cells[row][col] ?? 0),
  })),
  { id: C1, reads: E_READS, formula: remainingGains },
  { id: C2, reads: [VDA_CG], formula: (r) => r.n(VDA_CG) },
  { id: C3, reads: [...E_READS, VDA_CG], formula: (r) => remainingGains(r) + r.n(VDA_CG) },
  {
    id: D_TOTAL,
    reads: D_READS,
    formula: (r) => DEDUCTION_SECTIONS.reduce((s, d) => s + r.rows(dTable(d)).reduce((t, x) => t + rowNum(x, 'AmtDeducted'), 0), 0),
  },
];

export const TABLE_E_TYPED = TYPED;
