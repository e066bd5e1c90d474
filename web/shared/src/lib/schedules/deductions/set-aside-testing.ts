// Test helper of the claims set aside by the new regime: a return saved as a draft and reopened,
// as the page save writes the draft and the home page resumes it.
import { base64ToText } from '../../bridge/text-base64';
import { buildReturnDraft } from '../../engine/drafts';
import type { FormEngine } from '../../engine/engine';
import { keptValuesOf, restoreKeptValues } from '../../engine/kept-values';

/** The return of `e` written as a draft and read back into a fresh engine of the form (`register`). */
export function reopenedDraft(e: FormEngine, register: () => FormEngine): FormEngine {
  const d = buildReturnDraft(e.generateReturnDocument(), e.formId, '26', [], new Date(), 'saved', keptValuesOf(e.globalVariables));
  const reopened = register();
  restoreKeptValues(reopened.globalVariables, JSON.parse(base64ToText(d.info)).kept);
  const refused = reopened.importReturn(base64ToText(d.value));
  if (refused) throw new Error(`the draft was refused: ${refused}`);
  reopened.triggerAllFormulae();
  return reopened;
}
