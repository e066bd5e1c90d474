// The surcharge of item 2 of Part B-TTI for the forms with Schedule SI: 25 %
// of the tax on income under 115BBE (before and after marginal relief the
// same, never reduced), the surcharge on the rest before and after marginal
// relief, and their total. A form gives its line ids, its taxpayer and the
// accrual windows of its two dividend tables; every line is recomputed on
// every change, so nothing typed survives.
import type { Readers } from '../form-kit/check-kit';
import { rowNum, rowText } from '../form-kit/values';
import { returnRegime, type FormRegimeIds } from '../return-facts/regime';
import { slabAgeClass, type TaxpayerIds } from '../return-facts/taxpayer';
import { pos, roundToRupee } from '../tax/rounding';
import { CODE_115BBE, surchargeOnTax, taxOf, type SpecialRateRow, type SurchargeInputs } from '../tax/surcharge-on-tax';
import { surchargeAfterRelief } from '../tax/surcharge-relief';

export type DividendTable = 'DividendIncUs115BBDA' | 'DividendIncUs115BBDAaiii';

export interface SurchargeForm {
  /** Total income, its special-rate part, agricultural income for rate and aggregate income of Part B-TI. */
  ti: { total: string; special: string; agri: string; aggregate: string };
  tti: {
    afterRebate: string; special: string; agriRebate: string;
    /** The 115BBE surcharge before and after marginal relief. */
    bbeBefore: string; bbe: string;
    /** The surcharge on the rest before and after marginal relief. */
    before: string; after: string;
    surcharge: string;
  };
  /** The accrual-window cells of a dividend table of Schedule OS, as the form's schema names them. */
  dividendWindows(table: DividendTable): readonly string[];
  /** The form's regime answers, with the regime taken while they choose none. */
  regime: FormRegimeIds;
  /** The taxpayer's answers: the age whose slabs the tax used ('below60' for anyone whose age does not count). */
  taxpayer: TaxpayerIds;
  taxpayerReads: readonly string[];
}

const SI_ROWS = 'ScheduleSI.SplCodeRateTax';
const SI_ROW_READS = [SI_ROWS, ...['SecCode', 'SplRatePercent', 'SplRateInc', 'SplRateIncTax'].map((f) => `${SI_ROWS}.${f}`)];
const OS = 'ScheduleOS';
const DIV_22E = `${OS}.IncOthThanOwnRaceHorse.Dividend22e`;
const DIV_22F = `${OS}.IncOthThanOwnRaceHorse.Dividend22f`;
const OS_AFTER_SET_OFF = 'ScheduleBFLA.OthSrcExclRaceHorse.IncBFLA.IncOfCurYrAfterSetOffBFLosses';
export const LAND_BUILD_EXCESS_TAX = 'ScheduleCGFor23.LongTermCapGain23.SaleofLandBuild.TotalExcessTax';
/** Income under sections 68 to 69D carries a surcharge of its own, never reduced by marginal relief. */
const SURCHARGE_115BBE_RATE = 0.25;

const sum = (r: Readers, ids: readonly string[]) => ids.reduce((s, id) => s + r.n(id), 0);

function specialRateRows(r: Readers): SpecialRateRow[] {
  return r.rows(SI_ROWS).map((row) => ({
    code: rowText(row, 'SecCode'),
    ratePercent: rowNum(row, 'SplRatePercent'),
    income: pos(rowNum(row, 'SplRateInc')),
    tax: pos(rowNum(row, 'SplRateIncTax')),
  }));
}

/** 25 % of the tax on income under 115BBE, whatever the total income. */
const surcharge115BBE = (rows: readonly SpecialRateRow[]) => roundToRupee(SURCHARGE_115BBE_RATE * taxOf(rows, [CODE_115BBE]));

export interface SurchargeLine {
  id: string;
  reads: readonly string[];
  value: (r: Readers) => number;
}

export function surchargeLines(f: SurchargeForm): SurchargeLine[] {
  const { ti: I, tti: T } = f;
  const divBBDA = f.dividendWindows('DividendIncUs115BBDA').map((c) => `${OS}.DividendIncUs115BBDA.DateRange.${c}`);
  const divAiii = f.dividendWindows('DividendIncUs115BBDAaiii').map((c) => `${OS}.DividendIncUs115BBDAaiii.DateRange.${c}`);
  /** Dividends in normal income, before the cap by other-source and normal income. */
  const dividends = (r: Readers) => pos(sum(r, divBBDA) + r.n(DIV_22E) + Math.min(sum(r, divAiii), r.n(DIV_22F)));
  const inputs = (r: Readers): SurchargeInputs => {
    const rows = specialRateRows(r);
    return {
      regime: returnRegime(f.regime, r),
      age: slabAgeClass(f.taxpayer, r),
      totalIncome: r.n(I.total),
      aggregateIncome: r.n(I.aggregate),
      agriIncome: r.n(I.agri),
      specialIncome: r.n(I.special),
      taxAfterRebate: r.n(T.afterRebate),
      specialTax: r.n(T.special),
      agriRebate: r.n(T.agriRebate),
      surcharge115BBE: surcharge115BBE(rows),
      dividend: dividends(r),
      otherSourcesAfterSetOff: r.n(OS_AFTER_SET_OFF),
      landBuildExcessTax: pos(r.n(LAND_BUILD_EXCESS_TAX)),
      rows,
    };
  };
  const reads = [
    I.total, I.aggregate, I.agri, I.special, T.afterRebate, T.special, T.agriRebate,
    ...divBBDA, ...divAiii, DIV_22E, DIV_22F, OS_AFTER_SET_OFF, LAND_BUILD_EXCESS_TAX, ...SI_ROW_READS, ...f.taxpayerReads,
  ];
  const bbe = (r: Readers) => surcharge115BBE(specialRateRows(r));
  return [
    { id: T.bbeBefore, reads: SI_ROW_READS, value: bbe },
    { id: T.bbe, reads: SI_ROW_READS, value: bbe },
    { id: T.before, reads, value: (r) => surchargeOnTax(inputs(r)).surcharge },
    { id: T.after, reads: [...reads, T.before], value: (r) => surchargeAfterRelief(inputs(r), r.n(T.before)).surcharge },
    { id: T.surcharge, reads: [T.bbe, T.after], value: (r) => pos(r.n(T.bbe) + r.n(T.after)) },
  ];
}
