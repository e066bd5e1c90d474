// The three schedules as they stand: computed in auto mode, the typed
// set-off cells as typed in edit mode. Every formula takes its figure from
// here, reading the heads and the typed cells only, so a live change and a
// whole pass give the same cells.
import { isTaxedInOld } from 'orvane-shared/lib/return-facts/regime';
import { REGIME } from '../regime';
import type { readers } from 'orvane-shared/lib/form-kit/check-kit';
import * as reads from 'orvane-shared/lib/form-kit/set-off/view-reads';
import { lastResult } from 'orvane-shared/lib/form-kit/set-off/view-cache';
import {
  afterBroughtForward,
  afterSetOff,
  broughtForwardSetOff,
  carryForward,
  commonLossesUsed,
  currentYearSetOff,
  earlierPools,
  lossOf,
  positive,
  summariseCurrentYear,
  type BroughtForwardResult,
  type CarryForwardResult,
  type CurrentYearResult,
  type HeadSetOff,
} from 'orvane-shared/lib/schedules/losses';
import {
  ALWAYS_COMPUTED, BFLA_SET, bfla, CFL_YEARS, cflSummary, cflYearCell, CG_LONG_LEFT, CG_SHORT_LEFT,
  CYLA_HOUSE, CYLA_OS, cyla, GEN, HEAD_SOURCES, HEADS, headSource, HOUSE_HEADS, ITR2_BROUGHT_FORWARD, ITR2_CARRY_FORWARD,
  ITR2_CURRENT_YEAR, KINDS, OTHER_SOURCE_HEADS, SET_OFF_HEADS, TYPED_CURRENT_LOSS_SECTIONS,
  yearKinds, type Head, type LossKind,
} from './ids';

export type Reader = ReturnType<typeof readers>;

export const cylaEditing = (r: Reader) => reads.cylaEditing(r);
export const bflaEditing = (r: Reader) => reads.bflaEditing(r);
export const currentLossTyped = (r: Reader) => reads.lossTypedUnder(r, GEN.returnSec, TYPED_CURRENT_LOSS_SECTIONS);

/** Column 1 of CYLA: each head's income, a loss counting 0. */
export const headIncomes = (r: Reader): Record<Head, number> => reads.headIncomes(r, HEADS, headSource);

export const houseLoss = (r: Reader) => lossOf(r.n(HEAD_SOURCES.houseProperty));
export const otherSourceLoss = (r: Reader) => lossOf(r.n(HEAD_SOURCES.otherSources));

/** Schedule CYLA as it stands. */
export function cylaView(r: Reader): CurrentYearResult<Head> {
  const input = { income: headIncomes(r), otherSourceLoss: otherSourceLoss(r), houseLoss: houseLoss(r), houseAllowed: isTaxedInOld(REGIME, r) };
  if (!cylaEditing(r)) return currentYearSetOff(HEADS, input, ITR2_CURRENT_YEAR);
  const cells = {} as Record<Head, HeadSetOff>;
  for (const h of HEADS) {
    const house = HOUSE_HEADS.includes(h) ? r.n(cyla(h, CYLA_HOUSE)) : 0;
    const otherSource = OTHER_SOURCE_HEADS.includes(h) ? r.n(cyla(h, CYLA_OS)) : 0;
    const income = input.income[h];
    cells[h] = { income, house, otherSource, after: afterSetOff(income, house, otherSource) };
  }
  return summariseCurrentYear(HEADS, cells, input);
}

/** The earlier years' losses by year and kind. */
export function earlierLosses(r: Reader): Record<string, Partial<Record<LossKind, number>>> {
  return Object.fromEntries(
    CFL_YEARS.map((y) => [y.year, Object.fromEntries(yearKinds(y.horse).map((k) => [k, positive(r.n(cflYearCell(y.row, k)))]))]),
  );
}

/** `TotalOfBFLossesEarlierYrs`: the pools BFLA spends. */
export function broughtForwardPools(r: Reader): Record<LossKind, number> {
  return earlierPools(KINDS, earlierLosses(r));
}

export interface BflaView {
  income: Record<Head, number>;
  setOff: Record<Head, number>;
  after: Record<Head, number>;
  total: number;
  incomeAfter: number;
  computed: BroughtForwardResult<Head, LossKind>;
}

/** Schedule BFLA as it stands. */
export function bflaView(r: Reader, current = cylaView(r)): BflaView {
  const income = Object.fromEntries(HEADS.map((h) => [h, current.heads[h].after])) as Record<Head, number>;
  const computed = broughtForwardSetOff(HEADS, income, broughtForwardPools(r), ITR2_BROUGHT_FORWARD);
  const editing = bflaEditing(r);
  const setOff = {} as Record<Head, number>;
  const after = {} as Record<Head, number>;
  for (const h of HEADS) {
    const takes = SET_OFF_HEADS.includes(h);
    setOff[h] = !takes ? 0 : editing && !ALWAYS_COMPUTED.includes(h) ? positive(r.n(bfla(h, BFLA_SET))) : computed.heads[h].setOff;
    after[h] = takes ? afterBroughtForward(income[h], setOff[h]) : income[h];
  }
  const total = HEADS.reduce((s, h) => s + setOff[h], 0);
  const incomeAfter = Math.max(0, HEADS.reduce((s, h) => s + after[h], 0));
  return { income, setOff, after, total, incomeAfter, computed };
}

/** What BFLA used of each kind of earlier loss (`AdjTotBFLossInBFLA`). */
export function usedLosses(view: BflaView, pools: Record<LossKind, number>): Record<LossKind, number> {
  return commonLossesUsed(view.setOff, pools);
}

/** The year's own losses (`CurrentAYloss`), or the typed cells for the sections where the user enters them. */
export function currentLosses(r: Reader, current = cylaView(r)): Record<LossKind, number> {
  if (currentLossTyped(r)) return reads.typedLosses(r, KINDS, (k) => cflSummary('CurrentAYloss', k));
  return computedCurrentLosses(r, current);
}

/** The year's own losses as computed, what a typed one may not pass. */
export function computedCurrentLosses(r: Reader, current = cylaView(r)): Record<LossKind, number> {
  return {
    hp: current.houseLeft,
    st: CG_SHORT_LEFT.reduce((s, id) => s + positive(r.n(id)), 0),
    lt: CG_LONG_LEFT.reduce((s, id) => s + positive(r.n(id)), 0),
    horse: lossOf(r.n(HEAD_SOURCES.raceHorses)),
  };
}

export interface CflView extends CarryForwardResult<LossKind> {
  used: Record<LossKind, number>;
  current: Record<LossKind, number>;
}

function buildCflView(r: Reader): CflView {
  const current = cylaView(r);
  const pools = broughtForwardPools(r);
  const used = usedLosses(bflaView(r, current), pools);
  const own = currentLosses(r, current);
  return { ...carryForward(KINDS, { earlier: earlierLosses(r), used, current: own }, ITR2_CARRY_FORWARD), used, current: own };
}

/** Schedule CFL as it stands, built once while nothing it reads moves (its totals and Show Details cells all ask). */
export const cflView = lastResult(buildCflView);
