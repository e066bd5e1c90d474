// Items 61 to 63 over the shared 44AD / 44ADA / 44AE arithmetic, and item 64
// (no books of account). The limits are the shared module's; here are ITR-3's
// field ids, the order of its checks (the last one that holds gives the
// message), its save checks, the non-resident rule of 44AD and the zero 44ADA
// of a non-resident individual or a family.
import type { FieldElement, RuleVerdict } from 'orvane-shared/lib/engine/types';
import { messagesOf, readers, rowIndex, rowPrefix } from 'orvane-shared/lib/form-kit/check-kit';
import { num, str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import {
  carriageIncomeFault, carriageMonths, income44AD, income44ADAFault, income44AE, minimum44AD, monthsAboveLimit,
  PRESUMPTIVE_2026_27 as LIMITS, receiptAboveMax, receipt44ADAAboveMax, receipts44ADA, receipts44ADAFacts, registrationRepeated,
  turnover44AD, turnover44ADFacts, type Turnover44AD,
} from 'orvane-shared/lib/schedules/presumptive';
import { PL, RESIDENCE } from './pl-ids';
import { AD, AD_GROUP, AD_ROWS, ADA, ADA_GROUP, ADA_ROWS, AE_ROWS, CARRIAGES, NB, PT } from './presumptive-texts';
import { isHuf, isIndividual, isNonResident } from 'orvane-shared/lib/return-facts/taxpayer';
import { TAXPAYER } from '../total-income/ids';

type Rules = Record<string, RuleOverrides>;
type Check = readonly [boolean, string];

/** The text of the last check that holds, or undefined. */
export const lastHolding = (checks: readonly Check[]): string | undefined => checks.filter(([holds]) => holds).pop()?.[1];

const wholeNumber = (v: unknown) => /^\s*-?\d+\s*$/.test(str(v));

export function presumptiveRules(ctx: FormRuleContext): Rules {
  const m = messagesOf(ctx);
  const { n, s, rows } = readers(ctx);
  // 44ADA is closed to a family and to a non-resident individual.
  const adaBarred = () => isHuf(TAXPAYER, s) || (isIndividual(TAXPAYER, s) && isNonResident(TAXPAYER, s));
  const hasCode = (table: string, col: string) => rows(table).some((r) => str(r[col]) !== '');
  const verdict = (e: FieldElement, text: string | undefined): RuleVerdict | undefined => (text ? m.error(e.name, text) : undefined);
  /** Checks that replace the range message: run on whole numbers before the basic check. */
  const first = (f: (e: FieldElement, v: number) => string | undefined): RuleOverrides => ({
    checksFirst: (e) => (wholeNumber(e.value) ? verdict(e, f(e, num(e.value))) : undefined),
  });
  const computed = (formula: () => number): RuleOverrides => ({ isEditable: () => false, Formula: formula });

  // 44AD, the entered value in its own line.
  const ad = (over: Partial<Turnover44AD> = {}): Turnover44AD => ({
    bank: n(`${AD}.GrsTrnOverBank`), cash: n(`${AD}.GrsTotalTrnOverInCash`), other: n(`${AD}.GrsTrnOverAnyOthMode`), ...over,
  });
  const onBank = () => n(`${AD}.PersumptiveInc44AD6Per`);
  const onOther = () => n(`${AD}.PersumptiveInc44AD8Per`);
  const zeroForNonResident: RuleOverrides = { isEditable: () => !isNonResident(TAXPAYER, s), Formula: () => (isNonResident(TAXPAYER, s) ? 0 : undefined) };
  const outsideChecks = (t: Turnover44AD, value: number, share: string) => {
    const facts = turnover44ADFacts(t, LIMITS);
    return lastHolding([
      [receiptAboveMax(value, LIMITS) || facts.aboveMax, PT.cash3Crore],
      [onOther() > 0 && t.cash + t.other === 0, PT.cashBelowIncome],
      [facts.cashAboveShare, share],
    ]);
  };
  const noCashForIncome = (e: FieldElement) => (onOther() > 0 && ad().cash + ad().other === 0 ? m.saveError(e.name, PT.cashBelowIncome) : '');

  const rules: Rules = {
    [AD_GROUP]: { isAvailable: () => !isNonResident(TAXPAYER, s) },
    [AD_ROWS]: { isAvailable: () => !isNonResident(TAXPAYER, s) },
    [`${AD}.GrsTrnOverBank`]: {
      ...zeroForNonResident,
      ...first((_, v) => {
        const t = ad({ bank: v });
        const facts = turnover44ADFacts(t, LIMITS);
        return lastHolding([
          [receiptAboveMax(v, LIMITS), PT.bank3Crore],
          [v < onBank(), PT.bankBelowIncome],
          [facts.aboveMax, PT.bank3Crore],
          [facts.cashAboveShare, PT.bank2Crore],
        ]);
      }),
      saveValidation: (e) => (num(e.value) < onBank() ? m.saveError(e.name, PT.bankBelowIncome) : ''),
    },
    [`${AD}.GrsTotalTrnOverInCash`]: {
      ...first((_, v) => outsideChecks(ad({ cash: v }), v, PT.cashShare)),
      saveValidation: noCashForIncome,
    },
    [`${AD}.GrsTrnOverAnyOthMode`]: {
      ...zeroForNonResident,
      ...first((_, v) => outsideChecks(ad({ other: v }), v, PT.otherShare)),
      saveValidation: noCashForIncome,
    },
    [`${AD}.GrsTrnOverOrReceipt`]: {
      ...computed(() => turnover44AD(ad())),
      ...first(() => {
        const facts = turnover44ADFacts(ad(), LIMITS);
        return facts.aboveMax || facts.cashAboveShare ? PT.turnover : undefined;
      }),
    },
    [`${AD}.PersumptiveInc44AD6Per`]: {
      ...zeroForNonResident,
      isMandatory: () => n(`${AD}.GrsTrnOverBank`) > 0,
      checks: (e) =>
        verdict(e, lastHolding([
          [num(e.value) > ad().bank, PT.bankIncomeAbove],
          [num(e.value) < minimum44AD(ad(), LIMITS).onBank, PT.bankIncomeBelow],
        ])),
    },
    [`${AD}.PersumptiveInc44AD8Per`]: {
      ...zeroForNonResident,
      isMandatory: () => ad().cash > 0 || ad().other > 0,
      checks: (e) =>
        verdict(e, lastHolding([
          [num(e.value) > ad().cash + ad().other, PT.otherIncomeAbove],
          [num(e.value) < minimum44AD(ad(), LIMITS).onOther, PT.otherIncomeBelow],
        ])),
    },
    [`${AD}.TotPersumptiveInc44AD`]: computed(() => income44AD(onBank(), onOther())),
    [AD]: {
      saveValidation: (e) => (!hasCode(AD_ROWS, 'CodeAD') && (ad().bank > 0 || ad().other > 0) ? m.saveError(e.name, PT.adCode) : ''),
    },
  };

  // 44ADA: the entered lines, and the receipts as they count (0 where the section is closed).
  const adaLines = (over: Partial<Turnover44AD> = {}) => ({
    bank: n(`${ADA}.GrsTrnOverBank44ADA`), cash: n(`${ADA}.GrsTotalTrnOverInCash44ADA`), other: n(`${ADA}.GrsTrnOverAnyOthMode44ADA`), ...over,
  });
  const receipts = () => (adaBarred() ? 0 : receipts44ADA(adaLines()));
  const adaIncome = () => n(`${ADA}.TotPersumptiveInc44ADA`);
  const adaLine = (key: 'bank' | 'cash' | 'other', above: string, share?: string): RuleOverrides =>
    first((_, v) => {
      const t = adaLines({ [key]: v });
      return lastHolding([
        [receipt44ADAAboveMax(v, receipts44ADA(t), LIMITS), above],
        ...(share ? [[receipts44ADAFacts(t, LIMITS).cashAboveShare, share] as const] : []),
      ]);
    });
  Object.assign(rules, {
    [ADA_GROUP]: { isEditable: () => !adaBarred() },
    [ADA_ROWS]: { isEditable: () => !adaBarred() },
    [`${ADA}.GrsTrnOverBank44ADA`]: adaLine('bank', PT.adaBank),
    [`${ADA}.GrsTotalTrnOverInCash44ADA`]: adaLine('cash', PT.adaCash, PT.adaCashShare),
    [`${ADA}.GrsTrnOverAnyOthMode44ADA`]: adaLine('other', PT.adaCash, PT.adaOtherShare),
    [`${ADA}.GrsReceipt`]: {
      ...computed(receipts),
      saveValidation: (e: FieldElement) => {
        const lines = adaBarred() ? { bank: 0, cash: 0, other: 0 } : adaLines();
        const total = receipts44ADA(lines);
        const facts = receipts44ADAFacts(lines, LIMITS);
        const text = lastHolding([
          [total < adaIncome(), PT.adaReceiptsBelowIncome],
          [facts.cashAboveShare, PT.adaAuditCash],
          [facts.aboveMax && !facts.cashAboveShare, PT.adaAudit75],
        ]);
        return text ? m.saveError(e.name, text) : '';
      },
    },
    [`${ADA}.TotPersumptiveInc44ADA`]: {
      isEditable: () => !adaBarred(),
      isMandatory: () => receipts() > 0,
      Formula: () => (adaBarred() ? 0 : undefined),
      checks: (e: FieldElement) => {
        const fault = income44ADAFault(num(e.value), receipts(), LIMITS);
        return verdict(e, fault === 'aboveReceipts' ? PT.adaIncomeAbove : fault === 'belowFloor' ? PT.adaIncomeBelow : undefined);
      },
    },
    [ADA]: {
      saveValidation: (e: FieldElement) => (!hasCode(ADA_ROWS, 'CodeADA') && receipts() !== 0 ? m.saveError(e.name, PT.adaCode) : ''),
    },
  } satisfies Rules);

  // 44AE: each carriage's minimum, unique registrations, the limit of carriage-months.
  const cell = (e: FieldElement, col: string) => ctx.getData(`${rowPrefix(e.name, CARRIAGES)}.${col}`);
  const carriageIncomes = () => income44AE(rows(CARRIAGES).map((r) => r['PresumptiveIncome']));
  Object.assign(rules, {
    [`${CARRIAGES}.PresumptiveIncome`]: {
      checks: (e: FieldElement) => {
        const fault = carriageIncomeFault({ tons: num(cell(e, 'TonnageCapacity')), months: num(cell(e, 'HoldingPeriod')), income: num(e.value) }, LIMITS);
        return verdict(e, fault === 'belowHeavy' ? PT.heavy : fault === 'belowOther' ? PT.light : undefined);
      },
    },
    [`${CARRIAGES}.RegNumberGoodsCarriage`]: {
      checks: (e: FieldElement) => {
        const i = rowIndex(e.name, CARRIAGES);
        const regs = rows(CARRIAGES).map((r) => str(r['RegNumberGoodsCarriage']));
        if (i >= 0) regs[i] = str(e.value);
        return registrationRepeated(regs, i) ? m.error(e.name, PT.registration) : undefined;
      },
    },
    [`${CARRIAGES}.TonnageCapacity`]: {
      checksFirst: (e: FieldElement): RuleVerdict | undefined =>
        wholeNumber(e.value) && num(e.value) > 100 ? [m.error(e.name, PT.tonnage)[0], m.warning(e.name, PT.tonnage)[1], {}] : undefined,
    },
    [`${PL}.TotalNumOfMonths`]: {
      ...computed(() => carriageMonths(rows(CARRIAGES).map((r) => r['HoldingPeriod']))),
      saveValidation: (e: FieldElement) =>
        monthsAboveLimit(rows(CARRIAGES).map((r) => r['HoldingPeriod']), LIMITS) ? m.saveError(e.name, PT.months) : '',
    },
    [`${PL}.TotalPrsumptvIncUs44EGoods`]: computed(carriageIncomes),
    [`${PL}.TotalPrsumptvIncUs44E`]: computed(carriageIncomes),
    [CARRIAGES]: {
      saveValidation: (e: FieldElement) => (!hasCode(AE_ROWS, 'CodeAE') && carriageIncomes() > 0 ? m.saveError(e.name, PT.aeCode) : ''),
    },
  } satisfies Rules);

  // 64: no books of account, for business and profession alike.
  for (const side of ['', 'Prf']) {
    const id = (f: string) => `${NB}.${f}${side}`;
    Object.assign(rules, {
      [id('GrossReceipt')]: computed(() => n(id('GrsRcptAccPayeeOrBankMode')) + n(id('GrsRcptOtherMode'))),
      [id('NetProfit')]: {
        ...computed(() => Math.max(0, n(id('GrossProfit')) - n(id('Expenses')))),
        // Only the business compares its gross profit with its receipts.
        ...(side === ''
          ? { saveValidation: (e: FieldElement) => (n(id('GrossReceipt')) < n(id('GrossProfit')) ? m.saveError(e.name, PT.grossProfit) : '') }
          : {}),
      },
      [id('Expenses')]: {
        checks: (e: FieldElement) => (n(id('GrossProfit')) === 0 && num(e.value) > 0 ? m.error(e.name, PT.expenses) : undefined),
      },
    } satisfies Rules);
  }
  rules[`${NB}.TotBusinessProfession`] = computed(() => n(`${NB}.NetProfit`) + n(`${NB}.NetProfitPrf`));
  return rules;
}

