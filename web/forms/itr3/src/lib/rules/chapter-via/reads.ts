// What the rules of ITR-3's Schedule VI-A read.
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { AFTER_80G, SCHEDULE_SOURCES as SRC } from './computations';
import {
  ACK, allowedId, allowedOf, claimedId, claimedOf, DDB, GEN, INCOME, PENSION_80CCC, PRAN_NUM, SALARY_ROWS, SECTIONS, TOTALS,
  type ViaSection,
} from './ids';

const FACTS = [...GEN.regime, GEN.residence, GEN.returnSec, GEN.status, GEN.dob];
const EMP = INCOME.employers;
const ROWS = `${EMP}.${SALARY_ROWS}`;
const SALARY = [EMP, `${EMP}.NatureOfEmployment`, `${EMP}.NameOfEmployer`, ROWS, `${ROWS}.NatureDesc`, `${ROWS}.OthAmount`];
const ALL_CLAIMED = SECTIONS.map((s) => claimedOf(s.section));
const ALL_ALLOWED = SECTIONS.map((s) => allowedOf(s.section));
const INCOMES = [
  INCOME.gti, INCOME.savings, INCOME.deposits, INCOME.otherIncome, INCOME.plCredits, INCOME.otherSourcesAfterSetOff,
  INCOME.allowances, `${INCOME.allowances}.SalNatureDesc`,
];
// The allowed amounts come from one computation over every input.
const ALLOWED_READS = [...FACTS, ...ALL_CLAIMED, ...INCOMES, ...SALARY, SRC.ddNature, SRC.ddbType, SRC.u, SRC.ggaEligible, SRC.ggcEligible];
// Only 80G and 80GG read their claims (the 80G qualifying limit reads the other allowed amounts).
const CLAIMS_80G = AFTER_80G.map((s) => claimedOf(s));
const readsOfAllowed = (s: ViaSection) => (AFTER_80G.includes(s) ? ALLOWED_READS : ALLOWED_READS.filter((id) => !CLAIMS_80G.includes(id)));

const CLAIM_SOURCES: Partial<Record<ViaSection, string[]>> = {
  '80C': [SRC.c], '80CCC': [PENSION_80CCC, `${PENSION_80CCC}.Amount`], '80D': [SRC.d], '80DD': [SRC.dd], '80E': [SRC.e],
  '80EE': [SRC.ee], '80EEA': [SRC.eea], '80EEB': [SRC.eeb], '80G': [SRC.g], '80GGA': [SRC.gga], '80GGC': [SRC.ggc],
  '80IA': [SRC.ia], '80IB': [SRC.ib], '80IE': [SRC.ie], '80U': [SRC.u],
};
const TYPED = SECTIONS.map((s) => s.section).filter((s) => !CLAIM_SOURCES[s] && s !== '80JJAA' && s !== '80CCH');

export const SCHEDULE_VIA_READS = declareReads('ITR3', {
  formula: {
    ...Object.fromEntries(SECTIONS.map((s) => [allowedOf(s.section), readsOfAllowed(s.section)])),
    ...Object.fromEntries(Object.entries(CLAIM_SOURCES).map(([s, src]) => [claimedOf(s as ViaSection), [...FACTS, INCOME.gti, ...src]])),
    [allowedOf('80G')]: [...FACTS, INCOME.gti, SRC.g],
    ...Object.fromEntries((['80IA', '80IB', '80IE'] as const).map((s) => [allowedOf(s), [...FACTS, INCOME.gti, ...CLAIM_SOURCES[s]!]])),
    [allowedOf('80U')]: [...FACTS, SRC.u],
    ...Object.fromEntries(TYPED.map((s) => [claimedOf(s), FACTS])),
    [claimedOf('80CCH')]: SALARY,
    ...Object.fromEntries(Object.values(TOTALS).flatMap((t) => [
      [claimedId(t), ALL_CLAIMED],
      [allowedId(t), [...ALLOWED_READS, ...ALL_ALLOWED, INCOME.special, INCOME.businessAfterSetOff, INCOME.deemed44AD, INCOME.deemed44ADA, INCOME.deemed44AE]],
    ])),
    [PRAN_NUM]: [claimedOf('80CCD1'), claimedOf('80CCD1B')],
    [ACK.gg]: FACTS,
    [ACK.qqb]: FACTS,
    [ACK.rrb]: FACTS,
    [DDB.type]: FACTS,
    [DDB.disease]: FACTS,
  },
  checks: {
    [claimedOf('80GG')]: [INCOME.allowances, `${INCOME.allowances}.SalNatureDesc`],
    [ACK.gg]: [...FACTS, claimedOf('80GG')],
    [ACK.qqb]: [claimedOf('80QQB')],
    [ACK.rrb]: [claimedOf('80RRB')],
    [DDB.type]: [claimedOf('80DDB'), DDB.disease],
    [DDB.disease]: [DDB.type],
    [PRAN_NUM]: [claimedOf('80CCD1'), claimedOf('80CCD1B')],
  },
});
