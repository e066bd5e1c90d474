// Base64 of texts, one codec for the whole page.
//
// A text made only of characters up to U+00FF is sent one byte per character,
// so such drafts keep exactly their bytes. Any other text is sent as UTF-8. On
// reading, the bytes are taken as UTF-8 only when they are valid UTF-8 and hold
// a character above U+00FF; otherwise each byte is one character.

const LATIN1_ONLY = /^[\u0000-\u00ff]*$/;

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
  if (isLatin1(text)) return btoa(text);
  return utf8ToBase64(text);
}

export function base64ToText(b64: string): string {
  const binary = atob(b64);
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
