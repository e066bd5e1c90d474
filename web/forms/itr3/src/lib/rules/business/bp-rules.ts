// Schedule BP's rules: the sum lines of its list, line 2a's typed-over
// default, the lines opened by status, business code or regime, line 35's
// non-resident rows, the head total and set-off, and the schedule's checks.
import { checkBasic } from 'orvane-shared/lib/engine/messages';
import type { FieldElement } from 'orvane-shared/lib/engine/types';
import { messagesOf, readers } from 'orvane-shared/lib/form-kit/check-kit';
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { num, PASS, stored, str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { overriddenAmount, overrideKeys, recordTypedAmount } from 'orvane-shared/lib/tax/override';
import { ESR_ROWS } from '../../definition/sections/schedule-esr';
import { NON_RESIDENT_SECTIONS } from '../../definition/sections/schedule-bp';
import { isTaxedInNew } from 'orvane-shared/lib/return-facts/regime';
import { REGIME, REGIME_READS } from '../regime';
import { agriculturalBalance, dividendsExceed, esrShortfall, headIncome, intraHeadSetOff, nonResidentProfit, powerDepreciationOpen, RULE_ROW_CODES } from './bp';
import { BP, L, RULE_LINES_37, RULE_ROWS_4B, SRC, SUM_LINES, sumOf } from './bp-lines';
import { BP_TEXTS } from './bp-texts';
import { isHuf } from 'orvane-shared/lib/return-facts/taxpayer';
import { TAXPAYER } from '../total-income/ids';

/** Line 2a's override state in the working values ("NetProfitUpdated" while a typed amount stands). */
export const SPECULATIVE_KEYS = overrideKeys('NetProfit');
const ESR_CELLS = ESR_ROWS.slice(0, 9).map(([row]) => `ScheduleESR.DeductionUs35.${row}.DeductUs35`);
const BUSINESS_CODES = [SRC.businessRows, `${SRC.businessRows}.Code`];
const NON_RESIDENT = [SRC.nonResidentRows, `${SRC.nonResidentRows}.Section`, `${SRC.nonResidentRows}.NetProfit`];
const SET_OFF_INPUTS = [L.l37g, L.l42, L.l48];
const E = {
  loss: `${L.E}.LossSetOffOnBusLoss`,
  specIncome: `${L.E}.SpeculativeInc.IncOfCurYrUnderThatHead`, specSetOff: `${L.E}.SpeculativeInc.BusLossSetoff`, specAfter: `${L.E}.SpeculativeInc.IncOfCurYrAfterSetOff`,
  fiedIncome: `${L.E}.SpecifiedInc.IncOfCurYrUnderThatHead`, fiedSetOff: `${L.E}.SpecifiedInc.BusLossSetoff`, fiedAfter: `${L.E}.SpecifiedInc.IncOfCurYrAfterSetOff`,
  total: `${L.E}.TotLossSetOffOnBus`, remaining: `${L.E}.LossRemainSetOffOnBus`,
};
const salaries = [L.salary3a, L.salary7a];

declareReads('ITR3', {
  formula: {
    ...Object.fromEntries(SUM_LINES.map((l) => [l.id, [...l.plus, ...(l.minus ?? [])]])),
    [L.l2a]: [SRC.specActivity, SRC.intraday],
    ...Object.fromEntries(salaries.map((id) => [id, [SRC.status]])),
    ...Object.fromEntries(RULE_ROWS_4B.map((r) => [`${L.rows4b}.${r}`, BUSINESS_CODES])),
    [L.l12ii]: BUSINESS_CODES,
    [L.l5c]: [L.rows5c, `${L.rows5c}.OperatingRevenueAmt`, L.dividend5c],
    ...Object.fromEntries(NON_RESIDENT_SECTIONS.map((s) => [`${L.deemed}.Section${s}`, NON_RESIDENT])),
    [L.l38]: [L.l4b, ...RULE_LINES_37],
    [L.l47]: [...REGIME_READS, L.l43],
    [L.D]: SET_OFF_INPUTS,
    ...Object.fromEntries(Object.values(E).map((id) => [id, SET_OFF_INPUTS])),
  },
  checks: {
    [L.l24e]: ESR_CELLS.flatMap((c) => [`${c}.AmtDebPL`, `${c}.AmtUs35Allowable`]),
    [L.dividend3d]: [SRC.plDividends, L.dividend5c],
    [L.dividend5c]: [SRC.plDividends, L.dividend3d],
    [L.l5d]: [SRC.exemptTotal],
    [L.l48]: [SRC.incomeFromBusiness, L.l42, L.l37g],
    ...Object.fromEntries(RULE_LINES_37.map((id, i) => [id, [`${L.rows4b}.${RULE_ROWS_4B[i]}`]])),
  },
});

export function bpRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const m = messagesOf(ctx);
  const never = () => false;
  const computed = (formula: () => number | string | undefined): RuleOverrides => ({ isEditable: never, Formula: formula });
  // A source of a schedule not built yet (and not on the page) puts no limit on these lines.
  const built = (id: string) => ctx.fields.has(id) || str(ctx.getData(id)) !== '';
  const codes = () => r.rows(SRC.businessRows).map((row) => str(row['Code']));
  const speculativeComputed = () => r.n(SRC.specActivity) + r.n(SRC.intraday);
  const setOff = () => intraHeadSetOff(r.n(L.l37g), r.n(L.l42), r.n(L.l48));
  const dividendsCredited = () => r.n(SRC.plDividends);
  const dividendLimit = () => built(SRC.plDividends);
  const clauseOpen = () => !isTaxedInNew(REGIME, r);
  const deduction35ADOpen = () => !isTaxedInNew(REGIME, r) && r.n(L.l43) !== 0;

  const out: Record<string, RuleOverrides> = {};
  for (const line of SUM_LINES) out[line.id] = computed(() => sumOf(line, r.n));
  out[L.l1] = { ...out[L.l1], isMandatory: never };

  out[L.l2a] = {
    Formula: () => {
      const x = speculativeComputed();
      ctx.globals.set('NetProfit', x);
      return overriddenAmount(ctx.globals, SPECULATIVE_KEYS, 'untilComputedChanges', x);
    },
    changeValidation: (e: FieldElement) => {
      const meta = ctx.fields.get(L.l2a)!;
      const [basic, params] = checkBasic(ctx.fields, e, meta.Pattern, meta.DataType, meta.Min, meta.Max);
      recordTypedAmount(ctx.globals, SPECULATIVE_KEYS, str(e.value) === '' ? undefined : num(e.value), speculativeComputed());
      return basic === '' ? PASS : [basic, '', params];
    },
  };

  for (const id of salaries) out[id] = { isEditable: () => !isHuf(TAXPAYER, r), Formula: () => (isHuf(TAXPAYER, r) ? 0 : undefined) };

  for (const row of RULE_ROWS_4B) {
    const code = RULE_ROW_CODES[row];
    const open = () => code === undefined || codes().includes(code);
    out[`${L.rows4b}.${row}`] = { isEditable: open, Formula: () => (open() ? undefined : 0) };
  }
  out[L.l12ii] = { isEditable: () => powerDepreciationOpen(codes()), Formula: () => (powerDepreciationOpen(codes()) ? undefined : 0) };

  out[L.dividendName5c] = computed(() => 'Dividend');
  out[L.l5c] = computed(() => r.rows(L.rows5c).reduce((s, row) => s + num(row['OperatingRevenueAmt']), 0) + r.n(L.dividend5c));
  out[`${L.rows5c}.OperatingRevenueName`] = { saveValidation: (e) => (str(e.value).trim() === '' ? m.saveError(e.name, BP_TEXTS.nature) : '') };

  for (const s of NON_RESIDENT_SECTIONS) out[`${L.deemed}.Section${s}`] = computed(() => nonResidentProfit(r.rows(SRC.nonResidentRows), s));
  out[L.l38] = computed(() => agriculturalBalance(r.n(L.l4b), RULE_LINES_37.map(r.n)));

  out[L.l47] = { isEditable: deduction35ADOpen, Formula: () => (deduction35ADOpen() ? undefined : 0) };
  out[L.rows49] = { isMandatory: () => r.n(L.l43) > 0 };
  out[L.clause49] = { isMandatory: () => r.n(L.l48) > 0, isEditable: clauseOpen, EnumCondition: (e) => ctx.uniqueEnum(e.name) };

  out[L.D] = computed(() => headIncome(r.n(L.l37g), r.n(L.l42), r.n(L.l48)));
  out[E.loss] = computed(() => setOff().loss);
  out[E.specIncome] = computed(() => setOff().speculative.income);
  out[E.specSetOff] = computed(() => setOff().speculative.setOff);
  out[E.specAfter] = computed(() => setOff().speculative.after);
  out[E.fiedIncome] = computed(() => setOff().specified.income);
  out[E.fiedSetOff] = computed(() => setOff().specified.setOff);
  out[E.fiedAfter] = computed(() => setOff().specified.after);
  out[E.total] = computed(() => setOff().totalSetOff);
  out[E.remaining] = computed(() => setOff().remaining);

  // Checks.
  out[L.l5d] = {
    ...out[L.l5d],
    saveValidation: (e) => (built(SRC.exemptTotal) && num(e.value) > r.n(SRC.exemptTotal) ? m.saveError(e.name, BP_TEXTS.exemptIncome) : ''),
  };
  out[L.dividend3d] = {
    checks: (e) => (dividendLimit() && num(e.value) > dividendsCredited() ? m.error(e.name, BP_TEXTS.dividendChange) : undefined),
    saveValidation: (e) =>
      dividendLimit() && dividendsExceed(num(e.value), r.n(L.dividend5c), dividendsCredited()) ? m.saveError(e.name, BP_TEXTS.dividendTotal) : '',
  };
  out[L.dividend5c] = {
    checks: (e) => (dividendLimit() && dividendsExceed(r.n(L.dividend3d), num(e.value), dividendsCredited()) ? m.error(e.name, BP_TEXTS.exemptDividend) : undefined),
  };
  out[L.l24e] = {
    checks: (e) => {
      const least = esrShortfall(ESR_CELLS.map((c) => ({ debited: r.n(`${c}.AmtDebPL`), allowable: r.n(`${c}.AmtUs35Allowable`) })));
      return num(e.value) < least ? m.error(e.name, BP_TEXTS.esrMinimum) : undefined;
    },
  };
  out[L.l48] = {
    ...out[L.l48],
    saveValidation: () =>
      r.s(SRC.incomeFromBusiness) === 'N' && [L.l48, L.l42, L.l37g].some((id) => r.n(id) !== 0) ? m.saveError(L.l48, BP_TEXTS.businessAnswer) : '',
  };
  // Mandatory amounts stand at 0 until typed, so a page asks only for what matters.
  for (const [id, meta] of ctx.fields) {
    if (!id.startsWith(`${BP}.`) || meta.DataType !== 'integer' || !meta.Mandatory || [L.rows5c, L.rows49].some((t) => id.startsWith(`${t}.`))) continue;
    const own = out[id]?.Formula;
    out[id] = {
      ...out[id],
      Formula: (e) => {
        const v = own?.(e);
        return v !== undefined ? v : stored(ctx, e.name) ? undefined : 0;
      },
    };
  }
  return out;
}
