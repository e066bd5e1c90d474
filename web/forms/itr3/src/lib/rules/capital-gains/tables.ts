// ITR-3's Table E of Schedule CG: what each rate class takes from the items
// and which treaty items it subtracts. The cells of blocks C, D and E are the
// shared lower-table cells; Schedule VDA's cells are the shared VDA rules'.
import { lowerTableCells, type LowerTableCell } from 'orvane-shared/lib/form-kit/capital-gains/lower-table-cells';
import { tableEOf, type Source } from 'orvane-shared/lib/form-kit/capital-gains/table-e';
import type { CgRateClass } from 'orvane-shared/lib/schedules/capital-gains';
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

const lower = lowerTableCells<Reader>(tableE, {
  sum: C1, vda: C2, total: C3, vdaIncome: VDA_CG, dTotal: D_TOTAL, dTables: DEDUCTION_SECTIONS.map(dTable),
});

export type Computed = LowerTableCell<Reader>;

export const TABLE_COMPUTED: Computed[] = lower.cells;
export const TABLE_E_TYPED = lower.typed;
