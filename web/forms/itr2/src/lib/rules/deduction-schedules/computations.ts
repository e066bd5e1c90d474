// The computed fields of the deduction schedules over the shared arithmetic: each with
// what it reads, so the reads and the formulas come from one table.
import { roundToRupee } from 'orvane-shared/lib/tax/rounding';
import { rowNum } from 'orvane-shared/lib/form-kit/values';
import { scheduleTotal } from 'orvane-shared/lib/schedules/amounts';
import { disabilityDeduction, disabilityForms } from 'orvane-shared/lib/schedules/deductions/schedules';
import { health80DOf, SCHEDULE_VIA_HEALTH_80D, SCHEDULE_VIA_RECORD } from 'orvane-shared/lib/schedules/deductions/schedule-via';
import { factsOf, INCOME, isResident } from '../schedule-via/ids';
import { C80, DISABILITY, GEN, h80, INSURANCE_TABLES, insurerRows, LOANS, SIDES, type Reader } from './ids';
import { nonResidentCode } from 'orvane-shared/lib/return-facts/taxpayer';

export interface Computed {
  id: string;
  reads: string[];
  formula: (r: Reader) => unknown;
}

const FACTS = [GEN.regime, GEN.residence, GEN.status, GEN.dob];
const gtiPlus = (r: Reader) => Math.max(0, r.n(INCOME.gti));
const cells = (r: Reader, rows: string, cell: string) => scheduleTotal(r.rows(rows).map((x) => rowNum(x, cell)));

/** A side of 80D that the senior flags (or an HUF's status) leave out. */
export function sideClosed(r: Reader, flag: string, senior: boolean): boolean {
  const parents = flag === 'ParentsSeniorCitizenFlag';
  if (parents && factsOf(r).huf) return true;
  const v = r.s(h80(flag));
  const none = parents ? 'P' : 'S';
  return v === none || (senior ? v === 'N' : v === 'Y');
}
/** An insurer table is open while its flag gives its answer (both while the flag is unanswered). */
export const tableOpen = (r: Reader, t: (typeof INSURANCE_TABLES)[number]) => !sideClosed(r, t.flag, t.opensOn === 'Y');

const health = (r: Reader) => health80DOf(r, SCHEDULE_VIA_HEALTH_80D);
const FLAGS = [h80('SeniorCitizenFlag'), h80('ParentsSeniorCitizenFlag'), GEN.status];
const HEALTH_INPUTS = [...FLAGS, INCOME.gti, ...SIDES.flatMap((s) => [...s.typed, s.premium].map(h80))];
const HEALTH_RESULT = { SelfAndFamily: 'selfAndFamily', SelfAndFamilySeniorCitizen: 'selfAndFamilySenior', Parents: 'parents', ParentsSeniorCitizen: 'parentsSenior', EligibleAmountOfDedn: 'eligible' } as const;

const disabilityNature = (s: string) => `${s}.NatureOfDisability`;
const disabilityType = (s: string) => `${s}.TypeOfDisability`;
/** 80DD gives nothing to a non-resident; 80U is only a resident's. */
const disabilityResident = (r: Reader, s: string) => (s === DISABILITY.u ? isResident(factsOf(r)) || factsOf(r).residence === '' : !nonResidentCode(factsOf(r).residence));

export const COMPUTED: Computed[] = [
  { id: C80.total, reads: [C80.rows, `${C80.rows}.Amount`], formula: (r) => cells(r, C80.rows, 'Amount') },
  ...INSURANCE_TABLES.flatMap((t): Computed[] => {
    const rows = insurerRows(t.key);
    const total = h80(`${t.key}.TotalPayments`);
    return [
      { id: total, reads: [rows, `${rows}.HealthInsAmt`], formula: (r) => Math.max(0, roundToRupee(cells(r, rows, 'HealthInsAmt'))) },
      { id: h80(t.premium), reads: [total, ...FLAGS], formula: (r) => (tableOpen(r, t) ? r.n(total) : 0) },
    ];
  }),
  // The typed amounts of a side left out are held at 0.
  ...SIDES.flatMap((s) => s.typed.map((f): Computed => ({ id: h80(f), reads: FLAGS, formula: (r) => (sideClosed(r, s.flag, s.senior) ? 0 : undefined) }))),
  { id: h80('ParentsSeniorCitizenFlag'), reads: [GEN.status], formula: (r) => (factsOf(r).huf ? '' : undefined) },
  ...Object.entries(HEALTH_RESULT).map(([f, k]): Computed => ({ id: h80(f), reads: HEALTH_INPUTS, formula: (r) => health(r)[k] })),
  ...Object.values(DISABILITY).flatMap((s): Computed[] => [
    {
      id: `${s}.DeductionAmount`,
      reads: [disabilityNature(s), INCOME.gti, ...FACTS],
      formula: (r) => disabilityDeduction(r.s(disabilityNature(s)), gtiPlus(r), SCHEDULE_VIA_RECORD, disabilityResident(r, s)),
    },
    { id: `${s}.Form10IAFilingDate`, reads: [disabilityType(s)], formula: (r) => (r.s(disabilityType(s)) === '2' ? disabilityForms('2', '', '').form10IADate : undefined) },
    { id: `${s}.Form10IAAckNum`, reads: [disabilityType(s)], formula: (r) => (r.s(disabilityType(s)) === '2' ? disabilityForms('2', '', '').form10IAAckNum : undefined) },
  ]),
  { id: disabilityType(DISABILITY.u), reads: [GEN.residence], formula: (r) => (nonResidentCode(factsOf(r).residence) ? '' : undefined) },
  ...Object.values(LOANS).map((l): Computed => ({ id: l.total, reads: [l.rows, `${l.rows}.${l.interest}`], formula: (r) => cells(r, l.rows, l.interest) })),
];

/** Computed fields the user does not type. */
export const NOT_TYPED = new Set<string>([
  C80.total, ...INSURANCE_TABLES.flatMap((t) => [h80(`${t.key}.TotalPayments`), h80(t.premium)]),
  ...Object.keys(HEALTH_RESULT).map(h80), ...Object.values(DISABILITY).map((s) => `${s}.DeductionAmount`), ...Object.values(LOANS).map((l) => l.total),
]);
