// Interest under 234A and 234B and the late fee 234F of the forms that keep
// their interest lines in one tax-liability section (ITR-1, ITR-4): one walk
// per rule, the computations the screen shows, and the figures a user may
// type over. A form gives an adapter: its year, its reads, and the few rules
// its statute text words differently.
import { groupWalkByPayment, interestWalk, lateFilingMonths, paymentsByWalkMonth, walkMonthsTo, walkPaymentMonth } from '../tax/interest-walk';
import { CESS_RATE } from '../tax/cess';
import type { QuarterRow } from '../tax/instalments';
import { overriddenAmount, overrideKeys, recordTypedAmount, type OverrideLife, type OverrideStore } from '../tax/override';
import { roundToRupee } from '../tax/rounding';
import { lateFirstWalkMonth, type AssessmentYearDates } from '../tax/year';
import { add234BToDue, charges234B, type AdvanceTaxPosition } from './charges';

export type WalkRule = '234A' | '234B';
/** The amounts a user may type over on a return under 139(1) or 139(4). */
export type TypedOverAmount = '234A' | '234B' | '234F';

/** The revised-return fee falls due in January of the assessment year (walk month 10). */
const REVISED_FEE_MONTH = 10;

export interface SectionInterestForm<R> {
  year: AssessmentYearDates;
  overrideLife: OverrideLife;
  section(r: R): number;
  /** Date of filing of the original return. */
  originalFiled(r: R): string;
  /** Whether the delay of `rule` counts to the original return's date. */
  countsFromOriginal(section: number, rule: WalkRule): boolean;
  /** Whether the revised-return fee falls due in the walk of `rule`. */
  revised(section: number, rule: WalkRule): boolean;
  /** Net tax less TDS and TCS. */
  netReducedTax(r: R): number;
  advanceTax(r: R): number;
  int234C(r: R): number;
  fee234F(r: R): number;
  fee234I(r: R): number;
  payments(r: R): ReadonlyArray<{ date: string; amount: number }>;
  /** Whether the filer must pay advance tax (by age, and for ITR-4 business income). */
  boundToAdvanceTax(r: R): boolean;
  /** The late fee as the form's fee table and waiver give it. */
  computed234F(r: R, g: OverrideStore): number;
}

export const filingDateOf = (g: OverrideStore) => String(g.get('systemDate') ?? '');

const position = <R>(f: SectionInterestForm<R>, r: R): AdvanceTaxPosition => ({
  net: f.netReducedTax(r),
  advance: f.advanceTax(r),
  bound: f.boundToAdvanceTax(r),
});

function walkFor<R>(f: SectionInterestForm<R>, r: R, g: OverrideStore, rule: WalkRule) {
  const sec = f.section(r);
  const date = filingDateOf(g);
  const late = lateFilingMonths(f.countsFromOriginal(sec, rule) ? f.originalFiled(r) : date, f.year);
  const first = lateFirstWalkMonth(f.year);
  const revised = f.revised(sec, rule);
  const result = interestWalk({
    months: walkMonthsTo(date, f.year),
    openingShortfall: Math.max(0, f.netReducedTax(r) - f.advanceTax(r)),
    openingDue: f.int234C(r),
    paymentsByMonth: paymentsByWalkMonth(f.payments(r), (d) => walkPaymentMonth(d, f.year), f.year.walkPaymentMonths),
    lateFirstMonth: first,
    lateLastMonth: late > 0 ? late + first - 1 : 0,
    add234BToDue: add234BToDue(rule, position(f, r)),
    accrue234B: true,
    lateFee: f.fee234F(r),
    revisedFee: revised ? f.fee234I(r) : 0,
    revisedFeeMonth: revised ? REVISED_FEE_MONTH : 0,
  });
  return { result, late };
}

function computed234A<R>(f: SectionInterestForm<R>, r: R, g: OverrideStore) {
  const { result, late } = walkFor(f, r, g, '234A');
  return { value: roundToRupee(result.interest234A), late };
}

/** 234B, writing the month-wise walk and its groups by payment for the screen. */
function computed234B<R>(f: SectionInterestForm<R>, r: R, g: OverrideStore): number {
  const { result } = walkFor(f, r, g, '234B');
  g.set('MonthWise234BCalc', result.rows);
  g.set('234BCalc', groupWalkByPayment(result.rows));
  return charges234B(position(f, r)) ? roundToRupee(result.interest234B) : 0;
}

/** 234C: the tax on each window's income less the year's rebate, with cess, less TDS and TCS (it may be negative). */
export const windowTaxes = (slabTaxes: readonly number[], rebate: number, credits: number) =>
  slabTaxes.map((t) => roundToRupee(Math.max(0, t - rebate) * (1 + CESS_RATE)) - credits);

/** The 234C quarters under the keys the screen reads. */
export function quartersRecord(quarters: readonly QuarterRow[]): Record<string, QuarterRow> {
  return Object.fromEntries(quarters.map((q, i) => [`234C_Q${i + 1}`, q]));
}

/** Marks a typed amount the field's check refused (out of its range): it stays, with its message, until corrected. */
const refusedKey = (key: TypedOverAmount) => `${key}Refused`;

export interface SectionInterestRules<R> {
  /** Each amount, undefined (the field keeps its value) while a typed amount the check refused stands. */
  interest234A(r: R, g: OverrideStore): number | undefined;
  interest234B(r: R, g: OverrideStore): number | undefined;
  fee234F(r: R, g: OverrideStore): number | undefined;
  /** The field's check refused what was typed into the field of `key`. */
  refuseTyped(g: OverrideStore, key: TypedOverAmount): void;
  /** The user typed `typed` (undefined: cleared) into the field of `key`: it counts only where it differs from the amount computed now. */
  typeOver(r: R, g: OverrideStore, key: TypedOverAmount, typed: number | undefined): void;
}

export function sectionInterestRules<R>(f: SectionInterestForm<R>): SectionInterestRules<R> {
  const computed: Record<TypedOverAmount, (r: R, g: OverrideStore) => number> = {
    '234A': (r, g) => computed234A(f, r, g).value,
    '234B': (r, g) => computed234B(f, r, g),
    '234F': (r, g) => f.computed234F(r, g),
  };
  const withOverride = (g: OverrideStore, key: TypedOverAmount, amount: number) => overriddenAmount(g, overrideKeys(key), f.overrideLife, amount);
  const refused = (g: OverrideStore, key: TypedOverAmount) => g.get(refusedKey(key)) === true;
  return {
    interest234A(r, g) {
      if (refused(g, '234A')) return undefined;
      const { value: amount, late } = computed234A(f, r, g);
      const value = withOverride(g, '234A', amount);
      g.set('234ACalc', { delay: late, value });
      return value;
    },
    interest234B: (r, g) => (refused(g, '234B') ? undefined : withOverride(g, '234B', computed234B(f, r, g))),
    fee234F: (r, g) => (refused(g, '234F') ? undefined : withOverride(g, '234F', f.computed234F(r, g))),
    refuseTyped: (g, key) => g.set(refusedKey(key), true),
    typeOver: (r, g, key, typed) => {
      g.set(refusedKey(key), false);
      recordTypedAmount(g, overrideKeys(key), typed, computed[key](r, g));
    },
  };
}
