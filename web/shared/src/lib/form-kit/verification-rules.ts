// The verification block (who verifies, in what capacity, where and when)
// and the tax return preparer of the schema-path forms, with each form's wording.
import { messagesOf, readers } from './check-kit';
import type { SectionReads } from './reads';
import { num, str, type FormRuleContext, type RuleOverrides } from './rule-kit';

export interface VerificationTexts {
  capacityRep: string;
  capacitySelf: string;
  capacityHuf: string;
  verPan: string;
  /** A place longer than 50 characters, where the form has its own text. */
  place?: string;
}

const PI = 'PartA_GEN1.PersonalInfo.';
const TRP = 'TaxReturnPreparer.';

/** The verifier's name from the taxpayer's: first, middle and surname with one blank between. */
export function verifierName(first: string, middle: string, surname: string): string {
  return `${first} ${middle} ${surname}`;
}

export function verificationRules(ctx: FormRuleContext, TT: VerificationTexts): Record<string, RuleOverrides> {
  const m = messagesOf(ctx);
  const { s } = readers(ctx);
  const self = () => s('Verification.Capacity') === 'S';
  return {
    Verification: { isMandatory: () => true },
    'Verification.Declaration': { isMandatory: () => true },
    'Verification.Date': { isMandatory: () => true, isEditable: () => false, Formula: () => str(ctx.globals.get('systemDate')) || undefined },
    'Verification.Declaration.AssesseeVerName': {
      isMandatory: () => true,
      isEditable: () => !self(),
      Formula: () =>
        self() ? verifierName(s(`${PI}AssesseeName.FirstName`), s(`${PI}AssesseeName.MiddleName`), s(`${PI}AssesseeName.SurNameOrOrgName`)) : undefined,
    },
    'Verification.Declaration.FatherName': { isMandatory: () => true },
    'Verification.Declaration.AssesseeVerPAN': {
      isMandatory: () => true,
      checksFirst: (e) => (str(e.value).length < 10 ? m.error(e.name, TT.verPan) : undefined),
    },
    'Verification.Place': {
      isMandatory: () => true,
      checksFirst: (e) => (TT.place && str(e.value).length > 50 ? m.error(e.name, TT.place) : undefined),
    },
    'Verification.Capacity': {
      isMandatory: () => true,
      checks: (e) => {
        const c = str(e.value);
        if (s(`${PI}Status`) === 'H') return ['A', 'K'].includes(c) ? undefined : m.error(e.name, TT.capacityHuf);
        if (s('PartA_GEN1.FilingStatus.AsseseeRepFlg') === 'Y') return c === 'R' ? undefined : m.error(e.name, TT.capacityRep);
        return ['S', 'A'].includes(c) ? undefined : m.error(e.name, TT.capacitySelf);
      },
    },
  };
}

export function preparerRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const { s } = readers(ctx);
  const given = {
    name: () => s(`${TRP}NameOfTRP`) !== '',
    id: () => s(`${TRP}IdentificationNoOfTRP`) !== '',
    pay: () => num(ctx.getData(`${TRP}ReImbFrmGov`)) !== 0,
  };
  // Once any of the three is given, the other two are required.
  const others = (self: keyof typeof given) => () => (Object.keys(given) as Array<keyof typeof given>).some((k) => k !== self && given[k]());
  return {
    [`${TRP}NameOfTRP`]: { isMandatory: others('name') },
    [`${TRP}IdentificationNoOfTRP`]: { isMandatory: others('id') },
    [`${TRP}ReImbFrmGov`]: { isMandatory: others('pay') },
  };
}

/** What the verification and preparer rules read. */
export function verificationReads(): SectionReads {
  const name = ['FirstName', 'MiddleName', 'SurNameOrOrgName'].map((f) => `${PI}AssesseeName.${f}`);
  return {
    formula: { 'Verification.Declaration.AssesseeVerName': ['Verification.Capacity', ...name] },
    checks: {
      'Verification.Capacity': [`${PI}Status`, 'PartA_GEN1.FilingStatus.AsseseeRepFlg'],
      [`${TRP}NameOfTRP`]: [`${TRP}IdentificationNoOfTRP`, `${TRP}ReImbFrmGov`],
      [`${TRP}IdentificationNoOfTRP`]: [`${TRP}NameOfTRP`, `${TRP}ReImbFrmGov`],
      [`${TRP}ReImbFrmGov`]: [`${TRP}NameOfTRP`, `${TRP}IdentificationNoOfTRP`],
    },
  };
}
