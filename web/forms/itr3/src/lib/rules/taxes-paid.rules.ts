// ITR-3's tax-credit schedules: the shared rules with ITR-3's wording, the
// TDS2 approach on the Tax Paid page, the TCS owner notice, the claim check
// of TDS2/TDS3 on change as well as on save, and Schedule TPSA.
import { CESS_RATE } from 'orvane-shared/lib/tax/cess';
import { mergeAll, messagesOf, readers, rowPrefix, rulesOfKey } from 'orvane-shared/lib/form-kit/check-kit';
import { num, str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import * as kit from 'orvane-shared/lib/form-kit/tax-credit-rules';
import { keepFieldsWithDraft } from 'orvane-shared/lib/engine/kept-values';
import { sumRows } from 'orvane-shared/lib/form-kit/values';
import { roundHalfUp } from 'orvane-shared/lib/tax/rounding';
import { AY_2026_27 } from 'orvane-shared/lib/tax/year';
import { TPSA, TT } from './taxes-paid.texts';

export const TCS_NOTICE = 'common.labels.ScheduleTCS_ITR3_PopUp';
export const APPROACH = 'ScheduleTDS2.ScheduleTDS2_TE66';
export const PURPOSES = [67, 68, 69, 70, 71].map((n) => `ScheduleTDS2.ScheduleTDS2_TE${n}`);
// The approach and its purposes are the page's own answers, not the return's: the draft keeps them.
keepFieldsWithDraft([APPROACH, ...PURPOSES]);
const D = 'TaxDeductCreditDtls.';
/** ITR-3 nests col. 7(ii) in its own block. */
export const TCS_OTHER = 'TCSClaimedThisYearDtls.TCSAmtCollOthrHands.';

const ITR3_TAX_CREDIT: kit.TaxCreditForm = {
  texts: TT,
  notices: { tcs: TCS_NOTICE },
  // Advice only: another person's credit, or a collection for another person that is claimed.
  tcsNotice: (claimed, other, owner) => owner === '2' || (other > 0 && claimed > 0),
  approach: { id: APPROACH, boxes: PURPOSES },
  last8ADeposit: '2026-12-31',
  tcsOther: TCS_OTHER,
};

type Rules = Record<string, RuleOverrides>;

/** Col. 9 above what was brought forward and deducted is refused as it is typed. */
function claimOnChange(ctx: FormRuleContext, table: string, text: string): Rules {
  const m = messagesOf(ctx);
  const cell = (id: string, col: string) => num(ctx.getData(`${rowPrefix(id, table)}.${col}`));
  return {
    [`${table}.${D}TaxClaimedOwnHands`]: {
      checks: (e) =>
        num(e.value) > cell(e.name, 'BroughtFwdTDSAmt') + cell(e.name, `${D}TaxDeductedOwnHands`) + cell(e.name, `${D}TaxDeductedTDS`)
          ? m.error(e.name, text)
          : undefined,
    },
  };
}

export const tds1Rules = (ctx: FormRuleContext): Rules => kit.tds1Rules(ctx, ITR3_TAX_CREDIT);

export const tds2Rules = (ctx: FormRuleContext): Rules =>
  mergeAll(
    kit.tdsOtherRules(ctx, ITR3_TAX_CREDIT, {
      table: kit.TDS2, total: 'ScheduleTDS2.TotalTDSonOthThanSals', floor: true, smart: true, buyer: false,
      texts: { bfTds: TT.bfTds2, bfIncome: TT.bfIncome2, col9: TT.col9Tds2 },
    }),
    claimOnChange(ctx, kit.TDS2, TT.col9Tds2),
    rulesOfKey('ScheduleTDS2', kit.approachRules(ctx, ITR3_TAX_CREDIT, 'TaxPaid')),
  );

export const tds3Rules = (ctx: FormRuleContext): Rules =>
  mergeAll(
    kit.tdsOtherRules(ctx, ITR3_TAX_CREDIT, {
      table: kit.TDS3, total: 'ScheduleTDS3.TotalTDS3OnOthThanSal', floor: false, smart: false, buyer: true,
      texts: { bfTds: TT.bfTds3, bfIncome: TT.bfIncome3, col9: TT.col9Tds3 },
    }),
    claimOnChange(ctx, kit.TDS3, TT.col9Tds3),
  );

export function tcsRules(ctx: FormRuleContext): Rules {
  const m = messagesOf(ctx);
  const row = (id: string, col: string) => ctx.getData(`${rowPrefix(id, kit.TCS)}.${col}`);
  return mergeAll(kit.tcsRules(ctx, ITR3_TAX_CREDIT), {
    [`${kit.TCS}.BroughtFwdTDSAmt`]: {
      saveValidation: (e) => (str(row(e.name, 'DeductedYr')) !== '' && str(row(e.name, 'DeductedYr')) !== '0' && num(e.value) === 0 ? m.saveError(e.name, TT.tcsBroughtFwd) : ''),
    },
  });
}

export const scheduleItRules = (ctx: FormRuleContext): Rules => kit.scheduleItRules(ctx, ITR3_TAX_CREDIT);

/** The Tax Paid page: saving it returns the TDS2 approach to the existing flow. */
export const taxPaidRules = (ctx: FormRuleContext): Rules => rulesOfKey('TaxPaid', kit.approachRules(ctx, ITR3_TAX_CREDIT, 'TaxPaid'));

/** Schedule TPSA's lines 2a to 4: 18 %, 12 % surcharge, 4 % cess (halves up), the challans and the balance. */
export function tpsaAmounts(primaryAdjustment: number, challans: number) {
  const tax = roundHalfUp(0.18 * Math.max(0, primaryAdjustment));
  const surcharge = roundHalfUp(0.12 * tax);
  const cess = roundHalfUp(CESS_RATE * (tax + surcharge));
  const total = tax + surcharge + cess;
  return { tax, surcharge, cess, total, paid: challans, net: Math.max(0, total - challans) };
}

export function tpsaRules(ctx: FormRuleContext): Rules {
  const m = messagesOf(ctx);
  const { n, s, rows } = readers(ctx);
  const amounts = () => tpsaAmounts(n('ScheduleTPSA.AmtPrimaryAdjUs92CE_2A'), sumRows(rows(TPSA), 'Amount'));
  const computed = (pick: (a: ReturnType<typeof amounts>) => number): RuleOverrides => ({ isEditable: () => false, Formula: () => pick(amounts()) });
  const shown = () => s('PARTA_OI.ScheduleTPSAFlg') === 'Y';
  return {
    ScheduleTPSA: { isAvailable: shown, isMandatory: shown },
    'ScheduleTPSA.AdditionalIncTax18PercAbove': computed((a) => a.tax),
    'ScheduleTPSA.Surcharge12Perc': computed((a) => a.surcharge),
    'ScheduleTPSA.HealthEducationCess': computed((a) => a.cess),
    'ScheduleTPSA.TotalAdditionalTax': computed((a) => a.total),
    'ScheduleTPSA.TaxesPaid': computed((a) => a.paid),
    'ScheduleTPSA.NetTaxPayable': computed((a) => a.net),
    'ScheduleTPSA.TotalAmountDeposited': computed((a) => a.paid),
    [`${TPSA}.DateDep`]: { checks: (e) => (str(e.value) < AY_2026_27.fyStart ? m.error(e.name, TT.tpsaDepositEarly) : undefined) },
  };
}
