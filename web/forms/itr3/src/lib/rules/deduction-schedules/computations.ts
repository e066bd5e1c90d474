// The computed fields of ITR-3's deduction schedules over the shared arithmetic, each with
// what it reads, so the declared reads and the formulas come from one table.
import { rowNum } from 'orvane-shared/lib/form-kit/values';
import { scheduleTotal } from 'orvane-shared/lib/schedules/amounts';
import { disabilityDeduction } from 'orvane-shared/lib/schedules/deductions/schedules';
import { CHAPTER_VIA_2026_27 } from 'orvane-shared/lib/schedules/year-2026-27';
import { health80DOf, SCHEDULE_VIA_HEALTH_80D } from 'orvane-shared/lib/schedules/deductions/schedule-via';
import {
  BLOCKS, C80, DISABILITY, GEN, h80, insurerRows, LOAN_KEYS, LOANS, PARENTS_FLAG, SELF_FLAG, type Block,
  type DisabilitySchedule, type Reader,
} from './ids';
import { isHuf, isNonResident } from 'orvane-shared/lib/return-facts/taxpayer';
import { TAXPAYER } from '../total-income/ids';

export interface Computed {
  id: string;
  reads: string[];
  formula: (r: Reader) => unknown;
}

const sumOf = (r: Reader, rows: string, cell: string) => scheduleTotal(r.rows(rows).map((x) => rowNum(x, cell)));

/** A block of 80D applies unless its flag answers for the other block or claims nothing; the parents' never for an HUF. */
export function blockOpen(r: Reader, b: Block): boolean {
  const parents = b.flag === 'ParentsSeniorCitizenFlag';
  if (parents && isHuf(TAXPAYER, r)) return false;
  const v = r.s(h80(b.flag));
  return v !== (parents ? 'P' : 'S') && v !== (b.senior ? 'N' : 'Y');
}

const FLAGS = [SELF_FLAG, PARENTS_FLAG, GEN.status];

const health = (r: Reader) => health80DOf(r, SCHEDULE_VIA_HEALTH_80D);
const HEALTH_INPUTS = [...FLAGS, GEN.gti, ...BLOCKS.flatMap((b) => [b.premium, ...b.typed].map(h80))];
const HEALTH_RESULTS = {
  SelfAndFamily: 'selfAndFamily', SelfAndFamilySeniorCitizen: 'selfAndFamilySenior', Parents: 'parents', ParentsSeniorCitizen: 'parentsSenior',
  EligibleAmountOfDedn: 'eligible',
} as const;

const nature = (s: DisabilitySchedule) => `${s}.NatureOfDisability`;
const type = (s: DisabilitySchedule) => `${s}.TypeOfDisability`;

export const COMPUTED: Computed[] = [
  { id: C80.total, reads: [C80.rows, `${C80.rows}.Amount`], formula: (r) => sumOf(r, C80.rows, 'Amount') },
  // 80D: each block's table total and premium (0 while the block does not apply), its typed amounts held at 0 then.
  ...BLOCKS.flatMap((b): Computed[] => {
    const rows = insurerRows(b);
    const reads = [rows, `${rows}.HealthInsAmt`, ...FLAGS];
    const inBlock = (r: Reader) => (blockOpen(r, b) ? sumOf(r, rows, 'HealthInsAmt') : 0);
    return [
      { id: h80(`${b.table}.TotalPayments`), reads, formula: inBlock },
      { id: h80(b.premium), reads, formula: inBlock },
      ...b.typed.map((f): Computed => ({ id: h80(f), reads: FLAGS, formula: (r) => (blockOpen(r, b) ? undefined : 0) })),
    ];
  }),
  { id: PARENTS_FLAG, reads: [GEN.status], formula: (r) => (isHuf(TAXPAYER, r) ? '' : undefined) },
  ...Object.entries(HEALTH_RESULTS).map(([f, k]): Computed => ({ id: h80(f), reads: HEALTH_INPUTS, formula: (r) => health(r)[k] })),
  // 80DD and 80U: the fixed amount of the nature of disability within GTI; nothing for a non-resident.
  ...Object.values(DISABILITY).map((s): Computed => ({
    id: `${s}.DeductionAmount`,
    reads: [nature(s), GEN.gti, GEN.residence],
    formula: (r) => disabilityDeduction(r.s(nature(s)), Math.max(0, r.n(GEN.gti)), CHAPTER_VIA_2026_27, !isNonResident(TAXPAYER, r)),
  })),
  { id: type(DISABILITY.u), reads: [GEN.residence], formula: (r) => (isNonResident(TAXPAYER, r) ? '' : undefined) },
  // Form 10IA belongs to type "1": 80U's number goes once type "2" is chosen.
  { id: `${DISABILITY.u}.Form10IAAckNum`, reads: [type(DISABILITY.u)], formula: (r) => (r.s(type(DISABILITY.u)) === '2' ? '' : undefined) },
  ...LOAN_KEYS.map((k): Computed => {
    const l = LOANS[k];
    return { id: l.total, reads: [l.rows, `${l.rows}.${l.interest}`], formula: (r) => sumOf(r, l.rows, l.interest) };
  }),
];

/** Computed fields nobody types. */
export const NOT_TYPED = new Set<string>([
  C80.total,
  ...BLOCKS.flatMap((b) => [h80(`${b.table}.TotalPayments`), h80(b.premium)]),
  ...Object.keys(HEALTH_RESULTS).map(h80),
  ...Object.values(DISABILITY).map((s) => `${s}.DeductionAmount`),
  ...LOAN_KEYS.map((k) => LOANS[k].total),
]);
