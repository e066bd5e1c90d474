// How the pages after the schedules reach the engine with the session's year
// and digest settings, and where they lead.

import { FormEngine } from '../engine/engine';
import { JSONService } from '../engine/services/json.service';
import { getPan } from '../engine/common-functions';
import { RootService } from '../root/root.service';
import { ScheduleCategory } from '../root/schedule-catalogue';
import { buildReturnDraft } from '../engine/drafts';
import { writeDraft } from '../bridge/draft-writer';

export function ayRoute(root: RootService): string {
  return `/foreturns-ay${root.routingAy || '26'}`;
}

/** An engine page: /foreturns-ay26/fo-orvane-shared/<page>. */
export function engineRoute(root: RootService, page: string): string {
  return `${ayRoute(root)}/fo-orvane-shared/${page}`;
}

/** A page of the current form: /foreturns-ay26/fo-orvane-form<n>/<page>. */
export function formPageRoute(root: RootService, page: string, formId = currentForm(root)): string {
  return `${ayRoute(root)}/fo-orvane-form${formId.replace(/^ITR/, '')}${page ? '/' + page : ''}`;
}

export function currentForm(root: RootService): string {
  const f = String(root.selectedITR || JSONService.engine.formId || '');
  return /^ITR[1-4]$/.test(f) ? f : JSONService.engine.formId;
}

/** The session's year, software id and digest constants into the engine before it seals. */
export function flowEngine(root: RootService): FormEngine {
  const eng = JSONService.engine;
  const s = eng.settings;
  if (root.assessmentYear) s.assessmentYear = String(root.assessmentYear);
  if (root.routingAy) s.routingAy = String(root.routingAy);
  if (root.env?.softwareId) s.softwareId = String(root.env.softwareId);
  if (RootService.key) s.digest = { key: RootService.key, iteration: RootService.iteration };
  return eng;
}

export function panOfReturn(eng: FormEngine): string {
  return String(getPan(eng.formId, (id) => eng.record.getJsonDataByKey(id)) ?? '');
}

/** Writes the return draft into the page's copy of the store and the host's; false when the host did not keep it. */
export function saveReturnDraft(root: RootService, eng: FormEngine): Promise<boolean> {
  const n = Number(eng.formId.replace(/^ITR/, ''));
  const catalogue = ((root as any)[`selectedSchedulesDataITR${n}`] ?? []) as ScheduleCategory[];
  return writeDraft(buildReturnDraft(eng.generateReturnDocument(), eng.formId, String(root.routingAy || '26'), catalogue));
}
