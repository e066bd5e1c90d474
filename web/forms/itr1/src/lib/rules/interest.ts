// Interest under 234A, 234B and 234C and the fees under 234F and 234I of
// ITR-1: its adapter to the shared interest rules, with the year's 31 July
// due date and its sections.
import {
  AY_2026_27, basicExemption, type OverrideLife, FEE_234F_TABLE, feeFromTable, revisedReturnFee, waiveFeeBelowExemption,
} from 'orvane-shared';
import { filingDateOf, INTEREST_THRESHOLD, sectionInterestRules, type SectionInterestForm } from 'orvane-shared/lib/tax-lines';
import { section234C } from 'orvane-shared/lib/tax-lines/section-234c';
import { ID, REGIME, TAXPAYER } from './ids';
import { itr1SlabTax, taxPaymentRows } from './tax';
import { Globals, Readers } from 'orvane-shared/lib/form-kit/values';
import { regimeOrDefault } from 'orvane-shared/lib/return-facts/regime';
import { slabAgeClass } from 'orvane-shared/lib/return-facts/taxpayer';

export { INTEREST_THRESHOLD };
export type { TypedOverAmount } from 'orvane-shared/lib/tax-lines';

export function filingDate(g: Globals): string {
  return filingDateOf(g);
}

const section = (v: Readers) => Number(v.s(ID.returnSection)) || 0;
const credits = (v: Readers) => v.n(ID.sumTDS) + v.n(ID.sumTCS);

/** Net tax less TDS and TCS. */
export const netReducedTax = (v: Readers) => v.n(ID.netTax) - (v.n(ID.sumTDS1) + v.n(ID.sumTDS2) + v.n(ID.sumTDS3) + v.n(ID.sumTCS));

/** A typed amount stands until new inputs change the computed one. */
export const ITR1_OVERRIDE_LIFE: OverrideLife = 'untilComputedChanges';

function computed234F(v: Readers, g: Globals): number {
  const fee = feeFromTable(FEE_234F_TABLE, {
    section: section(v),
    filingDate: filingDate(g),
    originalFilingDate: v.s(ID.origFiledDate),
    income: v.n(ID.totalIncome),
  });
  const exemption = basicExemption(regimeOrDefault(REGIME, v), slabAgeClass(TAXPAYER, v));
  return waiveFeeBelowExemption(fee, v.n(ID.gtiWith112A), exemption, v.s(ID.seventhProviso));
}

const FORM: SectionInterestForm<Readers> = {
  year: AY_2026_27,
  overrideLife: ITR1_OVERRIDE_LIFE,
  section,
  originalFiled: (v) => v.s(ID.origFiledDate),
  // A revised return counts from the original in both walks; a return after condonation or an updated one in the 234A walk only.
  countsFromOriginal: (sec, rule) => sec === 17 || (rule === '234A' && (sec === 18 || sec === 21)),
  // The revised-return fee falls due for a revised return, and in the 234A walk for an updated one.
  revised: (sec, rule) => sec === 17 || (rule === '234A' && sec === 21),
  netReducedTax,
  advanceTax: (v) => v.n(ID.advanceTax),
  int234C: (v) => v.n(ID.int234C),
  fee234F: (v) => v.n(ID.fee234F),
  fee234I: (v) => v.n(ID.fee234I),
  payments: taxPaymentRows,
  // No business income in this form: only the age decides.
  boundToAdvanceTax: (v) => slabAgeClass(TAXPAYER, v) === 'below60',
  computed234F,
};

const RULES = sectionInterestRules(FORM);

/** The user typed `typed` (undefined: cleared) into the field of `key`. */
export const typeOver = RULES.typeOver;
/** The field's check refused what was typed (out of its range): the amount stays until corrected. */
export const refuseTyped = RULES.refuseTyped;
export const interest234A = (v: Readers, g: Globals) => RULES.interest234A(v, g);
export const interest234B = (v: Readers, g: Globals) => RULES.interest234B(v, g);
export const fee234F = (v: Readers, g: Globals) => RULES.fee234F(v, g);

export const interest234C = section234C<Readers>({
  year: AY_2026_27,
  normalIncome: (v) => v.n(ID.totalIncome) - v.n(ID.gain112A),
  otherSources: (v) => v.rows(ID.otherSources),
  cells: { nature: 'OthSrcNatureDesc', amount: 'OthSrcOthAmount' },
  deductions: (v) => v.n(ID.allowedTotal),
  slabTax: (v, income) => itr1SlabTax(v, income).tax,
  rebate: (v) => v.n(ID.rebate),
  credits,
  netAfterCredits: (v) => v.n(ID.netTax) - credits(v),
  payments: taxPaymentRows,
  // No business income in this form: a senior owes no advance tax, and the screen's quarters stay at zero.
  exempt: (v) => slabAgeClass(TAXPAYER, v) !== 'below60',
  quartersWhenExempt: 'zero',
});

export function fee234I(v: Readers, g: Globals): number {
  return revisedReturnFee({ section: section(v), filingDate: filingDate(g), income: v.n(ID.totalIncome) });
}
