// ITR-3's Part B-TI over the shared lines: the business head, and Chapter
// VI-A (Parts B, CA and D within the incomes they may take from, Part C) and
// section 10AA between gross total income and total income.
import { copyLine as copy, partBTILines, totalLine as total, type TiLine } from 'orvane-shared/lib/tax-lines/part-b-ti';
import { pos, roundToRupee } from 'orvane-shared/lib/tax/rounding';
import { isTaxedInOld } from 'orvane-shared/lib/return-facts/regime';
import { REGIME } from '../regime';
import { LINE as L, SOURCE as S, TAXPAYER_READS } from './ids';
import { aggregateLimitOf, type Reader } from './taxpayer';

export type Line = TiLine;

const sum = (r: Reader, ids: readonly string[]) => ids.reduce((s, id) => s + r.n(id), 0);
const R = (x: number) => roundToRupee(pos(x));

const viaB = (r: Reader) => pos(Math.min(sum(r, S.viaB), sum(r, S.viaRoom)));
const viaTotal = (r: Reader) => pos(Math.min(r.n(L.viaB) + r.n(L.viaC), pos(r.n(L.gti) - r.n(L.specialInGti))));

/** Section 10AA: within the business income after set-off less presumptive profits and Part C, and the income left. */
function sezDeduction(r: Reader): number {
  if (!isTaxedInOld(REGIME, r)) return 0;
  const business = pos(r.n(S.businessAfterSetOff) - sum(r, S.deemedProfits) - r.n(L.viaC));
  const left = pos(r.n(L.gti) - r.n(L.specialInGti) - r.n(L.via));
  return R(Math.min(business, left, r.n(S.sez)));
}

export const LINES: readonly Line[] = partBTILines({
  siTaxable: S.siTaxable,
  currentLoss: S.currentLoss,
  broughtForward: S.broughtForward,
  lossCarried: S.lossCarried,
  headLines: [
    copy(L.bus, S.bus, pos),
    copy(L.spec, S.spec),
    copy(L.specified, S.specified),
    total(L.bus115, S.bus115),
    total(L.busTotal, [L.bus, L.spec, L.specified, L.bus115]),
  ],
  heads: [L.busTotal],
  deductionLines: [
    { id: L.viaB, reads: [...S.viaB, ...S.viaRoom], value: viaB },
    copy(L.viaC, S.viaC, pos),
    { id: L.via, reads: [L.viaB, L.viaC, L.gti, L.specialInGti], value: viaTotal },
    {
      id: L.sez,
      reads: [...TAXPAYER_READS, S.businessAfterSetOff, ...S.deemedProfits, S.sez, L.viaC, L.gti, L.specialInGti, L.via],
      value: sezDeduction,
    },
  ],
  deductions: [L.via, L.sez],
  aggregateLimit: aggregateLimitOf,
  regimeReads: TAXPAYER_READS,
  regime: REGIME,
});

/** Lines whose change moves the interest-expense limit of Schedule OS. */
export const RAISE_OS3C: ReadonlySet<string> = new Set([L.gti, L.via, L.special]);
