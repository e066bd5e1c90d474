// Schedules AMT and AMTC: thin adapters from their field ids to the shared
// minimum-tax and credit arithmetic. Both apply under the old regime only.
import type { FieldElement } from 'orvane-shared/lib/engine/types';
import { mergeAll, messagesOf, readers, rowIndex, type Readers } from 'orvane-shared/lib/form-kit/check-kit';
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { num, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import {
  AMTC_FIELDS, AMTC_LINES, creditChecks, creditRowsOf, creditSchedule, headingCAddBack, LAST_CREDIT_YEAR, minimumTaxBase, minimumTaxWithAddBacks, sezAddBack,
  type AddBackResult, type CreditRow, type CreditSchedule,
} from 'orvane-shared/lib/schedules/amt';
import { code } from 'orvane-shared/lib/schedules/amounts';
import { isTaxedInNewRegime, TAXED_REGIME_FIELDS } from '../regime';
import { AMT, AMT_SOURCES as S, AMTC, AMTC_CELL, AMTC_ROWS, amtcCell, CREDIT_SOURCES as CS } from './amt-ids';

export const AMT_TEXTS = {
  mandatory: 'This is a mandatory field,please enter a valid input.',
  depreciation: 'Asset on which deduction has been claimed u/s 35AD, normal depreciation cannot be claimed on such asset.',
  setOffAboveGross: 'The amount of AMT credit B2 cannot exceed B1 in Schedule AMTC.',
  utilisedAboveBalance: 'The amount of AMT credit C cannot exceed B3  in Schedule AMTC.',
  totalAboveAvailable: 'The amount of AMT credit C cannot exceed point 3  in Schedule AMTC.',
};

export const AMT_MESSAGES: Record<string, FieldMessagesSpec> = {
  ...Object.fromEntries(Object.values(AMT).map((id) => [id, { b: { 0: AMT_TEXTS.mandatory } }])),
  [AMT.specified]: { b: { 0: AMT_TEXTS.mandatory }, w: [AMT_TEXTS.depreciation] },
  [amtcCell('setOffEarlier')]: { v: [AMT_TEXTS.setOffAboveGross] },
  [amtcCell('utilised')]: { v: [AMT_TEXTS.utilisedAboveBalance] },
  [AMTC.totalUtilised]: { v: [AMT_TEXTS.totalAboveAvailable] },
};

const regime = (r: Readers) => (isTaxedInNewRegime(r.s) ? 'new' : 'old');

/** Schedule AMT as the other schedules give it, with the typed 35AD add-back and IFSC part. */
export function minimumTax(r: Readers): AddBackResult & { base: number; headingC: number; sez: number } {
  const n = (k: keyof typeof S) => r.n(S[k]);
  const isNew = regime(r) === 'new';
  const base = isNew ? 0 : minimumTaxBase({
    totalIncome: n('totalIncome'), headTotal: n('headTotal'), currentYearLoss: n('currentYearLoss'), broughtForwardSetOff: n('broughtForwardSetOff'),
    profitBeforeTax: n('profitBeforeTax'), specifiedInProfit: n('specifiedInProfit'), specifiedIncome: n('specifiedIncome'),
    deduction35AD: n('deduction35AD'), specifiedBeforeDeduction: n('specifiedBeforeDeduction'),
  });
  const headingC = isNew ? 0 : headingCAddBack(n('grossTotalIncome'), n('viaPartB'), n('viaPartCAandD'), n('viaPartC'));
  const sez = isNew ? 0 : sezAddBack(n('deduction10AA'), n('businessAfterSetOff'));
  const out = minimumTaxWithAddBacks(regime(r), {
    base, addBacks: [headingC, sez, r.n(AMT.specified)], ifscPart: r.n(AMT.ifsc), ifscAllowed: r.s(S.ifscUnit) === 'Y',
  });
  return { ...out, base, headingC, sez };
}
/** Whether the IFSC part is the user's to give (the adjusted income does not depend on that part). */
const ifscTyped = (r: Readers) => r.s(S.ifscUnit) === 'Y' && minimumTax(r).adjusted > 0;

const rowOf = (c: CreditSchedule, e: FieldElement) => c.rows[rowIndex(e.name, AMTC_ROWS)];
/** A credit row's year, read alone: the set-off cell reads no tax figure. */
const yearOf = (r: Readers, e: FieldElement) => code(creditRowsOf(r.rows(AMTC_ROWS), AMTC_CELL.gross)[rowIndex(e.name, AMTC_ROWS)]?.year);

export function credit(r: Readers): CreditSchedule {
  return creditSchedule({
    regime: regime(r),
    rows: creditRowsOf(r.rows(AMTC_ROWS), AMTC_CELL.gross),
    minimumTax: r.n(CS.minimumTax),
    normalTax: r.n(CS.normalTax),
    relief90: r.n(CS.relief90),
    relief91: r.n(CS.relief91),
  });
}

interface Computed {
  id: string;
  reads: readonly string[];
  /** undefined leaves the value as it stands (an entry the user may make). */
  formula: (r: Readers, e: FieldElement) => number | string | undefined;
}
const AMT_READS = [...Object.values(S), AMT.specified, AMT.ifsc, ...TAXED_REGIME_FIELDS];
const IFSC_READS = AMT_READS.filter((id) => id !== AMT.ifsc);
const CREDIT_READS = [AMTC_ROWS, amtcCell('year'), amtcCell('gross'), amtcCell('setOffEarlier'), amtcCell('utilised'), ...Object.values(CS), ...TAXED_REGIME_FIELDS];

const COMPUTED: Computed[] = [
  { id: AMT.totalIncome, reads: AMT_READS, formula: (r) => minimumTax(r).base },
  { id: AMT.headingC, reads: AMT_READS, formula: (r) => minimumTax(r).headingC },
  { id: AMT.sez, reads: AMT_READS, formula: (r) => minimumTax(r).sez },
  { id: AMT.addBack, reads: AMT_READS, formula: (r) => minimumTax(r).addBack },
  { id: AMT.adjusted, reads: AMT_READS, formula: (r) => minimumTax(r).adjusted },
  // Typed while there is a unit in an IFSC and an adjusted income; 0 otherwise.
  { id: AMT.ifsc, reads: IFSC_READS, formula: (r) => (ifscTyped(r) ? undefined : 0) },
  { id: AMT.specified, reads: TAXED_REGIME_FIELDS, formula: (r) => (regime(r) === 'new' ? 0 : undefined) },
  { id: AMT.other, reads: AMT_READS, formula: (r) => minimumTax(r).other },
  { id: AMT.tax, reads: AMT_READS, formula: (r) => minimumTax(r).tax },
  // Typed, but nothing stands against the year just before this one, and nothing is used in the new regime.
  { id: amtcCell('setOffEarlier'), reads: [AMTC_ROWS, amtcCell('year'), ...TAXED_REGIME_FIELDS], formula: (r, e) => (yearOf(r, e) === LAST_CREDIT_YEAR ? 0 : undefined) },
  { id: amtcCell('utilised'), reads: TAXED_REGIME_FIELDS, formula: (r) => (regime(r) === 'new' ? 0 : undefined) },
  { id: amtcCell('broughtForward'), reads: CREDIT_READS, formula: (r, e) => rowOf(credit(r), e)?.broughtForward ?? 0 },
  { id: amtcCell('carriedForward'), reads: CREDIT_READS, formula: (r, e) => rowOf(credit(r), e)?.carriedForward ?? 0 },
  { id: AMTC.currentYearLabel, reads: [], formula: () => '2026-27' },
  ...AMTC_LINES.map(([line, figure]): Computed => ({ id: AMTC_FIELDS[line], reads: CREDIT_READS, formula: (r) => figure(credit(r)) })),
];

declareReads('ITR3', {
  formula: Object.fromEntries(COMPUTED.map((c) => [c.id, c.reads])),
  checks: {
    [amtcCell('setOffEarlier')]: [AMTC_ROWS, amtcCell('gross'), amtcCell('year')],
    [amtcCell('utilised')]: CREDIT_READS,
    [AMTC.totalUtilised]: CREDIT_READS,
  },
});

const never = () => false;

function amtRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const m = messagesOf(ctx);
  const old = () => regime(r) === 'old';
  const out: Record<string, RuleOverrides> = {};
  for (const c of COMPUTED) out[c.id] = { Formula: (e: FieldElement) => c.formula(r, e), isEditable: never };
  out[AMT.specified] = { ...out[AMT.specified], isEditable: old, checks: (e) => (num(e.value) > 0 ? m.warning(e.name, AMT_TEXTS.depreciation) : undefined) };
  out[AMT.ifsc].isEditable = () => old() && ifscTyped(r);
  out[AMT.schedule] = { isEditable: old };
  // The row as it would stand with the value being checked.
  const typed = (e: FieldElement): CreditRow | undefined => {
    const row = rowOf(credit(r), e);
    if (!row) return undefined;
    const field = e.name.endsWith('.AmtCreditSetOfEy') ? 'setOffEarlier' : 'utilised';
    const withValue = { ...row, [field]: num(e.value) };
    return { ...withValue, broughtForward: Math.max(0, withValue.gross - withValue.setOffEarlier) };
  };
  out[amtcCell('setOffEarlier')].isEditable = (e) => rowOf(credit(r), e)?.year !== LAST_CREDIT_YEAR;
  out[amtcCell('utilised')].isEditable = old;
  out[amtcCell('year')] = { isEditable: never };
  out[amtcCell('gross')] = { isEditable: () => true };
  return mergeAll(out, {
    [amtcCell('setOffEarlier')]: {
      checks: (e) => (typed(e) && creditChecks.setOffAboveGross(typed(e)!) ? m.error(e.name, AMT_TEXTS.setOffAboveGross) : undefined),
    },
    [amtcCell('utilised')]: {
      checks: (e) => (typed(e) && creditChecks.utilisedAboveBalance(typed(e)!) ? m.error(e.name, AMT_TEXTS.utilisedAboveBalance) : undefined),
    },
    [AMTC.totalUtilised]: {
      saveValidation: (e) => (creditChecks.totalUtilisedAboveAvailable(credit(r)) ? m.saveError(e.name, AMT_TEXTS.totalAboveAvailable) : ''),
    },
  });
}

const only = (key: string) => (ctx: FormRuleContext) => Object.fromEntries(Object.entries(amtRules(ctx)).filter(([id]) => id === key || id.startsWith(`${key}.`)));
export const scheduleAMTRules = only(AMT.schedule);
export const scheduleAMTCRules = only(AMTC.schedule);
