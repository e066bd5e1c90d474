// What the Schedule VI-A rules read.
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { SCHEDULE_SOURCES as SRC } from './computations';
import { ACK, allowedId, allowedOf, claimedId, claimedOf, DDB, GEN, INCOME, PENSION_80CCC, PRAN_NUM, REMEMBERED, SALARY_ROWS, SECTIONS, TOTAL, TYPED, type ViaSection } from './ids';

const FACTS = [GEN.regime, GEN.residence, GEN.status, GEN.dob, GEN.returnSec];
const EMP = INCOME.employers;
const ROWS = `${EMP}.${SALARY_ROWS}`;
const ALL_CLAIMED = SECTIONS.map((s) => claimedOf(s.section));
const ALL_ALLOWED = SECTIONS.map((s) => allowedOf(s.section));

// The donation schedules' limits read the other allowed amounts back: only the sections a
// donation feeds read it (80GG's share reads them all).
const DONATION_READS = [claimedOf('80G'), claimedOf('80GG'), SRC.ggaEligible, SRC.ggcEligible];
const DONATION_FED: Partial<Record<ViaSection, string[]>> = {
  '80G': [claimedOf('80G')], '80GGA': [SRC.ggaEligible], '80GGC': [SRC.ggcEligible], '80GG': DONATION_READS,
};
const ALLOWED_READS = [
  ...FACTS, ...ALL_CLAIMED, INCOME.gti, EMP, `${EMP}.NatureOfEmployment`, `${EMP}.NameOfEmployer`, ROWS, `${ROWS}.NatureDesc`, `${ROWS}.OthAmount`,
  INCOME.allowances, `${INCOME.allowances}.SalNatureDesc`, INCOME.savings, INCOME.deposits, INCOME.otherIncome,
  SRC.ddNature, SRC.uNature, SRC.ddbType, SRC.ggaEligible, SRC.ggcEligible,
];
const readsOfAllowed = (s: ViaSection) => [...ALLOWED_READS.filter((id) => !DONATION_READS.includes(id)), ...(DONATION_FED[s] ?? [])];

const CLAIM_SOURCES: Partial<Record<ViaSection, string[]>> = {
  '80C': [SRC.c], '80CCC': [PENSION_80CCC, `${PENSION_80CCC}.Amount`], '80D': [SRC.d], '80DD': [SRC.dd], '80E': [SRC.e],
  '80EE': [SRC.ee], '80EEA': [SRC.eea], '80EEB': [SRC.eeb], '80G': [SRC.g], '80GGA': [SRC.gga], '80GGC': [SRC.ggc], '80U': [SRC.u],
};

export const SCHEDULE_VIA_READS = declareReads('ITR2', {
  formula: {
    ...Object.fromEntries(SECTIONS.map((s) => [allowedOf(s.section), readsOfAllowed(s.section)])),
    ...Object.fromEntries(Object.entries(CLAIM_SOURCES).map(([s, src]) => [claimedOf(s as ViaSection), [...FACTS, INCOME.gti, ...src]])),
    ...Object.fromEntries(TYPED.map((s) => [claimedOf(s), [GEN.regime]])),
    ...Object.fromEntries(REMEMBERED.map((x) => [x.id, [GEN.regime]])),
    [claimedId(TOTAL)]: [GEN.regime, ...ALL_CLAIMED],
    [allowedId(TOTAL)]: [GEN.regime, INCOME.gti, INCOME.special, ...ALL_CLAIMED, ...ALLOWED_READS, ...ALL_ALLOWED],
    [PRAN_NUM]: [claimedOf('80CCD1'), claimedOf('80CCD1B')],
  },
  checks: {
    [claimedOf('80GG')]: [INCOME.allowances, `${INCOME.allowances}.SalNatureDesc`],
    [claimedOf('80CCH')]: [EMP, `${EMP}.NatureOfEmployment`, ROWS, `${ROWS}.NatureDesc`, `${ROWS}.OthAmount`],
    [ACK.gg]: [GEN.regime, claimedOf('80GG')],
    [ACK.qqb]: [GEN.regime, claimedOf('80QQB')],
    [ACK.rrb]: [GEN.regime, claimedOf('80RRB')],
    [DDB.type]: [claimedOf('80DDB'), DDB.disease],
    [DDB.disease]: [DDB.type],
    [claimedOf('80DDB')]: [DDB.disease],
    [PRAN_NUM]: [claimedOf('80CCD1'), claimedOf('80CCD1B')],
  },
});
