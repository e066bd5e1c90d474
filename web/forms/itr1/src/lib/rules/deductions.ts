// Chapter VI-A: allowed amounts from claims, and the totals.
import { AgeClass, pos, Regime, roundToRupee } from 'orvane-shared';

export type Section =
  | '80C' | '80CCC' | '80CCD1' | '80CCD1B' | '80CCD2' | '80D' | '80DD' | '80DDB' | '80E' | '80EE'
  | '80EEA' | '80EEB' | '80G' | '80GG' | '80GGA' | '80GGC' | '80TTA' | '80TTB' | '80U' | '80CCH';

export type Amounts = Partial<Record<Section, number>>;

export interface DeductionInput {
  regime: Regime | undefined;
  age: AgeClass;
  dob: string;
  category: string;
  /** Gross total income without the 112A gain, as computed (may be negative). */
  gti: number;
  salary: number;
  profits: number;
  exemptAllowances: number;
  hasHraAllowance: boolean;
  savingsInterest: number;
  depositInterest: number;
  /** 80DD / 80U nature of disability ("1", "2" or ""). */
  nature80DD: string;
  nature80U: string;
  /** 80DDB user type ("1" or "2"). */
  userType80DDB: string;
  /** Allowed 80G, 80GGA and 80GGC from the donation schedules. */
  donations: { g: number; gga: number; ggc: number };
  claims: Amounts;
}

const SALARY_CATEGORIES = ['PSU', 'SGOV', 'CGOV', 'OTH'];
const NEW_REGIME_SECTIONS: Section[] = ['80CCD2', '80CCH'];
const DISABILITY = { '1': 75000, '2': 125000 } as Record<string, number>;
export const CCH_BORN_FROM = '1999-03-31';
export const CCH_BORN_TO = '2009-04-01';

/** Every allowed amount; 0 for sections the regime does not allow. */
export function allowedDeductions(i: DeductionInput): Required<Amounts> {
  const gti = pos(i.gti);
  const c = (s: Section) => pos(i.claims[s] ?? 0);
  const salaryBase = pos(i.salary + i.profits - i.exemptAllowances);
  const isNew = i.regime === 'new';
  const a = {} as Required<Amounts>;

  const ccd2Rate = SALARY_CATEGORIES.includes(i.category)
    ? isNew || i.category === 'CGOV' || i.category === 'SGOV' ? 0.14 : 0.1
    : 0;
  a['80CCD2'] = roundToRupee(Math.min(Math.min(c('80CCD2'), ccd2Rate * salaryBase), gti));
  const cchEligible = i.category === 'CGOV' && i.dob >= CCH_BORN_FROM && i.dob <= CCH_BORN_TO;
  a['80CCH'] = cchEligible ? Math.min(288000, roundToRupee(Math.min(c('80CCH'), 0.462 * i.salary))) : 0;

  const cap = Math.min(150000, gti);
  a['80C'] = Math.min(c('80C'), cap);
  a['80CCC'] = pos(Math.min(c('80CCC'), cap - a['80C']));
  const ccd1Base = SALARY_CATEGORIES.includes(i.category) ? Math.min(c('80CCD1'), 0.1 * salaryBase) : Math.min(c('80CCD1'), 0.2 * gti);
  a['80CCD1'] = pos(roundToRupee(Math.min(ccd1Base, cap - a['80C'] - a['80CCC'])));
  a['80CCD1B'] = Math.min(c('80CCD1B'), 50000, gti);
  a['80D'] = c('80D');
  a['80DD'] = Math.min(DISABILITY[i.nature80DD] ?? 0, gti);
  a['80U'] = Math.min(DISABILITY[i.nature80U] ?? 0, gti);
  a['80DDB'] = c('80DDB') > 0 ? Math.min(i.userType80DDB === '2' ? 100000 : 40000, pos(Math.min(c('80DDB'), gti))) : 0;
  a['80E'] = Math.min(c('80E'), gti);
  a['80EE'] = Math.min(c('80EE'), 50000, gti);
  a['80EEA'] = a['80EE'] > 0 ? 0 : Math.min(c('80EEA'), 150000, gti);
  a['80EEB'] = Math.min(c('80EEB'), 150000, gti);
  a['80G'] = pos(i.donations.g);
  a['80GGA'] = pos(i.donations.gga);
  a['80GGC'] = pos(i.donations.ggc);
  const below60 = i.age === 'below60';
  a['80TTA'] = below60 ? roundToRupee(Math.min(c('80TTA'), i.savingsInterest, gti, 10000)) : 0;
  a['80TTB'] = below60 ? 0 : roundToRupee(Math.min(c('80TTB'), i.savingsInterest + i.depositInterest, gti, 50000));
  // 80GG last: a quarter of what is left after every other deduction.
  a['80GG'] = 0;
  const others = Object.values(a).reduce((s, x) => s + x, 0);
  a['80GG'] = pos(Math.min(c('80GG'), i.hasHraAllowance ? 55000 : 60000, 0.25 * pos(gti - others), gti));

  if (isNew) for (const s of Object.keys(a) as Section[]) if (!NEW_REGIME_SECTIONS.includes(s)) a[s] = 0;
  return a;
}

/** Sum of the allowed amounts that reduce the 80G qualifying limit (80GG at most 60000 of its claim). */
export function otherDeductionsFor80G(allowed: Amounts, claimed80GG: number, gti: number): number {
  const sections: Section[] = ['80C', '80CCC', '80CCD1', '80CCD1B', '80CCD2', '80D', '80DD', '80DDB', '80E', '80EE',
    '80CCH', '80EEA', '80EEB', '80GGA', '80GGC', '80TTA', '80TTB', '80U'];
  return sections.reduce((s, k) => s + (allowed[k] ?? 0), 0) + Math.min(60000, pos(claimed80GG), pos(gti));
}

export function deductionTotals(regime: Regime | undefined, gti: number, claimed: Amounts, allowed: Amounts) {
  const keys = (regime === 'new' ? NEW_REGIME_SECTIONS : (Object.keys(allowed) as Section[]));
  const sum = (m: Amounts, ks: readonly Section[]) => ks.reduce((s, k) => s + (m[k] ?? 0), 0);
  const claimKeys = regime === 'new' ? NEW_REGIME_SECTIONS : (Object.keys(claimed) as Section[]);
  return { claimed: sum(claimed, claimKeys), allowed: Math.min(gti, sum(allowed, keys)) };
}

/** 80D: the four sub-totals by the senior flags, then at most 100000 and at most GTI. */
export function health80D(i: {
  selfFlag: string; parentsFlag: string;
  selfPremium: number; selfCheckUp: number;
  selfSrPremium: number; selfSrCheckUp: number; selfSrMedical: number;
  parentsPremium: number; parentsCheckUp: number;
  parentsSrPremium: number; parentsSrCheckUp: number; parentsSrMedical: number;
  gti: number;
}) {
  const selfAndFamily = i.selfFlag === 'Y' || i.selfFlag === 'S' ? 0 : Math.min(25000, i.selfCheckUp + i.selfPremium);
  const selfAndFamilySenior = i.selfFlag === 'N' || i.selfFlag === 'S' ? 0 : Math.min(50000, i.selfSrPremium + i.selfSrCheckUp + i.selfSrMedical);
  const parents = i.parentsFlag === 'Y' || i.parentsFlag === 'P' ? 0 : Math.min(25000, i.parentsPremium + i.parentsCheckUp);
  const parentsSenior = i.parentsFlag === 'N' || i.parentsFlag === 'P' ? 0 : Math.min(50000, i.parentsSrPremium + i.parentsSrCheckUp + i.parentsSrMedical);
  const eligible = Math.min(i.gti, Math.min(100000, selfAndFamily + selfAndFamilySenior + parents + parentsSenior));
  return { selfAndFamily, selfAndFamilySenior, parents, parentsSenior, eligible };
}
