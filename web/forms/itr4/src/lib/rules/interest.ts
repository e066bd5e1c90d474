// Interest under 234A, 234B and 234C and the fees under 234F and 234-I:
// ITR-4's adapter to the shared interest rules, with the year's 31 August
// due date, its sections and its business income.
import {
  AY_2026_27_AUGUST as YEAR, basicExemption, FEE_234F_TABLE, feeFromTable, revisedReturnFee, waiveFeeBelowExemption,
  type OverrideLife, type OverrideStore,
} from 'orvane-shared/lib/tax';
import { filingDateOf, INTEREST_THRESHOLD, sectionInterestRules, type SectionInterestForm } from 'orvane-shared/lib/tax-lines';
import { section234C } from 'orvane-shared/lib/tax-lines/section-234c';
import { rowNum, rowText, type Readers } from 'orvane-shared/lib/form-kit/values';
import { FS, ID, SP, TAXPAYER } from './personal-information.ids';
import { GTI } from './gross-total.ids';
import { B1 } from './business-income.ids';
import { B4 } from './other-sources.ids';
import { VIA_IDS } from './deductions.ids';
import { isTaxedInNew } from 'orvane-shared/lib/return-facts/regime';
import { REGIME } from './regime';
import { PAID, SUMMARY, TAX } from './tax-liability.ids';
import { slabTaxOf } from './tax-computation';
import { isFirm, isIndividual, slabAgeClass } from 'orvane-shared/lib/return-facts/taxpayer';

export { INTEREST_THRESHOLD };
export type { TypedOverAmount } from 'orvane-shared/lib/tax-lines';

export const ORIGINAL_FILED = FS + 'ReturnDetails.OrigRetFiledDate';
export const SEVENTH_PROVISO = SP + 'SeventhProvisio139';

export const filingDate = filingDateOf;
const section = (r: Readers) => r.n(ID.returnFileSec);

export function taxPaymentRows(r: Readers) {
  return r.rows(PAID.payments).map((row) => ({ date: rowText(row, 'DateDep'), amount: rowNum(row, 'Amt') }));
}

/** TDS and TCS as the summary carries them. */
const credits = (r: Readers) => r.n(SUMMARY.tds1) + r.n(SUMMARY.tds2) + r.n(SUMMARY.tds3) + r.n(SUMMARY.tcs);

/** N: net tax less TDS and TCS. */
export const netReducedTax = (r: Readers) => r.n(TAX.netTax) - credits(r);

/** An individual of 60 or more without business income owes no 234B or 234C. */
const seniorWithoutBusiness = (r: Readers) =>
  isIndividual(TAXPAYER, r) && slabAgeClass(TAXPAYER, r) !== 'below60' && r.n(B1.e8) === 0;

/** The exemption below which the late fee is waived: 4 lakh in the new regime, else by an individual's age. */
export function feeExemption(r: Readers): number {
  return isTaxedInNew(REGIME, r) ? basicExemption('new', 'below60') : basicExemption('old', slabAgeClass(TAXPAYER, r));
}

function computed234F(r: Readers, g: OverrideStore): number {
  const fee = feeFromTable(
    FEE_234F_TABLE,
    { section: section(r), filingDate: filingDate(g), originalFilingDate: r.s(ORIGINAL_FILED), income: r.n(TAX.totalIncome) },
    YEAR,
  );
  if (isFirm(TAXPAYER, r)) return fee;
  const gti = r.n(TAX.gtiCopy) || r.n(GTI.totalWith112A);
  return waiveFeeBelowExemption(fee, gti, feeExemption(r), r.s(SEVENTH_PROVISO), 'unlessY');
}

/** A typed figure outlives one recomputation that gives another amount. */
export const ITR4_OVERRIDE_LIFE: OverrideLife = 'oneChange';

const FORM: SectionInterestForm<Readers> = {
  year: YEAR,
  overrideLife: ITR4_OVERRIDE_LIFE,
  section,
  originalFiled: (r) => r.s(ORIGINAL_FILED),
  // A revised or updated return counts its delay from the original in both walks, and bears the revised-return fee in both.
  countsFromOriginal: (sec) => sec === 17 || sec === 21,
  revised: (sec) => sec === 17 || sec === 21,
  netReducedTax,
  advanceTax: (r) => r.n(SUMMARY.advanceTax),
  int234C: (r) => r.n(TAX.copy234C),
  fee234F: (r) => r.n(TAX.copy234F),
  fee234I: (r) => r.n(TAX.fee234I),
  payments: taxPaymentRows,
  // A senior with business income still pays advance tax.
  boundToAdvanceTax: (r) => !seniorWithoutBusiness(r),
  computed234F,
};

export const { interest234A, interest234B, fee234F, refuseTyped, typeOver } = sectionInterestRules(FORM);

export function fee234I(r: Readers, g: OverrideStore): number {
  return revisedReturnFee({ section: section(r), filingDate: filingDate(g), income: r.n(TAX.totalIncome) }, YEAR);
}

/** D10, with the quarters kept for the screen even where no interest is charged. */
export const interest234C = section234C<Readers>({
  year: YEAR,
  normalIncome: (r) => r.n(TAX.totalIncome) - r.n(GTI.ltcg112A),
  otherSources: (r) => r.rows(B4.rows),
  cells: { nature: 'Grp3.OthSrcNatureDesc', amount: 'Grp3.OthSrcOthAmount' },
  deductions: (r) => r.n(VIA_IDS.eligibleTotal),
  fromFourthWindow: (r) => r.n(B1.e2c) + r.n(B1.e4),
  slabTax: (r, income) => slabTaxOf(r, income)?.tax ?? 0,
  rebate: (r) => r.n(TAX.rebate),
  credits,
  netAfterCredits: (r) => r.n(TAX.netTax) - (r.n(SUMMARY.tds) + r.n(SUMMARY.tcs)),
  payments: taxPaymentRows,
  exempt: seniorWithoutBusiness,
  quartersWhenExempt: 'computed',
});
