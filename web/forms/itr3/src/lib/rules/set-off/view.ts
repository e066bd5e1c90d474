// The three schedules as they stand: computed while not edited, the typed
// cells as typed in edit mode. Every formula takes its figure from here,
// reading the heads and the typed cells only, never another stored result,
// so a change typed on a page and a whole pass give the same cells.
import type { readers } from 'orvane-shared/lib/form-kit/check-kit';
import * as reads from 'orvane-shared/lib/form-kit/set-off/view-reads';
import {
  afterSetOff, broughtForwardSetOff, carryForward, commonLossesUsed, currentYearSetOff, earlierPools, lossOf, poolSetOff, positive, summariseCurrentYear,
  type CarryForwardResult, type CurrentYearResult, type HeadSetOff,
} from 'orvane-shared/lib/schedules/losses';
import {
  ALWAYS_COMPUTED, BFLA_ALLOW, BFLA_DEP, BFLA_SET, bfla, BUSINESS_HEADS, CFL_BUS_ADJUSTED, CFL_BUS_GROSS, CFL_CELL, CFL_YEARS,
  cflSummary, cflYearId, CG_LONG_LEFT, CG_SHORT_LEFT, CYLA_BUS, CYLA_HOUSE, CYLA_OS, cyla, HEADS, headSource, HOUSE_HEADS,
  ITR3_BROUGHT_FORWARD, ITR3_CARRY_FORWARD, ITR3_CURRENT_YEAR, KINDS, LOSS_HEADS, OTHER_SOURCE_HEADS, POOL_HEADS, POOL_ORDER,
  RETURN_SEC, SOURCES, TYPED_CURRENT_LOSS_SECTIONS, type Head, type LossKind,
} from './ids';
import { lastResult } from 'orvane-shared/lib/form-kit/set-off/view-cache';
import { isTaxedInOld, isTaxedInNew } from 'orvane-shared/lib/return-facts/regime';
import { REGIME } from '../regime';

export type Reader = ReturnType<typeof readers>;

export const cylaEditing = (r: Reader) => reads.cylaEditing(r);
export const bflaEditing = (r: Reader) => reads.bflaEditing(r);
export const currentLossTyped = (r: Reader) => reads.lossTypedUnder(r, RETURN_SEC, TYPED_CURRENT_LOSS_SECTIONS);

/** Column 1 of CYLA: each head's income, a loss counting 0. */
export const headIncomes = (r: Reader): Record<Head, number> => reads.headIncomes(r, HEADS, headSource);

export const houseLoss = (r: Reader) => lossOf(r.n(SOURCES.houseProperty));
export const businessLoss = (r: Reader) => r.n(SOURCES.businessLoss);
export const otherSourceLoss = (r: Reader) => lossOf(r.n(SOURCES.otherSources));

/** Schedule CYLA as it stands. */
export const cylaView = lastResult(buildCylaView);
function buildCylaView(r: Reader): CurrentYearResult<Head> {
  const input = {
    income: headIncomes(r), otherSourceLoss: otherSourceLoss(r), houseLoss: houseLoss(r), businessLoss: positive(businessLoss(r)),
    houseAllowed: !isTaxedInNew(REGIME, r),
  };
  if (!cylaEditing(r)) return currentYearSetOff(HEADS, input, ITR3_CURRENT_YEAR);
  const cells = {} as Record<Head, HeadSetOff>;
  for (const h of HEADS) {
    const house = HOUSE_HEADS.includes(h) && !isTaxedInNew(REGIME, r) ? r.n(cyla(h, CYLA_HOUSE)) : 0;
    const business = BUSINESS_HEADS.includes(h) ? r.n(cyla(h, CYLA_BUS)) : 0;
    const otherSource = OTHER_SOURCE_HEADS.includes(h) ? r.n(cyla(h, CYLA_OS)) : 0;
    const income = input.income[h];
    cells[h] = { income, house, business, otherSource, after: afterSetOff(income, house, otherSource, business) };
  }
  return summariseCurrentYear(HEADS, cells, input);
}

/** Each earlier year's losses by kind (5c = 5a − 5b, 5b counting 0 under the old regime). */
export function earlierLosses(r: Reader): Record<string, Partial<Record<LossKind, number>>> {
  return Object.fromEntries(CFL_YEARS.map((y) => [y.year, Object.fromEntries(y.kinds.map((k) => [k, yearLoss(r, y.row, k)]))]));
}
export const yearBusinessLoss = (r: Reader, row: string) =>
  Math.max(0, positive(r.n(cflYearId(row, CFL_BUS_GROSS))) - (isTaxedInOld(REGIME, r) ? 0 : positive(r.n(cflYearId(row, CFL_BUS_ADJUSTED)))));
const yearLoss = (r: Reader, row: string, k: LossKind) => (k === 'bus' ? yearBusinessLoss(r, row) : positive(r.n(cflYearId(row, CFL_CELL[k]))));

/** `TotalOfBFLossesEarlierYrs`: the pools BFLA spends. */
export function broughtForwardPools(r: Reader, earlier = earlierLosses(r)): Record<LossKind, number> {
  return earlierPools(KINDS, earlier);
}

/** Deemed profits (44BB, 44BBD) that brought-forward business loss and depreciation do not reach. */
export const deemedProfits = (r: Reader) => positive(r.n(SOURCES.deemed44BB)) + positive(r.n(SOURCES.deemed44BBD));

export interface BflaView {
  income: Record<Head, number>;
  loss: Record<Head, number>;
  depreciation: Record<Head, number>;
  allowance: Record<Head, number>;
  after: Record<Head, number>;
  totals: { loss: number; depreciation: number; allowance: number; income: number };
  /** The cells as computed (what a cell not edited shows). */
  computed: { loss: Record<Head, number>; depreciation: Record<Head, number>; allowance: Record<Head, number> };
}

const zeroes = () => Object.fromEntries(HEADS.map((h) => [h, 0])) as Record<Head, number>;
const sum = (v: Record<Head, number>, heads: readonly Head[] = HEADS) => heads.reduce((s, h) => s + v[h], 0);

const keptBflaView = lastResult((r) => buildBflaView(r, cylaView(r), broughtForwardPools(r)));

/** Schedule BFLA as it stands (from the given CYLA and pools where a caller has them). */
export function bflaView(r: Reader, current?: CurrentYearResult<Head>, pools?: Record<LossKind, number>): BflaView {
  return current || pools ? buildBflaView(r, current ?? cylaView(r), pools ?? broughtForwardPools(r)) : keptBflaView(r);
}
function buildBflaView(r: Reader, current: CurrentYearResult<Head>, pools: Record<LossKind, number>): BflaView {
  const income = Object.fromEntries(HEADS.map((h) => [h, current.heads[h].after])) as Record<Head, number>;
  const dp = deemedProfits(r);
  const steps = ITR3_BROUGHT_FORWARD.map((s) => (s.head === 'BusProfExclSpecProf' ? { ...s, keep: dp } : s));
  const bf = broughtForwardSetOff(HEADS, income, pools, steps);
  const editing = bflaEditing(r);
  const typed = (h: Head, cell: string, computed: number) => (editing ? positive(r.n(bfla(h, cell))) : computed);

  const computedLoss = zeroes();
  const loss = zeroes();
  for (const h of LOSS_HEADS) {
    computedLoss[h] = bf.heads[h].setOff;
    loss[h] = ALWAYS_COMPUTED.includes(h) ? computedLoss[h] : typed(h, BFLA_SET, computedLoss[h]);
  }
  // Depreciation: what the loss left of each row (the business row's deemed profits kept back).
  const depRoom = (l: Record<Head, number>) =>
    Object.fromEntries(POOL_HEADS.map((h) => [h, Math.max(0, income[h] - (h === 'BusProfExclSpecProf' ? dp : 0) - l[h])]));
  const computedDep = { ...zeroes(), ...poolSetOff(POOL_ORDER, depRoom(loss), r.n(SOURCES.depreciation)) };
  const depreciation = zeroes();
  for (const h of POOL_HEADS) depreciation[h] = typed(h, BFLA_DEP, computedDep[h]);
  const allowRoom = Object.fromEntries(POOL_HEADS.map((h) => [h, Math.max(0, income[h] - loss[h] - depreciation[h])]));
  const computedAllow = { ...zeroes(), ...poolSetOff(POOL_ORDER, allowRoom, r.n(SOURCES.allowance)) };
  const allowance = zeroes();
  for (const h of POOL_HEADS) allowance[h] = typed(h, BFLA_ALLOW, computedAllow[h]);

  const after = Object.fromEntries(HEADS.map((h) => [h, Math.max(0, income[h] - loss[h] - depreciation[h] - allowance[h])])) as Record<Head, number>;
  return {
    income, loss, depreciation, allowance, after,
    totals: { loss: sum(loss), depreciation: sum(depreciation), allowance: sum(allowance), income: sum(after) },
    computed: { loss: computedLoss, depreciation: computedDep, allowance: computedAllow },
  };
}

/** What BFLA used of each kind of earlier loss (`AdjTotBFLossInBFLA`). */
export function usedLosses(view: BflaView, pools: Record<LossKind, number>): Record<LossKind, number> {
  const l = view.loss;
  const common = commonLossesUsed(l, pools);
  // The business rows' kinds are ITR-3's own: a speculative or specified loss beyond its pool is paid from the business loss.
  return {
    hp: common.hp,
    horse: common.horse,
    spec: Math.min(l.SpeculativeInc, pools.spec),
    spfd: Math.min(l.SpecifiedInc, pools.spfd),
    bus: l.BusProfExclSpecProf + Math.max(0, l.SpeculativeInc - pools.spec) + Math.max(0, l.SpecifiedInc - pools.spfd),
    lt: common.lt,
    st: common.st,
  };
}

/** The year's own losses as computed (`CurrentAYloss`). */
export function computedCurrentLosses(r: Reader, current = cylaView(r)): Record<LossKind, number> {
  return {
    hp: current.houseLeft,
    bus: current.businessLeft,
    spec: lossOf(r.n(SOURCES.speculativeResult)),
    spfd: lossOf(r.n(SOURCES.specifiedResult)),
    st: CG_SHORT_LEFT.reduce((s, id) => s + positive(r.n(id)), 0),
    lt: CG_LONG_LEFT.reduce((s, id) => s + positive(r.n(id)), 0),
    horse: lossOf(r.n(SOURCES.raceHorses)),
  };
}

/** The year's own losses: typed under the sections where the user enters them, else computed. */
export function currentLosses(r: Reader, current = cylaView(r)): Record<LossKind, number> {
  if (!currentLossTyped(r)) return computedCurrentLosses(r, current);
  return reads.typedLosses(r, KINDS, (k) => cflSummary('CurrentAYloss', k));
}

export interface CflView extends CarryForwardResult<LossKind> {
  used: Record<LossKind, number>;
  current: Record<LossKind, number>;
}

/** Schedule CFL as it stands. */
export const cflView = lastResult(buildCflView);
function buildCflView(r: Reader): CflView {
  const current = cylaView(r);
  const earlier = earlierLosses(r);
  const pools = broughtForwardPools(r, earlier);
  const used = usedLosses(bflaView(r), pools);
  const own = currentLosses(r, current);
  return { ...carryForward(KINDS, { earlier, used, current: own }, ITR3_CARRY_FORWARD), used, current: own };
}
