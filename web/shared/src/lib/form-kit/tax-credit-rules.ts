// The tax-credit schedules every schema-path form holds under the same ids:
// TDS on salary (TDS1), TDS on other income (TDS2) and as reported by a buyer
// or tenant (TDS3), TCS, advance and self-assessment tax, and the Tax Paid
// page's approach choice with its filtered TDS2 columns. Each form passes its
// own wording, notices and approach ids; a check whose text a form does not
// give is not made.
import { FORMULA_DELETE, type FieldElement } from '../engine/types';
import { messagesOf, readers, rowPrefix } from './check-kit';
import { num, stored, str, type FormRuleContext, type RuleOverrides } from './rule-kit';
import { rowNum, rowText, sumRows } from './values';
import { splitTaxPayments } from '../tax/taxes-paid';
import { AY_2026_27 } from '../tax/year';

export const TDS1 = 'ScheduleTDS1.TDSonSalary';
export const TDS2 = 'ScheduleTDS2.TDSOthThanSalaryDtls';
export const TDS3 = 'ScheduleTDS3.TDS3onOthThanSalDtls';
export const TCS = 'ScheduleTCS.TCS';
export const IT = 'ScheduleIT.TaxPayment';

/** The engine's switch of the TDS2 table to its filtered view. */
export const TDS2_SMART = `${TDS2}_SmartTable`;
/** Exempt incomes that are part of the salary, beside the gross salary. */
export const SALARY_EXEMPT = ['10(11)', '10(12)', '10(13)', '10(18)', '10(19)', '10(26AAA)', 'DMD'];
const EI_ROWS = 'ScheduleEI.OthersInc.OthersIncDtls';
const PAN = 'PartA_GEN1.PersonalInfo.PAN';
const STATUS = 'PartA_GEN1.PersonalInfo.Status';
const SEC = 'PartA_GEN1.FilingStatus.ReturnFileSec';
const D = 'TaxDeductCreditDtls.';

/** A form's wording of the checks (the field table holds the same texts). */
export interface TaxCreditTexts {
  salaryWarn: string;
  tdsAboveSalary: string;
  employerTan: string;
  otherPan: string;
  buyerPan: string;
  tcsClaim: string;
  depositEarly: string;
  deposit8A: string;
  depositLate: string;
  salarySave?: string;
  salarySection?: string;
  notInForm?: string;
  headWithoutClaim?: string;
  grossWithoutClaim?: string;
}

export interface TaxCreditForm {
  texts: TaxCreditTexts;
  /** Notices a claim for another person's credit raises (none for TDS when absent). */
  notices: { tds?: string; tcs: string };
  /** When the TCS notice is due: the claim in own hands, the other person's collection, the owner. */
  tcsNotice: (claimed: number, collectedForOther: number, owner: string) => boolean;
  /** The approach field and its five purpose boxes, in the order of their purposes. */
  approach: { id: string; boxes: readonly string[] };
  /** The group of the other person's PAN and Aadhaar, where the form has one. */
  otherPersonGroup?: string;
  /** Last date of deposit of an updated return's tax. */
  last8ADeposit: string;
  /** Where a TCS row holds the claim in another person's hands (col. 7(ii)), ending in ".". */
  tcsOther: string;
}

/** ITR-2 keeps col. 7(ii) beside col. 7(i). */
export const TCS_OTHER_FLAT = 'TCSClaimedThisYearDtls.';

export function tdsTotals(rows: ReadonlyArray<Record<string, unknown>>, col: string): number {
  return sumRows(rows, col);
}

/** Col. 13: b/f + deducted (own and other) − claimed (own and other); TDS2 never below 0. */
export function tdsCarriedForward(row: Record<string, unknown>, floor: boolean): number {
  const v =
    rowNum(row, 'BroughtFwdTDSAmt') + rowNum(row, `${D}TaxDeductedOwnHands`) + rowNum(row, `${D}TaxDeductedTDS`) -
    rowNum(row, `${D}TaxClaimedOwnHands`) - rowNum(row, `${D}TaxClaimedTDS`);
  return floor ? Math.max(0, v) : v;
}

/** TCS col. 8: b/f + collected − claimed, not floored. */
export function tcsCarriedForward(row: Record<string, unknown>, other = TCS_OTHER_FLAT): number {
  return (
    rowNum(row, 'BroughtFwdTDSAmt') + rowNum(row, 'TCSCurrFYDtls.TCSAmtCollOwnHand') + rowNum(row, 'TCSCurrFYDtls.TCSAmtCollSpouseOrOthrHand') -
    rowNum(row, 'TCSClaimedThisYearDtls.TCSAmtCollOwnHand') - rowNum(row, `${other}TCSAmtCollSpouseOrOthrHand`)
  );
}

function rowReader(ctx: FormRuleContext, table: string) {
  const row = (e: FieldElement): Record<string, unknown> => {
    const p = rowPrefix(e.name, table);
    const v = p ? ctx.getData(p) : undefined;
    return v && typeof v === 'object' ? (v as Record<string, unknown>) : {};
  };
  return {
    row,
    n: (e: FieldElement, col: string) => rowNum(row(e), col),
    t: (e: FieldElement, col: string) => rowText(row(e), col),
  };
}

export function tds1Rules(ctx: FormRuleContext, form: TaxCreditForm): Record<string, RuleOverrides> {
  const TT = form.texts;
  const m = messagesOf(ctx);
  const { n, s, rows } = readers(ctx);
  const r = rowReader(ctx, TDS1);
  const salaryAllowed = () =>
    n('ScheduleS.TotalGrossSalary') +
    rows(EI_ROWS).filter((x) => SALARY_EXEMPT.includes(rowText(x, 'SubCategory'))).reduce((a, x) => a + rowNum(x, 'OthAmount'), 0);
  const tooMuch = (total: number) => total > salaryAllowed();
  const notHuf = () => s(STATUS) !== 'H';
  return {
    ScheduleTDS1: { isAvailable: notHuf, isEditable: notHuf },
    'ScheduleTDS1.TotalTDSonSalaries': { isEditable: () => false, Formula: () => tdsTotals(rows(TDS1), 'TotalTDSSal') },
    [TDS1]: { saveValidation: () => (TT.salarySave && tooMuch(sumRows(rows(TDS1), 'IncChrgSal')) ? m.saveError(TDS1, TT.salarySave) : '') },
    [`${TDS1}.IncChrgSal`]: {
      checks: (e) => {
        const others = rows(TDS1).reduce((a, x, i) => a + (`${TDS1}.${i}.IncChrgSal` === e.name ? 0 : rowNum(x, 'IncChrgSal')), 0);
        return tooMuch(others + num(e.value)) ? m.warning(e.name, TT.salaryWarn) : undefined;
      },
    },
    [`${TDS1}.TotalTDSSal`]: { checks: (e) => (num(e.value) > r.n(e, 'IncChrgSal') ? m.error(e.name, TT.tdsAboveSalary) : undefined) },
    [`${TDS1}.EmployerOrDeductorOrCollectDetl.TAN`]: {
      checks: (e) =>
        rows('ScheduleS.Salaries').some((x) => rowText(x, 'TANofEmployer') === str(e.value)) ? undefined : m.warning(e.name, TT.employerTan),
    },
  };
}

export interface TdsSpec {
  table: string;
  total: string;
  floor: boolean;
  texts: { bfTds: string; bfIncome: string; col9: string };
  /** The modified flow's column filter applies (TDS2). */
  smart: boolean;
  buyer: boolean;
}

/** TDS2 and TDS3: one set of row rules, each with its own wording and floor. */
export function tdsOtherRules(ctx: FormRuleContext, form: TaxCreditForm, spec: TdsSpec): Record<string, RuleOverrides> {
  const TT = form.texts;
  const m = messagesOf(ctx);
  const { s, rows } = readers(ctx);
  const T = spec.table;
  const r = rowReader(ctx, T);
  const credit = (e: FieldElement) => r.t(e, 'TDSCreditName');
  const currentGiven = (e: FieldElement) => r.n(e, `${D}TaxDeductedOwnHands`) > 0 || r.n(e, `${D}TaxDeductedIncome`) > 0 || r.n(e, `${D}TaxDeductedTDS`) > 0;
  // A year of 0 (an empty CSV cell) names no year.
  const broughtGiven = (e: FieldElement) => r.n(e, 'BroughtFwdTDSAmt') > 0 || r.n(e, 'DeductedYr') > 0;
  const col9 = (e: FieldElement) => r.n(e, `${D}TaxClaimedOwnHands`);
  const zeroWhen = (cond: (e: FieldElement) => boolean) => (e: FieldElement) => (cond(e) ? 0 : undefined);
  const emptyWhen = (cond: (e: FieldElement) => boolean) => (e: FieldElement) => (cond(e) && stored(ctx, e.name) ? FORMULA_DELETE : undefined);

  // The modified flow: which ticked box shows a column; a value already there stays shown. A 0 is no value
  // there: an imported row carries 0 in every amount, which would show (and ask for) every column.
  const modified = () => spec.smart && s(form.approach.id) === 'M';
  const holdsValue = (e: FieldElement) => !['', '0'].includes(str(ctx.getData(e.name)));
  // Purposes 2..6 in the approach's order: own current year, own brought forward, transfer, other's current, other's brought forward.
  const ticked = (...k: number[]) => k.some((i) => s(form.approach.boxes[i - 2]) === 'true');
  const shownFor = (...k: number[]) => (e: FieldElement) => !modified() || ticked(...k) || holdsValue(e);
  const any = shownFor(2, 3, 4, 5, 6);

  const s9 = `${D}TaxClaimedOwnHands`;
  const col10 = [`${D}TaxClaimedIncome`, `${D}TaxClaimedTDS`, `${D}TaxClaimedSpouseOthPrsnPAN`, `${D}SpouseOthPrsnAadhaar`];
  const col10Given = (e: FieldElement, except: string) => col10.slice(0, 3).some((c) => c !== except && r.t(e, c) !== '' && r.t(e, c) !== '0');
  const out: Record<string, RuleOverrides> = {
    [spec.total]: { isEditable: () => false, Formula: () => tdsTotals(rows(T), s9) },
    [`${T}.AmtCarriedFwd`]: { isEditable: () => false, isAvailable: any, Formula: (e) => tdsCarriedForward(r.row(e), spec.floor) },
    [`${T}.TDSCreditName`]: {
      isMandatory: () => true,
      isAvailable: () => !modified(),
      Formula: () => {
        if (!modified()) return undefined;
        if (ticked(2, 3, 4)) return 'S';
        if (ticked(5, 6)) return 'O';
        return undefined;
      },
    },
    [`${T}.TDSSection`]: {
      isAvailable: any,
      checks: (e) => {
        const c = str(e.value);
        if (TT.salarySection && ['92A', '92B', '92C'].includes(c)) return m.error(e.name, TT.salarySection);
        if (TT.notInForm && ['94Q', '94R', '94R-P', '94C'].includes(c)) return m.warning(e.name, TT.notInForm);
        return undefined;
      },
    },
    [`${T}.DeductedYr`]: { isEditable: (e) => !currentGiven(e), isAvailable: shownFor(3, 6) },
    [`${T}.BroughtFwdTDSAmt`]: { isEditable: (e) => !currentGiven(e), isAvailable: shownFor(3, 6) },
    [`${T}.${D}TaxDeductedOwnHands`]: {
      isAvailable: shownFor(2, 4),
      isEditable: (e) => !broughtGiven(e) && credit(e) !== 'O',
      isMandatory: (e) => !broughtGiven(e) && credit(e) === 'S',
      Formula: zeroWhen((e) => broughtGiven(e) || credit(e) === 'O'),
    },
    [`${T}.${s9}`]: {
      isAvailable: shownFor(2, 3, 5, 6),
      saveValidation: (e) => {
        const claimed = num(e.value);
        const available = r.n(e, 'BroughtFwdTDSAmt') + r.n(e, `${D}TaxDeductedOwnHands`) + r.n(e, `${D}TaxDeductedTDS`);
        if (claimed > available) return m.saveError(e.name, spec.texts.col9);
        if (form.notices.tds && claimed > 0 && (r.n(e, `${D}TaxDeductedTDS`) > 0 || credit(e) === 'O')) ctx.notice?.(form.notices.tds);
        return '';
      },
    },
    [`${T}.HeadOfIncome`]: {
      isAvailable: any,
      isEditable: (e) => col9(e) > 0,
      Formula: emptyWhen((e) => col9(e) <= 0),
      checks: (e) => (TT.headWithoutClaim && col9(e) <= 0 ? m.error(e.name, TT.headWithoutClaim) : undefined),
    },
    [`${T}.GrossAmount`]: {
      isAvailable: any,
      isEditable: (e) => col9(e) > 0,
      isMandatory: (e) => col9(e) > 0 && r.t(e, 'HeadOfIncome') !== 'NA',
      Formula: (e) => (col9(e) <= 0 && r.n(e, 'GrossAmount') !== 0 ? 0 : undefined),
      checks: (e) => (TT.grossWithoutClaim && num(e.value) > 0 && col9(e) <= 0 ? m.error(e.name, TT.grossWithoutClaim) : undefined),
    },
    [`${T}.PANofOtherPerson`]: {
      isAvailable: shownFor(5, 6),
      isEditable: (e) => credit(e) === 'O',
      isMandatory: (e) => credit(e) === 'O',
      Formula: emptyWhen((e) => credit(e) !== 'O'),
      checks: (e) => (str(e.value) === s(PAN) ? m.error(e.name, TT.otherPan) : undefined),
    },
    [`${T}.AadhaarOfOtherPerson`]: {
      isAvailable: shownFor(5, 6),
      isEditable: (e) => credit(e) === 'O',
      Formula: emptyWhen((e) => credit(e) !== 'O'),
    },
  };
  for (const [col, text] of [[`${D}TaxDeductedIncome`, spec.texts.bfIncome], [`${D}TaxDeductedTDS`, spec.texts.bfTds]] as const) {
    out[`${T}.${col}`] = {
      isAvailable: shownFor(5),
      isEditable: (e) => !broughtGiven(e) && credit(e) !== 'S',
      isMandatory: (e) => !broughtGiven(e) && credit(e) === 'O',
      Formula: zeroWhen((e) => broughtGiven(e) || credit(e) === 'S'),
      checks: (e) => (num(e.value) > 0 && r.n(e, 'BroughtFwdTDSAmt') > 0 ? m.error(e.name, text) : undefined),
    };
  }
  for (const col of col10) {
    const own = col10.slice(0, 3).includes(col);
    out[`${T}.${col}`] = {
      isAvailable: shownFor(4),
      isEditable: (e) => credit(e) !== 'O',
      isMandatory: (e) => {
        if (credit(e) !== 'S') return false;
        if (own) return col10Given(e, col);
        // TDS3: the Aadhaar once income and TDS are given without a PAN.
        return spec.buyer && r.n(e, `${D}TaxClaimedIncome`) > 0 && r.n(e, `${D}TaxClaimedTDS`) > 0 && r.t(e, `${D}TaxClaimedSpouseOthPrsnPAN`) === '';
      },
      Formula: emptyWhen((e) => credit(e) === 'O'),
    };
  }
  // The row asks for every column its credit needs: a claim's head of income, a brought-forward year and its amount together.
  const ask = (when: (e: FieldElement) => boolean): RuleOverrides => ({ isMandatory: when, mustBeEntered: true });
  out[`${T}.DeductedYr`] = { ...out[`${T}.DeductedYr`], ...ask((e) => r.n(e, 'BroughtFwdTDSAmt') > 0) };
  out[`${T}.BroughtFwdTDSAmt`] = { ...out[`${T}.BroughtFwdTDSAmt`], ...ask((e) => r.n(e, 'DeductedYr') > 0) };
  out[`${T}.HeadOfIncome`] = { ...out[`${T}.HeadOfIncome`], ...ask((e) => col9(e) > 0) };
  if (spec.buyer) {
    out[`${T}.PANOfBuyerTenant`] = {
      checks: (e) => (str(e.value) !== '' && str(e.value) === r.t(e, 'PANofOtherPerson') ? m.error(e.name, TT.buyerPan) : undefined),
    };
  } else {
    out[`${T}.TANOfDeductor`] = { isAvailable: any };
    if (form.otherPersonGroup) out[form.otherPersonGroup] = { isAvailable: shownFor(5, 6) };
    out[`${T}.TaxDeductCreditDtls`] = { isAvailable: any };
  }
  return out;
}

export function tcsRules(ctx: FormRuleContext, form: TaxCreditForm): Record<string, RuleOverrides> {
  const TT = form.texts;
  const m = messagesOf(ctx);
  const { s, rows } = readers(ctx);
  const r = rowReader(ctx, TCS);
  const owner = (e: FieldElement) => r.t(e, 'TCSCreditOwner');
  const currentGiven = (e: FieldElement) => r.n(e, 'TCSCurrFYDtls.TCSAmtCollOwnHand') > 0 || r.n(e, 'TCSCurrFYDtls.TCSAmtCollSpouseOrOthrHand') > 0;
  // A year of 0 (an empty CSV cell) names no year.
  const broughtGiven = (e: FieldElement) => r.n(e, 'BroughtFwdTDSAmt') > 0 || r.n(e, 'DeductedYr') > 0;
  const samePan = (e: FieldElement) => (str(e.value) !== '' && str(e.value) === s(PAN) ? m.error(e.name, TT.otherPan) : undefined);
  const empty = (cond: (e: FieldElement) => boolean) => (e: FieldElement) => (cond(e) && stored(ctx, e.name) ? FORMULA_DELETE : undefined);
  const claimAbove = (e: FieldElement) =>
    num(e.value) > r.n(e, 'BroughtFwdTDSAmt') + r.n(e, 'TCSCurrFYDtls.TCSAmtCollOwnHand') + r.n(e, 'TCSCurrFYDtls.TCSAmtCollSpouseOrOthrHand');
  const out: Record<string, RuleOverrides> = {
    'ScheduleTCS.TotalSchTCS': { isEditable: () => false, Formula: () => sumRows(rows(TCS), 'TCSClaimedThisYearDtls.TCSAmtCollOwnHand') },
    [`${TCS}.AmtCarriedFwd`]: { isEditable: () => false, Formula: (e) => tcsCarriedForward(r.row(e), form.tcsOther) },
    [`${TCS}.DeductedYr`]: { isEditable: (e) => !currentGiven(e) },
    [`${TCS}.BroughtFwdTDSAmt`]: { isEditable: (e) => !currentGiven(e) },
    [`${TCS}.TCSCurrFYDtls.TCSAmtCollOwnHand`]: {
      isEditable: (e) => !broughtGiven(e) && owner(e) !== '2',
      Formula: (e) => (broughtGiven(e) || owner(e) === '2' ? 0 : undefined),
    },
    [`${TCS}.TCSCurrFYDtls.TCSAmtCollSpouseOrOthrHand`]: {
      isEditable: (e) => !broughtGiven(e) && owner(e) !== '1',
      Formula: (e) => (broughtGiven(e) || owner(e) === '1' ? 0 : undefined),
    },
    [`${TCS}.TCSClaimedThisYearDtls.TCSAmtCollOwnHand`]: {
      saveValidation: (e) => {
        const other = r.n(e, 'TCSCurrFYDtls.TCSAmtCollSpouseOrOthrHand');
        if (claimAbove(e)) return m.saveError(e.name, TT.tcsClaim);
        if (form.tcsNotice(num(e.value), other, owner(e))) ctx.notice?.(form.notices.tcs);
        return '';
      },
    },
    [`${TCS}.${form.tcsOther}TCSAmtCollSpouseOrOthrHand`]: {
      isEditable: (e) => owner(e) !== '2',
      Formula: empty((e) => owner(e) === '2'),
    },
    [`${TCS}.${form.tcsOther}PANOfSpouseOrOthrPrsn`]: {
      isEditable: (e) => owner(e) !== '2',
      Formula: empty((e) => owner(e) === '2'),
      checks: samePan,
    },
    [`${TCS}.PANOfSpouseOrOthrPrsn`]: {
      isEditable: (e) => owner(e) === '2',
      isMandatory: (e) => owner(e) === '2',
      Formula: empty((e) => owner(e) !== '2'),
      checks: samePan,
    },
  };
  // The row asks for every column its credit needs: a brought-forward year and its amount together, the current-year
  // columns and col. 7(ii)'s amount and PAN together; col. 7(i) is checked as it is typed, as on save.
  const add = (id: string, o: RuleOverrides) => (out[id] = { ...out[id], ...o });
  const otherAmount = `${TCS}.${form.tcsOther}TCSAmtCollSpouseOrOthrHand`;
  const otherPan = `${TCS}.${form.tcsOther}PANOfSpouseOrOthrPrsn`;
  add(`${TCS}.DeductedYr`, { isMandatory: (e) => r.n(e, 'BroughtFwdTDSAmt') > 0, mustBeEntered: true });
  add(`${TCS}.BroughtFwdTDSAmt`, { isMandatory: (e) => r.n(e, 'DeductedYr') > 0, mustBeEntered: true });
  add(`${TCS}.TCSCurrFYDtls.TCSAmtCollOwnHand`, { isMandatory: (e) => !broughtGiven(e) && owner(e) !== '2' });
  add(`${TCS}.TCSCurrFYDtls.TCSAmtCollSpouseOrOthrHand`, { isMandatory: (e) => !broughtGiven(e) && owner(e) !== '1' });
  add(otherAmount, { isMandatory: (e) => owner(e) !== '2' && r.t(e, `${form.tcsOther}PANOfSpouseOrOthrPrsn`) !== '' });
  add(otherPan, { isMandatory: (e) => owner(e) !== '2' && r.n(e, `${form.tcsOther}TCSAmtCollSpouseOrOthrHand`) > 0, mustBeEntered: true });
  add(`${TCS}.TCSClaimedThisYearDtls.TCSAmtCollOwnHand`, { checks: (e) => (claimAbove(e) ? m.error(e.name, TT.tcsClaim) : undefined) });
  return out;
}

export function scheduleItRules(ctx: FormRuleContext, form: TaxCreditForm): Record<string, RuleOverrides> {
  const TT = form.texts;
  const m = messagesOf(ctx);
  const { n, rows } = readers(ctx);
  return {
    'ScheduleIT.TotalTaxPayments': { isEditable: () => false, Formula: () => sumRows(rows(IT), 'Amt') },
    [`${IT}.DateDep`]: {
      checks: (e) => {
        const d = str(e.value);
        if (d < AY_2026_27.fyStart) return m.error(e.name, TT.depositEarly);
        if (n(SEC) === 21 && d > form.last8ADeposit) return m.error(e.name, TT.deposit8A);
        if (d > str(ctx.globals.get('systemDate'))) return m.error(e.name, TT.depositLate);
        return undefined;
      },
    },
  };
}

/** Part B-TTI's advance and self-assessment tax: the payments split by the shared date rule. */
export function taxPaymentSplitRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const { rows } = readers(ctx);
  const split = () => splitTaxPayments(rows(IT).map((x) => ({ date: rowText(x, 'DateDep'), amount: rowNum(x, 'Amt') })), AY_2026_27);
  return {
    'PartB_TTI.TaxPaid.TaxesPaid.AdvanceTax': { isEditable: () => false, Formula: () => split().advance },
    'PartB_TTI.TaxPaid.TaxesPaid.SelfAssessmentTax': { isEditable: () => false, Formula: () => split().selfAssessment },
  };
}

/** The page that holds the approach (`page`, a key of the form): the approach, its five boxes (one at a time) and the return to the existing flow on save. */
export function approachRules(ctx: FormRuleContext, form: TaxCreditForm, page: string): Record<string, RuleOverrides> {
  const { id: APPROACH, boxes: BOXES } = form.approach;
  const { s } = readers(ctx);
  const modified = () => s(APPROACH) === 'M';
  const out: Record<string, RuleOverrides> = {
    [page]: {
      saveValidation: () => {
        ctx.setData(APPROACH, 'E');
        ctx.globals.set(TDS2_SMART, false);
        return '';
      },
    },
    [APPROACH]: {
      checks: (e) => {
        ctx.globals.set(TDS2_SMART, str(e.value) !== 'E');
        return undefined;
      },
    },
  };
  for (const box of BOXES) {
    out[box] = {
      isAvailable: modified,
      checks: (e) => {
        if (str(e.value) === 'true') for (const other of BOXES) if (other !== box && s(other) === 'true') ctx.setData(other, 'false');
        return undefined;
      },
    };
  }
  return out;
}
