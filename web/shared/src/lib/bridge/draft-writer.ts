// The one road a draft takes to the host's store. The page's copy of the
// store is updated first (the draft lists show it at once); the answer tells
// whether the host kept it, so that a page can stay where it is, with what
// was typed, when it did not.

import { HostBridgeService } from './host-bridge.service';

export interface DraftEntry {
  key: string;
  /** Base64 of the document's JSON text. */
  value: string;
  /** Base64 of the draft's info JSON text. */
  info: string;
}

export type DraftSaver = (key: string, value: string, info: string) => Promise<unknown> | unknown;

const viaHost: DraftSaver = (key, value, info) => HostBridgeService.callHost('SaveDraft', key, value, info);

/** Writes a draft; resolves true when the host kept it, false when the call failed (never rejects). */
export async function writeDraft(d: DraftEntry, store: Record<string, string> = HostBridgeService.drafts, save: DraftSaver = viaHost): Promise<boolean> {
  store[d.key] = d.value;
  store[`${d.key}_Info`] = d.info;
  try {
    await save(d.key, d.value, d.info);
    return true;
  } catch (e) {
    console.error('SaveDraft failed', e);
    return false;
  }
}
