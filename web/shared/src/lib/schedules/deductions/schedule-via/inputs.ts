// What Schedule VI-A's limits read alike in every schema-keyed return, as plain figures
// (they are part of the key the allowed column's one computation is kept under).
import { ccd1ReadsOfEmployers, employerFactsOfRows } from '../employers';
import type { ChapterVIAInput } from '../limits';
import type { DeductionAmounts } from '../sections';
import { VIA_INCOME, VIA_SOURCES, type Reader } from './ids';
import { basicDA, employersOf, hasHraAllowance } from './salary';

/** `donations` names the eligible donations a caller reads (a cell that no donation feeds reads none). */
export function commonViaInputs(r: Reader, donations: { gga: boolean; ggc: boolean } = { gga: true, ggc: true }) {
  const list = employerFactsOfRows(employersOf(r));
  return {
    gti: r.n(VIA_INCOME.gti),
    natures: list.map((e) => e.nature),
    ccd1Reads: ccd1ReadsOfEmployers(list),
    salaryBase: basicDA(r),
    hra: hasHraAllowance(r),
    savings: r.n(VIA_INCOME.savings),
    deposits: r.n(VIA_INCOME.deposits),
    nature80DD: r.s(VIA_SOURCES.ddNature),
    userType80DDB: r.s(VIA_SOURCES.ddbType),
    gga: donations.gga ? Math.max(0, r.n(VIA_SOURCES.ggaEligible)) : 0,
    ggc: donations.ggc ? Math.max(0, r.n(VIA_SOURCES.ggcEligible)) : 0,
  };
}
export type CommonViaInputs = ReturnType<typeof commonViaInputs>;

/** The part of the limits' input those figures give, with the claims, the date of birth and the claimed 80G. */
export function limitInputOf(i: CommonViaInputs, claims: DeductionAmounts, dob: string, g80: number): Pick<
  ChapterVIAInput, 'gti' | 'claims' | 'employerClasses' | 'dob' | 'ccd1Reads' | 'salaryBase' | 'hasHraAllowance' | 'nature80DD' | 'userType80DDB' | 'donations'
> {
  return {
    gti: i.gti,
    claims,
    employerClasses: i.natures,
    dob,
    ccd1Reads: i.ccd1Reads,
    salaryBase: i.salaryBase,
    hasHraAllowance: i.hra,
    nature80DD: i.nature80DD,
    userType80DDB: i.userType80DDB,
    donations: { g: g80, gga: i.gga, ggc: i.ggc },
  };
}
