// The verification declaration as plain text pieces: the pages put each piece
// into the page as text, never as markup, since names come from the return.

export interface DeclarationValues {
  name: string;
  fatherName: string;
  capacity: string;
  pan: string;
}

export type DeclarationTranslate = (key: string) => string;

/** ITR-1 and ITR-4 declare the return; ITR-2 and ITR-3 the return and its schedules. */
export function declarationKey(formId: string): string {
  return formId === 'ITR1' || formId === 'ITR4' ? 'common.labels.solemnly_declare1' : 'common.labels.solemnly_declare2';
}

export function declarationSentence(formId: string, v: DeclarationValues, t: DeclarationTranslate, returnSection = ''): string {
  let s =
    'I, ' + v.name + ', ' + 'Son/Daughter of ' + v.fatherName + ', ' + t(declarationKey(formId)) +
    ' I further declare that I am making returns in my capacity as ' + v.capacity +
    ' and I am also competent to make this return and verify it. ' + ' I am holding Permanent Account Number ' + v.pan;
  if (formId !== 'ITR1' && String(returnSection) === '19') s += ' ' + t('common.labels.declare_92cd');
  return s;
}

/** "Form <br> ITR<n> <br> name" of the printed header, as three lines. */
export function previewHeaderLines(formId: string): string[] {
  const n = formId.replace(/^ITR/, '');
  const name = formId === 'ITR1' ? 'SAHAJ' : formId === 'ITR4' ? 'SUGAM' : '';
  return ['Form', `ITR${n}`, ...(name ? [name] : [])];
}

/** "2026" -> "2026-27". */
export function assessmentYearText(ay: string): string {
  const next = (Number(String(ay).slice(-2)) + 1) % 100;
  return `${ay}-${String(next).padStart(2, '0')}`;
}
