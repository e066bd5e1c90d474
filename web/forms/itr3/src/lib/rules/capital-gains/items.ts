// The computed fields of Schedule CG's items A1 to A10 and B1 to B13, each
// with what it reads, so the declared reads and the formulas come from one
// table. The arithmetic is the shared capital-gains schedule's.
import type { FieldElement } from 'orvane-shared/lib/engine/types';
import { FORMULA_DELETE } from 'orvane-shared/lib/engine/types';
import { rowIndex, rowPrefix } from 'orvane-shared/lib/form-kit/check-kit';
import { B1_COST_CELLS, B1_INPUTS, b1GainCells, exemptionTotal, propertyRows, type B1Cell, type Globals } from 'orvane-shared/lib/form-kit/capital-gains/property-rows';
import {
  cappedDeduction, considerationSec50CA, deductionsSec48, deemedGain, fullConsiderationUnquoted, gainAfterExemption, gainWithAddBack,
  INDEXATION_2026_27, itemListTotal, shortTermProperty, slumpSale, treatyRowRate, treatyTotals, type LongTermPropertyResult,
  type ShortTermPropertyResult,
} from 'orvane-shared/lib/schedules/capital-gains';
import { rowNum, rowText } from 'orvane-shared/lib/form-kit/values';
import {
  A1, A10, A2, A3, A4, A5, A6, A7, A9, B1, B1_EXCESS, B1_TOTAL, B10, B12, B13, B2, B3, B4, B5, B6, B7, B8, B9, BALANCE_112A, BALANCE_115AD,
  DCG_TOTAL, dTable, exemptionRows, GEN, IMPROVEMENTS, isNonResidentSide, itemBase, LT, LT_BUY_BACK, mayIndex, SEC48_ITEMS, ST, ST_BUY_BACK,
  sumCells, TAXPAYER, type Reader, type Sec48Item,
} from './ids';

export interface Computed {
  id: string;
  reads: readonly string[];
  formula: (r: Reader, e: FieldElement, g: Globals) => unknown;
}

export const b1Rows = propertyRows(B1, mayIndex);

const inRow = (table: string, f: (row: string, r: Reader, e: FieldElement, g: Globals) => unknown) =>
  (r: Reader, e: FieldElement, g: Globals) => {
    const row = rowPrefix(e.name, table);
    return row === undefined ? undefined : f(row, r, e, g);
  };

/** A field the user may not fill in now keeps no amount (an absent one stays absent). */
const resetTo0 = (r: Reader, e: FieldElement) => (r.n(e.name) !== 0 ? 0 : undefined);
const exemptionReads = (item: string) => [exemptionRows(item), `${exemptionRows(item)}.ExemptionAmount`];
// A property's exemption total is written with the property, also while it claims none, as a whole pass writes it.
const propertyExemptionReads = (item: string) => [...exemptionReads(item), `${item}.FullConsideration`];

function sec48(item: Sec48Item): Computed[] {
  const k = (c: string) => `${item.key}.${c}`;
  const taxpayer = item.nonResidentOnly ? TAXPAYER : [];
  const open = (r: Reader) => !item.nonResidentOnly || isNonResidentSide(r);
  const of = (f: (n: (c: string) => number, r: Reader, base: string) => number) => (r: Reader, e: FieldElement) => {
    const base = itemBase(item, e);
    return base === undefined ? undefined : f((c) => r.n(`${base}.${c}`), r, base);
  };
  const out: Computed[] = [];
  if (item.unquoted) {
    const parts = ['FullValueConsdRecvUnqshr', 'FairMrktValueUnqshr'];
    out.push(
      { id: k('FullValueConsdSec50CA'), reads: parts.map(k), formula: of((n) => considerationSec50CA(n(parts[0]), n(parts[1]))) },
      {
        id: k('FullConsideration'),
        reads: [...parts, 'FullValueConsdOthUnqshr'].map(k),
        formula: of((n) => fullConsiderationUnquoted(n(parts[0]), n(parts[1]), n('FullValueConsdOthUnqshr'))),
      },
    );
  }
  const costs = ['DeductSec48.AquisitCost', 'DeductSec48.ImproveCost', 'DeductSec48.ExpOnTrans'];
  out.push(
    { id: k('DeductSec48.TotalDedn'), reads: costs.map(k), formula: of((n) => deductionsSec48(n(costs[0]), n(costs[1]), n(costs[2]))) },
    {
      id: k('BalanceCG'),
      reads: [k('FullConsideration'), k('DeductSec48.TotalDedn'), ...taxpayer],
      formula: of((n, r) => (open(r) ? n('FullConsideration') - n('DeductSec48.TotalDedn') : 0)),
    },
  );
  if (item.deduction === 'exemptions') {
    out.push({ id: k('ExemptionOrDednUs54.ExemptionGrandTotal'), reads: exemptionReads(item.key), formula: of((_n, r, base) => exemptionTotal(r, base)) });
  }
  if (item.deemed) out.push({ id: k('DeemedStcgOnAssets'), reads: [DCG_TOTAL], formula: (r) => r.n(DCG_TOTAL) });
  const gainReads = [
    k('BalanceCG'), ...(item.addBack ? [k('LossSec94of7Or94of8')] : []), ...(item.deemed ? [k('DeemedStcgOnAssets')] : []),
    ...(item.deduction === '54F' ? [k('DeductionUs54F')] : item.deduction === 'exemptions' ? [k('ExemptionOrDednUs54.ExemptionGrandTotal')] : []),
    ...taxpayer,
  ];
  out.push({
    id: k('CapgainonAssets'),
    reads: gainReads,
    formula: of((n, r) => {
      if (!open(r)) return 0;
      const gross = (item.addBack ? gainWithAddBack(n('BalanceCG'), n('LossSec94of7Or94of8')) : n('BalanceCG')) + (item.deemed ? n('DeemedStcgOnAssets') : 0);
      if (item.deduction === 'none') return gross;
      return gainAfterExemption(gross, n(item.deduction === '54F' ? 'DeductionUs54F' : 'ExemptionOrDednUs54.ExemptionGrandTotal'));
    }),
  });
  return out;
}

const A1_INPUTS = ['FullConsideration', 'PropertyValuation', 'AquisitCost', 'ImproveCost', 'ExpOnTrans', 'ExemptionOrDednUs54.ExemptionOrDednUs54Dtls',
  'ExemptionOrDednUs54.ExemptionOrDednUs54Dtls.ExemptionAmount'];
function a1Row(r: Reader, row: string): ShortTermPropertyResult {
  const n = (c: string) => r.n(`${row}.${c}`);
  return shortTermProperty({
    consideration: n('FullConsideration'), stampValue: n('PropertyValuation'), cost: n('AquisitCost'), improvement: n('ImproveCost'),
    expenses: n('ExpOnTrans'), deduction54B: exemptionTotal(r, row),
  }, INDEXATION_2026_27.tolerancePercent);
}
const a1Cell = (cell: keyof ShortTermPropertyResult, id: string): Computed => ({
  id: `${A1}.${id}`, reads: A1_INPUTS.map((c) => `${A1}.${c}`), formula: inRow(A1, (row, r) => a1Row(r, row)[cell]),
});

const B1_READS = [...B1_INPUTS.map((c) => `${B1}.${c}`), GEN.residence];
const b1Cell = ([cell, id, typedCost]: B1Cell): Computed => ({
  id: `${B1}.${id}`,
  // The figures after the indexed cost also follow a typed one.
  reads: typedCost ? [...B1_READS, `${B1}.AquisitCostIndex`] : B1_READS,
  formula: inRow(B1, (row, r, _e, g) => b1Rows.row(r, g, row)[cell]),
});

function treaty(table: string, notChargeable: string, chargeable: string): Computed[] {
  const cells = [table, ...['DTAAamt', 'TaxRescertifiedFlag', 'RateAsPerTreaty', 'RateAsPerITAct'].map((c) => `${table}.${c}`), GEN.residence];
  const rows = (r: Reader) => r.rows(table).map((x) => ({
    amount: rowNum(x, 'DTAAamt'), trc: rowText(x, 'TaxRescertifiedFlag'), rateTreaty: rowNum(x, 'RateAsPerTreaty'), rateAct: rowNum(x, 'RateAsPerITAct'),
  }));
  return [
    {
      id: `${table}.ApplicableRate`,
      reads: cells.slice(1),
      formula: (r, e) => {
        const row = rows(r)[rowIndex(e.name, table)];
        return row ? treatyRowRate(row, r.s(GEN.residence)) : undefined;
      },
    },
    {
      // Only a non-resident's certificate matters; nobody else keeps one.
      id: `${table}.TaxRescertifiedFlag`,
      reads: [GEN.residence],
      formula: (r, e) => (r.s(GEN.residence) !== 'NRI' && r.s(e.name) !== '' ? FORMULA_DELETE : undefined),
    },
    { id: notChargeable, reads: cells, formula: (r) => treatyTotals(rows(r), r.s(GEN.residence)).notChargeable },
    { id: chargeable, reads: cells, formula: (r) => treatyTotals(rows(r), r.s(GEN.residence)).chargeable },
  ];
}

/** A9 rows naming a non-resident item hold no amount for a resident without the section 115H benefit. */
const A9_NON_RESIDENT_ITEMS = ['A4a', 'A4b', 'A5e'];

const deemed = (total: string, amount: string, flag: string, table: string): Computed => ({
  id: total,
  reads: [amount, flag, table, `${table}.AmtUnutilized`],
  // The earlier years' rows count only while the question is answered "Y" (they are shown only then).
  formula: (r) => deemedGain(r.n(amount), r.s(flag) === 'Y' ? r.rows(table).map((_, i) => r.n(`${table}.${i}.AmtUnutilized`)) : []),
});

const sumOf = (ids: readonly string[]): Computed['formula'] => (r) => ids.reduce((s, id) => s + r.n(id), 0);
const A8_PARTS = ['PassThrIncNatureSTCG20Per', 'PassThrIncNatureSTCG30Per', 'PassThrIncNatureSTCGAppRate'].map((c) => `${ST}.${c}`);
const B11_PARTS = ['PassThrIncNatureLTCGUs112A12_5Per', 'PassThrIncNatureLTCG12_5Per'].map((c) => `${LT}.${c}`);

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
const itemsOf = (r: Reader, items: Array<[string, boolean]>) => items.map(([id, nr]) => (nr && !isNonResidentSide(r) ? 0 : r.n(id)));

const nonResident = (f: (r: Reader) => number): Computed['formula'] => (r) => (isNonResidentSide(r) ? f(r) : 0);
const F115 = dTable('115F');

export const ITEM_COMPUTED: Computed[] = [
  ...SEC48_ITEMS.flatMap(sec48),
  a1Cell('consideration50C', 'FullConsideration50C'),
  a1Cell('totalDeductions', 'TotalDedn'),
  a1Cell('balance', 'Balance'),
  { id: `${A1}.ExemptionOrDednUs54.ExemptionGrandTotal`, reads: propertyExemptionReads(A1), formula: inRow(A1, (row, r) => exemptionTotal(r, row)) },
  a1Cell('gain', 'CapgainonAssets'),
  ...B1_COST_CELLS.map(b1Cell),
  { id: `${B1}.ExemptionOrDednUs54.ExemptionGrandTotal`, reads: propertyExemptionReads(B1), formula: inRow(B1, (row, r) => exemptionTotal(r, row)) },
  ...b1GainCells('CapgainonAssets', 'CapgainonAssets_1ea').map(b1Cell),
  {
    id: `${IMPROVEMENTS}.CostOfImpIndex`,
    reads: B1_READS,
    formula: inRow(B1, (row, r, e) => {
      const k = rowIndex(e.name, `${row}.CostOfImprovements.CostOfImprovementsDtls`);
      return k < 0 ? undefined : (b1Rows.computed(r, row).indexedImprovements[k] ?? 0);
    }),
  },
  {
    // Rows are numbered by their place in the property's table.
    id: `${IMPROVEMENTS}.Slno`,
    reads: [IMPROVEMENTS, `${IMPROVEMENTS}.ImproveCost`],
    formula: inRow(B1, (row, _r, e) => {
      const k = rowIndex(e.name, `${row}.CostOfImprovements.CostOfImprovementsDtls`);
      return k < 0 ? undefined : k + 1;
    }),
  },
  { id: B1_TOTAL, reads: [B1, `${B1}.CapgainonAssets`], formula: (r) => sumCells(r, B1, 'CapgainonAssets') },
  { id: B1_EXCESS, reads: [B1, `${B1}.ExcessAmtSec1121a`], formula: (r) => sumCells(r, B1, 'ExcessAmtSec1121a') },
  ...(['FullConsideration', 'CapgainonAssets'] as const).map((cell): Computed => ({
    id: `${A2}.${cell}`,
    reads: [`${A2}.FMV11UAEii`, `${A2}.FMV11UAEiii`, `${A2}.NetWorthOfDivision`],
    formula: (r) => {
      const s = slumpSale(r.n(`${A2}.FMV11UAEii`), r.n(`${A2}.FMV11UAEiii`), r.n(`${A2}.NetWorthOfDivision`));
      return cell === 'FullConsideration' ? s.consideration : s.balance;
    },
  })),
  ...(['FullConsideration', 'SlumpBalance'] as const).map((cell): Computed => ({
    id: `${B2}.${cell}`,
    reads: [`${B2}.FMV11UAEii`, `${B2}.FMV11UAEiii`, `${B2}.NetWorthOfDivision`],
    formula: (r) => {
      const s = slumpSale(r.n(`${B2}.FMV11UAEii`), r.n(`${B2}.FMV11UAEiii`), r.n(`${B2}.NetWorthOfDivision`));
      return cell === 'FullConsideration' ? s.consideration : s.balance;
    },
  })),
  { id: `${B2}.ExemptionOrDednUs54.ExemptionGrandTotal`, reads: exemptionReads(B2), formula: (r) => exemptionTotal(r, B2) },
  {
    id: `${B2}.CapgainonAssets`,
    reads: [`${B2}.SlumpBalance`, `${B2}.ExemptionOrDednUs54.ExemptionGrandTotal`],
    formula: (r) => gainAfterExemption(r.n(`${B2}.SlumpBalance`), r.n(`${B2}.ExemptionOrDednUs54.ExemptionGrandTotal`)),
  },
  { id: `${A4}.NRItaxSTTNotPaid`, reads: TAXPAYER, formula: (r, e) => (isNonResidentSide(r) ? undefined : resetTo0(r, e)) },
  { id: `${B4}.BalanceCG`, reads: [BALANCE_112A], formula: (r) => r.n(BALANCE_112A) },
  {
    id: `${B4}.CapgainonAssets`,
    reads: [`${B4}.BalanceCG`, `${B4}.DeductionUs54F`],
    formula: (r) => gainAfterExemption(r.n(`${B4}.BalanceCG`), r.n(`${B4}.DeductionUs54F`)),
  },
  {
    id: `${B5}.BalanceCG`,
    reads: [`${B5}.LTCGWithoutBenefit`, `${B5}.DeductionUs54F`, ...TAXPAYER],
    formula: nonResident((r) => gainAfterExemption(r.n(`${B5}.LTCGWithoutBenefit`), r.n(`${B5}.DeductionUs54F`))),
  },
  { id: `${B7}.BalanceCG`, reads: [BALANCE_115AD, ...TAXPAYER], formula: nonResident((r) => r.n(BALANCE_115AD)) },
  {
    id: `${B7}.CapgainonAssets`,
    reads: [`${B7}.BalanceCG`, `${B7}.DeductionUs54F`, ...TAXPAYER],
    formula: nonResident((r) => gainAfterExemption(r.n(`${B7}.BalanceCG`), r.n(`${B7}.DeductionUs54F`))),
  },
  {
    // Capped at what the 115F table of block D holds, all its rows together.
    id: `${B8}.DednSpecAssetus115`,
    reads: [F115, `${F115}.AmtDeducted`],
    formula: (r, e) => {
      const cap = sumCells(r, F115, 'AmtDeducted');
      const entered = r.n(e.name);
      return entered > cap ? cappedDeduction(entered, cap) : undefined;
    },
  },
  {
    id: `${B8}.BalonSpeciAsset`,
    reads: [`${B8}.SaleonSpecAsset`, `${B8}.DednSpecAssetus115`, ...TAXPAYER],
    formula: nonResident((r) => gainAfterExemption(r.n(`${B8}.SaleonSpecAsset`), r.n(`${B8}.DednSpecAssetus115`))),
  },
  deemed(`${ST}.TotalAmtDeemedStcg`, `${ST}.AmtDeemedStcg`, `${ST}.UnutilizedStcgFlag`, A7),
  deemed(`${LT}.TotalAmtDeemedLtcg`, `${LT}.AmtDeemedLtcg`, `${LT}.UnutilizedLtcgFlag`, B10),
  { id: `${ST}.PassThrIncNatureSTCG`, reads: A8_PARTS, formula: sumOf(A8_PARTS) },
  { id: `${LT}.PassThrIncNatureLTCG`, reads: B11_PARTS, formula: sumOf(B11_PARTS) },
  ...treaty(A9, `${ST}.TotalAmtNotTaxUsDTAAStcg`, `${ST}.TotalAmtTaxUsDTAAStcg`),
  ...treaty(B12, `${LT}.TotalAmtNotTaxUsDTAALtcg`, `${LT}.TotalAmtTaxUsDTAALtcg`),
  {
    id: `${A9}.DTAAamt`,
    reads: [`${A9}.ItemNoincl`, ...TAXPAYER],
    formula: inRow(A9, (row, r, e) =>
      !isNonResidentSide(r) && A9_NON_RESIDENT_ITEMS.includes(r.s(`${row}.ItemNoincl`)) ? resetTo0(r, e) : undefined),
  },
  {
    id: `${ST_BUY_BACK}.TotalCapitalLossBuyBackShares`,
    reads: [`${ST_BUY_BACK}.CapitalLossBuyBackSharesDtls`, `${ST_BUY_BACK}.CapitalLossBuyBackSharesDtls.Amount`],
    formula: (r) => sumCells(r, `${ST_BUY_BACK}.CapitalLossBuyBackSharesDtls`, 'Amount'),
  },
  {
    id: A10,
    reads: [A1, `${A1}.CapgainonAssets`, A3, `${A3}.EquityMFonSTTDtls.CapgainonAssets`, ...A10_ITEMS.map(([id]) => id), `${ST}.TotalAmtNotTaxUsDTAAStcg`, ...TAXPAYER],
    formula: (r) => itemListTotal(
      [sumCells(r, A1, 'CapgainonAssets'), sumCells(r, A3, 'EquityMFonSTTDtls.CapgainonAssets'), ...itemsOf(r, A10_ITEMS)],
      r.n(`${ST}.TotalAmtNotTaxUsDTAAStcg`),
    ),
  },
  {
    id: B13,
    reads: [B3, `${B3}.Proviso112Applicabledtls.CapgainonAssets`, B6, `${B6}.CapgainonAssets`, ...B13_ITEMS.map(([id]) => id), `${LT}.TotalAmtNotTaxUsDTAALtcg`, ...TAXPAYER],
    formula: (r) => itemListTotal(
      [
        sumCells(r, B3, 'Proviso112Applicabledtls.CapgainonAssets'), isNonResidentSide(r) ? sumCells(r, B6, 'CapgainonAssets') : 0,
        ...itemsOf(r, B13_ITEMS),
      ],
      r.n(`${LT}.TotalAmtNotTaxUsDTAALtcg`),
    ),
  },
];

/** Computed fields the user still fills in (reset only, capped, or typed over). */
export const USER_FIELDS = new Set([
  `${A4}.NRItaxSTTNotPaid`, `${A9}.TaxRescertifiedFlag`, `${B12}.TaxRescertifiedFlag`, `${A9}.DTAAamt`, `${B1}.AquisitCostIndex`,
  `${B8}.DednSpecAssetus115`,
]);
