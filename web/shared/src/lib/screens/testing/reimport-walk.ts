// For the forms' specs: a draft read back (as after a restart) shows every
// page as it was. Each page of the form is answered and confirmed; the
// return is then imported afresh and the page opened again: it shows the
// same answers.
import { TestBed } from '@angular/core/testing';
import { expect, it } from 'vitest';
import { JSONService } from '../../engine/services/json.service';
import { answerPage, confirmAnswering, pageMessages, shownAnswers, visitScreens, type VisitedForm } from './screen-visits';

const MS = 180_000;

/** The pages of the form that are not a table row's page. */
const ownPages = (form: VisitedForm) => form.screens.filter((s) => !s.rowPage).map((s) => s.fieldId);

/**
 * `known`: pages whose read-back is known to differ (page id and why), listed
 * until mended. With `refused`, what Confirm asks is answered too
 * (`confirmAnswering`), and it lists the pages whose Confirm still refuses
 * the walk's answers (page id and why): nothing to read back, each struck off
 * once it takes them; without it, a page whose Confirm refuses the walk's
 * answers is skipped.
 */
export function reimportSpecs(form: VisitedForm, known: Readonly<Record<string, string>> = {}, refused?: Readonly<Record<string, string>>): void {
  it.for(ownPages(form).filter((p) => !(p in known)))('%s: answered, confirmed, the draft read back: the page shows the same', { timeout: MS }, (page, { skip }) => {
    const first = visitScreens(form).open;
    const answered = first(page);
    const given = answerPage(answered);
    if (!Object.values(given).some((v) => v !== '' && v !== '0')) skip();
    if (!refused) {
      answered.click('#screen-confirm');
      // A page whose rules refuse the walk's answers keeps its draft as it was: nothing to read back.
      if (pageMessages(answered.el).length > 0) skip();
    } else {
      const still = confirmAnswering(answered);
      if (page in refused) {
        expect(still, `${page} takes the walk's answers now: strike it off`).not.toEqual([]);
        return;
      }
      expect(still).toEqual([]);
    }
    const shown = shownAnswers(first(page).el);
    const draft = JSON.parse(JSON.stringify(JSONService.engine.generateReturnDocument()));
    first(page).leave();
    TestBed.resetTestingModule();
    const again = visitScreens({ ...form, doc: draft }).open;
    expect(shownAnswers(again(page).el)).toEqual(shown);
  });
}
