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
export type DraftReplacer = (oldKey: string, key: string, value: string, info: string) => Promise<unknown> | unknown;

const viaHost: DraftSaver = (key, value, info) => HostBridgeService.callHost('SaveDraft', key, value, info);
const replaceViaHost: DraftReplacer = (oldKey, key, value, info) =>
  HostBridgeService.callHost('ReplaceDraft', oldKey, key, value, info);

/** A kept draft under the same key in other letter case (a PAN once kept in small letters); undefined when none. */
export function twinKey(store: Record<string, string>, key: string): string | undefined {
  const upper = key.toUpperCase();
  return Object.keys(store).find((k) => k !== key && !k.endsWith('_Info') && k.toUpperCase() === upper);
}

/**
 * Writes a draft; resolves true when the host kept it, false when the call failed (never rejects).
 * A twin under other letter case goes out in the same write, so the store never holds neither.
 */
export async function writeDraft(
  d: DraftEntry,
  store: Record<string, string> = HostBridgeService.drafts,
  save: DraftSaver = viaHost,
  replace: DraftReplacer = replaceViaHost,
): Promise<boolean> {
  const twin = twinKey(store, d.key);
  if (twin !== undefined) {
    delete store[twin];
    delete store[`${twin}_Info`];
  }
  store[d.key] = d.value;
  store[`${d.key}_Info`] = d.info;
  try {
    if (twin !== undefined) await replace(twin, d.key, d.value, d.info);
    else await save(d.key, d.value, d.info);
    return true;
  } catch (e) {
    console.error('SaveDraft failed', e);
    return false;
  }
}
