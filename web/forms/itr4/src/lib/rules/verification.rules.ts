// Rules of Verification, TaxReturnPreparer and the two blocks the engine
// fills when it prepares the return (CreationInfo, Form_ITR4).
import type { RuleMap } from '../engine-api';
import { fieldIdsOf } from '../definition/itr4-definition';
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { buildRules, num, str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { MINOR_BORN_FROM_2026_27 } from 'orvane-shared/lib/schedules/year-2026-27';
import { sayByNumber } from 'orvane-shared/lib/schedules/general/say';
import { verifierReads, verifierRules } from 'orvane-shared/lib/schedules/general/verifier-rules';

const DOB = 'Personal_Information.Profile.DOB';
const PAN = 'Personal_Information.Profile.PAN';
const STATUS = 'Personal_Information.Status';
const REP_FLAG = 'Personal_Information.FilingStatus.AsseseeRepFlg';
const PREPARER = ['IdentificationNoOfTRP', 'NameOfTRP', 'ReImbFrmGov'] as const;
const trp = (f: string) => `TaxReturnPreparer.${f}`;

const VERIFIER = { dob: DOB, pan: PAN, repFlag: REP_FLAG, status: STATUS };

declareReads('ITR4', {
  formula: {},
  checks: {
    ...verifierReads(VERIFIER),
    ...Object.fromEntries(PREPARER.map((f) => [trp(f), PREPARER.filter((o) => o !== f).map(trp)])),
  },
});

const always = () => true;

export function buildVerificationRules(ctx: FormRuleContext): RuleMap {
  const rules = verifierRules(ctx, {
    ...VERIFIER,
    minorBornFrom: MINOR_BORN_FROM_2026_27,
    say: sayByNumber({ repWithoutFlag: 1, flagWithoutRep: 2, individualNotSelf: 3, hufNotKarta: 4, firmNotPartner: 5, minorSelf: 6, minorOwnPan: 1 }),
    // ITR-4's declaration tells the last failing capacity check: each later one replaces the earlier message.
    lastFailingWins: true,
  });
  return buildRules(ctx, fieldIdsOf('Verification'), rules);
}

/** The preparer's three fields are all or nothing. */
export function buildTaxReturnPreparerRules(ctx: FormRuleContext): RuleMap {
  const given = (f: string) => (f === 'ReImbFrmGov' ? num(ctx.getData(trp(f))) !== 0 : str(ctx.getData(trp(f))) !== '');
  const rules: Record<string, RuleOverrides> = {};
  for (const f of PREPARER) rules[trp(f)] = { isMandatory: () => PREPARER.filter((o) => o !== f).some(given) };
  rules[trp('ReImbFrmGov')].Formula = (e) => {
    const n = Number(e.value);
    return e.value === '' || e.value === null || e.value === undefined || !Number.isFinite(n) || n <= 0 ? 0 : undefined;
  };
  return buildRules(ctx, fieldIdsOf('TaxReturnPreparer'), rules);
}

/** CreationInfo and Form_ITR4: every field mandatory, the basic check only. */
export function buildFixedBlockRules(ctx: FormRuleContext, section: 'CreationInfo' | 'Form_ITR4'): RuleMap {
  return buildRules(ctx, fieldIdsOf(section), {}, () => ({ isMandatory: always }));
}
