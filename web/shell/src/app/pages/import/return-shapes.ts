// The field tables a return file is checked against before it is kept: a
// member of the wrong kind (a list where a text belongs, a text where an
// amount belongs) is refused with a message naming it, instead of reaching the
// form. The walk is the engine's own import check; a form's table loads with
// its library.
import { FieldTable, FitKind, JTreeNode, importFit } from 'orvane-shared/root';
import { ImportMessage, memberAndPlace, pathText } from './import-messages';

export type FormShape = { fields: FieldTable; tree: JTreeNode };

export const FORM_SHAPES: Record<string, () => Promise<FormShape>> = {
  ITR1: () => import('orvane-form1').then((m) => ({ fields: m.staticMapITR1, tree: m.jTreeITR1 })),
  ITR2: () => import('orvane-form2').then((m) => ({ fields: m.staticMapITR2, tree: m.jTreeITR2 })),
  ITR3: () => import('orvane-form3').then((m) => ({ fields: m.staticMapITR3, tree: m.jTreeITR3 })),
  ITR4: () => import('orvane-form4').then((m) => ({ fields: m.staticMapITR4, tree: m.jTreeITR4 })),
};

const FIT_MESSAGES: Record<FitKind, string> = {
  notSingle: 'common.errors.import_not_single',
  notGroup: 'common.errors.import_not_group',
  notRows: 'common.errors.import_not_rows',
  rowNotGroup: 'common.errors.import_row_not_group',
  notAmount: 'common.errors.import_not_amount',
  outOfRange: 'common.errors.import_out_of_range',
  notText: 'common.errors.import_not_text',
};

export type ReturnFit = { error?: ImportMessage; leftOut: string[] };

/** The refusal of a return whose members do not fit its form's fields, and the paths of the members the form leaves out. */
export async function returnFit(formId: string, doc: any, shapes = FORM_SHAPES): Promise<ReturnFit> {
  const load = shapes[formId];
  if (!load) return { leftOut: [] };
  const { fields, tree } = await load();
  const part = doc?.ITR?.[formId];
  if (!part || typeof part !== 'object') return { leftOut: [] };
  const fit = importFit({ formId, fields, tree }, part, { amounts: true, leftOut: true });
  const inFile = (path: string) => ['ITR', formId, ...path.split('.').map((s) => (/^\d+$/.test(s) ? Number(s) : s))];
  if (fit.problem) return { error: { key: FIT_MESSAGES[fit.problem.kind], params: memberAndPlace(inFile(fit.problem.path)) }, leftOut: [] };
  // A body of which the form knows nothing beyond its year block is another form's return under this name.
  const unknownTop = new Set(fit.leftOut.filter((p) => !p.includes('.')));
  const top = Object.keys(part).filter((k) => k !== `Form_${formId}`);
  if (top.length > 0 && top.every((k) => unknownTop.has(k))) {
    return { error: { key: 'common.errors.import_other_form', params: memberAndPlace(inFile(top[0])) }, leftOut: [] };
  }
  return { leftOut: fit.leftOut.map((p) => pathText(inFile(p))) };
}
