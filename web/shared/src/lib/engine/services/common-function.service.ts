// Return document, digest and draft writing for the engine's flow pages.

import { Inject, Injectable, Optional } from '@angular/core';
import { JSONService } from './json.service';
import { ENGINE_HOST, ENGINE_ROOT, EngineHost, EngineRootState } from './engine-tokens';
import { generateDigest } from '../seal';
import { buildReturnDraft } from '../drafts';
import { keptValuesOf } from '../kept-values';
import { writeDraft } from '../../bridge/draft-writer';
import { JsonObject } from '../record';
import { getSubmittedByEnum, validatePAN } from '../capacity';

@Injectable({ providedIn: 'root' })
export class CommonFunctionService {
  /** Tab the documents help opens on; set by whoever opens it. */
  static selectedTabIndex = 0;

  getSelectedTabIndex(): number {
    return CommonFunctionService.selectedTabIndex;
  }

  setSelectedTabIndex(i: number): void {
    CommonFunctionService.selectedTabIndex = i;
  }

  constructor(
    @Optional() @Inject(ENGINE_ROOT) private root: EngineRootState | null,
    @Optional() @Inject(ENGINE_HOST) private host: EngineHost | null,
  ) {}

  generateDigest(text: string): string {
    return generateDigest(text, { key: this.root?.key ?? '', iteration: this.root?.iteration ?? 0 });
  }

  /** The sealed text of the prepared return (export, validation, submission). */
  sealedReturn(): string {
    return JSONService.engine.sealedReturnText();
  }

  /** Writes the return draft; false when the host did not keep it (the page's copy is updated either way). */
  saveJsonDraft(doc: JsonObject): Promise<boolean> {
    const formId = JSONService.engine.formId;
    const n = formId.replace(/^ITR/, '');
    const catalogue = this.root?.[`selectedSchedulesDataITR${Number(n)}`] ?? [];
    const d = buildReturnDraft(doc, formId, this.root?.routingAy ?? '26', catalogue, new Date(), 'saved', keptValuesOf(JSONService.engine.globalVariables));
    const host = this.host;
    if (!host) return Promise.resolve(false);
    return writeDraft(d, host.drafts, (k, v, i) => host.SaveDraft(k, v, i));
  }

  getSubmittedByEnum = getSubmittedByEnum;
  validatePAN = validatePAN;
}
