// Sealing of an exported or submitted return: the creation block is spliced
// in as the first member of the form's object and its Digest is the HMAC-SHA256
// of the exact sealed text with "-" in its place, applied 1 + N times.

// Only the three pieces the digest needs: the whole library carries every cipher.
import HmacSHA256 from 'crypto-js/hmac-sha256';
import Base64 from 'crypto-js/enc-base64';
import Utf8 from 'crypto-js/enc-utf8';
import { JsonObject } from './record';

export interface DigestParams {
  /** The digest key (RootService.key). */
  key: string;
  /** Further rounds after the first (RootService.iteration). */
  iteration: number | string;
}

/** `generateDigest`: Base64 of HMAC-SHA256 over the text, then 'iteration' more rounds over the result. */
export function generateDigest(text: string, p: DigestParams): string {
  const key = Utf8.parse(p.key);
  let h = HmacSHA256(Utf8.parse(text), key);
  const n = Number(p.iteration) || 0;
  for (let i = 0; i < n; i++) h = HmacSHA256(h, key);
  return Base64.stringify(h);
}

function splice(rest: string, prefixLen: number, creation: unknown): string {
  const head = rest.substring(0, prefixLen);
  const tail = rest.substring(prefixLen);
  // A part holding nothing but the creation block must not get a dangling comma.
  const sep = tail.startsWith('}') ? '' : ',';
  return head + '"CreationInfo":' + JSON.stringify(creation) + sep + tail;
}

export class SealError extends Error {}

/**
 * Seals a generated return document. Works on a fresh copy: the document
 * passed in is never changed, so sealing twice gives the same text.
 */
export function sealReturn(doc: JsonObject, formId: string, p: DigestParams): { text: string; digest: string } {
  const copy = JSON.parse(JSON.stringify(doc)) as JsonObject;
  const itr = copy['ITR'] as JsonObject | undefined;
  const part = itr?.[formId] as JsonObject | undefined;
  if (!part || typeof part !== 'object') throw new SealError(`the document holds no ${formId} return`);
  const ci = part['CreationInfo'];
  if (!ci || typeof ci !== 'object') throw new SealError('the return has no creation block');
  delete part['CreationInfo'];
  const creation = { ...(ci as JsonObject), Digest: '-' };
  const t = JSON.stringify(copy);
  const prefixLen = `{"ITR":{"${formId}":{`.length;
  const digest = generateDigest(splice(t, prefixLen, creation), p);
  return { text: splice(t, prefixLen, { ...creation, Digest: digest }), digest };
}
