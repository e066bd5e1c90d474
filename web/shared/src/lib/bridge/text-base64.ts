// Base64 of texts, one codec for the whole page.
//
// Drafts are written in one encoding that cannot be mistaken: a text of ASCII
// only as its bytes (the same in every encoding), any other text as UTF-8
// behind the UTF-8 byte-order mark, which the reader checks. Earlier versions
// wrote texts up to U+00FF one byte per character and others as UTF-8 without
// a mark; a value without the mark is read as they read it: as UTF-8 only when
// its bytes are valid UTF-8 holding a character above U+00FF, otherwise one
// byte per character. (That guess is what read "Ä°ZMIR" back as "İZMIR".)

const LATIN1_ONLY = /^[\u0000-\u00ff]*$/;
const ASCII_ONLY = /^[\u0000-\u007f]*$/;
/** The UTF-8 byte-order mark, one byte per character: the mark of a draft written as UTF-8. */
export const UTF8_MARK = '\xef\xbb\xbf';

function bytesToBinary(bytes: Uint8Array): string {
  let out = '';
  for (let i = 0; i < bytes.length; i += 0x8000) {
    out += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  }
  return out;
}

function binaryToBytes(binary: string): Uint8Array {
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

export function isLatin1(text: string): boolean {
  return LATIN1_ONLY.test(text);
}

// Drafts and other texts the page reads back itself.
export function textToBase64(text: string): string {
  if (ASCII_ONLY.test(text)) return btoa(text);
  return btoa(UTF8_MARK + bytesToBinary(new TextEncoder().encode(text)));
}

export function base64ToText(b64: string): string {
  const binary = atob(b64);
  if (binary.startsWith(UTF8_MARK)) return new TextDecoder('utf-8').decode(binaryToBytes(binary.slice(UTF8_MARK.length)));
  return unmarkedText(binary);
}

/** A value written before drafts were marked. */
function unmarkedText(binary: string): string {
  if (isLatin1(binary) && /[\u0080-\u00ff]/.test(binary)) {
    try {
      const decoded = new TextDecoder('utf-8', { fatal: true }).decode(binaryToBytes(binary));
      if (!isLatin1(decoded)) return decoded;
    } catch {
      // not UTF-8: one byte per character
    }
  }
  return binary;
}

// Texts the host reads as UTF-8 (file contents for downloads and the PDF preview).
export function utf8ToBase64(text: string): string {
  return btoa(bytesToBinary(new TextEncoder().encode(text)));
}

// Texts that must go one byte per character (the portal login password).
// Returns null when the text holds a character above U+00FF.
export function latin1ToBase64(text: string): string | null {
  return isLatin1(text) ? btoa(text) : null;
}
