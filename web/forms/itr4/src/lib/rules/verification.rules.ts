// Rules of Verification, TaxReturnPreparer and the two blocks the engine
// fills when it prepares the return (CreationInfo, Form_ITR4).
import type { RuleMap } from '../engine-api';
import { sectionFieldIds } from '../definition/itr4-definition';
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { buildRules, err, num, str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';

/** Born on or after this day: a minor, who cannot verify as "Self". */
export const MINOR_BORN_FROM = '2008-04-01';

const DOB = 'Personal_Information.Profile.DOB';
const PAN = 'Personal_Information.Profile.PAN';
const STATUS = 'Personal_Information.Status';
const REP_FLAG = 'Personal_Information.FilingStatus.AsseseeRepFlg';
const PREPARER = ['IdentificationNoOfTRP', 'NameOfTRP', 'ReImbFrmGov'] as const;
const trp = (f: string) => `TaxReturnPreparer.${f}`;

declareReads('ITR4', {
  formula: {},
  checks: {
    'Verification.Capacity': [REP_FLAG, STATUS, DOB],
    'Verification.Declaration.AssesseeVerPAN': [DOB, PAN],
    ...Object.fromEntries(PREPARER.map((f) => [trp(f), PREPARER.filter((o) => o !== f).map(trp)])),
  },
});

const always = () => true;
const never = () => false;

/** The capacity checks in their order; the last one that fails gives the message. */
const CAPACITY_CHECKS: ReadonlyArray<(v: string, s: (id: string) => string) => boolean> = [
  (v, s) => v === 'R' && s(REP_FLAG) === 'N',
  (v, s) => v !== 'R' && s(REP_FLAG) === 'Y',
  (v, s) => s(STATUS) === 'I' && v !== 'R' && v !== 'S',
  (v, s) => s(STATUS) === 'H' && v !== 'K',
  (v, s) => s(STATUS) === 'F' && v !== 'P',
  (v, s) => s(DOB) >= MINOR_BORN_FROM && v === 'S',
];

export function buildVerificationRules(ctx: FormRuleContext): RuleMap {
  const s = (id: string) => str(ctx.getData(id));
  const rules: Record<string, RuleOverrides> = {
    'Verification.Declaration.AssesseeVerPAN': {
      saveValidation: (e) => (s(DOB) >= MINOR_BORN_FROM && str(e.value) !== '' && str(e.value) === s(PAN) ? err(e.name, 1)[0] : ''),
    },
    'Verification.Capacity': {
      checks: (e) => {
        let failed = -1;
        CAPACITY_CHECKS.forEach((c, i) => {
          if (c(str(e.value), s)) failed = i;
        });
        return failed < 0 ? undefined : err(e.name, failed + 1);
      },
    },
    'Verification.Date_Dummy1': { isMandatory: never, isEditable: never, Formula: () => ctx.globals.get('systemDate') },
  };
  return buildRules(ctx, sectionFieldIds('Verification'), rules);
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
  return buildRules(ctx, sectionFieldIds('TaxReturnPreparer'), rules);
}

/** CreationInfo and Form_ITR4: every field mandatory, the basic check only. */
export function buildFixedBlockRules(ctx: FormRuleContext, section: 'CreationInfo' | 'Form_ITR4'): RuleMap {
  return buildRules(ctx, sectionFieldIds(section), {}, () => ({ isMandatory: always }));
}
