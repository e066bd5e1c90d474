// Field ids of the lower tables of Schedule CG (C to F) and ITR-2's rate
// classes: what each class gathers from the items and which treaty items it
// subtracts, and the orders of Table E.
import { CG_RATE_CLASSES, CG_SET_OFF_ORDERS, type CgRateClass, type SetOffOrders } from 'orvane-shared/lib/schedules/capital-gains';
import { E_COLUMN, E_ROW, SET_OFF_CELLS, type Source } from 'orvane-shared/lib/form-kit/capital-gains/table-e';
import { A1, A2, A3, A4, A5, A8, B1_TOTAL, B2, B3, B4, B5, B6, B7, B8, B11, CG, EXEMPTIONS, B1, LT, LT_BUY_BACK, ST, ST_BUY_BACK } from '../schedule-cg/ids';

export const CLASSES = CG_RATE_CLASSES;
export type RateClass = CgRateClass;

export const E = `${CG}.CurrYrLosses`;
export const E_EDIT = `${CG}.EditAutopoulatedDetail`;
export const ROW = E_ROW;
export const COLUMN = E_COLUMN;
export const SHORT_TERM: readonly RateClass[] = ['st30', 'app', 'st20', 'stTreaty'];
export const LONG_TERM: readonly RateClass[] = ['lt12_5', 'ltTreaty'];

export const rowCell = (c: RateClass, cell: string) => `${E}.${ROW[c]}.${cell}`;
export const setOffCell = (row: RateClass, col: RateClass) => `${E}.${ROW[row]}.${COLUMN[col]}`;
export const lossCell = (line: 'InLossSetOff' | 'TotLossSetOff' | 'LossRemainSetOff', c: RateClass) => `${E}.${line}.${COLUMN[c]}`;

export const ITR2_SET_OFF_ORDERS: SetOffOrders<RateClass> = CG_SET_OFF_ORDERS;
export { SET_OFF_CELLS, type Source };

const BUY_BACK_ROWS = `${ST_BUY_BACK}.CapitalLossBuyBackSharesDtls`;
const buyBack = (rate: string): Source => ({ table: BUY_BACK_ROWS, cell: 'Amount', code: ['Rate', rate] });

export const GROSS: Record<RateClass, readonly Source[]> = {
  st20: [{ table: A2, cell: 'EquityMFonSTTDtls.CapgainonAssets' }, { id: `${A3}.NRItaxSTTPaid`, nonResident: true }, { id: `${ST}.PassThrIncNatureSTCG20Per` }, buyBack('STL20')],
  st30: [{ id: `${A4}.CapgainonAssets`, nonResident: true }, { id: `${ST}.PassThrIncNatureSTCG30Per` }, buyBack('STL30')],
  app: [
    { table: A1, cell: 'STCGonImmvblPrprty' }, { id: `${A3}.NRItaxSTTNotPaid`, nonResident: true }, { id: `${A5}.CapgainonAssets` },
    { id: `${ST}.TotalAmtDeemedStcg` }, { id: `${ST}.PassThrIncNatureSTCGAppRate` }, buyBack('STLAR'),
  ],
  stTreaty: [{ id: `${ST}.TotalAmtTaxUsDTAAStcg` }],
  lt12_5: [
    { id: B1_TOTAL }, { table: B2, cell: 'Proviso112Applicabledtls.CapgainonAssets' }, { id: `${B3}.CapgainonAssets` },
    { id: `${B4}.BalanceCG`, nonResident: true }, { table: B5, cell: 'CapgainonAssets', nonResident: true },
    { id: `${B6}.CapgainonAssets`, nonResident: true }, { id: `${B7}.BalonSpeciAsset`, nonResident: true }, { id: `${B8}.CapgainonAssets` },
    { id: `${LT}.TotalAmtDeemedLtcg` }, { id: `${LT}.PassThrIncNatureLTCGUs112A12_5Per` }, { id: `${LT}.PassThrIncNatureLTCG12_5Per` },
    { id: LT_BUY_BACK },
  ],
  ltTreaty: [{ id: `${LT}.TotalAmtTaxUsDTAALtcg` }],
};

/** The treaty table and the items of it a class subtracts. */
export const TREATY: Record<RateClass, { table: string; items: readonly string[] }> = {
  st20: { table: A8, items: ['A2e_111A', 'A2e_115AD', 'A3a', 'A7a_20%'] },
  st30: { table: A8, items: ['A4e', 'A7b'] },
  app: { table: A8, items: ['A1e', 'A3b', 'A5e', 'A6', 'A7c'] },
  stTreaty: { table: A8, items: [] },
  lt12_5: {
    table: B11,
    items: ['B1g', 'B2e_112(1)', 'B2e_115ACA', 'B3c_112A', 'B4ciii', 'B5e_112(1)(c)', 'B5e_115AC', 'B5e_115AD', 'B6c_115AD(1)(iii)_proviso', 'B7c', 'B8e', 'B9', 'B10a1', 'B10a2'],
  },
  ltTreaty: { table: B11, items: [] },
};

// --- Table C
export const C1 = `${CG}.SumOfCGIncm`;
export const C2 = `${CG}.IncmFromVDATrnsf`;
export const C3 = `${CG}.TotScheduleCGFor23`;
export const VDA_TOTAL = 'ScheduleVDA.TotIncCapGain';

// --- Table D
export const D = `${CG}.DeducClaimInfo`;
export const D_TOTAL = `${D}.TotDeductClaim`;
export type DSection = '54' | '54B' | '54EC' | '54F' | '115F';
export const D_TABLE: Record<DSection, string> = {
  '54': `${D}.DeducClaimDtlsUs54`, '54B': `${D}.DeducClaimDtlsUs54B`, '54EC': `${D}.DeducClaimDtlsUs54EC`,
  '54F': `${D}.DeducClaimDtlsUs54F`, '115F': `${D}.DeducClaimDtlsUs115F`,
};
export const D_SECTIONS = Object.keys(D_TABLE) as DSection[];
/** What the items claim under each section: B1's exemption rows by code, and the items' own deductions. */
export const D_CLAIMS: Record<DSection, { b1Code?: string; sources: readonly Source[] }> = {
  '54': { b1Code: '54', sources: [] },
  '54B': { b1Code: '54B', sources: [{ table: A1, cell: 'DeductionUs54B' }] },
  '54EC': { b1Code: '54EC', sources: [] },
  '54F': {
    b1Code: '54F',
    sources: [
      { table: B2, cell: 'Proviso112Applicabledtls.DeductionUs54F' }, { id: `${B3}.DeductionUs54F` }, { id: `${B4}.DeductionUs54F`, nonResident: true },
      { table: B5, cell: 'DeductionUs54F', nonResident: true }, { id: `${B6}.DeductionUs54F`, nonResident: true }, { id: `${B8}.DeductionUs54F` },
    ],
  },
  '115F': { sources: [{ id: `${B7}.DednSpecAssetus115`, nonResident: true }] },
};
export const B1_EXEMPTION_ROWS = { table: B1, rows: 'ExemptionOrDednUs54.ExemptionOrDednUs54Dtls', exemptions: EXEMPTIONS };
/** The tables with a new asset and a deposit account. */
export const D_DEPOSIT: readonly DSection[] = ['54', '54B', '54F'];
export const newAssetCost = (s: DSection) => (s === '54B' ? 'CostofNewAgriLand' : 'CostofNewResHouse');
export const TEN_CRORE = 100000000;
export const FIFTY_LAKH = 5000000;
export const LAST_DAY_OF_YEAR = '2026-03-31';

// --- Table F (its rows and cells are the shared table's)
export {
  ACCRUAL as F, ACCRUAL_PERIODS as PERIODS, ACCRUAL_ROWS as F_ROWS, accrualCell as fPeriod, bflaAfterSetOff as bflaAfter,
} from 'orvane-shared/lib/form-kit/capital-gains/table-f';
export const SI_ROWS = 'ScheduleSI.SplCodeRateTax';
