// Section B1: presumptive business and professional income, as thin rules over
// the shared 44AD / 44ADA / 44AE arithmetic. The section's field ids stay here;
// the limits and sums are the shared module's.
import { FORMULA_DELETE, type FieldElement } from '../engine-api';
import { err, getError, num, str, stored, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { readers, rowPrefix } from 'orvane-shared/lib/form-kit/check-kit';
import {
  carriageIncomeFault, income44AD, income44ADAFault, income44ADFaults, income44AE, incomeWithoutReceipts, net44AE,
  noPresumptiveIncome, partnersPayments, presumptiveIncome, PRESUMPTIVE_2026_27 as LIMITS, receipt44ADAAboveMax,
  receiptAboveMax, receipts44ADA, receipts44ADABreach, registrationRepeated, turnover44AD, turnover44ADBreach, blocksAsked,
} from 'orvane-shared/lib/schedules/presumptive';
import { TAXPAYER } from './personal-information.ids';
import { isFirm, isHuf } from 'orvane-shared/lib/return-facts/taxpayer';
import { B1, VEHICLE, vehicleCell } from './business-income.ids';

type Rows = Array<Record<string, unknown>>;

/** The rule overrides of section B1, keyed by field id. */
export function businessIncomeOverrides(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const { n } = readers(ctx);
  const rows = (id: string): Rows => {
    const v = ctx.getData(id);
    return Array.isArray(v) ? (v as Rows) : [];
  };
  // Section 44ADA is not open to a family: stored figures (an import, a pre-fill) keep counting and are refused.
  const familyWith44ADA = () => isHuf(TAXPAYER, readers(ctx)) && holds44ADA(ctx);
  const firm = () => isFirm(TAXPAYER, readers(ctx));
  const turnover = () => ({ bank: n(B1.e1a), cash: n(B1.e1b), other: n(B1.e1c) });
  const receipts = () => ({ bank: n(B1.e3a), cash: n(B1.e3b), other: n(B1.e3c) });
  const e3 = () => receipts44ADA(receipts());
  // Only the blocks the filer's rows and amounts call for are asked.
  const asked = () =>
    blocksAsked({
      business: { rows: rows(B1.adRows), amounts: [n(B1.e1a), n(B1.e1b), n(B1.e1c), n(B1.e2a), n(B1.e2b)] },
      profession: { rows: rows(B1.adaRows), amounts: [n(B1.e3a), n(B1.e3b), n(B1.e3c), n(B1.e3), n(B1.e4)] },
      carriages: { rows: [...rows(B1.aeRows), ...rows(B1.vehicles)], amounts: [n(B1.e6)] },
    });
  const e7 = () => net44AE(income44AE(rows(B1.vehicles).map((r) => r[VEHICLE.income])), partnersPayments(n(B1.e6), firm()));
  const cell = (e: FieldElement, table: string, col: string) => {
    const row = rowPrefix(e.name, table);
    return row ? ctx.getData(`${row}.${col}`) : undefined;
  };
  const fail = (e: FieldElement, k: number) => err(e.name, k + 1);
  const failSave = (e: FieldElement, k: number) => getError(e.name, k + 1);
  /** A check that runs on change and again on save: its refusal number, or -1. */
  const both = (refusal: (e: FieldElement) => number, beforeBasic = false): RuleOverrides => ({
    [beforeBasic ? 'checksFirst' : 'checks']: (e: FieldElement) => (refusal(e) >= 0 ? fail(e, refusal(e)) : undefined),
    saveValidation: (e) => (refusal(e) >= 0 ? failSave(e, refusal(e)) : ''),
  });
  // The receipt lines' own texts say more than the engine's maximum.
  const aboveMax = (e: FieldElement) => (receiptAboveMax(num(e.value), LIMITS) ? 0 : -1);
  const computed = (formula: () => number, mandatory = true): RuleOverrides => ({
    isEditable: () => false,
    isMandatory: () => mandatory,
    Formula: () => formula(),
  });
  const hasCode = (table: string, col: string) => rows(table).some((r) => str(r[col]) !== '');
  const descriptionCheck = (table: string, code: string): RuleOverrides => ({
    checks: (e) =>
      str(e.value) !== '' && (str(cell(e, table, 'NameOfBusiness')) === '' || str(cell(e, table, code)) === '') ? fail(e, 0) : undefined,
  });
  const vehicleIncomeFault = (e: FieldElement) =>
    carriageIncomeFault({ tons: num(cell(e, B1.vehicles, VEHICLE.tons)), months: num(cell(e, B1.vehicles, VEHICLE.months)), income: num(e.value) }, LIMITS);

  const overrides: Record<string, RuleOverrides> = {
    // Every return carries the section, so that a return without business income is refused.
    [B1.section]: { isMandatory: () => true },
    // 44AD
    [B1.e1]: {
      ...computed(() => turnover44AD(turnover())),
      checks: (e) => (turnover44ADBreach(turnover(), LIMITS) === 'aboveMax' ? fail(e, 2) : undefined),
      saveValidation: (e) => (turnover44ADBreach(turnover(), LIMITS) === 'cashAboveShare' ? failSave(e, 0) : ''),
    },
    [B1.e1a]: both(aboveMax, true),
    [B1.e1b]: {
      ...both(aboveMax, true),
      saveValidation: (e) =>
        receiptAboveMax(num(e.value), LIMITS) ? failSave(e, 0) : n(B1.e2b) > 0 && turnover44AD(turnover()) === 0 ? failSave(e, 1) : '',
    },
    [B1.e1c]: {
      ...both(aboveMax, true),
      saveValidation: (e) =>
        receiptAboveMax(num(e.value), LIMITS)
          ? failSave(e, 0)
          : income44AD(n(B1.e2a), n(B1.e2b)) > 0 && turnover44AD(turnover()) === 0 ? failSave(e, 1) : '',
    },
    // The 6 % and 8 % lines, and the carriage totals below, are lines the return's layout requires
    // whenever their block is written, asked or not: the return then carries them as 0.
    [B1.e2a]: {
      exportDefault: true,
      isMandatory: () => n(B1.e1a) !== 0,
      ...both((e) => ({ aboveReceipts: 0, belowFloor: 1, none: -1 })[income44ADFaults(turnover(), num(e.value), 0, LIMITS).onBank ?? 'none']),
    },
    [B1.e2b]: {
      exportDefault: true,
      isMandatory: () => n(B1.e1b) !== 0 || n(B1.e1c) !== 0,
      ...both((e) => ({ aboveReceipts: 0, belowFloor: 1, none: -1 })[income44ADFaults(turnover(), 0, num(e.value), LIMITS).onOther ?? 'none']),
    },
    [B1.e2c]: computed(() => income44AD(n(B1.e2a), n(B1.e2b))),
    [B1.adGroup]: {
      saveValidation: (e) => (!hasCode(B1.adRows, 'CodeAD') && (n(B1.e1a) > 0 || n(B1.e1c) > 0) ? failSave(e, 0) : ''),
    },
    [B1.adRows + '.CodeAD']: { isMandatory: () => n(B1.e1a) > 0 || n(B1.e1b) > 0 || n(B1.e1c) > 0 },
    [B1.adRows + '.NameOfBusiness']: { isMandatory: (e) => str(cell(e, B1.adRows, 'CodeAD')) !== '' },
    [B1.adRows + '.Description']: descriptionCheck(B1.adRows, 'CodeAD'),

    // 44ADA
    [B1.e3]: {
      isEditable: () => false,
      isMandatory: () => true,
      Formula: () => e3(),
      checks: (e) => (num(e.value) > LIMITS.ada.receiptsLowCash ? fail(e, 3) : undefined),
      saveValidation: (e) => {
        let k = -1;
        if (receipts44ADABreach(receipts(), LIMITS) === 'cashAboveShare') k = 0;
        if (incomeWithoutReceipts(n(B1.e4), num(e.value))) k = 1;
        return k >= 0 ? failSave(e, k) : '';
      },
    },
    ...Object.fromEntries(
      [B1.e3a, B1.e3b, B1.e3c].map((id) => [id, both((e) => (receipt44ADAAboveMax(num(e.value), e3(), LIMITS) ? 0 : -1), true)]),
    ),
    [B1.e4]: {
      // Asked of a filer with a profession (a nature-of-profession row or receipts), never of a trader alone.
      isMandatory: () => asked().profession,
      ...both((e) => ({ belowFloor: 0, aboveReceipts: 1, none: -1 })[income44ADAFault(num(e.value), e3(), LIMITS) ?? 'none']),
    },
    [B1.adaGroup]: {
      saveValidation: (e) => {
        if (familyWith44ADA()) return failSave(e, 1);
        return !hasCode(B1.adaRows, 'CodeADA') && e3() > 0 ? failSave(e, 0) : '';
      },
    },
    [B1.adaRows + '.CodeADA']: { isMandatory: () => n(B1.e3a) > 0 || n(B1.e3b) > 0 || n(B1.e3c) > 0 },
    [B1.adaRows + '.Description']: descriptionCheck(B1.adaRows, 'CodeADA'),

    // 44AE
    [B1.aeRows + '.CodeAE']: { isMandatory: () => e7() > 0 },
    [B1.aeRows + '.NameOfBusiness']: { isMandatory: (e) => str(cell(e, B1.aeRows, 'CodeAE')) !== '' },
    [vehicleCell(VEHICLE.registration)]: {
      checks: (e) => {
        const i = Number(/\.(\d+)\.[^.]+$/.exec(e.name)?.[1] ?? -1);
        const regs = rows(B1.vehicles).map((r) => str(r[VEHICLE.registration]));
        if (i >= 0) regs[i] = str(e.value);
        return registrationRepeated(regs, i) ? fail(e, 0) : undefined;
      },
    },
    [vehicleCell(VEHICLE.income)]: {
      // An income not above 0 reads empty, so the row cannot be saved without one.
      Formula: (e) => (num(e.value) > 0 || !stored(ctx, e.name) ? undefined : FORMULA_DELETE),
      ...both((e) => ({ belowHeavy: 0, belowOther: 1, belowMonth: -1, none: -1 })[vehicleIncomeFault(e) ?? 'none']),
    },
    // E8 is written inside the 44AE block, so that block is always in the return.
    [B1.aeGroup]: { exportDefault: true },
    [B1.aeIncome]: { exportDefault: true },
    [B1.e5]: computed(() => income44AE(rows(B1.vehicles).map((r) => r[VEHICLE.income]))),
    [B1.e6]: { isEditable: firm, Formula: () => (firm() ? undefined : 0) },
    [B1.e7]: computed(e7),
    [B1.e8]: {
      ...computed(() => presumptiveIncome({ business: income44AD(n(B1.e2a), n(B1.e2b)), profession: n(B1.e4), carriages: e7() })),
      saveValidation: (e) =>
        noPresumptiveIncome([n(B1.e1a), n(B1.e1b), n(B1.e1c), n(B1.e2c), n(B1.e3a), n(B1.e3b), n(B1.e3c), n(B1.e4), n(B1.e7)])
          ? failSave(e, 0)
          : '',
    },
  };
  return overrides;
}

/** Whether the 44ADA block holds any figure or row. */
function holds44ADA(ctx: FormRuleContext): boolean {
  const { n, rows } = readers(ctx);
  return [B1.e3, B1.e3a, B1.e3b, B1.e3c, B1.e4].some((id) => n(id) !== 0) || rows(B1.adaRows).length > 0;
}

/**
 * The 44ADA block is shown to everyone but a family; to a family only while
 * it holds figures, so that they can be seen and removed (they count, and
 * the block's check refuses them).
 */
export function businessIncomeDefaults(ctx: FormRuleContext) {
  return (id: string): RuleOverrides =>
    id === B1.adaGroup || id.startsWith(B1.adaPrefix) ? { isAvailable: () => !isHuf(TAXPAYER, readers(ctx)) || holds44ADA(ctx) } : {};
}

/** E3 as its parts give it: the business screen's start and the prepared return both take it. */
export function refreshGrossReceipts(ctx: FormRuleContext): void {
  const { n } = readers(ctx);
  const parts = [B1.e3a, B1.e3b, B1.e3c];
  if (!parts.some((id) => stored(ctx, id)) && !stored(ctx, B1.e3)) return;
  ctx.setData(B1.e3, receipts44ADA({ bank: n(B1.e3a), cash: n(B1.e3b), other: n(B1.e3c) }));
}
