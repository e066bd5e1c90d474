// Rules of ITR-3's deduction schedules 80C, 80D, 80DD, 80U, 80E, 80EE, 80EEA and 80EEB: thin
// adapters from their ids to the shared Chapter VI-A schedules, and what each rule reads.
import type { FieldElement } from 'orvane-shared/lib/engine/types';
import { mergeAll, readers, rowPrefix, rulesOfKey } from 'orvane-shared/lib/form-kit/check-kit';
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { str } from 'orvane-shared/lib/form-kit/rule-kit';
import { disabilityBlockRules, entriesFilled } from 'orvane-shared/lib/schedules/deductions/disability-block';
import { REGIME_READS } from '../regime';
import { SCHEDULE_OPEN, scheduleOpen } from './availability';
import { deductionScheduleChecks } from './checks';
import { blockOpen, COMPUTED, NOT_TYPED } from './computations';
import {
  BLOCKS, C80, CHECK_UPS, DISABILITY, factsOf, GEN, h80, HOUSE, insurerRows, LOANS, PARENTS_FLAG, SELF_FLAG, STAMP_VALUE,
} from './ids';
import { nonResidentCode, residentCode } from 'orvane-shared/lib/return-facts/taxpayer';

const never = () => false;

function deductionScheduleRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const f = () => factsOf(r);
  const out: Record<string, RuleOverrides> = {};
  for (const s of Object.keys(SCHEDULE_OPEN)) out[s] = { isEditable: () => scheduleOpen(r, s) };
  for (const c of COMPUTED) out[c.id] = { Formula: () => c.formula(r), ...(NOT_TYPED.has(c.id) ? { isEditable: never } : {}) };
  const more: Record<string, RuleOverrides> = {};

  // 80C: an amount goes with each number.
  more[`${C80.rows}.Amount`] = {
    isMandatory: (e: FieldElement) => {
      const row = rowPrefix(e.name ?? e.id, C80.rows);
      return !!row && str(ctx.getData(`${row}.IdentificationNo`)) !== '';
    },
  };

  // 80D: the blocks the flags leave out are closed, with their typed amounts.
  for (const b of BLOCKS) {
    const open = () => blockOpen(r, b);
    more[h80(b.table)] = { isAvailable: open };
    more[insurerRows(b)] = { isEditable: open };
    for (const t of b.typed) more[h80(t)] = { isEditable: open };
  }
  const notHuf = () => !f().huf;
  more[PARENTS_FLAG] = { isEditable: notHuf, isMandatory: notHuf };

  // 80DD and 80U: what a filled entry asks for, and Form 10IA by the type of disability.
  const dd = DISABILITY.dd;
  const u = DISABILITY.u;
  const disability = disabilityBlockRules(r, {
    has: () => true,
    // 80U's Form 10IA entries are typed only for type "1"; 80DD's always.
    form10IAEditable: (s, type) => s !== u || type === '1',
    // A filled 80U block does not ask for its amount, which the nature alone gives.
    amountNotAsked: [u],
  });
  more[`${dd}.NatureOfDisability`] = { isEditable: () => !nonResidentCode(f().residence) };
  // 80DD's type is asked for by the nature, the dependant, the Form 10IA number, the UDID or an amount.
  more[`${dd}.TypeOfDisability`] = {
    isMandatory: () => entriesFilled(r, dd, ['NatureOfDisability', 'DependentType', 'DependentPan', 'DependentAadhaar', 'Form10IAAckNum', 'UDIDNum']) || r.n(`${dd}.DeductionAmount`) > 0,
  };
  more[`${u}.NatureOfDisability`] = { isEditable: () => f().individual && residentCode(f().residence) };

  // 80EEA's stamp value goes with its loans.
  more[STAMP_VALUE] = { isMandatory: () => r.rows(LOANS['80EEA'].rows).length > 0 };
  return mergeAll(out, disability, more, deductionScheduleChecks(ctx, r));
}

const only = (key: string) => (ctx: FormRuleContext) => rulesOfKey(key, deductionScheduleRules(ctx));

/** The rules by schedule key. */
export const DEDUCTION_SCHEDULE_KEY_RULES = Object.fromEntries(Object.keys(SCHEDULE_OPEN).map((k) => [k, only(k)])) as Record<
  'Schedule80C' | 'Schedule80D' | 'Schedule80DD' | 'Schedule80U' | 'Schedule80E' | 'Schedule80EE' | 'Schedule80EEA' | 'Schedule80EEB',
  (ctx: FormRuleContext) => Record<string, RuleOverrides>
>;

const FACTS = [GEN.status, GEN.residence, ...REGIME_READS];
const HP = HOUSE.properties;
const HOUSE_READS = [HP, `${HP}.${HOUSE.interest}`, `${HP}.${HOUSE.total24b}`, `${HP}.${HOUSE.loans}`, GEN.status, ...REGIME_READS];

declareReads('ITR3', {
  formula: Object.fromEntries(COMPUTED.map((c) => [c.id, c.reads])),
  checks: {
    ...Object.fromEntries(Object.keys(SCHEDULE_OPEN).map((s) => [s, FACTS])),
    ...Object.fromEntries(CHECK_UPS.map((id) => [id, CHECK_UPS.filter((x) => x !== id)])),
    [PARENTS_FLAG]: [SELF_FLAG, GEN.status],
    'Schedule80DD.DependentPan': [GEN.pan],
    'Schedule80DD.DependentAadhaar': [GEN.aadhaar],
    'Schedule80DD.Form10IAAckNum': ['Schedule80U.Form10IAAckNum', 'Schedule80DD.TypeOfDisability'],
    'Schedule80U.Form10IAAckNum': ['Schedule80DD.Form10IAAckNum', 'Schedule80U.TypeOfDisability'],
    'Schedule80DD.Form10IAFilingDate': ['Schedule80DD.TypeOfDisability'],
    'Schedule80U.Form10IAFilingDate': ['Schedule80U.TypeOfDisability'],
    [STAMP_VALUE]: [LOANS['80EEA'].rows],
    [LOANS['80EE'].schedule]: [LOANS['80EEA'].rows, LOANS['80EE'].total, ...FACTS],
    [LOANS['80EEA'].schedule]: [LOANS['80EE'].total, ...FACTS],
    [LOANS['80EE'].total]: [...HOUSE_READS, LOANS['80EE'].rows, LOANS['80EEA'].rows],
    [LOANS['80EEA'].total]: [...HOUSE_READS, LOANS['80EE'].rows, LOANS['80EEA'].rows],
  },
});
