// The 234A and 234B walk of the forms that keep their interest lines in
// Part B-TTI (ITR-2, ITR-3): each month's interest cut to the rupee on the
// exact shortfall, from the tax left after TDS, TCS and advance tax.
import { interestWalk, paymentsByWalkMonth, walkMonthsTo, walkPaymentMonth, type InterestWalkResult } from '../tax/interest-walk';
import { pos } from '../tax/rounding';
import { AY_2026_27 } from '../tax/year';
import { add234BToDue, type AdvanceTaxPosition } from './charges';
import type { WalkRule } from './section-interest';

/** The revised-return fee falls due in January of the assessment year (walk month 10). */
const REVISED_FEE_MONTH = 10;

export interface PartBTTIWalk {
  rule: WalkRule;
  filingDate: string;
  position: AdvanceTaxPosition;
  /** 234A months of the walk (last < first when none). */
  late: { first: number; last: number };
  int234C: number;
  fee234F: number;
  /** The revised-return fee, for a revised return only. */
  revisedFee?: number;
  payments: ReadonlyArray<{ date: string; amount: number }>;
  /** Whether 234B accrues at all (default: yes). */
  accrue234B?: boolean;
}

export function partBTTIWalk(w: PartBTTIWalk): InterestWalkResult {
  const revised = w.revisedFee !== undefined;
  return interestWalk({
    months: walkMonthsTo(w.filingDate),
    openingShortfall: pos(w.position.net - w.position.advance),
    openingDue: w.int234C,
    paymentsByMonth: paymentsByWalkMonth(w.payments, (d) => walkPaymentMonth(d), AY_2026_27.walkPaymentMonths),
    lateFirstMonth: w.late.first,
    lateLastMonth: w.late.last,
    add234BToDue: add234BToDue(w.rule, w.position),
    accrue234B: w.accrue234B ?? true,
    lateFee: w.fee234F,
    revisedFee: w.revisedFee ?? 0,
    revisedFeeMonth: revised ? REVISED_FEE_MONTH : 0,
    monthlyAccrual: 'floor',
    baseStep: 1,
  });
}
