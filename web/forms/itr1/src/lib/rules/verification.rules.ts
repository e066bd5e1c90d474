// Rules of Verification, TaxReturnPreparer and the two blocks the engine
// fills when the return is prepared (CreationInfo, Form_ITR1).
import type { RuleMap } from '../engine-api';
import { fieldIdsOf } from '../definition/itr1-definition';
import { buildRules, num, str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { sayByNumber } from 'orvane-shared/lib/schedules/general/say';
import { verifierRules } from 'orvane-shared/lib/schedules/general/verifier-rules';
import { MINOR_BORN_FROM_2026_27 } from 'orvane-shared/lib/schedules/year-2026-27';

const always = () => true;

/** The taxpayer's ids the declaration reads; ITR-1 holds no status (individuals only). */
export const VERIFIER = { dob: 'Personal_Information.Profile.DOB', pan: 'Personal_Information.Profile.PAN', repFlag: 'Personal_Information.FilingStatus.AsseseeRepFlg' };

export function buildVerificationRules(ctx: FormRuleContext): RuleMap {
  const rules = verifierRules(ctx, {
    ...VERIFIER,
    minorBornFrom: MINOR_BORN_FROM_2026_27,
    say: sayByNumber({ repWithoutFlag: 1, flagWithoutRep: 2, minorSelf: 3, minorOwnPan: 1 }),
  });
  return buildRules(ctx, fieldIdsOf('Verification'), rules);
}

export function buildTaxReturnPreparerRules(ctx: FormRuleContext): RuleMap {
  const given = (f: string) =>
    f === 'ReImbFrmGov' ? num(ctx.getData(`TaxReturnPreparer.${f}`)) > 0 : str(ctx.getData(`TaxReturnPreparer.${f}`)) !== '';
  const others = (f: string) => ['IdentificationNoOfTRP', 'NameOfTRP', 'ReImbFrmGov'].filter((o) => o !== f);
  const rules: Record<string, RuleOverrides> = {};
  for (const f of ['IdentificationNoOfTRP', 'NameOfTRP', 'ReImbFrmGov']) {
    rules[`TaxReturnPreparer.${f}`] = { isMandatory: () => others(f).some(given) };
  }
  return buildRules(ctx, fieldIdsOf('TaxReturnPreparer'), rules);
}

/** CreationInfo and Form_ITR1: every field mandatory, the basic check only. */
export function buildFixedBlockRules(ctx: FormRuleContext, section: 'CreationInfo' | 'Form_ITR1'): RuleMap {
  return buildRules(ctx, fieldIdsOf(section), {}, () => ({ isMandatory: always }));
}
