// The field tables a return file is checked against before it is kept: a
// member of the wrong shape (a list where a text belongs) is refused with a
// message instead of reaching the form. A form's table loads with its library.
import { IMPORT_WRONG_SHAPE, JTreeNode, FieldTable, wrongShapeOf } from 'orvane-shared/root';

export type FormShape = { fields: FieldTable; tree: JTreeNode };

export const FORM_SHAPES: Record<string, () => Promise<FormShape>> = {
  ITR1: () => import('orvane-form1').then((m) => ({ fields: m.staticMapITR1, tree: m.jTreeITR1 })),
};

/** The message for a return whose members do not fit its form's fields; '' when they do or the form has no table here. */
export async function returnShapeError(formId: string, doc: any, shapes = FORM_SHAPES): Promise<string> {
  const load = shapes[formId];
  if (!load) return '';
  const { fields, tree } = await load();
  const part = doc?.ITR?.[formId];
  return part && typeof part === 'object' && wrongShapeOf({ formId, fields, tree }, part) ? IMPORT_WRONG_SHAPE : '';
}
