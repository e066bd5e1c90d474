// The computed fields of Schedule CG's items A1 to A10 and B1 to B13, each
// with what it reads, so the declared reads and the formulas come from one
// table. The cells both returns lay out alike are the shared item and property
// cells'; ITR-3 adds its slump sales, block D's cap of B8 and the A9 reset.
import { rowPrefix } from 'orvane-shared/lib/form-kit/check-kit';
import {
  exemptedGainCell, itemTotalCell, nonResidentInputCell, resetTo0, sec48Cells, sumCells, termCells, type ItemCell,
} from 'orvane-shared/lib/form-kit/capital-gains/item-cells';
import { exemptionTotal, propertyRows } from 'orvane-shared/lib/form-kit/capital-gains/property-rows';
import { longTermPropertyCells, shortTermPropertyCells } from 'orvane-shared/lib/form-kit/capital-gains/property-cells';
import { cappedDeduction, slumpSale } from 'orvane-shared/lib/schedules/capital-gains';
import {
  A1, A10, A2, A3, A4, A5, A6, A7, A9, B1, B1_EXCESS, B1_TOTAL, B10, B12, B13, B2, B3, B4, B5, B6, B7, B8, B9, BALANCE_112A, BALANCE_115AD,
  dTable, exemptionRows, GEN, isNonResidentSide, LT, LT_BUY_BACK, mayIndex, SEC48_ITEMS, ST, ST_BUY_BACK, TAXPAYER, type Reader,
} from './ids';

export type Computed = ItemCell<Reader>;

export const b1Rows = propertyRows(B1, mayIndex);

const SIDE = { residence: GEN.residence, taxpayer: TAXPAYER, nonResidentSide: isNonResidentSide };
const exemptionReads = (item: string) => [exemptionRows(item), `${exemptionRows(item)}.ExemptionAmount`];

const A1_INPUTS = ['FullConsideration', 'PropertyValuation', 'AquisitCost', 'ImproveCost', 'ExpOnTrans', 'ExemptionOrDednUs54.ExemptionOrDednUs54Dtls',
  'ExemptionOrDednUs54.ExemptionOrDednUs54Dtls.ExemptionAmount'];

/** A9 rows naming a non-resident item hold no amount for a resident without the section 115H benefit. */
const A9_NON_RESIDENT_ITEMS = ['A4a', 'A4b', 'A5e'];


/** The items of A10 and B13: [id, non-resident only]; the lists' columns come apart. */
const A10_ITEMS: Array<[string, boolean]> = [
  [`${A2}.CapgainonAssets`, false], [`${A4}.NRItaxSTTPaid`, true], [`${A4}.NRItaxSTTNotPaid`, true], [`${A5}.CapgainonAssets`, true],
  [`${A6}.CapgainonAssets`, false], [`${ST}.TotalAmtDeemedStcg`, false], [`${ST}.PassThrIncNatureSTCG`, false],
  [`${ST_BUY_BACK}.TotalCapitalLossBuyBackShares`, false],
];
const B13_ITEMS: Array<[string, boolean]> = [
  [B1_TOTAL, false], [`${B2}.CapgainonAssets`, false], [`${B4}.CapgainonAssets`, false], [`${B5}.BalanceCG`, true],
  [`${B7}.CapgainonAssets`, true], [`${B8}.BalonSpeciAsset`, true], [`${B9}.CapgainonAssets`, false], [`${LT}.TotalAmtDeemedLtcg`, false],
  [`${LT}.PassThrIncNatureLTCG`, false], [LT_BUY_BACK, false],
];
const parts = (items: Array<[string, boolean]>) => items.map(([id, nonResident]) => ({ id, nonResident }));

const F115 = dTable('115F');

const slumpCells = (item: string, balance: string): Computed[] => (['FullConsideration', balance] as const).map((cell): Computed => ({
  id: `${item}.${cell}`,
  reads: [`${item}.FMV11UAEii`, `${item}.FMV11UAEiii`, `${item}.NetWorthOfDivision`],
  formula: (r) => {
    const s = slumpSale(r.n(`${item}.FMV11UAEii`), r.n(`${item}.FMV11UAEiii`), r.n(`${item}.NetWorthOfDivision`));
    return cell === 'FullConsideration' ? s.consideration : s.balance;
  },
}));

export const ITEM_COMPUTED: Computed[] = [
  ...SEC48_ITEMS.flatMap((item) => sec48Cells(item, SIDE)),
  ...shortTermPropertyCells<Reader>({ table: A1, inputs: A1_INPUTS, deduction54B: exemptionTotal, gain: 'CapgainonAssets', exemptionRows: true }),
  ...longTermPropertyCells<Reader>({
    table: B1, rows: b1Rows, residence: GEN.residence, gain: 'CapgainonAssets', gainIndexed: 'CapgainonAssets_1ea', total: B1_TOTAL, excess: B1_EXCESS,
  }),
  ...slumpCells(A2, 'CapgainonAssets'),
  ...slumpCells(B2, 'SlumpBalance'),
  { id: `${B2}.ExemptionOrDednUs54.ExemptionGrandTotal`, reads: exemptionReads(B2), formula: (r) => exemptionTotal(r, B2) },
  exemptedGainCell(`${B2}.CapgainonAssets`, `${B2}.SlumpBalance`, `${B2}.ExemptionOrDednUs54.ExemptionGrandTotal`),
  nonResidentInputCell(`${A4}.NRItaxSTTNotPaid`, SIDE),
  { id: `${B4}.BalanceCG`, reads: [BALANCE_112A], formula: (r) => r.n(BALANCE_112A) },
  exemptedGainCell(`${B4}.CapgainonAssets`, `${B4}.BalanceCG`, `${B4}.DeductionUs54F`),
  exemptedGainCell(`${B5}.BalanceCG`, `${B5}.LTCGWithoutBenefit`, `${B5}.DeductionUs54F`, SIDE),
  { id: `${B7}.BalanceCG`, reads: [BALANCE_115AD, ...TAXPAYER], formula: (r) => (isNonResidentSide(r) ? r.n(BALANCE_115AD) : 0) },
  exemptedGainCell(`${B7}.CapgainonAssets`, `${B7}.BalanceCG`, `${B7}.DeductionUs54F`, SIDE),
  {
    // Capped at the first row of block D's 115F table (0 without one).
    id: `${B8}.DednSpecAssetus115`,
    reads: [F115, `${F115}.AmtDeducted`],
    formula: (r, e) => {
      const cap = r.n(`${F115}.0.AmtDeducted`);
      const entered = r.n(e.name);
      return entered > cap ? cappedDeduction(entered, cap) : undefined;
    },
  },
  exemptedGainCell(`${B8}.BalonSpeciAsset`, `${B8}.SaleonSpecAsset`, `${B8}.DednSpecAssetus115`, SIDE),
  ...termCells<Reader>(GEN.residence, { shortEarlier: A7, longEarlier: B10, shortTreaty: A9, longTreaty: B12 }),
  {
    id: `${A9}.DTAAamt`,
    reads: [`${A9}.ItemNoincl`, ...TAXPAYER],
    formula: (r, e) => {
      const row = rowPrefix(e.name, A9);
      return row !== undefined && !isNonResidentSide(r) && A9_NON_RESIDENT_ITEMS.includes(r.s(`${row}.ItemNoincl`)) ? resetTo0(r, e) : undefined;
    },
  },
  {
    id: `${ST_BUY_BACK}.TotalCapitalLossBuyBackShares`,
    reads: [`${ST_BUY_BACK}.CapitalLossBuyBackSharesDtls`, `${ST_BUY_BACK}.CapitalLossBuyBackSharesDtls.Amount`],
    formula: (r) => sumCells(r, `${ST_BUY_BACK}.CapitalLossBuyBackSharesDtls`, 'Amount'),
  },
  itemTotalCell(A10, [
    { table: A1, id: 'CapgainonAssets', nonResident: false }, { table: A3, id: 'EquityMFonSTTDtls.CapgainonAssets', nonResident: false },
    ...parts(A10_ITEMS),
  ], `${ST}.TotalAmtNotTaxUsDTAAStcg`, SIDE),
  itemTotalCell(B13, [
    { table: B3, id: 'Proviso112Applicabledtls.CapgainonAssets', nonResident: false }, { table: B6, id: 'CapgainonAssets', nonResident: true },
    ...parts(B13_ITEMS),
  ], `${LT}.TotalAmtNotTaxUsDTAALtcg`, SIDE),
];

/** Computed fields the user still fills in (reset only, capped, or typed over). */
export const USER_FIELDS = new Set([
  `${A4}.NRItaxSTTNotPaid`, `${A9}.TaxRescertifiedFlag`, `${B12}.TaxRescertifiedFlag`, `${A9}.DTAAamt`, `${B1}.AquisitCostIndex`,
  `${B8}.DednSpecAssetus115`,
]);
