// Interest under 234A, 234B and 234C and the fees under 234F and 234-I:
// ITR-4's adapter to the shared interest rules, with the year's 31 August
// due date, its sections and its business income.
import {
  AY_2026_27_AUGUST as YEAR, ageClassOf, basicExemption, FEE_234F_TABLE, feeFromTable, revisedReturnFee, waiveFeeBelowExemption,
  type OverrideLife, type OverrideStore,
} from 'orvane-shared/lib/tax';
import { filingDateOf, INTEREST_THRESHOLD, sectionInterestRules, type SectionInterestForm } from 'orvane-shared/lib/tax-lines';
import { section234C } from 'orvane-shared/lib/tax-lines/section-234c';
import { num, str } from 'orvane-shared/lib/form-kit/rule-kit';
import { rowNum, rowText, type Row } from 'orvane-shared/lib/form-kit/values';
import { FS, ID, SP } from './personal-information.ids';
import { GTI } from './gross-total.ids';
import { B1 } from './business-income.ids';
import { B4 } from './other-sources.ids';
import { VIA_IDS } from './deductions.ids';
import { newRegimeTest } from './regime';
import { PAID, SUMMARY, TAX } from './tax-liability.ids';
import { slabAge, slabTaxOf, type Read } from './tax-computation';

export { INTEREST_THRESHOLD };
export type { TypedOverAmount } from 'orvane-shared/lib/tax-lines';

export const ORIGINAL_FILED = FS + 'ReturnDetails.OrigRetFiledDate';
export const SEVENTH_PROVISO = SP + 'SeventhProvisio139';

const rows = (v: unknown): Row[] => (Array.isArray(v) ? (v as Row[]) : []);
export const filingDate = filingDateOf;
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

/** A typed figure outlives one recomputation that gives another amount. */
export const ITR4_OVERRIDE_LIFE: OverrideLife = 'oneChange';

const FORM: SectionInterestForm<Read> = {
  year: YEAR,
  overrideLife: ITR4_OVERRIDE_LIFE,
  section,
  originalFiled: (read) => str(read(ORIGINAL_FILED)),
  // A revised or updated return counts its delay from the original in both walks, and bears the revised-return fee in both.
  countsFromOriginal: (sec) => sec === 17 || sec === 21,
  revised: (sec) => sec === 17 || sec === 21,
  netReducedTax,
  advanceTax: (read) => num(read(SUMMARY.advanceTax)),
  int234C: (read) => num(read(TAX.copy234C)),
  fee234F: (read) => num(read(TAX.copy234F)),
  fee234I: (read) => num(read(TAX.fee234I)),
  payments: taxPaymentRows,
  // A senior with business income still pays advance tax.
  boundToAdvanceTax: (read) => !seniorWithoutBusiness(read),
  computed234F,
};

export const { interest234A, interest234B, fee234F, refuseTyped, typeOver } = sectionInterestRules(FORM);

export function fee234I(read: Read, g: OverrideStore): number {
  return revisedReturnFee({ section: section(read), filingDate: filingDate(g), income: num(read(TAX.totalIncome)) }, YEAR);
}

/** D10, with the quarters kept for the screen even where no interest is charged. */
export const interest234C = section234C<Read>({
  year: YEAR,
  normalIncome: (read) => num(read(TAX.totalIncome)) - num(read(GTI.ltcg112A)),
  otherSources: (read) => rows(read(B4.rows)),
  cells: { nature: 'Grp3.OthSrcNatureDesc', amount: 'Grp3.OthSrcOthAmount' },
  deductions: (read) => num(read(VIA_IDS.eligibleTotal)),
  fromFourthWindow: (read) => num(read(B1.e2c)) + num(read(B1.e4)),
  slabTax: (read, income) => slabTaxOf(read, income)?.tax ?? 0,
  rebate: (read) => num(read(TAX.rebate)),
  credits,
  netAfterCredits: (read) => num(read(TAX.netTax)) - (num(read(SUMMARY.tds)) + num(read(SUMMARY.tcs))),
  payments: taxPaymentRows,
  exempt: seniorWithoutBusiness,
  quartersWhenExempt: 'computed',
});
