// Schedules 80DD and 80U as the schema-keyed returns lay them out: what a filled entry of a
// block asks for, and the Form 10IA and rule-11A acknowledgements by the type of disability.
import type { RuleOverrides } from '../../form-kit/rule-kit';
import type { Reader } from './schedule-via/ids';

export const DISABILITY = { dd: 'Schedule80DD', u: 'Schedule80U' } as const;
export type DisabilitySchedule = (typeof DISABILITY)[keyof typeof DISABILITY];

/** The entries a user gives in each block (80U has no dependant). */
export const DISABILITY_ENTRIES: Readonly<Record<DisabilitySchedule, readonly string[]>> = {
  Schedule80DD: ['NatureOfDisability', 'TypeOfDisability', 'DependentType', 'DependentPan', 'DependentAadhaar', 'Form10IAFilingDate', 'Form10IAAckNum', 'FormAckNum11A', 'UDIDNum'],
  Schedule80U: ['NatureOfDisability', 'TypeOfDisability', 'Form10IAFilingDate', 'Form10IAAckNum', 'FormAckNum11A', 'UDIDNum'],
};

/** Whether any of the named entries of a block is filled. */
export const entriesFilled = (r: Reader, s: DisabilitySchedule, fields: readonly string[]) => fields.some((f) => r.s(`${s}.${f}`) !== '');

/** What a form decides on top of the shared rule. */
export interface DisabilityBlockForm {
  /** Whether the form has the field (a block lacking an entry does not read it). */
  has: (id: string) => boolean;
  /** Whether the block's Form 10IA entries may be typed, by its type of disability. */
  form10IAEditable: (s: DisabilitySchedule, type: string) => boolean;
  /** The blocks whose amount a filled entry does not ask for. */
  amountNotAsked?: readonly DisabilitySchedule[];
}

/**
 * Any filled entry of a block asks for its nature, its type, its amount and (80DD) the
 * dependant's type; type "1" asks for Form 10IA's date and number, type "2" for the rule-11A one.
 */
export function disabilityBlockRules(r: Reader, form: DisabilityBlockForm): Record<string, RuleOverrides> {
  const out: Record<string, RuleOverrides> = {};
  for (const s of Object.values(DISABILITY)) {
    const entries = DISABILITY_ENTRIES[s].filter((f) => form.has(`${s}.${f}`));
    const filled = () => entriesFilled(r, s, entries);
    const asked = ['NatureOfDisability', 'TypeOfDisability', ...(form.amountNotAsked?.includes(s) ? [] : ['DeductionAmount']), ...(s === DISABILITY.dd ? ['DependentType'] : [])];
    for (const f of asked) out[`${s}.${f}`] = { isMandatory: filled };
    const type = () => r.s(`${s}.TypeOfDisability`);
    for (const f of ['Form10IAFilingDate', 'Form10IAAckNum']) out[`${s}.${f}`] = { isMandatory: () => type() === '1', isEditable: () => form.form10IAEditable(s, type()) };
    out[`${s}.FormAckNum11A`] = { isMandatory: () => type() === '2' };
  }
  return out;
}
