// Interest under 234A, 234B and 234C and the fees under 234F and 234I of ITR-1.
import {
  AY_2026_27, basicExemption, overriddenAmount, overrideKeys, recordTypedAmount, type OverrideLife, FEE_234F_TABLE, feeFromTable, groupWalkByPayment, incomeByWindow,
  instalmentInterest, interestWalk, lateFilingMonths, paidByInstalmentWindow, paymentsByWalkMonth,
  revisedReturnFee, roundToRupee, waiveFeeBelowExemption, walkMonthsTo, walkPaymentMonth, zeroQuarters,
} from 'orvane-shared';
import { ageOf, regimeOf } from './context';
import { ID } from './ids';
import { itr1SlabTax, taxPaymentRows } from './tax';
import { Globals, rowNum, rowText, Values } from '../../../../../shared/src/lib/form-kit/values';

export const INTEREST_THRESHOLD = 10000;
const LATE_FIRST_MONTH = 5;
const REVISED_FEE_MONTH = 10;
const DIVIDEND_WINDOWS = ['Upto15Of6', 'Upto15Of9', 'Up16Of9To15Of12', 'Up16Of12To15Of3', 'Up16Of3To31Of3'];

export function filingDate(g: Globals): string {
  return String(g.get('systemDate') ?? '');
}

const section = (v: Values) => Number(v.text(ID.returnSection)) || 0;
const credits = (v: Values) => v.num(ID.sumTDS) + v.num(ID.sumTCS);

/** Net tax less TDS and TCS. */
export const netReducedTax = (v: Values) => v.num(ID.netTax) - (v.num(ID.sumTDS1) + v.num(ID.sumTDS2) + v.num(ID.sumTDS3) + v.num(ID.sumTCS));

function walkFor(v: Values, g: Globals, rule: '234A' | '234B') {
  const sec = section(v);
  const date = filingDate(g);
  const lateDate = sec === 17 || (rule === '234A' && (sec === 18 || sec === 21)) ? v.text(ID.origFiledDate) : date;
  const late = lateFilingMonths(lateDate);
  const months = walkMonthsTo(date);
  const revised = sec === 17 || (rule === '234A' && sec === 21);
  const below60 = ageOf(v) === 'below60';
  const result = interestWalk({
    months,
    openingShortfall: Math.max(0, netReducedTax(v) - v.num(ID.advanceTax)),
    openingDue: v.num(ID.int234C),
    paymentsByMonth: paymentsByWalkMonth(taxPaymentRows(v), (d) => walkPaymentMonth(d), AY_2026_27.walkPaymentMonths),
    lateFirstMonth: LATE_FIRST_MONTH,
    lateLastMonth: late > 0 ? late + 4 : 0,
    add234BToDue: rule === '234B' || below60,
    accrue234B: true,
    lateFee: v.num(ID.fee234F),
    revisedFee: revised ? v.num(ID.fee234I) : 0,
    revisedFeeMonth: revised ? REVISED_FEE_MONTH : 0,
  });
  return { result, late };
}

/** The amounts a user may type over on a return under 139(1) or 139(4). */
export type TypedOverAmount = '234A' | '234B' | '234F';

/** A typed amount stands until new inputs change the computed one. */
export const ITR1_OVERRIDE_LIFE: OverrideLife = 'untilComputedChanges';

/** The user typed `typed` (undefined: cleared) into the field of `key`. */
export function typeOver(v: Values, g: Globals, key: TypedOverAmount, typed: number | undefined): void {
  recordTypedAmount(g, overrideKeys(key), typed, COMPUTED[key](v, g));
}

function withOverride(g: Globals, key: TypedOverAmount, computed: number): number {
  return overriddenAmount(g, overrideKeys(key), ITR1_OVERRIDE_LIFE, computed);
}

function computed234A(v: Values, g: Globals): { value: number; late: number } {
  const { result, late } = walkFor(v, g, '234A');
  return { value: roundToRupee(result.interest234A), late };
}

function computed234B(v: Values, g: Globals): number {
  const { result } = walkFor(v, g, '234B');
  g.set('MonthWise234BCalc', result.rows);
  g.set('234BCalc', groupWalkByPayment(result.rows));
  const n = netReducedTax(v);
  const applies = n >= INTEREST_THRESHOLD && v.num(ID.advanceTax) < 0.9 * n && ageOf(v) === 'below60';
  return applies ? roundToRupee(result.interest234B) : 0;
}

function computed234F(v: Values, g: Globals): number {
  const fee = feeFromTable(FEE_234F_TABLE, {
    section: section(v),
    filingDate: filingDate(g),
    originalFilingDate: v.text(ID.origFiledDate),
    income: v.num(ID.totalIncome),
  });
  const exemption = basicExemption(regimeOf(v) ?? 'new', ageOf(v));
  return waiveFeeBelowExemption(fee, v.num(ID.gtiWith112A), exemption, v.text(ID.seventhProviso));
}

const COMPUTED: Record<TypedOverAmount, (v: Values, g: Globals) => number> = {
  '234A': (v, g) => computed234A(v, g).value,
  '234B': computed234B,
  '234F': computed234F,
};

export function interest234A(v: Values, g: Globals): number {
  const { value: computed, late } = computed234A(v, g);
  const value = withOverride(g, '234A', computed);
  g.set('234ACalc', { delay: late, value });
  return value;
}

export function interest234B(v: Values, g: Globals): number {
  return withOverride(g, '234B', computed234B(v, g));
}

export function interest234C(v: Values, g: Globals): number {
  if (ageOf(v) !== 'below60') {
    g.set('234CCalc', quartersRecord(zeroQuarters()));
    return 0;
  }
  const t = v.num(ID.totalIncome) - v.num(ID.gain112A);
  const dividendRow = v.rows(ID.otherSources).find((r) => rowText(r, 'OthSrcNatureDesc') === 'DIV');
  const accruals = DIVIDEND_WINDOWS.map((k) => (dividendRow ? rowNum(dividendRow, `DividendInc.DateRange.${k}`) : 0));
  const d = dividendRow ? rowNum(dividendRow, 'OthSrcOthAmount') : 0;
  const incomes = incomeByWindow(t, accruals, v.num(ID.allowedTotal), d);
  const rebateYear = v.num(ID.rebate);
  const taxes = incomes.map((inc) => {
    const tax = Math.max(0, itr1SlabTax(v, inc).tax - rebateYear);
    return roundToRupee(tax * 1.04) - credits(v);
  });
  const r = instalmentInterest(taxes, paidByInstalmentWindow(taxPaymentRows(v), AY_2026_27.instalmentWindows));
  g.set('234CCalc', quartersRecord(r.quarters));
  if (v.num(ID.netTax) - credits(v) < INTEREST_THRESHOLD) return 0;
  return r.total;
}

function quartersRecord<T>(quarters: T[]): Record<string, T> {
  return Object.fromEntries(quarters.map((q, i) => [`234C_Q${i + 1}`, q]));
}

export function fee234F(v: Values, g: Globals): number {
  return withOverride(g, '234F', computed234F(v, g));
}

export function fee234I(v: Values, g: Globals): number {
  return revisedReturnFee({ section: section(v), filingDate: filingDate(g), income: v.num(ID.totalIncome) });
}
