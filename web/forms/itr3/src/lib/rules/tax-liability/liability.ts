// Items 1 and 3 to 7 and 9 of Part B-TTI: tax on deemed total income, the
// gross tax payable with the start-up stock-option deferral, the 115JD
// credit, reliefs, the net liability and the aggregate liability. Surcharges
// and interest are read as their own rules leave them.
import { rowNum, rowText } from 'orvane-shared/lib/form-kit/values';
import { healthEducationCess } from 'orvane-shared/lib/tax/cess';
import { deferredPerquisites, esopDeferredTax } from 'orvane-shared/lib/tax/esop-deferral';
import { pos } from 'orvane-shared/lib/tax/rounding';
import { LINE as TI, TAXPAYER } from '../total-income/ids';
import type { Reader } from '../total-income/taxpayer';
import { PERQUISITE_READS, PERQUISITES, SI_ROW_READS, SOURCE, START_UP_OPTIONS, TTI } from './ids';
import { siTaxOf, type Line } from './tax';

const sum = (r: Reader, ids: readonly string[]) => ids.reduce((s, id) => s + r.n(id), 0);

/** Stock options of an eligible start-up among the perquisites of every employer, not the first one's only. */
function startUpOptions(r: Reader): number {
  const rows = r.rows(SOURCE.employers).flatMap((_, i) =>
    r.rows(`${SOURCE.employers}.${i}.${PERQUISITES}`).map((x) => ({ nature: rowText(x, 'NatureDesc'), amount: rowNum(x, 'OthAmount') })));
  return deferredPerquisites(rows, START_UP_OPTIONS);
}

const deferredTax = (r: Reader) =>
  esopDeferredTax({
    perquisites: startUpOptions(r),
    salaryAfterSetOff: r.n(SOURCE.salaryAfterSetOff),
    aggregateIncome: r.n(TI.aggregate),
    normalTax: r.n(TTI.normal),
    surcharge: r.n(TTI.surchargeAfterRelief),
    otherSurchargeBase: r.n(TTI.special) + siTaxOf(r, ['5BBE', 'PTI_5BBE']),
    agriculturalRebate: r.n(TTI.agriRebate),
    grossLiability: r.n(TTI.gross),
    deemedLiability: r.n(TTI.deemedTotal),
    deemed: { tax: r.n(TTI.deemedTax), surcharge: r.n(TTI.deemedSurcharge), totalIncome: r.n(TI.deemed) },
  });

const withinGross = (r: Reader, v: number) => Math.min(pos(v), pos(r.n(TTI.gross)));
const isHUF = (r: Reader) => r.s(TAXPAYER.status) === 'H';

export const LIABILITY_LINES: readonly Line[] = [
  { id: TTI.deemedTax, reads: [SOURCE.amtTax], value: (r) => pos(r.n(SOURCE.amtTax)) },
  { id: TTI.deemedCess, reads: [TTI.deemedTax, TTI.deemedSurcharge], value: (r) => healthEducationCess(r.n(TTI.deemedTax) + r.n(TTI.deemedSurcharge)) },
  { id: TTI.deemedTotal, reads: [TTI.deemedTax, TTI.deemedSurcharge, TTI.deemedCess], value: (r) => sum(r, [TTI.deemedTax, TTI.deemedSurcharge, TTI.deemedCess]) },
  { id: TTI.grossPayable, reads: [TTI.deemedTotal, TTI.gross], value: (r) => Math.max(r.n(TTI.deemedTotal), r.n(TTI.gross)) },
  {
    id: TTI.deferred,
    reads: [...PERQUISITE_READS, SOURCE.salaryAfterSetOff, TI.aggregate, TI.deemed, TTI.normal, TTI.special, TTI.agriRebate, TTI.gross,
      TTI.surchargeAfterRelief, TTI.deemedTotal, TTI.deemedTax, TTI.deemedSurcharge, ...SI_ROW_READS],
    value: deferredTax,
  },
  { id: TTI.payableNow, reads: [TTI.grossPayable, TTI.deferred], value: (r) => pos(r.n(TTI.grossPayable) - r.n(TTI.deferred)) },
  { id: TTI.deferredDue, reads: SOURCE.esopDue, value: (r) => sum(r, SOURCE.esopDue) },
  { id: TTI.credit, reads: [SOURCE.amtcCredit, TTI.gross, TTI.deemedTotal], value: (r) => (r.n(TTI.gross) > r.n(TTI.deemedTotal) ? r.n(SOURCE.amtcCredit) : 0) },
  { id: TTI.afterCredit, reads: [TTI.payableNow, TTI.deferredDue, TTI.credit], value: (r) => pos(r.n(TTI.payableNow) + r.n(TTI.deferredDue) - r.n(TTI.credit)) },
  // Typed by an individual; an HUF has no such relief, whatever an imported return held.
  { id: TTI.relief89, reads: [TAXPAYER.status], value: (r) => (isHUF(r) ? 0 : pos(r.n(TTI.relief89))) },
  { id: TTI.relief90, reads: [SOURCE.reliefTreaty, TTI.gross], value: (r) => withinGross(r, r.n(SOURCE.reliefTreaty)) },
  { id: TTI.relief91, reads: [SOURCE.reliefNoTreaty, TTI.gross], value: (r) => withinGross(r, r.n(SOURCE.reliefNoTreaty)) },
  { id: TTI.reliefTotal, reads: [TTI.relief89, TTI.relief90, TTI.relief91, TTI.gross], value: (r) => withinGross(r, sum(r, [TTI.relief89, TTI.relief90, TTI.relief91])) },
  { id: TTI.net, reads: [TTI.afterCredit, TTI.reliefTotal], value: (r) => pos(r.n(TTI.afterCredit) - r.n(TTI.reliefTotal)) },
  { id: TTI.aggregate, reads: [TTI.net, TTI.interestTotal], value: (r) => r.n(TTI.net) + r.n(TTI.interestTotal) },
];
