// One table of Chapter VI-A cases every form runs through its own record: the allowed amounts
// the shared limits give, and, named by form, where a form's record truly differs.
import { allowedDeductions, type ChapterVIAInput } from './limits';
import type { ChapterVIAParams, DeductionAmounts, DeductionSection } from './sections';

export type FormName = 'ITR1' | 'ITR2' | 'ITR3' | 'ITR4';

export interface ChapterVIACase {
  name: string;
  input: Partial<ChapterVIAInput>;
  want: DeductionAmounts;
  /** A form's own answer, with the reason its record gives it. */
  differs?: Partial<Record<FormName, { want: DeductionAmounts; why: string }>>;
}

const BASE: ChapterVIAInput = {
  regime: 'old', gti: 1000000, claims: {}, employerClasses: ['OTH'], dob: '1990-01-01', ccd1Reads: 'salary', salaryBase: 600000,
  cchIncome: 0, hasHraAllowance: false, interestSection: '80TTA', savingsInterest: 0, depositInterest: 0,
  nature80DD: '', nature80U: '', userType80DDB: '', donations: { g: 0, gga: 0, ggc: 0 },
};

export const CHAPTER_VIA_CASES: readonly ChapterVIACase[] = [
  { name: '80C of 2,00,000 is cut to 1,50,000', input: { claims: { '80C': 200000 } }, want: { '80C': 150000 } },
  { name: '80CCC gets what 80C leaves of 1,50,000', input: { claims: { '80C': 100000, '80CCC': 80000 } }, want: { '80C': 100000, '80CCC': 50000 } },
  { name: '80CCD(1B) of 70,000 is cut to 50,000', input: { claims: { '80CCD1B': 70000 } }, want: { '80CCD1B': 50000 } },
  { name: '80CCD(2) in the new regime: 14 % of a salary of 5,00,000', input: { regime: 'new', salaryBase: 500000, claims: { '80CCD2': 120000 } }, want: { '80CCD2': 70000 } },
  { name: '80CCD(2) in the old regime: 10 % of a salary of 5,00,000', input: { salaryBase: 500000, claims: { '80CCD2': 120000 } }, want: { '80CCD2': 50000 } },
  { name: '80CCD(2) of 1,20,000 on a salary of 24,50,000 in the new regime', input: { regime: 'new', salaryBase: 2450000, claims: { '80CCD2': 120000 } }, want: { '80CCD2': 120000 } },
  { name: 'the new regime allows no 80C', input: { regime: 'new', claims: { '80C': 100000 } }, want: { '80C': 0 } },
  { name: '80GG: rent 60,000 on 4,50,000 gives the rent less 10 %', input: { gti: 450000, claims: { '80GG': 60000 } }, want: { '80GG': 15000 } },
  { name: '80GG: rent 1,20,000 on 6,00,000 beside 80C of 1,50,000 gives the cap', input: { gti: 600000, claims: { '80GG': 120000, '80C': 150000 } }, want: { '80GG': 60000 } },
  { name: '80GG beside a 10(13A) allowance: the lower cap', input: { gti: 600000, hasHraAllowance: true, claims: { '80GG': 120000, '80C': 150000 } }, want: { '80GG': 55000 } },
  { name: '80TTA of 15,000 on savings interest of 12,000', input: { savingsInterest: 12000, claims: { '80TTA': 15000 } }, want: { '80TTA': 10000 } },
  { name: '80DD of a dependant with severe disability', input: { nature80DD: '2' }, want: { '80DD': 125000 } },
  { name: '80EEB of 2,00,000 is cut to 1,50,000', input: { claims: { '80EEB': 200000 } }, want: { '80EEB': 150000 } },
  {
    name: '80DDB of 50,000 with no user type', input: { claims: { '80DDB': 50000 } }, want: { '80DDB': 0 },
    differs: { ITR1: { want: { '80DDB': 40000 }, why: 'ITR-1 holds a claim with no user type chosen yet to the lower cap' } },
  },
  {
    name: '80EE of 30,000 beside 80EEA of 40,000', input: { claims: { '80EE': 30000, '80EEA': 40000 } }, want: { '80EE': 30000, '80EEA': 0 },
    differs: {
      ITR2: { want: { '80EE': 0, '80EEA': 0 }, why: 'each gives way to a claim of the other, as each schedule is hidden while the other carries interest' },
      ITR3: { want: { '80EE': 0, '80EEA': 0 }, why: 'each gives way to a claim of the other, as each schedule is hidden while the other carries interest' },
    },
  },
];

/** Each case as the form's record answers it, beside what the case wants of that form. */
export function chapterVIACaseRows(form: FormName, record: ChapterVIAParams): Array<[string, DeductionAmounts, DeductionAmounts]> {
  return CHAPTER_VIA_CASES.map((c) => {
    const want = c.differs?.[form]?.want ?? c.want;
    const all = allowedDeductions({ ...BASE, ...c.input }, record);
    const got = Object.fromEntries(Object.keys(want).map((s) => [s, all[s as DeductionSection]]));
    return [c.name, got, want];
  });
}
