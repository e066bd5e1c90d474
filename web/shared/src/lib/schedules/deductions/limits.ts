// Chapter VI-A: the allowed amount of every section from its claim, and the two totals.
import type { Regime } from '../../tax/age';
import { roundToRupee } from '../../tax/rounding';
import { amount, code, figure } from '../amounts';
import { disabilityDeduction, rentDeduction } from './schedules';
import { DEDUCTION_SECTIONS, type DeductionAmounts, type ChapterVIAParams, type DeductionSection } from './sections';

/** What the limits read, in the form's own terms already turned into figures. */
export interface ChapterVIAInput {
  /** undefined while no regime is chosen: the limits then follow the old regime. */
  regime: Regime | undefined;
  /** Gross total income as the form computes it (may be negative). */
  gti: number;
  claims: DeductionAmounts;
  /** The classes of the taxpayer's employers ("CGOV", "SGOV", "PSU", "OTH", a pensioner's ...). */
  employerClasses: readonly string[];
  /** Date of birth, "YYYY-MM-DD". */
  dob: string;
  /** 80CCD(1) is limited by a share of the salary base or of gross total income. */
  ccd1Reads: 'salary' | 'income';
  /** The salary 80CCD(1) and 80CCD(2) take their share of. */
  salaryBase: number;
  /** The salary 80CCH takes its share of. */
  cchIncome: number;
  /** A house-rent allowance is exempt (80GG's lower cap). */
  hasHraAllowance: boolean;
  /** Which of 80TTA and 80TTB the taxpayer has; the other allows 0. */
  interestSection: '80TTA' | '80TTB';
  savingsInterest: number;
  depositInterest: number;
  nature80DD: string;
  nature80U: string;
  /** 80DD and 80U give nothing to a non-resident (default resident). */
  resident?: boolean;
  userType80DDB: string;
  /** Allowed 80G, 80GGA and 80GGC from the donation schedules. */
  donations: { g: number; gga: number; ggc: number };
  /** Sections the form's own conditions switch off (status, residence): they allow 0. */
  unavailable?: readonly DeductionSection[];
  /** The allowed amounts of sections only the form has (80QQB, 80RRB): 80GG's share reads them too. */
  ownSectionsAllowed?: number;
}

const NONE: readonly never[] = [];
const claimOf = (i: ChapterVIAInput, s: DeductionSection) => amount(i?.claims?.[s]);

/** Every allowed amount; 0 for the sections the regime or the form's conditions switch off. */
export function allowedDeductions(i: ChapterVIAInput, p: ChapterVIAParams): Required<DeductionAmounts> {
  const regime: Regime = i?.regime === 'new' ? 'new' : 'old';
  const unavailable: readonly DeductionSection[] = Array.isArray(i?.unavailable) ? i.unavailable : NONE;
  const off = (s: DeductionSection) => (regime === 'new' && !p.newRegimeSections.includes(s)) || unavailable.includes(s);
  const gti = amount(i?.gti);
  const c = (s: DeductionSection) => claimOf(i, s);
  const classes: readonly string[] = Array.isArray(i?.employerClasses) ? i.employerClasses.map(code) : NONE;
  const salaryBase = amount(i?.salaryBase);
  // Every section is set below, 80GG last.
  const a = {} as Required<DeductionAmounts>;
  const set = (s: DeductionSection, x: number) => (a[s] = off(s) ? 0 : Math.max(0, x));

  const ccd2Rate = classes.reduce((r, k) => Math.max(r, p.ccd2Rates[regime][k] ?? 0), 0);
  set('80CCD2', roundToRupee(Math.min(c('80CCD2'), ccd2Rate * salaryBase, gti)));
  const dob = code(i?.dob);
  const cchEligible = classes.some((k) => p.cch.classes.includes(k)) && dob >= p.cch.bornFrom && dob <= p.cch.bornTo;
  set('80CCH', cchEligible ? Math.min(p.cch.cap, roundToRupee(Math.min(c('80CCH'), p.cch.rates[regime] * amount(i?.cchIncome)))) : 0);

  const group = Math.min(p.group80C, gti);
  set('80C', Math.min(c('80C'), group));
  set('80CCC', Math.min(c('80CCC'), group - a['80C']));
  const ccd1Share = i?.ccd1Reads === 'salary' ? p.ccd1Rates.salary * salaryBase : p.ccd1Rates.income * gti;
  set('80CCD1', roundToRupee(Math.min(c('80CCD1'), ccd1Share, group - a['80C'] - a['80CCC'])));
  set('80CCD1B', Math.min(c('80CCD1B'), p.ccd1bCap, gti));
  set('80D', Math.min(c('80D'), p.d80Cap, gti));
  set('80DD', disabilityDeduction(i?.nature80DD, gti, p, i?.resident));
  set('80U', disabilityDeduction(i?.nature80U, gti, p, i?.resident));
  const ddbCap = p.ddbCaps[code(i?.userType80DDB)] ?? p.ddbCapWithoutType;
  set('80DDB', Math.min(ddbCap, c('80DDB'), gti));
  set('80E', Math.min(c('80E'), gti));
  set('80EE', Math.min(c('80EE'), p.eeCap, gti));
  const eeaBlocked = p.houseLoans === 'eeFirst' ? a['80EE'] > 0 : c('80EE') > 0;
  set('80EEA', eeaBlocked ? 0 : Math.min(c('80EEA'), p.eeaCap, gti));
  if (p.houseLoans === 'eachExcludesOther' && c('80EEA') > 0) set('80EE', 0);
  set('80EEB', Math.min(c('80EEB'), p.eebCap, gti));
  set('80G', amount(i?.donations?.g));
  set('80GGA', amount(i?.donations?.gga));
  set('80GGC', amount(i?.donations?.ggc));
  const tta = i?.interestSection === '80TTA';
  const savings = amount(i?.savingsInterest);
  set('80TTA', tta ? roundToRupee(Math.min(c('80TTA'), savings, gti, p.ttaCap)) : 0);
  set('80TTB', tta ? 0 : roundToRupee(Math.min(c('80TTB'), savings + amount(i?.depositInterest), gti, p.ttbCap)));
  // 80GG last: it reads the total income before it, what every other deduction leaves.
  const leftOut = p.ggOthersLeaveOut ?? NONE;
  const others = DEDUCTION_SECTIONS.reduce((s, k) => s + (k === '80GG' || leftOut.includes(k) ? 0 : a[k]), amount(i?.ownSectionsAllowed));
  set('80GG', rentDeduction({ rent: c('80GG'), incomeBefore: gti - others, hasHraAllowance: i?.hasHraAllowance === true }, p.gg, gti));
  return a;
}

type SectionAmounts = DeductionAmounts | Readonly<Record<string, number>>;

/**
 * The claimed and allowed totals: every section given (a form's own sections, as 80QQB,
 * included), the new regime's kept sections only. The allowed total is at most gross total
 * income less the income no deduction may reduce (0 for ITR-1; the special-rate income for ITR-2).
 */
export function chapterVIATotals(
  t: { regime: Regime | undefined; gti: number; noDeductionIncome?: number; claimed: SectionAmounts; allowed: SectionAmounts },
  p: Pick<ChapterVIAParams, 'newRegimeSections'>,
): { claimed: number; allowed: number } {
  const sum = (m: SectionAmounts | undefined) => {
    const byName = (m && typeof m === 'object' ? m : {}) as Readonly<Record<string, number>>;
    const keys: readonly string[] = t?.regime === 'new' ? p.newRegimeSections : Object.keys(byName);
    return keys.reduce((s, k) => s + amount(byName[k]), 0);
  };
  const room = Math.max(0, figure(t?.gti) - amount(t?.noDeductionIncome));
  return { claimed: sum(t?.claimed), allowed: Math.min(room, sum(t?.allowed)) };
}
