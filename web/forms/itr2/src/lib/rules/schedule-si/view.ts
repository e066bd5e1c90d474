// Schedule SI as a whole, worked out from the other schedules: the incomes
// of every code, the taxable part after the unused basic exemption and the
// tax. The cell formulas take their row's figure from here, so a live change
// and a whole pass agree.
import { rowNum, rowText } from 'orvane-shared/lib/form-kit/values';
import { classTreatyPart } from 'orvane-shared/lib/schedules/capital-gains';
import { treatyBySection } from 'orvane-shared/lib/schedules/heads/other-sources';
import {
  CAPITAL_GAIN_CODES, exemptionShortfall, poolIncomes as sharedPoolIncomes, poolItemLimit, specialRateTaxes, taxableAfterShortfall,
  TREATY_RATE_CODES,
} from 'orvane-shared/lib/schedules/special-income';
import { pos, roundToRupee } from 'orvane-shared/lib/tax/rounding';
import { basicExemption } from 'orvane-shared/lib/tax/slabs';
import { LINES as TI, taxpayerClass } from '../part-b-ti/computations';
import { GEN, type Reader } from '../schedule-cg/ids';
import { sourceAmount } from '../schedule-cg-tables/view';
import { sourceRows, treatyRows as osTreatyRows } from '../schedule-os/ids';
import {
  B1_EXCESS, EDIT_LIMIT_PARTS, OS_NET_OF_TREATY, PF_INCOME, PF_TAX, POOLS, ROWS_2D, ROWS_2E, SI_EDIT, SI_ROWS, SI_TOTALS,
  TREATY_POOLS, UNEXPLAINED_INCOME, VDA_INCOME, type ItemPart,
} from './ids';

export type { Reader };

const whole = (x: number) => roundToRupee(pos(x));
export const siEditing = (r: Reader) => r.s(SI_EDIT) === 'Y';
export const isCapitalGainCode = (code: string) => CAPITAL_GAIN_CODES.includes(code);
export const isTreatyCode = (code: string) => TREATY_RATE_CODES.includes(code);

/** An item part net of the treaty rows that name it. */
function netPart(r: Reader, p: ItemPart, treatyTable: string): number {
  const rows = r.rows(treatyTable).map((x) => ({ amount: rowNum(x, 'DTAAamt'), trc: rowText(x, 'TaxRescertifiedFlag'), item: rowText(x, 'ItemNoincl') }));
  return sourceAmount(r, p.source) - classTreatyPart(rows, [p.treatyItem], r.s(GEN.residence));
}

/** The capital-gain codes' incomes as the pools give them. */
export function poolIncomes(r: Reader): Record<string, number> {
  return sharedPoolIncomes(POOLS, (id) => r.n(id), (p, table) => netPart(r, p, table));
}

/** What an edited entry of a capital-gain code may not exceed: its item, each part net of its treaty part and floored. */
export function editLimit(r: Reader, code: string): number {
  return poolItemLimit(POOLS, code, (p, table) => netPart(r, p, table), EDIT_LIMIT_PARTS[code]);
}

/** The income of a code that is not a capital gain. */
function otherIncome(r: Reader, code: string): number {
  const residence = r.s(GEN.residence);
  const treaty = (section: string) => treatyBySection(osTreatyRows(r), residence, [section]);
  if (code === '1') return whole(r.n(PF_INCOME));
  if (TREATY_POOLS[code]) return whole(r.n(TREATY_POOLS[code]));
  if (code === '5BBH') return whole(r.n(VDA_INCOME));
  if (code === '5BBE') return whole(r.n(UNEXPLAINED_INCOME));
  if (OS_NET_OF_TREATY[code]) return whole(r.n(OS_NET_OF_TREATY[code]) - treaty(code));
  const gross = [...sourceRows(r, ROWS_2D), ...sourceRows(r, ROWS_2E)].filter((x) => x.code === code).reduce((s, x) => s + x.amount, 0);
  return whole(gross - treaty(code));
}

/** The computed income of a code; undefined where an edited entry stands. */
export function computedIncome(r: Reader, code: string): number | undefined {
  if (!isCapitalGainCode(code)) return otherIncome(r, code);
  if (siEditing(r)) return undefined;
  return poolIncomes(r)[code] ?? 0;
}

const rowsNow = (r: Reader) => r.rows(SI_ROWS).map((x) => ({ code: rowText(x, 'SecCode'), income: rowNum(x, 'SplRateInc') }));

/** The taxable part (TE9) of every row, from the incomes as they stand. */
export function taxableIncomes(r: Reader): number[] {
  const { regime, age } = taxpayerClass(r);
  const short = exemptionShortfall(basicExemption(regime, age), r.n(TI.l12), r.n(SI_TOTALS.income));
  return taxableAfterShortfall(rowsNow(r), short, { nonResident: r.s(GEN.residence) === 'NRI' });
}

/** The tax of every row from the taxable parts as they stand; the treaty rows keep their typed tax. */
export function rowTaxes(r: Reader): number[] {
  const rows = r.rows(SI_ROWS).map((x) => {
    const code = rowText(x, 'SecCode');
    const givenTax = code === '1' ? r.n(PF_TAX) : isTreatyCode(code) ? rowNum(x, 'SplRateIncTax') : undefined;
    return { code, te9: rowNum(x, 'ScheduleSI_TE9'), givenTax };
  });
  return specialRateTaxes(rows, { landExcessTax: r.n(B1_EXCESS) });
}
