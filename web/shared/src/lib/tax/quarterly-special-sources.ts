// Reads the inputs of the special-rate tax by window from a return: the
// accrual tables of capital gains and other sources and Schedule SI. Forms
// differ only in where those amounts stand, so each passes its own ids.
import { rowNum, rowText, type Row } from '../form-kit/values';
import { landBuildingRelief, specialTaxByWindow } from './quarterly-special-tax';
import { pos } from './rounding';

/** The cells of one accrual row, one per window, in window order. */
export type WindowCells = readonly string[];

export interface SpecialRateAccruals {
  stcg20: WindowCells;
  stcg30: WindowCells;
  stcgNormal: WindowCells;
  stcgTreaty: WindowCells;
  ltcg12_5: WindowCells;
  ltcgTreaty: WindowCells;
  /** Dividend rows taxed at 10 % and at 20 %: each row's windows are added. */
  dividend10: readonly WindowCells[];
  dividend20: readonly WindowCells[];
  dividendTreaty: WindowCells;
  lottery: WindowCells;
}

export interface SpecialRateSources {
  accruals: SpecialRateAccruals;
  /** Schedule SI: its rows, the row column with the income after the unabsorbed exemption, its totals. */
  si: { rows: string; adjustedColumn: string; income: string; tax: string };
  /** Total income, normal and special-rate. */
  totalIncome: string;
  /** Excess tax on land and buildings (old and new rates compared). */
  landBuildingExcessTax: string;
}

export interface AmountReader {
  n(id: string): number;
  rows(id: string): Row[];
}

const EXEMPT_112A = 125000;
const SI_CODE = 'SecCode';
const SI_TAX = 'SplRateIncTax';

/** The amounts of one accrual row by window. */
export const windowAmounts = (r: AmountReader, cells: WindowCells): number[] => cells.map((id) => r.n(id));

/** Window by window sums of several rows' amounts. */
export const addedByWindow = (...lists: number[][]): number[] =>
  lists[0].map((_, q) => lists.reduce((s, l) => s + (l[q] ?? 0), 0));

/** Special-rate tax accrued by each window; `exemption` is the year's basic exemption. */
export function specialTaxFromReturn(r: AmountReader, src: SpecialRateSources, exemption: number): number[] {
  const a = src.accruals;
  const amounts = (cells: WindowCells) => windowAmounts(r, cells);
  const siRows = (codes: readonly string[]) => r.rows(src.si.rows).filter((x) => codes.includes(rowText(x, SI_CODE)));
  const adjustedOf = (codes: readonly string[]) => siRows(codes).reduce((s, x) => s + pos(rowNum(x, src.si.adjustedColumn)), 0);
  const taxOf = (codes: readonly string[]) => siRows(codes).reduce((s, x) => s + pos(rowNum(x, SI_TAX)), 0);
  const normalIncome = pos(r.n(src.totalIncome) - r.n(src.si.income));
  return specialTaxByWindow({
    unusedExemption: pos(exemption - normalIncome),
    stcg20: amounts(a.stcg20),
    stcg30: amounts(a.stcg30),
    stcgNormal: amounts(a.stcgNormal),
    ltcg12_5: amounts(a.ltcg12_5),
    dividend10: addedByWindow(...a.dividend10.map(amounts)),
    dividend20: addedByWindow(...a.dividend20.map(amounts)),
    lottery: amounts(a.lottery),
    treaty: [
      { tax: taxOf(['DTAASTCG']), accruals: amounts(a.stcgTreaty) },
      { tax: taxOf(['DTAALTCG']), accruals: amounts(a.ltcgTreaty) },
      { tax: taxOf(['DTAAOS']), accruals: amounts(a.dividendTreaty) },
    ],
    exempt12_5: Math.min(adjustedOf(['2A', 'PTI_LTCG12_5P112A']), EXEMPT_112A) + Math.min(adjustedOf(['5ADiiiP']), EXEMPT_112A),
    landBuildingRelief: landBuildingRelief(adjustedOf(['21']), pos(r.n(src.landBuildingExcessTax))),
    specialTaxTotal: pos(r.n(src.si.tax)),
  });
}

/** Every field `specialTaxFromReturn` reads. */
export function specialTaxReads(src: SpecialRateSources): string[] {
  const si = src.si;
  return [
    ...Object.values(src.accruals).flat(2) as string[],
    si.rows, `${si.rows}.${SI_CODE}`, `${si.rows}.${si.adjustedColumn}`, `${si.rows}.${SI_TAX}`, si.income, si.tax,
    src.totalIncome, src.landBuildingExcessTax,
  ];
}
