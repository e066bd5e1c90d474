// The declaration of ITR-1 and ITR-4 (Verification): who verifies, in what
// capacity, where, and the date of filing shown beside it. A minor cannot
// verify as "Self" nor with their own PAN; the capacity must match the
// representative's answer and, where the form holds one, the status.
import { str, type FormRuleContext, type RuleOverrides } from '../../form-kit/rule-kit';
import type { Say } from './say';

export type CapacityFault = 'repWithoutFlag' | 'flagWithoutRep' | 'individualNotSelf' | 'hufNotKarta' | 'firmNotPartner' | 'minorSelf';
export type VerifierFault = CapacityFault | 'minorOwnPan';

export interface VerifierSpec {
  /** The taxpayer's date of birth and PAN, the representative's answer and, where the form holds it, the status. */
  dob: string;
  pan: string;
  repFlag: string;
  status?: string;
  /** Born on or after this day: a minor. */
  minorBornFrom: string;
  say: Say<VerifierFault>;
  /** Whether a later failing capacity check replaces an earlier one's message (else the first is told). */
  lastFailingWins?: boolean;
}

type Read = (id: string) => string;

/** The capacity checks in their order; the status checks run only for a form that holds a status. */
function capacityChecks(spec: VerifierSpec, s: Read): ReadonlyArray<readonly [CapacityFault, (v: string) => boolean]> {
  const rep = () => s(spec.repFlag);
  const status = (code: string) => spec.status !== undefined && s(spec.status) === code;
  return [
    ['repWithoutFlag', (v) => v === 'R' && rep() === 'N'],
    ['flagWithoutRep', (v) => v !== 'R' && rep() === 'Y'],
    ['individualNotSelf', (v) => status('I') && v !== 'R' && v !== 'S'],
    ['hufNotKarta', (v) => status('H') && v !== 'K'],
    ['firmNotPartner', (v) => status('F') && v !== 'P'],
    ['minorSelf', (v) => s(spec.dob) >= spec.minorBornFrom && v === 'S'],
  ];
}

/** The capacity's fault, by the form's order of telling. */
export function capacityFault(spec: VerifierSpec, s: Read, capacity: string): CapacityFault | undefined {
  const failing = capacityChecks(spec, s).filter(([, fails]) => fails(capacity));
  const told = spec.lastFailingWins ? failing[failing.length - 1] : failing[0];
  return told?.[0];
}

const always = () => true;
const never = () => false;

export function verifierRules(ctx: FormRuleContext, spec: VerifierSpec): Record<string, RuleOverrides> {
  const s: Read = (id) => str(ctx.getData(id));
  const minor = () => s(spec.dob) >= spec.minorBornFrom;
  return {
    Verification: { isMandatory: always },
    'Verification.Declaration': { isMandatory: always },
    'Verification.Declaration.AssesseeVerName': { isMandatory: always },
    'Verification.Declaration.FatherName': { isMandatory: always },
    'Verification.Declaration.AssesseeVerPAN': {
      isMandatory: always,
      saveValidation: (e) => (minor() && str(e.value) !== '' && str(e.value) === s(spec.pan) ? spec.say.saveError(e.name, 'minorOwnPan') : ''),
    },
    'Verification.Capacity': {
      isMandatory: always,
      checks: (e) => {
        const fault = capacityFault(spec, s, str(e.value));
        return fault ? spec.say.error(e.name, fault) : undefined;
      },
    },
    'Verification.Place': { isMandatory: always },
    'Verification.Date_Dummy1': { isEditable: never, Formula: () => ctx.globals.get('systemDate') },
  };
}

/** What the verifier's rules read. */
export function verifierReads(spec: Pick<VerifierSpec, 'dob' | 'pan' | 'repFlag' | 'status'>): Record<string, string[]> {
  return {
    'Verification.Capacity': [spec.repFlag, ...(spec.status ? [spec.status] : []), spec.dob],
    'Verification.Declaration.AssesseeVerPAN': [spec.dob, spec.pan],
  };
}
