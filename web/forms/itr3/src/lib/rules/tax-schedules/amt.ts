// ITR-3's adapters to the shared Schedules AMT and AMTC: its ids, its figures
// from the shared minimum-tax arithmetic, and the lines of business income
// ITR-2 has not (the 10AA and 35AD add-backs, the IFSC part). Both apply
// under the old regime only.
import { messagesOf, readers, type Readers } from 'orvane-shared/lib/form-kit/check-kit';
import { num, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { headingCAddBack, minimumTaxBase, minimumTaxWithAddBacks, sezAddBack, type AddBackResult } from 'orvane-shared/lib/schedules/amt';
import { figureLines, scheduleAMT, type AmtLine } from 'orvane-shared/lib/tax-lines/schedule-amt';
import { scheduleAMTC } from 'orvane-shared/lib/tax-lines/schedule-amtc';
import { isTaxedInNew, returnRegime } from 'orvane-shared/lib/return-facts/regime';
import { REGIME, REGIME_READS } from '../regime';
import { AMT, AMT_SOURCES as S, AMTC, AMTC_CELL, amtcCell, CREDIT_SOURCES as CS } from './amt-ids';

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


/** Schedule AMT as the other schedules give it, with the typed 35AD add-back and IFSC part. */
export function minimumTax(r: Readers): AddBackResult & { base: number; headingC: number; sez: number } {
  const n = (k: keyof typeof S) => r.n(S[k]);
  const isNew = isTaxedInNew(REGIME, r);
  const base = isNew ? 0 : minimumTaxBase({
    totalIncome: n('totalIncome'), headTotal: n('headTotal'), currentYearLoss: n('currentYearLoss'), broughtForwardSetOff: n('broughtForwardSetOff'),
    profitBeforeTax: n('profitBeforeTax'), specifiedInProfit: n('specifiedInProfit'), specifiedIncome: n('specifiedIncome'),
    deduction35AD: n('deduction35AD'), specifiedBeforeDeduction: n('specifiedBeforeDeduction'),
  });
  const headingC = isNew ? 0 : headingCAddBack(n('grossTotalIncome'), n('viaPartB'), n('viaPartCAandD'), n('viaPartC'));
  const sez = isNew ? 0 : sezAddBack(n('deduction10AA'), n('businessAfterSetOff'));
  const out = minimumTaxWithAddBacks(returnRegime(REGIME, r), {
    base, addBacks: [headingC, sez, r.n(AMT.specified)], ifscPart: r.n(AMT.ifsc), ifscAllowed: r.s(S.ifscUnit) === 'Y',
  });
  return { ...out, base, headingC, sez };
}
/** Whether the IFSC part is the user's to give (the adjusted income does not depend on that part). */
const ifscTyped = (r: Readers) => r.s(S.ifscUnit) === 'Y' && minimumTax(r).adjusted > 0;

const AMTC_RULES = scheduleAMTC({
  form: 'ITR3',
  grossCell: AMTC_CELL.gross,
  regime: REGIME,
  sources: CS,
  texts: AMT_TEXTS,
});
export const credit = AMTC_RULES.credit;

const AMT_READS = [...Object.values(S), AMT.specified, AMT.ifsc, ...REGIME_READS];
const IFSC_READS = AMT_READS.filter((id) => id !== AMT.ifsc);
const figures = (ids: ReadonlyArray<readonly [string, keyof ReturnType<typeof minimumTax>]>) => figureLines(AMT_READS, minimumTax, ids);

const LINES: AmtLine[] = [
  ...figures([[AMT.totalIncome, 'base'], [AMT.headingC, 'headingC'], [AMT.sez, 'sez'], [AMT.addBack, 'addBack'], [AMT.adjusted, 'adjusted']]),
  // Typed while there is a unit in an IFSC and an adjusted income; 0 otherwise.
  { id: AMT.ifsc, reads: IFSC_READS, formula: (r) => (ifscTyped(r) ? undefined : 0) },
  { id: AMT.specified, reads: REGIME_READS, formula: (r) => (isTaxedInNew(REGIME, r) ? 0 : undefined) },
  ...figures([[AMT.other, 'other'], [AMT.tax, 'tax']]),
  { id: AMTC.currentYearLabel, reads: [], formula: () => '2026-27' },
];
const SCHEDULE_AMT = scheduleAMT({ form: 'ITR3', schedule: AMT.schedule, regime: REGIME, lines: LINES });

function amtRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const m = messagesOf(ctx);
  const old = () => !isTaxedInNew(REGIME, r);
  const out = SCHEDULE_AMT.rules(ctx);
  // The 35AD add-back and the IFSC part are the user's to give in the old regime.
  out[AMT.specified] = { ...out[AMT.specified], isEditable: old, checks: (e) => (num(e.value) > 0 ? m.warning(e.name, AMT_TEXTS.depreciation) : undefined) };
  out[AMT.ifsc].isEditable = () => old() && ifscTyped(r);
  return { ...out, ...AMTC_RULES.rules(ctx) };
}

const only = (key: string) => (ctx: FormRuleContext) => Object.fromEntries(Object.entries(amtRules(ctx)).filter(([id]) => id === key || id.startsWith(`${key}.`)));
export const scheduleAMTRules = only(AMT.schedule);
export const scheduleAMTCRules = only(AMTC.schedule);
