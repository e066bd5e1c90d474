// The computed fields of Schedule CG's items: each with what it reads, so the
// declared reads and the formulas come from one table. The cells both returns
// lay out alike are the shared item and property cells'; ITR-2 adds its own.
import { FORMULA_DELETE } from 'orvane-shared/lib/engine/types';
import { rowPrefix } from 'orvane-shared/lib/form-kit/check-kit';
import {
  exemptedGainCell, itemTotalCell, nonResidentInputCell, resetTo0, sec48Cells, sumCells, termCells, type ItemCell,
} from 'orvane-shared/lib/form-kit/capital-gains/item-cells';
import { longTermPropertyCells, shortTermPropertyCells } from 'orvane-shared/lib/form-kit/capital-gains/property-cells';
import { shortTermEarlierYearSection } from 'orvane-shared/lib/schedules/capital-gains';
import { roundHalfUp } from 'orvane-shared/lib/tax/rounding';
import {
  A1, A2, A3, A4, A5, A8, B1, B1_EXCESS, B1_TOTAL, B2, B3, B4, B5, B6, B7, B8, B11, GEN, isNonResidentSide, LT, LT_BUY_BACK, LT_EARLIER,
  SEC48_ITEMS, ST, ST_BUY_BACK, ST_EARLIER, TAXPAYER, TOTAL_112A, TOTAL_115AD, type Reader,
} from './ids';
import { A1_INPUTS, a1Deduction54B, longTermRows } from './property';

export type Computed = ItemCell<Reader>;

export { resetTo0 };

const SIDE = { residence: GEN.residence, taxpayer: TAXPAYER, nonResidentSide: isNonResidentSide };


/** A9's items: [id, shown only on the non-resident side]. */
const A9_ITEMS: Array<[string, boolean]> = [
  [`${A3}.NRItaxSTTPaid`, true], [`${A3}.NRItaxSTTNotPaid`, true], [`${A4}.CapgainonAssets`, true], [`${A5}.CapgainonAssets`, false],
  [`${ST}.TotalAmtDeemedStcg`, false], [`${ST}.PassThrIncNatureSTCG`, false], [`${ST_BUY_BACK}.TotalCapitalLossBuyBackShares`, false],
];
const B12_ITEMS: Array<[string, boolean]> = [
  [B1_TOTAL, false], [`${B3}.CapgainonAssets`, false], [`${B4}.BalanceCG`, true], [`${B6}.CapgainonAssets`, true],
  [`${B7}.BalonSpeciAsset`, true], [`${B8}.CapgainonAssets`, false], [`${LT}.TotalAmtDeemedLtcg`, false],
  [`${LT}.PassThrIncNatureLTCG`, false], [LT_BUY_BACK, false],
];
const parts = (items: Array<[string, boolean]>) => items.map(([id, nonResident]) => ({ id, nonResident }));

export const COMPUTED: Computed[] = [
  ...SEC48_ITEMS.flatMap((item) => sec48Cells(item, SIDE)),
  ...shortTermPropertyCells<Reader>({
    table: A1, inputs: A1_INPUTS, deduction54B: a1Deduction54B, gain: 'STCGonImmvblPrprty', exemptionRows: false,
  }),
  ...longTermPropertyCells<Reader>({
    table: B1, rows: longTermRows, residence: GEN.residence, gain: 'LTCGonImmvblPrprty', gainIndexed: 'LTCGonImmvblPrprtyBE', total: B1_TOTAL, excess: B1_EXCESS,
  }),
  nonResidentInputCell(`${A3}.NRItaxSTTNotPaid`, SIDE),
  { id: `${B3}.BalanceCG`, reads: [TOTAL_112A], formula: (r) => roundHalfUp(r.n(TOTAL_112A)) },
  exemptedGainCell(`${B3}.CapgainonAssets`, `${B3}.BalanceCG`, `${B3}.DeductionUs54F`),
  exemptedGainCell(`${B4}.BalanceCG`, `${B4}.LTCGWithoutBenefit`, `${B4}.DeductionUs54F`, SIDE),
  {
    id: `${B6}.BalanceCG`,
    reads: [TOTAL_115AD, ...TAXPAYER],
    formula: (r) => (isNonResidentSide(r) ? roundHalfUp(r.n(TOTAL_115AD)) : 0),
  },
  nonResidentInputCell(`${B6}.DeductionUs54F`, SIDE),
  exemptedGainCell(`${B6}.CapgainonAssets`, `${B6}.BalanceCG`, `${B6}.DeductionUs54F`, SIDE),
  exemptedGainCell(`${B7}.BalonSpeciAsset`, `${B7}.SaleonSpecAsset`, `${B7}.DednSpecAssetus115`, SIDE),
  ...termCells<Reader>(GEN.residence, { shortEarlier: ST_EARLIER, longEarlier: LT_EARLIER, shortTreaty: A8, longTreaty: B11 }),
  {
    id: `${ST_BUY_BACK}.TotalCapitalLossBuyBackShares`,
    reads: [`${ST_BUY_BACK}.CapitalLossBuyBackSharesDtls`, `${ST_BUY_BACK}.CapitalLossBuyBackSharesDtls.Amount`],
    formula: (r) => roundHalfUp(sumCells(r, `${ST_BUY_BACK}.CapitalLossBuyBackSharesDtls`, 'Amount')),
  },
  {
    id: `${ST_EARLIER}.SectionClmd`,
    reads: [`${ST_EARLIER}.PrvYrInWhichAsstTrnsfrd`],
    formula: (r, e) => {
      const row = rowPrefix(e.name, ST_EARLIER);
      if (row === undefined) return undefined;
      const code = shortTermEarlierYearSection(r.s(`${row}.PrvYrInWhichAsstTrnsfrd`));
      return code !== '' ? code : r.s(e.name) !== '' ? FORMULA_DELETE : undefined;
    },
  },
  itemTotalCell(`${ST}.TotalSTCG`, [
    { table: A1, id: 'STCGonImmvblPrprty', nonResident: false }, { table: A2, id: 'EquityMFonSTTDtls.CapgainonAssets', nonResident: false },
    ...parts(A9_ITEMS),
  ], `${ST}.TotalAmtNotTaxUsDTAAStcg`, SIDE),
  itemTotalCell(`${LT}.TotalLTCG`, [
    { table: B2, id: 'Proviso112Applicabledtls.CapgainonAssets', nonResident: false }, { table: B5, id: 'CapgainonAssets', nonResident: true },
    ...parts(B12_ITEMS),
  ], `${LT}.TotalAmtNotTaxUsDTAALtcg`, SIDE),
];

/** Computed fields the user still fills in (reset only, or typed over). */
export const USER_FIELDS = new Set([
  `${A3}.NRItaxSTTNotPaid`, `${B6}.DeductionUs54F`, `${A8}.TaxRescertifiedFlag`, `${B11}.TaxRescertifiedFlag`, `${B1}.AquisitCostIndex`,
]);
