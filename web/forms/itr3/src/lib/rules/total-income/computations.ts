// The lines of Part B-TI, each with what it reads: thin adapters from the
// schedules' totals to the shared total-income arithmetic.
import { aggregateIncome, agriIncomeForRate } from 'orvane-shared/lib/tax/aggregate-income';
import { pos, roundToRupee, roundToTens } from 'orvane-shared/lib/tax/rounding';
import { isTaxedInOldRegime, TAXED_REGIME_FIELDS } from '../regime';
import { LINE as L, SOURCE as S, TAXPAYER_READS } from './ids';
import { aggregateLimitOf, type Reader } from './taxpayer';

export interface Line {
  id: string;
  reads: readonly string[];
  value: (r: Reader) => number;
}

const sum = (r: Reader, ids: readonly string[]) => ids.reduce((s, id) => s + r.n(id), 0);
const R = (x: number) => roundToRupee(pos(x));
const copy = (id: string, source: string, shape: (x: number) => number = (x) => x): Line => ({ id, reads: [source], value: (r) => shape(r.n(source)) });
const total = (id: string, parts: readonly string[], shape: (x: number) => number = (x) => x): Line => ({ id, reads: parts, value: (r) => shape(sum(r, parts)) });

const ST = [L.st20, L.st30, L.stApp, L.stDtaa];
const OS = [L.osNormal, L.osSpecial, L.osHorse];

const viaB = (r: Reader) => pos(Math.min(sum(r, S.viaB), sum(r, S.viaRoom)));
const viaTotal = (r: Reader) => pos(Math.min(r.n(L.viaB) + r.n(L.viaC), pos(r.n(L.gti) - r.n(L.specialInGti))));

/** Section 10AA: within the business income after set-off less presumptive profits and Part C, and the income left. */
function sezDeduction(r: Reader): number {
  if (!isTaxedInOldRegime(r.s)) return 0;
  const business = pos(r.n(S.businessAfterSetOff) - sum(r, S.deemedProfits) - r.n(L.viaC));
  const left = pos(r.n(L.gti) - r.n(L.specialInGti) - r.n(L.via));
  return R(Math.min(business, left, r.n(S.sez)));
}

export const LINES: readonly Line[] = [
  copy(L.salaries, S.salaries),
  copy(L.hp, S.hp, pos),
  copy(L.bus, S.bus, pos),
  copy(L.spec, S.spec),
  copy(L.specified, S.specified),
  total(L.bus115, S.bus115),
  total(L.busTotal, [L.bus, L.spec, L.specified, L.bus115]),
  copy(L.st20, S.st20, pos),
  copy(L.st30, S.st30, pos),
  copy(L.stApp, S.stApp, pos),
  copy(L.stDtaa, S.stDtaa, pos),
  total(L.stTotal, ST),
  copy(L.lt12, S.lt12, pos),
  copy(L.ltDtaa, S.ltDtaa, pos),
  total(L.ltTotal, [L.lt12, L.ltDtaa], pos),
  total(L.stlt, [L.stTotal, L.ltTotal], pos),
  copy(L.vda, S.vda),
  total(L.cg, [L.stlt, L.vda]),
  copy(L.osNormal, S.osNormal, R),
  copy(L.osSpecial, S.osSpecial, R),
  copy(L.osHorse, S.osHorse, R),
  total(L.os, OS, R),
  total(L.headTotal, [L.salaries, L.hp, L.busTotal, L.cg, L.os], R),
  total(L.currentLoss, S.currentLoss, R),
  { id: L.afterCurrent, reads: [L.headTotal, L.currentLoss], value: (r) => R(r.n(L.headTotal) - r.n(L.currentLoss)) },
  total(L.broughtForward, S.broughtForward, R),
  { id: L.gti, reads: [L.headTotal, L.currentLoss, L.broughtForward], value: (r) => R(r.n(L.headTotal) - r.n(L.currentLoss) - r.n(L.broughtForward)) },
  copy(L.specialInGti, S.siIncome, R),
  { id: L.viaB, reads: [...S.viaB, ...S.viaRoom], value: viaB },
  copy(L.viaC, S.viaC, pos),
  { id: L.via, reads: [L.viaB, L.viaC, L.gti, L.specialInGti], value: viaTotal },
  {
    id: L.sez,
    reads: [...TAXED_REGIME_FIELDS, S.businessAfterSetOff, ...S.deemedProfits, S.sez, L.viaC, L.gti, L.specialInGti, L.via],
    value: sezDeduction,
  },
  // Section 288A: total income to the nearest ten, as in every form.
  { id: L.total, reads: [L.gti, L.via, L.sez], value: (r) => roundToTens(pos(r.n(L.gti) - r.n(L.via) - r.n(L.sez))) },
  copy(L.special, S.siTaxable, pos),
  copy(L.agri, S.netAgri, agriIncomeForRate),
  {
    id: L.aggregate,
    reads: [L.total, L.special, L.agri, ...TAXPAYER_READS],
    value: (r) => aggregateIncome(r.n(L.total) - r.n(L.special), r.n(L.agri), aggregateLimitOf(r)),
  },
  total(L.lossCarried, S.lossCarried, pos),
  { id: L.deemed, reads: [S.deemed, ...TAXED_REGIME_FIELDS], value: (r) => (isTaxedInOldRegime(r.s) ? pos(r.n(S.deemed)) : 0) },
];

/** Lines whose change moves the interest-expense limit of Schedule OS. */
export const RAISE_OS3C: ReadonlySet<string> = new Set([L.gti, L.via, L.special]);
