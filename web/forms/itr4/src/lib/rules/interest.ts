// Interest under 234A, 234B and 234C and the fees under 234F and 234-I,
// over the shared walk, instalments and fee tables with the year's
// 31 August due date, and the figures a user may type over.
import {
  AY_2026_27_AUGUST as YEAR, ageClassOf, basicExemption, FEE_234F_TABLE, feeFromTable, groupWalkByPayment, incomeByWindow,
  instalmentInterest, interestWalk, lateFilingMonths, lateFirstWalkMonth, overriddenAmount, overrideKeys, paidByInstalmentWindow,
  paymentsByWalkMonth, recordTypedAmount, revisedReturnFee, roundToRupee, waiveFeeBelowExemption, walkMonthsTo, walkPaymentMonth,
  type OverrideLife, type OverrideStore, type QuarterRow,
} from '../../../../../shared/src/lib/tax';
import { num, str } from '../../../../../shared/src/lib/form-kit/rule-kit';
import { rowNum, rowText, type Row } from '../../../../../shared/src/lib/form-kit/values';
import { FS, ID, SP } from './personal-information.ids';
import { GTI } from './gross-total.ids';
import { B1 } from './business-income.ids';
import { B4 } from './other-sources.ids';
import { VIA_IDS } from './deductions.ids';
import { newRegimeTest } from './regime';
import { PAID, SUMMARY, TAX } from './tax-liability.ids';
import { slabAge, slabTaxOf, type Read } from './tax-computation';

export const ORIGINAL_FILED = FS + 'ReturnDetails.OrigRetFiledDate';
export const SEVENTH_PROVISO = SP + 'SeventhProvisio139';

/** Below this net tax no 234B or 234C is charged. */
export const INTEREST_THRESHOLD = 10000;
const REVISED_FEE_MONTH = 10;
const DIVIDEND_WINDOWS = ['Upto15Of6', 'Upto15Of9', 'Up16Of9To15Of12', 'Up16Of12To15Of3', 'Up16Of3To31Of3'];

const rows = (v: unknown): Row[] => (Array.isArray(v) ? (v as Row[]) : []);
export const filingDate = (g: OverrideStore) => str(g.get('systemDate'));
const section = (read: Read) => num(read(ID.returnFileSec));

export function taxPaymentRows(read: Read) {
  return rows(read(PAID.payments)).map((r) => ({ date: rowText(r, 'DateDep'), amount: rowNum(r, 'Amt') }));
}

/** TDS and TCS as the summary carries them. */
const credits = (read: Read) => num(read(SUMMARY.tds1)) + num(read(SUMMARY.tds2)) + num(read(SUMMARY.tds3)) + num(read(SUMMARY.tcs));

/** N: net tax less TDS and TCS. */
export const netReducedTax = (read: Read) => num(read(TAX.netTax)) - credits(read);

/** An individual of 60 or more without business income owes no 234B or 234C. */
const seniorWithoutBusiness = (read: Read) =>
  str(read(ID.status)) === 'I' && ageClassOf(str(read(ID.dob))) !== 'below60' && num(read(B1.e8)) === 0;

function walkFor(read: Read, g: OverrideStore, rule: '234A' | '234B') {
  const sec = section(read);
  const date = filingDate(g);
  const late = lateFilingMonths(sec === 17 || sec === 21 ? str(read(ORIGINAL_FILED)) : date, YEAR);
  const first = lateFirstWalkMonth(YEAR);
  const revised = sec === 17 || sec === 21;
  const result = interestWalk({
    months: walkMonthsTo(date, YEAR),
    openingShortfall: Math.max(0, netReducedTax(read) - num(read(SUMMARY.advanceTax))),
    openingDue: num(read(TAX.copy234C)),
    paymentsByMonth: paymentsByWalkMonth(taxPaymentRows(read), (d) => walkPaymentMonth(d, YEAR), YEAR.walkPaymentMonths),
    lateFirstMonth: first,
    lateLastMonth: late > 0 ? late + first - 1 : 0,
    add234BToDue: rule === '234B' || ageClassOf(str(read(ID.dob))) === 'below60',
    accrue234B: true,
    lateFee: num(read(TAX.copy234F)),
    revisedFee: revised ? num(read(TAX.fee234I)) : 0,
    revisedFeeMonth: revised ? REVISED_FEE_MONTH : 0,
  });
  return { result, late };
}

function computed234A(read: Read, g: OverrideStore) {
  const { result, late } = walkFor(read, g, '234A');
  return { value: roundToRupee(result.interest234A), late };
}

function computed234B(read: Read, g: OverrideStore): number {
  const { result } = walkFor(read, g, '234B');
  g.set('MonthWise234BCalc', result.rows);
  g.set('234BCalc', groupWalkByPayment(result.rows));
  const n = netReducedTax(read);
  const applies = n >= INTEREST_THRESHOLD && num(read(SUMMARY.advanceTax)) < 0.9 * n && !seniorWithoutBusiness(read);
  return applies ? roundToRupee(result.interest234B) : 0;
}

/** The exemption below which the late fee is waived: 4 lakh in the new regime, else by an individual's age. */
export function feeExemption(read: Read): number {
  return newRegimeTest(read) ? basicExemption('new', 'below60') : basicExemption('old', slabAge(read));
}

function computed234F(read: Read, g: OverrideStore): number {
  const fee = feeFromTable(
    FEE_234F_TABLE,
    { section: section(read), filingDate: filingDate(g), originalFilingDate: str(read(ORIGINAL_FILED)), income: num(read(TAX.totalIncome)) },
    YEAR,
  );
  if (str(read(ID.status)) === 'F') return fee;
  const gti = num(read(TAX.gtiCopy)) || num(read(GTI.totalWith112A));
  return waiveFeeBelowExemption(fee, gti, feeExemption(read), str(read(SEVENTH_PROVISO)), 'unlessY');
}

/** The amounts a user may type over on a return under 139(1) or 139(4) (234B also under 139(8A)). */
export type TypedOverAmount = '234A' | '234B' | '234F';

/** A typed figure outlives one recomputation that gives another amount. */
export const ITR4_OVERRIDE_LIFE: OverrideLife = 'oneChange';

const COMPUTED: Record<TypedOverAmount, (read: Read, g: OverrideStore) => number> = {
  '234A': (read, g) => computed234A(read, g).value,
  '234B': computed234B,
  '234F': computed234F,
};

/** The user typed `typed` (undefined: cleared) into the field: it counts only where it differs from the amount computed now. */
export function typeOver(read: Read, g: OverrideStore, key: TypedOverAmount, typed: number | undefined): void {
  recordTypedAmount(g, overrideKeys(key), typed, COMPUTED[key](read, g));
}

const withOverride = (g: OverrideStore, key: TypedOverAmount, computed: number) =>
  overriddenAmount(g, overrideKeys(key), ITR4_OVERRIDE_LIFE, computed);

export function interest234A(read: Read, g: OverrideStore): number {
  const { value: computed, late } = computed234A(read, g);
  const value = withOverride(g, '234A', computed);
  g.set('234ACalc', { delay: late, value });
  return value;
}

export const interest234B = (read: Read, g: OverrideStore) => withOverride(g, '234B', computed234B(read, g));
export const fee234F = (read: Read, g: OverrideStore) => withOverride(g, '234F', computed234F(read, g));

export function fee234I(read: Read, g: OverrideStore): number {
  return revisedReturnFee({ section: section(read), filingDate: filingDate(g), income: num(read(TAX.totalIncome)) }, YEAR);
}

/** D10, with the quarters kept for the screen even where no interest is charged. */
export function interest234C(read: Read, g: OverrideStore): number {
  const t = num(read(TAX.totalIncome)) - num(read(GTI.ltcg112A));
  const dividend = rows(read(B4.rows)).find((r) => rowText(r, 'Grp3.OthSrcNatureDesc') === 'DIV');
  const accruals = DIVIDEND_WINDOWS.map((k) => (dividend ? rowNum(dividend, `DividendInc.DateRange.${k}`) : 0));
  const d = dividend ? rowNum(dividend, 'Grp3.OthSrcOthAmount') : 0;
  const presumptive = num(read(B1.e2c)) + num(read(B1.e4));
  const incomes = incomeByWindow(t, accruals, num(read(VIA_IDS.eligibleTotal)), d, { fromFourthWindow: presumptive, floorAtZero: true });
  const rebate = num(read(TAX.rebate));
  const taxes = incomes.map((inc) => roundToRupee(Math.max(0, (slabTaxOf(read, inc)?.tax ?? 0) - rebate) * 1.04) - credits(read));
  const r = instalmentInterest(taxes, paidByInstalmentWindow(taxPaymentRows(read), YEAR.instalmentWindows));
  g.set('234CCalc', quartersRecord(r.quarters));
  if (seniorWithoutBusiness(read)) return 0;
  if (num(read(TAX.netTax)) - (num(read(SUMMARY.tds)) + num(read(SUMMARY.tcs))) < INTEREST_THRESHOLD) return 0;
  return r.total;
}

function quartersRecord(quarters: QuarterRow[]): Record<string, QuarterRow> {
  return Object.fromEntries(quarters.map((q, i) => [`234C_Q${i + 1}`, q]));
}
