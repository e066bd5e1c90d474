// Schedule SI as a whole, worked out from the other schedules: the incomes
// of every code, the taxable part after the unused basic exemption and the
// tax. The cell formulas take their row's figure from here, so a live change
// and a whole pass agree.
import type { Readers } from '../../form-kit/check-kit';
import { rowNum, rowText } from '../../form-kit/values';
import { classTreatyPart } from '../../schedules/capital-gains';
import {
  CAPITAL_GAIN_CODES, exemptionShortfall, poolIncomes as sharedPoolIncomes, poolItemLimit, specialRateTaxes, taxableAfterShortfall,
  TREATY_RATE_CODES, type ItemPart,
} from '../../schedules/special-income';
import { pos, roundToRupee } from '../../tax/rounding';
import type { SiForm } from './form';

const whole = (x: number) => roundToRupee(pos(x));
export const isCapitalGainCode = (code: string) => CAPITAL_GAIN_CODES.includes(code);
export const isTreatyCode = (code: string) => TREATY_RATE_CODES.includes(code);

export const siIds = (schedule: string) => {
  const rows = `${schedule}.SplCodeRateTax`;
  return { rows, edit: `${schedule}.EditAutopoulatedDetail`, code: `${rows}.SecCode`, rate: `${rows}.SplRatePercent`, income: `${rows}.SplRateInc`, tax: `${rows}.SplRateIncTax` };
};

export function siView<S>(f: SiForm<S>) {
  const ids = siIds(f.schedule);
  const editing = (r: Readers) => r.s(ids.edit) === 'Y';

  /** The treaty rows of a table naming `item`, counted unless a non-resident has no certificate. */
  function treatyPart(r: Readers, table: string, item: string): number {
    const rows = r.rows(table).map((x) => ({ amount: rowNum(x, 'DTAAamt'), trc: rowText(x, 'TaxRescertifiedFlag'), item: rowText(x, 'ItemNoincl') }));
    return classTreatyPart(rows, [item], r.s(f.residence));
  }
  /** An item part net of the treaty rows that name it. */
  const netPart = (r: Readers, p: ItemPart<S>, table: string) => f.sourceAmount(r, p.source) - treatyPart(r, table, p.treatyItem);

  /** The capital-gain codes' incomes as the pools give them. */
  const poolIncomes = (r: Readers) => sharedPoolIncomes(f.pools, (id) => r.n(id), (p, table) => netPart(r, p, table));

  /** What an edited entry of a capital-gain code may not exceed: its item, each part net of its treaty part and floored. */
  const editLimit = (r: Readers, code: string) => poolItemLimit(f.pools, code, (p, table) => netPart(r, p, table), f.editLimitParts[code]);

  /** The income of a code that is not a capital gain. */
  function otherIncome(r: Readers, code: string): number {
    const own = f.ownIncome?.(r, code);
    if (own !== undefined) return whole(own);
    if (code === '1') return whole(r.n(f.pf.income));
    if (f.fixed[code]) return whole(r.n(f.fixed[code]));
    if (f.netOfTreaty[code]) return whole(r.n(f.netOfTreaty[code]) - f.osTreaty(r, code));
    return whole(f.osGross(r, code) - f.osTreaty(r, code));
  }

  /** The computed income of a code; undefined where an edited entry stands. `pools` gives `poolIncomes` (one reckoning for many rows). */
  function computedIncome(r: Readers, code: string, pools = () => poolIncomes(r)): number | undefined {
    if (!isCapitalGainCode(code)) return otherIncome(r, code);
    if (editing(r)) return undefined;
    return pools()[code] ?? 0;
  }

  const rowsNow = (r: Readers) => r.rows(ids.rows).map((x) => ({ code: rowText(x, 'SecCode'), income: rowNum(x, 'SplRateInc') }));

  /** The taxable part of every row, from the incomes as they stand. */
  function taxableIncomes(r: Readers): number[] {
    const short = exemptionShortfall(f.exemption(r), r.n(f.totalIncome), r.n(f.totals.income));
    return taxableAfterShortfall(rowsNow(r), short, { nonResident: r.s(f.residence) === 'NRI' });
  }

  /** The tax of every row from the taxable parts as they stand; the treaty rows keep their typed tax. */
  function rowTaxes(r: Readers): number[] {
    const rows = r.rows(ids.rows).map((x) => {
      const code = rowText(x, 'SecCode');
      const givenTax = code === '1' ? r.n(f.pf.tax) : isTreatyCode(code) ? rowNum(x, 'SplRateIncTax') : undefined;
      return { code, te9: rowNum(x, f.taxableCell), givenTax };
    });
    return specialRateTaxes(rows, { landExcessTax: r.n(f.landExcessTax) });
  }

  return { ids, editing, treatyPart, poolIncomes, editLimit, computedIncome, taxableIncomes, rowTaxes };
}
