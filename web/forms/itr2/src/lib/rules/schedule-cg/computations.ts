// The computed fields of Schedule CG's items: each with what it reads, so the
// declared reads and the formulas come from one table.
import type { FieldElement } from 'orvane-shared/lib/engine/types';
import { FORMULA_DELETE } from 'orvane-shared/lib/engine/types';
import { rowIndex, rowPrefix } from 'orvane-shared/lib/form-kit/check-kit';
import {
  considerationSec50CA, deductionsSec48, deemedGain, fullConsiderationUnquoted, gainAfterExemption, gainWithAddBack, itemListTotal,
  shortTermEarlierYearSection, treatyRowRate, treatyTotals,
} from 'orvane-shared/lib/schedules/capital-gains';
import { roundHalfUp } from 'orvane-shared/lib/tax/rounding';
import {
  A1, A2, A3, A4, A5, A8, B1, B1_EXCESS, B1_TOTAL, B2, B3, B4, B5, B6, B7, B8, B11, GEN, IMPROVEMENTS, isNonResidentSide, itemBase,
  LT, LT_BUY_BACK, LT_EARLIER, SEC48_ITEMS, ST, ST_BUY_BACK, ST_EARLIER, TAXPAYER, TOTAL_112A, TOTAL_115AD, TREATY_CELLS, treatyRows,
  type Reader, type Sec48Item,
} from './ids';
import { B1_COST_CELLS, b1GainCells, type B1Cell } from 'orvane-shared/lib/form-kit/capital-gains/property-rows';
import { A1_INPUTS, B1_INPUTS, longTermComputed, longTermRow, shortTermRow, type Globals } from './property';
import type { LongTermPropertyResult, ShortTermPropertyResult } from 'orvane-shared/lib/schedules/capital-gains';

export interface Computed {
  id: string;
  reads: readonly string[];
  formula: (r: Reader, e: FieldElement, g: Globals) => unknown;
}

/** A field the user may not fill in now keeps no amount (an absent one stays absent). */
export const resetTo0 = (r: Reader, e: FieldElement) => (r.n(e.name) !== 0 ? 0 : undefined);

const sumCells = (r: Reader, table: string, cell: string) => r.rows(table).reduce((s, _, i) => s + r.n(`${table}.${i}.${cell}`), 0);
const sumOf = (r: Reader, ids: readonly string[]) => ids.reduce((s, id) => s + r.n(id), 0);

function sec48Computations(item: Sec48Item): Computed[] {
  const k = (c: string) => `${item.key}.${c}`;
  const at = (e: FieldElement, c: string) => {
    const b = itemBase(item, e);
    return b === undefined ? undefined : `${b}.${c}`;
  };
  const taxpayer = item.nonResidentOnly ? TAXPAYER : [];
  const open = (r: Reader) => !item.nonResidentOnly || isNonResidentSide(r);
  // Reads the cells of the field's own item; nothing to compute outside a row.
  const of = (f: (n: (c: string) => number, r: Reader) => number) => (r: Reader, e: FieldElement) => {
    if (itemBase(item, e) === undefined) return undefined;
    return f((c) => r.n(at(e, c)!), r);
  };
  const out: Computed[] = [];
  if (item.unquoted) {
    out.push(
      {
        id: k('FullValueConsdSec50CA'),
        reads: [k('FullValueConsdRecvUnqshr'), k('FairMrktValueUnqshr')],
        formula: of((n) => considerationSec50CA(n('FullValueConsdRecvUnqshr'), n('FairMrktValueUnqshr'))),
      },
      {
        id: k('FullConsideration'),
        reads: [k('FullValueConsdRecvUnqshr'), k('FairMrktValueUnqshr'), k('FullValueConsdOthUnqshr')],
        formula: of((n) => fullConsiderationUnquoted(n('FullValueConsdRecvUnqshr'), n('FairMrktValueUnqshr'), n('FullValueConsdOthUnqshr'))),
      },
    );
  }
  const costs = ['DeductSec48.AquisitCost', 'DeductSec48.ImproveCost', 'DeductSec48.ExpOnTrans'];
  out.push(
    {
      id: k('DeductSec48.TotalDedn'),
      reads: costs.map(k),
      formula: of((n) => deductionsSec48(n(costs[0]), n(costs[1]), n(costs[2]))),
    },
    {
      id: k('BalanceCG'),
      reads: [k('FullConsideration'), k('DeductSec48.TotalDedn'), ...taxpayer],
      formula: of((n, r) => (open(r) ? n('FullConsideration') - n('DeductSec48.TotalDedn') : 0)),
    },
    item.addBack
      ? {
          id: k('CapgainonAssets'),
          reads: [k('BalanceCG'), k('LossSec94of7Or94of8'), ...taxpayer],
          formula: of((n, r) => (open(r) ? gainWithAddBack(n('BalanceCG'), n('LossSec94of7Or94of8')) : 0)),
        }
      : {
          id: k('CapgainonAssets'),
          reads: [k('BalanceCG'), k('DeductionUs54F'), ...taxpayer],
          formula: of((n, r) => (open(r) ? gainAfterExemption(n('BalanceCG'), n('DeductionUs54F')) : 0)),
        },
  );
  return out;
}

const a1Cell = (cell: keyof ShortTermPropertyResult, id: string): Computed => ({
  id: `${A1}.${id}`,
  reads: A1_INPUTS.map((c) => `${A1}.${c}`),
  formula: (r, e) => {
    const row = rowPrefix(e.name, A1);
    return row === undefined ? undefined : shortTermRow(r, row)[cell];
  },
});

const B1_READS = [...B1_INPUTS.map((c) => `${B1}.${c}`), GEN.residence];
const b1Cell = ([cell, id, typedCost]: B1Cell): Computed => ({
  id: `${B1}.${id}`,
  // The figures after the indexed cost also follow a typed one.
  reads: typedCost ? [...B1_READS, `${B1}.AquisitCostIndex`] : B1_READS,
  formula: (r, e, g) => {
    const row = rowPrefix(e.name, B1);
    return row === undefined ? undefined : longTermRow(r, g, row)[cell];
  },
});

const treatyComputations = (table: string, notChargeable: string, chargeable: string): Computed[] => [
  {
    id: `${table}.CountryName`,
    reads: [`${table}.CountryCodeExcludingIndia`],
    formula: () => undefined, // replaced in the rules: needs the code list
  },
  {
    id: `${table}.ApplicableRate`,
    reads: [`${table}.RateAsPerTreaty`, `${table}.RateAsPerITAct`, `${table}.TaxRescertifiedFlag`, GEN.residence],
    formula: (r, e) => {
      const i = rowIndex(e.name, table);
      const row = treatyRows(r, table)[i];
      return row ? treatyRowRate(row, r.s(GEN.residence)) : undefined;
    },
  },
  {
    // Only a non-resident's certificate matters; nobody else keeps one.
    id: `${table}.TaxRescertifiedFlag`,
    reads: [GEN.residence],
    formula: (r, e) => (r.s(GEN.residence) !== 'NRI' && r.s(e.name) !== '' ? FORMULA_DELETE : undefined),
  },
  {
    id: notChargeable,
    reads: [...TREATY_CELLS(table), GEN.residence],
    formula: (r) => treatyTotals(treatyRows(r, table), r.s(GEN.residence)).notChargeable,
  },
  {
    id: chargeable,
    reads: [...TREATY_CELLS(table), GEN.residence],
    formula: (r) => treatyTotals(treatyRows(r, table), r.s(GEN.residence)).chargeable,
  },
];

const A7_PARTS = ['PassThrIncNatureSTCG20Per', 'PassThrIncNatureSTCG30Per', 'PassThrIncNatureSTCGAppRate'].map((c) => `${ST}.${c}`);
const B10_PARTS = ['PassThrIncNatureLTCGUs112A12_5Per', 'PassThrIncNatureLTCG12_5Per'].map((c) => `${LT}.${c}`);

const deemed = (part: string, amount: string, flag: string, table: string): Computed => ({
  id: `${part}`,
  reads: [amount, flag, table, `${table}.AmtUnutilized`],
  // The earlier years' rows count only while the question is answered "Y" (they are shown only then).
  formula: (r) => deemedGain(r.n(amount), r.s(flag) === 'Y' ? r.rows(table).map((_, i) => r.n(`${table}.${i}.AmtUnutilized`)) : []),
});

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

const itemsOf = (r: Reader, items: Array<[string, boolean]>) => items.map(([id, nr]) => (nr && !isNonResidentSide(r) ? 0 : r.n(id)));

export const COMPUTED: Computed[] = [
  ...SEC48_ITEMS.flatMap(sec48Computations),
  a1Cell('consideration50C', 'FullConsideration50C'),
  a1Cell('totalDeductions', 'TotalDedn'),
  a1Cell('balance', 'Balance'),
  a1Cell('gain', 'STCGonImmvblPrprty'),
  ...B1_COST_CELLS.map(b1Cell),
  {
    id: `${B1}.ExemptionOrDednUs54.ExemptionGrandTotal`,
    reads: [`${B1}.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls`, `${B1}.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls.ExemptionAmount`],
    formula: (r, e) => {
      const row = rowPrefix(e.name, B1);
      return row === undefined ? undefined : sumCells(r, `${row}.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls`, 'ExemptionAmount');
    },
  },
  ...b1GainCells('LTCGonImmvblPrprty', 'LTCGonImmvblPrprtyBE').map(b1Cell),
  {
    id: `${IMPROVEMENTS}.CostOfImpIndex`,
    reads: [`${IMPROVEMENTS}.ImproveCost`, `${IMPROVEMENTS}.ImproveDate`, `${B1}.DateofSale`, `${B1}.DateofPurchase`, GEN.residence],
    formula: (r, e) => {
      const row = rowPrefix(e.name, B1);
      if (row === undefined) return undefined;
      const k = rowIndex(e.name, `${row}.CostOfImprovements.CostOfImprovementsDtls`);
      return k < 0 ? undefined : (longTermComputed(r, row).indexedImprovements[k] ?? 0);
    },
  },
  {
    // Rows are numbered by their place in the property's table.
    id: `${IMPROVEMENTS}.Slno`,
    reads: [IMPROVEMENTS, `${IMPROVEMENTS}.ImproveCost`],
    formula: (_r, e) => {
      const row = rowPrefix(e.name, B1);
      const k = row === undefined ? -1 : rowIndex(e.name, `${row}.CostOfImprovements.CostOfImprovementsDtls`);
      return k < 0 ? undefined : k + 1;
    },
  },
  { id: B1_TOTAL, reads: [B1, `${B1}.LTCGonImmvblPrprty`], formula: (r) => sumCells(r, B1, 'LTCGonImmvblPrprty') },
  { id: B1_EXCESS, reads: [B1, `${B1}.ExcessAmtSec1121a`], formula: (r) => sumCells(r, B1, 'ExcessAmtSec1121a') },
  {
    id: `${A3}.NRItaxSTTNotPaid`,
    reads: TAXPAYER,
    formula: (r, e) => (isNonResidentSide(r) ? undefined : resetTo0(r, e)),
  },
  { id: `${B3}.BalanceCG`, reads: [TOTAL_112A], formula: (r) => roundHalfUp(r.n(TOTAL_112A)) },
  {
    id: `${B3}.CapgainonAssets`,
    reads: [`${B3}.BalanceCG`, `${B3}.DeductionUs54F`],
    formula: (r) => gainAfterExemption(r.n(`${B3}.BalanceCG`), r.n(`${B3}.DeductionUs54F`)),
  },
  {
    id: `${B4}.BalanceCG`,
    reads: [`${B4}.LTCGWithoutBenefit`, `${B4}.DeductionUs54F`, ...TAXPAYER],
    formula: (r) => (isNonResidentSide(r) ? gainAfterExemption(r.n(`${B4}.LTCGWithoutBenefit`), r.n(`${B4}.DeductionUs54F`)) : 0),
  },
  {
    id: `${B6}.BalanceCG`,
    reads: [TOTAL_115AD, ...TAXPAYER],
    formula: (r) => (isNonResidentSide(r) ? roundHalfUp(r.n(TOTAL_115AD)) : 0),
  },
  { id: `${B6}.DeductionUs54F`, reads: TAXPAYER, formula: (r, e) => (isNonResidentSide(r) ? undefined : resetTo0(r, e)) },
  {
    id: `${B6}.CapgainonAssets`,
    reads: [`${B6}.BalanceCG`, `${B6}.DeductionUs54F`, ...TAXPAYER],
    formula: (r) => (isNonResidentSide(r) ? gainAfterExemption(r.n(`${B6}.BalanceCG`), r.n(`${B6}.DeductionUs54F`)) : 0),
  },
  {
    id: `${B7}.BalonSpeciAsset`,
    reads: [`${B7}.SaleonSpecAsset`, `${B7}.DednSpecAssetus115`, ...TAXPAYER],
    formula: (r) => (isNonResidentSide(r) ? gainAfterExemption(r.n(`${B7}.SaleonSpecAsset`), r.n(`${B7}.DednSpecAssetus115`)) : 0),
  },
  deemed(`${ST}.TotalAmtDeemedStcg`, `${ST}.AmtDeemedStcg`, `${ST}.UnutilizedStcgFlag`, ST_EARLIER),
  deemed(`${LT}.TotalAmtDeemedLtcg`, `${LT}.AmtDeemedLtcg`, `${LT}.UnutilizedLtcgFlag`, LT_EARLIER),
  { id: `${ST}.PassThrIncNatureSTCG`, reads: A7_PARTS, formula: (r) => sumOf(r, A7_PARTS) },
  { id: `${LT}.PassThrIncNatureLTCG`, reads: B10_PARTS, formula: (r) => sumOf(r, B10_PARTS) },
  ...treatyComputations(A8, `${ST}.TotalAmtNotTaxUsDTAAStcg`, `${ST}.TotalAmtTaxUsDTAAStcg`),
  ...treatyComputations(B11, `${LT}.TotalAmtNotTaxUsDTAALtcg`, `${LT}.TotalAmtTaxUsDTAALtcg`),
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
  {
    id: `${ST}.TotalSTCG`,
    reads: [
      A1, `${A1}.STCGonImmvblPrprty`, A2, `${A2}.EquityMFonSTTDtls.CapgainonAssets`, ...A9_ITEMS.map(([id]) => id),
      `${ST}.TotalAmtNotTaxUsDTAAStcg`, ...TAXPAYER,
    ],
    formula: (r) =>
      itemListTotal(
        [sumCells(r, A1, 'STCGonImmvblPrprty'), sumCells(r, A2, 'EquityMFonSTTDtls.CapgainonAssets'), ...itemsOf(r, A9_ITEMS)],
        r.n(`${ST}.TotalAmtNotTaxUsDTAAStcg`),
      ),
  },
  {
    id: `${LT}.TotalLTCG`,
    reads: [
      B2, `${B2}.Proviso112Applicabledtls.CapgainonAssets`, B5, `${B5}.CapgainonAssets`, ...B12_ITEMS.map(([id]) => id),
      `${LT}.TotalAmtNotTaxUsDTAALtcg`, ...TAXPAYER,
    ],
    formula: (r) =>
      itemListTotal(
        [
          sumCells(r, B2, 'Proviso112Applicabledtls.CapgainonAssets'),
          isNonResidentSide(r) ? sumCells(r, B5, 'CapgainonAssets') : 0,
          ...itemsOf(r, B12_ITEMS),
        ],
        r.n(`${LT}.TotalAmtNotTaxUsDTAALtcg`),
      ),
  },
];

/** Computed fields the user still fills in (reset only, or typed over). */
export const USER_FIELDS = new Set([
  `${A3}.NRItaxSTTNotPaid`, `${B6}.DeductionUs54F`, `${A8}.TaxRescertifiedFlag`, `${B11}.TaxRescertifiedFlag`, `${B1}.AquisitCostIndex`,
]);
