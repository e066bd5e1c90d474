// The computed cells of Schedule CG's items that both returns lay out alike,
// each with what it reads: the section 48 items, the treaty tables, the
// deemed gains of earlier years, the pass-through sums and the item totals.
// A form gives its item ids and what only it has.
import type { FieldElement } from '../../engine/types';
import { FORMULA_DELETE } from '../../engine/types';
import { rowIndex, rowPrefix } from '../check-kit';
import { rowNum, rowText, type Row } from '../values';
import {
  considerationSec50CA, deductionsSec48, deemedGain, fullConsiderationUnquoted, gainAfterExemption, gainWithAddBack, itemListTotal,
  treatyRowRate, treatyTotals, type CgTreatyRow,
} from '../../schedules/capital-gains';
import { exemptionTotal, type Globals } from './property-rows';

export interface ItemReader {
  n(id: string): number;
  s(id: string): string;
  rows(id: string): Row[];
}

export interface ItemCell<R extends ItemReader = ItemReader> {
  id: string;
  reads: readonly string[];
  formula: (r: R, e: FieldElement, g: Globals) => unknown;
}

/** Who the non-resident items are open to: the taxpayer's ids and the test on them. */
export interface ItemSide<R extends ItemReader = ItemReader> {
  residence: string;
  taxpayer: readonly string[];
  nonResidentSide: (r: R) => boolean;
}

/**
 * A section 48 item: `key` its path without row indices, `table` the list it
 * sits in. `unquoted`: the 50CA consideration; `addBack`: the 94(7)/94(8)
 * loss; `deduction`: what the gain is reduced by.
 */
export interface Sec48Item {
  key: string;
  table?: string;
  unquoted: boolean;
  addBack: boolean;
  deduction: 'none' | '54F' | 'exemptions';
  nonResidentOnly: boolean;
  /** The deemed gain on depreciable assets is added (from this total). */
  deemedFrom?: string;
}

/** The concrete path of an item for the field asked about (its row's, for an item in rows). */
export function itemBase(item: { key: string; table?: string }, e: FieldElement): string | undefined {
  if (!item.table) return item.key;
  const row = rowPrefix(e.name, item.table);
  return row === undefined ? undefined : row + item.key.slice(item.table.length);
}

/** A field the user may not fill in now keeps no amount (an absent one stays absent). */
export const resetTo0 = (r: ItemReader, e: FieldElement) => (r.n(e.name) !== 0 ? 0 : undefined);

export const sumCells = (r: ItemReader, table: string, cell: string) => r.rows(table).reduce((s, _, i) => s + r.n(`${table}.${i}.${cell}`), 0);

const exemptionReads = (item: string) => [`${item}.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls`, `${item}.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls.ExemptionAmount`];

/** The cells of one section 48 item: the unquoted consideration, the deductions, the balance and the gain. */
export function sec48Cells<R extends ItemReader>(item: Sec48Item, side: ItemSide<R>): ItemCell<R>[] {
  const k = (c: string) => `${item.key}.${c}`;
  const taxpayer = item.nonResidentOnly ? side.taxpayer : [];
  const open = (r: R) => !item.nonResidentOnly || side.nonResidentSide(r);
  // Reads the cells of the field's own item; nothing to compute outside a row.
  const of = (f: (n: (c: string) => number, r: R, base: string) => number) => (r: R, e: FieldElement) => {
    const base = itemBase(item, e);
    return base === undefined ? undefined : f((c) => r.n(`${base}.${c}`), r, base);
  };
  const out: ItemCell<R>[] = [];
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
  const deemed = item.deemedFrom;
  if (deemed !== undefined) out.push({ id: k('DeemedStcgOnAssets'), reads: [deemed], formula: (r) => r.n(deemed) });
  const gainReads = [
    k('BalanceCG'), ...(item.addBack ? [k('LossSec94of7Or94of8')] : []), ...(deemed !== undefined ? [k('DeemedStcgOnAssets')] : []),
    ...(item.deduction === '54F' ? [k('DeductionUs54F')] : item.deduction === 'exemptions' ? [k('ExemptionOrDednUs54.ExemptionGrandTotal')] : []),
    ...taxpayer,
  ];
  out.push({
    id: k('CapgainonAssets'),
    reads: gainReads,
    formula: of((n, r) => {
      if (!open(r)) return 0;
      const gross = (item.addBack ? gainWithAddBack(n('BalanceCG'), n('LossSec94of7Or94of8')) : n('BalanceCG')) + (deemed !== undefined ? n('DeemedStcgOnAssets') : 0);
      if (item.deduction === 'none') return gross;
      return gainAfterExemption(gross, n(item.deduction === '54F' ? 'DeductionUs54F' : 'ExemptionOrDednUs54.ExemptionGrandTotal'));
    }),
  });
  return out;
}

const TREATY_COLUMNS = ['DTAAamt', 'TaxRescertifiedFlag', 'RateAsPerTreaty', 'RateAsPerITAct'];

export const treatyRows = (r: ItemReader, table: string): CgTreatyRow[] =>
  r.rows(table).map((x) => ({
    amount: rowNum(x, 'DTAAamt'), trc: rowText(x, 'TaxRescertifiedFlag'), rateTreaty: rowNum(x, 'RateAsPerTreaty'), rateAct: rowNum(x, 'RateAsPerITAct'),
  }));

/** A treaty table's cells: the country's name (its formula the rules give: it needs the code list), each row's rate, and the totals. */
export function treatyCells<R extends ItemReader>(table: string, notChargeable: string, chargeable: string, residence: string): ItemCell<R>[] {
  const cells = [...TREATY_COLUMNS.map((c) => `${table}.${c}`), residence];
  return [
    { id: `${table}.CountryName`, reads: [`${table}.CountryCodeExcludingIndia`], formula: () => undefined },
    {
      id: `${table}.ApplicableRate`,
      reads: cells,
      formula: (r, e) => {
        const row = treatyRows(r, table)[rowIndex(e.name, table)];
        return row ? treatyRowRate(row, r.s(residence)) : undefined;
      },
    },
    {
      // Only a non-resident's certificate matters; nobody else keeps one.
      id: `${table}.TaxRescertifiedFlag`,
      reads: [residence],
      formula: (r, e) => (r.s(residence) !== 'NRI' && r.s(e.name) !== '' ? FORMULA_DELETE : undefined),
    },
    { id: notChargeable, reads: [table, ...cells], formula: (r) => treatyTotals(treatyRows(r, table), r.s(residence)).notChargeable },
    { id: chargeable, reads: [table, ...cells], formula: (r) => treatyTotals(treatyRows(r, table), r.s(residence)).chargeable },
  ];
}

/** The deemed gain of the year with the earlier years' unutilised amounts, while their question is answered "Y" (they are shown only then). */
export const deemedCell = <R extends ItemReader>(total: string, amount: string, flag: string, table: string): ItemCell<R> => ({
  id: total,
  reads: [amount, flag, table, `${table}.AmtUnutilized`],
  formula: (r) => deemedGain(r.n(amount), r.s(flag) === 'Y' ? r.rows(table).map((_, i) => r.n(`${table}.${i}.AmtUnutilized`)) : []),
});

/** A sum of amounts (the pass-through items). */
export const sumCell = <R extends ItemReader>(id: string, parts: readonly string[]): ItemCell<R> => ({
  id, reads: parts, formula: (r) => parts.reduce((s, p) => s + r.n(p), 0),
});

/** A list's column, or an amount, counted in an item total; a non-resident's counts only on that side. */
export interface TotalPart {
  table?: string;
  id: string;
  nonResident: boolean;
}

/** A10 / B13 (A9 / B12 in ITR-2): the items' total less the treaty amounts not chargeable. */
export function itemTotalCell<R extends ItemReader>(id: string, parts: readonly TotalPart[], notChargeable: string, side: ItemSide<R>): ItemCell<R> {
  return {
    id,
    reads: [...parts.flatMap((p) => (p.table ? [p.table, `${p.table}.${p.id}`] : [p.id])), notChargeable, ...side.taxpayer],
    formula: (r) => itemListTotal(
      parts.map((p) => (p.nonResident && !side.nonResidentSide(r) ? 0 : p.table ? sumCells(r, p.table, p.id) : r.n(p.id))),
      r.n(notChargeable),
    ),
  };
}

/** A gain less its exemption (a loss passes whole); with `side`, a non-resident's item, 0 off that side. */
export const exemptedGainCell = <R extends ItemReader>(id: string, gross: string, deduction: string, side?: ItemSide<R>): ItemCell<R> => ({
  id,
  reads: [gross, deduction, ...(side?.taxpayer ?? [])],
  formula: (r) => (side && !side.nonResidentSide(r) ? 0 : gainAfterExemption(r.n(gross), r.n(deduction))),
});

/** A non-resident's amount the user fills in, emptied to 0 off that side. */
export const nonResidentInputCell = <R extends ItemReader>(id: string, side: ItemSide<R>): ItemCell<R> => ({
  id, reads: side.taxpayer, formula: (r, e) => (side.nonResidentSide(r) ? undefined : resetTo0(r, e)),
});

const SHORT_TERM = 'ScheduleCGFor23.ShortTermCapGainFor23';
const LONG_TERM = 'ScheduleCGFor23.LongTermCapGain23';
/** The pass-through items of each term, by rate. */
export const PASS_THROUGH_PARTS = {
  short: ['PassThrIncNatureSTCG20Per', 'PassThrIncNatureSTCG30Per', 'PassThrIncNatureSTCGAppRate'].map((c) => `${SHORT_TERM}.${c}`),
  long: ['PassThrIncNatureLTCGUs112A12_5Per', 'PassThrIncNatureLTCG12_5Per'].map((c) => `${LONG_TERM}.${c}`),
};

/** Each term's deemed gain, pass-through sum and treaty table, given the form's tables of earlier years and treaty rows. */
export function termCells<R extends ItemReader>(
  residence: string, tables: { shortEarlier: string; longEarlier: string; shortTreaty: string; longTreaty: string },
): ItemCell<R>[] {
  const [st, lt] = [SHORT_TERM, LONG_TERM];
  return [
    deemedCell(`${st}.TotalAmtDeemedStcg`, `${st}.AmtDeemedStcg`, `${st}.UnutilizedStcgFlag`, tables.shortEarlier),
    deemedCell(`${lt}.TotalAmtDeemedLtcg`, `${lt}.AmtDeemedLtcg`, `${lt}.UnutilizedLtcgFlag`, tables.longEarlier),
    sumCell(`${st}.PassThrIncNatureSTCG`, PASS_THROUGH_PARTS.short),
    sumCell(`${lt}.PassThrIncNatureLTCG`, PASS_THROUGH_PARTS.long),
    ...treatyCells<R>(tables.shortTreaty, `${st}.TotalAmtNotTaxUsDTAAStcg`, `${st}.TotalAmtTaxUsDTAAStcg`, residence),
    ...treatyCells<R>(tables.longTreaty, `${lt}.TotalAmtNotTaxUsDTAALtcg`, `${lt}.TotalAmtTaxUsDTAALtcg`, residence),
  ];
}
