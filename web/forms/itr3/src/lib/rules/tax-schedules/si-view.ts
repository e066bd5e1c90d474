// Schedule SI as a whole, worked out from the other schedules: the incomes of
// every code, the taxable part after the unused basic exemption, the tax. The
// cell formulas take their row's figure from here, so a live change and a
// whole pass agree.
import type { Readers } from 'orvane-shared/lib/form-kit/check-kit';
import type { Source } from 'orvane-shared/lib/form-kit/capital-gains/table-e';
import { rowNum, rowText } from 'orvane-shared/lib/form-kit/values';
import { classTreatyPart } from 'orvane-shared/lib/schedules/capital-gains';
import {
  CAPITAL_GAIN_CODES, exemptionShortfall, poolIncomes as sharedPoolIncomes, poolItemLimit, specialRateTaxes, taxableAfterShortfall,
  TREATY_RATE_CODES,
} from 'orvane-shared/lib/schedules/special-income';
import { ageClassOf } from 'orvane-shared/lib/tax/age';
import { pos, roundToRupee } from 'orvane-shared/lib/tax/rounding';
import { basicExemption } from 'orvane-shared/lib/tax/slabs';
import { isTaxedInNewRegime, TAXED_REGIME_FIELDS } from '../regime';
import {
  EDIT_LIMIT_PARTS, FIXED_SOURCES, LAND_EXCESS_TAX, LAST_ROW_CODES, OS_NET_OF_TREATY, OS_ROWS, OS_TREATY, PF, POOLS, SI_EDIT, SI_ROWS, SI_TOTALS,
  type ItemPart,
} from './si-ids';

export const TAXPAYER = {
  status: 'PartA_GEN1.PersonalInfo.Status',
  dob: 'PartA_GEN1.PersonalInfo.DOB',
  residence: 'PartA_GEN1.FilingStatus.ResidentialStatus',
  totalIncome: 'PartB_TI.TotalIncome',
};
export const TAXPAYER_READS = [...Object.values(TAXPAYER), ...TAXED_REGIME_FIELDS];

const whole = (x: number) => roundToRupee(pos(x));
export const siEditing = (r: Readers) => r.s(SI_EDIT) === 'Y';
export const siAnswered = (r: Readers) => r.s(SI_EDIT) === 'Y' || r.s(SI_EDIT) === 'N';
export const isCapitalGainCode = (code: string) => CAPITAL_GAIN_CODES.includes(code);
export const isTreatyCode = (code: string) => TREATY_RATE_CODES.includes(code);

export function sourceAmount(r: Readers, s: Source): number {
  if ('id' in s) return r.n(s.id);
  const code = 'code' in s ? s.code : undefined;
  return r.rows(s.table).reduce((sum, x) => (code && rowText(x, code[0]) !== code[1] ? sum : sum + rowNum(x, s.cell)), 0);
}

/** The treaty rows of a table naming `item`, counted unless a non-resident has no certificate. */
function treatyPart(r: Readers, table: string, item: string): number {
  const rows = r.rows(table).map((x) => ({ amount: rowNum(x, 'DTAAamt'), trc: rowText(x, 'TaxRescertifiedFlag'), item: rowText(x, 'ItemNoincl') }));
  return classTreatyPart(rows, [item], r.s(TAXPAYER.residence));
}

/** An item part net of the treaty rows that name it. */
const netPart = (r: Readers, p: ItemPart, treatyTable: string) => sourceAmount(r, p.source) - treatyPart(r, treatyTable, p.treatyItem);

/** The capital-gain codes' incomes as the pools give them. */
export function poolIncomes(r: Readers): Record<string, number> {
  return sharedPoolIncomes(POOLS, (id) => r.n(id), (p, table) => netPart(r, p, table));
}

/** What an edited entry of a capital-gain code may not exceed: its item, each part net of its treaty part and floored. */
export function editLimit(r: Readers, code: string): number {
  return poolItemLimit(POOLS, code, (p, table) => netPart(r, p, table), EDIT_LIMIT_PARTS[code]);
}

const described = (r: Readers, table: string, code: string) => r.rows(table).filter((x) => rowText(x, 'SourceDescription') === code);

/** The income of a code that is not a capital gain. */
function otherIncome(r: Readers, code: string): number {
  if (code === '1') return whole(r.n(PF.income));
  if (FIXED_SOURCES[code]) return whole(r.n(FIXED_SOURCES[code]));
  if (OS_NET_OF_TREATY[code]) return whole(r.n(OS_NET_OF_TREATY[code]) - treatyPart(r, OS_TREATY, code));
  if (LAST_ROW_CODES[code]) return whole(rowNum(described(r, LAST_ROW_CODES[code], code).at(-1) ?? {}, 'SourceAmount'));
  const gross = [OS_ROWS.own, OS_ROWS.passThrough].flatMap((t) => described(r, t, code)).reduce((s, x) => s + rowNum(x, 'SourceAmount'), 0);
  return whole(gross - treatyPart(r, OS_TREATY, code));
}

/** The computed income of a code; undefined where an edited entry stands. `pools` gives `poolIncomes` (one reckoning for many rows). */
export function computedIncome(r: Readers, code: string, pools = () => poolIncomes(r)): number | undefined {
  if (!isCapitalGainCode(code)) return otherIncome(r, code);
  if (siEditing(r)) return undefined;
  return pools()[code] ?? 0;
}

/** The basic exemption: by age for a resident individual under the old slabs, 2,50,000 for the others. */
export function exemptionLimit(r: Readers): number {
  if (isTaxedInNewRegime(r.s)) return basicExemption('new', 'below60');
  const residentIndividual = r.s(TAXPAYER.status) === 'I' && ['RES', 'NOR'].includes(r.s(TAXPAYER.residence));
  return basicExemption('old', residentIndividual ? ageClassOf(r.s(TAXPAYER.dob)) : 'below60');
}

const rowsNow = (r: Readers) => r.rows(SI_ROWS).map((x) => ({ code: rowText(x, 'SecCode'), income: rowNum(x, 'SplRateInc') }));

/** The taxable part (TE2) of every row, from the incomes as they stand. */
export function taxableIncomes(r: Readers): number[] {
  const short = exemptionShortfall(exemptionLimit(r), r.n(TAXPAYER.totalIncome), r.n(SI_TOTALS.income));
  return taxableAfterShortfall(rowsNow(r), short, { nonResident: r.s(TAXPAYER.residence) === 'NRI' });
}

/** The tax of every row from the taxable parts as they stand; the treaty rows keep their typed tax. */
export function rowTaxes(r: Readers): number[] {
  const rows = r.rows(SI_ROWS).map((x) => {
    const code = rowText(x, 'SecCode');
    const givenTax = code === '1' ? r.n(PF.tax) : isTreatyCode(code) ? rowNum(x, 'SplRateIncTax') : undefined;
    return { code, te9: rowNum(x, 'ScheduleSI_TE2'), givenTax };
  });
  return specialRateTaxes(rows, { landExcessTax: r.n(LAND_EXCESS_TAX) });
}
