import { base64ToText, latin1ToBase64, textToBase64, utf8ToBase64 } from './text-base64';

describe('Base64 of texts', () => {
  it.each([
    ['plain ASCII', '{"a":"b"}', 'eyJhIjoiYiJ9'],
    ['Latin-1 goes as marked UTF-8', 'é', '77u/w6k='],
    ['above U+00FF goes as marked UTF-8', '₹', '77u/4oK5'],
  ])('%s', (_what, text, b64) => {
    expect(textToBase64(text)).toBe(b64);
    expect(base64ToText(b64)).toBe(text);
  });

  it.each([
    ['Latin-1 one byte per character', '6Q==', 'é'],
    ['above U+00FF as UTF-8', '4oK5', '₹'],
  ])('still reads values written before the mark: %s', (_what, b64, text) => {
    expect(base64ToText(b64)).toBe(text);
  });

  it.each(['Ä°ZMIR Ã©', 'Ã©', '\xff\xfe', 'Rāmesh Ä°'])('a text that looks like UTF-8 reads back as written: %j', (text) => {
    expect(base64ToText(textToBase64(text))).toBe(text);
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
