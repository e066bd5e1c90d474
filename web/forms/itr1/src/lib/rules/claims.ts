// Claimed amounts that come from schedules rather than being typed.
import { disabilityDeduction, scheduleTotal } from 'orvane-shared';
import { ITR1_CHAPTER_VIA } from './deductions';
import { DONATION_IDS, SECTION_FIELDS } from './deduction-rules';
import { contributions80GGC, donations80GGA } from './donations';
import { ID, REGIME } from './ids';
import { Globals, rowNum, sumRows, Readers } from 'orvane-shared/lib/form-kit/values';
import { taxedRegime } from 'orvane-shared/lib/return-facts/regime';

const V = ID.via;

/** Table and its amount column of each section whose claim is a schedule's total. */
export const CLAIM_TABLES = {
  '80C': [V + 'Sec80C.Schedule80C.Schedule80CDtls', 'Amount'],
  '80CCC': [V + 'Sec80CCC.Schedule80CCC.PensionContribution80CCC', 'Amount'],
  '80E': [V + 'Sec80E.Schedule80E.Schedule80EDtls', 'InterestPaid'],
  '80EE': [V + 'Sec80EE.Schedule80EE.Schedule80EEDtls', 'InterestPaid'],
  '80EEA': [V + 'Sec80EEA.Schedule80EEA.Schedule80EEADtls', 'InterestPaid'],
  '80EEB': [V + 'Sec80EEB.Schedule80EEB.Schedule80EEBDtls', 'InterestPaid'],
} as const;

type TableSection = keyof typeof CLAIM_TABLES;

/**
 * The table's total when it has rows; else the pre-filled amount (kept in the
 * working values by the pre-fill mapping) where the section has one; else
 * the stored claim is kept. Under the new regime these claims are 0.
 */
function tableClaim(s: TableSection, prefillKey?: string) {
  return (v: Readers, g: Globals): number | undefined => {
    if (taxedRegime(REGIME, v) === 'new') return 0;
    const [table, col] = CLAIM_TABLES[s];
    const rows = v.rows(table);
    if (rows.length) return scheduleTotal(rows.map((r) => rowNum(r, col)));
    if (prefillKey && g.has(prefillKey)) return Number(g.get(prefillKey)) || 0;
    return s === '80EE' || s === '80EEA' || s === '80EEB' ? 0 : undefined;
  };
}

/** Typed claims and the working value their save check keeps them under. */
export const TYPED_CLAIMS = [
  ['80CCD1', 'Sec80CCD1'], ['80CCD1B', 'Sec80CCD1B'], ['80CCD2', 'Sec80CCD2'], ['80DDB', 'Sec80DDB'],
  ['80TTA', 'Sec80TTA'], ['80TTB', 'Sec80TTB'], ['80CCH', 'Sec80CCH'],
] as const;

/** The remembered amount; the stored one while nothing was saved. */
const remembered = (key: string) => (_v: Readers, g: Globals): number | undefined => (g.has(key) ? Number(g.get(key)) || 0 : undefined);

const gti = (v: Readers) => Math.max(0, v.n(ID.gti));
const oldOnly = (f: (v: Readers) => number) => (v: Readers) => (taxedRegime(REGIME, v) === 'new' ? 0 : f(v));

export const CLAIM_FORMULAS: ReadonlyArray<readonly [string, (v: Readers, g: Globals) => number | undefined, readonly string[]]> = [
  [SECTION_FIELDS['80C'].claimed, tableClaim('80C', 'Sec80C'), [ID.regime, CLAIM_TABLES['80C'][0]]],
  [SECTION_FIELDS['80CCC'].claimed, tableClaim('80CCC', 'Sec80CCC'), [ID.regime, CLAIM_TABLES['80CCC'][0]]],
  [SECTION_FIELDS['80E'].claimed, tableClaim('80E', 'Sec80E'), [ID.regime, CLAIM_TABLES['80E'][0]]],
  [SECTION_FIELDS['80EE'].claimed, tableClaim('80EE'), [ID.regime, CLAIM_TABLES['80EE'][0]]],
  [SECTION_FIELDS['80EEA'].claimed, tableClaim('80EEA'), [ID.regime, CLAIM_TABLES['80EEA'][0]]],
  [SECTION_FIELDS['80EEB'].claimed, tableClaim('80EEB'), [ID.regime, CLAIM_TABLES['80EEB'][0]]],
  [SECTION_FIELDS['80DD'].claimed, oldOnly((v) => disabilityDeduction(v.s(V + 'Sec80DD.Schedule80DD.NatureOfDisability'), gti(v), ITR1_CHAPTER_VIA)),
    [ID.regime, ID.gti, V + 'Sec80DD.Schedule80DD.NatureOfDisability']],
  [SECTION_FIELDS['80U'].claimed, oldOnly((v) => disabilityDeduction(v.s(V + 'Sec80U.Schedule80U.NatureOfDisability'), gti(v), ITR1_CHAPTER_VIA)),
    [ID.regime, ID.gti, V + 'Sec80U.Schedule80U.NatureOfDisability']],
  [SECTION_FIELDS['80G'].claimed, oldOnly((v) => sumRows(v.rows(DONATION_IDS.g80Rows), 'GrpAmt.DonationAmtCash') + sumRows(v.rows(DONATION_IDS.g80Rows), 'GrpAmt.DonationAmtOtherMode')),
    [ID.regime, DONATION_IDS.g80Rows]],
  [SECTION_FIELDS['80GGA'].claimed, oldOnly((v) => donations80GGA(v.rows(DONATION_IDS.ggaRows), gti(v))), [ID.regime, ID.gti, DONATION_IDS.ggaRows]],
  [SECTION_FIELDS['80GGC'].claimed, oldOnly((v) => contributions80GGC(v.rows(DONATION_IDS.ggcRows), gti(v)).claimed), [ID.regime, ID.gti, DONATION_IDS.ggcRows]],
  // Typed claims: the amount the last save remembered comes back when the section is shown again.
  ...TYPED_CLAIMS.map(([section, key]) => [SECTION_FIELDS[section].claimed, remembered(key), [ID.regime, ID.dob, ID.employerCategory]] as const),
];
