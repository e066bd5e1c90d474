// Rules of Verification, TaxReturnPreparer and the two blocks the engine
// fills when the return is prepared (CreationInfo, Form_ITR1).
import type { RuleMap } from '../engine-api';
import { sectionFieldIds } from '../definition/itr1-definition';
import { buildRules, err, num, str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { MINOR_BORN_FROM } from './personal-information.rules';

const always = () => true;
const never = () => false;

export function buildVerificationRules(ctx: FormRuleContext): RuleMap {
  const s = (id: string) => str(ctx.getData(id));
  const minor = () => s('Personal_Information.Profile.DOB') >= MINOR_BORN_FROM;
  const rules: Record<string, RuleOverrides> = {
    Verification: { isMandatory: always },
    'Verification.Declaration': { isMandatory: always },
    'Verification.Declaration.AssesseeVerName': { isMandatory: always },
    'Verification.Declaration.FatherName': { isMandatory: always },
    'Verification.Declaration.AssesseeVerPAN': {
      isMandatory: always,
      saveValidation: (e) =>
        minor() && str(e.value) !== '' && str(e.value) === s('Personal_Information.Profile.PAN') ? err(e.name, 1)[0] : '',
    },
    'Verification.Capacity': {
      isMandatory: always,
      checks: (e) => {
        const v = str(e.value);
        const rep = s('Personal_Information.FilingStatus.AsseseeRepFlg');
        if (v === 'R' && rep === 'N') return err(e.name, 1);
        if (v !== 'R' && rep === 'Y') return err(e.name, 2);
        if (v === 'S' && minor()) return err(e.name, 3);
        return undefined;
      },
    },
    'Verification.Place': { isMandatory: always },
    'Verification.Date_Dummy1': { isEditable: never, Formula: () => ctx.globals.get('systemDate') },
  };
  return buildRules(ctx, sectionFieldIds('Verification'), rules);
}

export function buildTaxReturnPreparerRules(ctx: FormRuleContext): RuleMap {
  const given = (f: string) =>
    f === 'ReImbFrmGov' ? num(ctx.getData(`TaxReturnPreparer.${f}`)) > 0 : str(ctx.getData(`TaxReturnPreparer.${f}`)) !== '';
  const others = (f: string) => ['IdentificationNoOfTRP', 'NameOfTRP', 'ReImbFrmGov'].filter((o) => o !== f);
  const rules: Record<string, RuleOverrides> = {};
  for (const f of ['IdentificationNoOfTRP', 'NameOfTRP', 'ReImbFrmGov']) {
    rules[`TaxReturnPreparer.${f}`] = { isMandatory: () => others(f).some(given) };
  }
  return buildRules(ctx, sectionFieldIds('TaxReturnPreparer'), rules);
}

/** CreationInfo and Form_ITR1: every field mandatory, the basic check only. */
export function buildFixedBlockRules(ctx: FormRuleContext, section: 'CreationInfo' | 'Form_ITR1'): RuleMap {
  return buildRules(ctx, sectionFieldIds(section), {}, () => ({ isMandatory: always }));
}
