import { base64ToText, latin1ToBase64, textToBase64, utf8ToBase64 } from './text-base64';

describe('Base64 of texts', () => {
  it.each([
    ['plain ASCII', '{"a":"b"}', 'eyJhIjoiYiJ9'],
    ['Latin-1 keeps one byte per character', 'é', '6Q=='],
    ['above U+00FF goes as UTF-8', '₹', '4oK5'],
  ])('%s', (_what, text, b64) => {
    expect(textToBase64(text)).toBe(b64);
    expect(base64ToText(b64)).toBe(text);
  });

  it.each(['Rāmesh', 'नाम', 'mixed é and ₹', '😀'])('round-trips %j', (text) => {
    expect(base64ToText(textToBase64(text))).toBe(text);
  });

  it('reads Latin-1 bytes that happen to be valid UTF-8 of Latin-1 characters as Latin-1', () => {
    // "Ã©" in Latin-1 is the UTF-8 of "é": it stays two characters.
    expect(base64ToText(btoa('Ã©'))).toBe('Ã©');
  });

  it('reads bytes that are not UTF-8 as Latin-1', () => {
    expect(base64ToText(btoa('\xff\xfe'))).toBe('\xff\xfe');
  });

  it('sends UTF-8 for the host to read as text', () => {
    expect(atob(utf8ToBase64('é'))).toBe('\xc3\xa9');
  });

  it('refuses a one-byte encoding of a text above U+00FF', () => {
    expect(latin1ToBase64('pässword')).toBe(btoa('pässword'));
    expect(latin1ToBase64('pass₹')).toBeNull();
  });
});
