// Items 8a and 8b: interest under 234A and 234B by the shared monthly walk,
// from the due date the audits give. The walk runs twice: for 234A the
// month's 234B interest falls due only where 234B is charged at all.
import type { Readers } from 'orvane-shared/lib/form-kit/check-kit';
import type { Globals } from 'orvane-shared/lib/form-kit/values';
import { lateWalkMonths } from 'orvane-shared/lib/tax/interest-walk';
import { roundToRupee } from 'orvane-shared/lib/tax/rounding';
import { AY_2026_27, withDueDate } from 'orvane-shared/lib/tax/year';
import { INTEREST, PAID_TAX } from '../tax-line-ids';
import { residentSenior, TAXPAYER, TAXPAYER_READS } from '../taxpayer-class';
import { charges234B, type AdvanceTaxPosition } from 'orvane-shared/lib/tax-lines/charges';
import { partBTTIWalk } from 'orvane-shared/lib/tax-lines/schema-walk';
import { FILING, filingDateOf, NET_READS, netAfterCredits, PAYMENT_READS, paymentsOf, sectionOf } from './common';
import { DUE_DATE_READS, originalDueDate, returnDueDate } from './due-date';

const BUSINESS_INCOME = 'ITR3ScheduleBP.IncChrgUnHdProftGain';

/** Where the walk and 234B stand: a resident senior without business income owes no advance tax. */
const advancePosition = (r: Readers, noAdvanceTax: boolean): AdvanceTaxPosition => ({ net: netAfterCredits(r), advance: r.n(PAID_TAX.advance), bound: !noAdvanceTax });

/** 234A months: from the original's date for a revised or modified return, a modified one against its own due date. */
function lateMonths(r: Readers, g: Globals) {
  const sec = sectionOf(r);
  if (sec === 19) return lateWalkMonths(r.s(FILING.original), withDueDate(AY_2026_27, originalDueDate(r)));
  return lateWalkMonths(sec === 17 ? r.s(FILING.original) : filingDateOf(g), withDueDate(AY_2026_27, returnDueDate(r)));
}

function walk(r: Readers, g: Globals, rule: '234A' | '234B') {
  const late = lateMonths(r, g);
  // A resident senior without business income owes no advance tax, so no 234B falls due in the 234A walk.
  const noAdvanceTax = residentSenior(r) && r.s(TAXPAYER.businessIncome) === 'N';
  return partBTTIWalk({
    rule,
    filingDate: filingDateOf(g),
    position: advancePosition(r, noAdvanceTax),
    late,
    int234C: r.n(INTEREST.i234C),
    fee234F: r.n(INTEREST.f234F),
    revisedFee: sectionOf(r) === 17 ? r.n(INTEREST.f234I) : undefined,
    payments: paymentsOf(r),
  });
}

export function computed234A(r: Readers, g: Globals): number {
  return roundToRupee(walk(r, g, '234A').interest234A);
}

/** No 234B within the previous year, for a resident senior without business income, or while advance tax sufficed. */
export function computed234B(r: Readers, g: Globals): number {
  if (filingDateOf(g) <= AY_2026_27.fyEnd) return 0;
  if (!charges234B(advancePosition(r, residentSenior(r) && r.n(BUSINESS_INCOME) === 0))) return 0;
  return roundToRupee(walk(r, g, '234B').interest234B);
}

export const WALK_READS: readonly string[] = [
  ...NET_READS, PAID_TAX.advance, ...TAXPAYER_READS, ...PAYMENT_READS, ...DUE_DATE_READS, FILING.section, FILING.original,
  INTEREST.i234C, INTEREST.f234F, INTEREST.f234I, BUSINESS_INCOME,
];
export { BUSINESS_INCOME };
