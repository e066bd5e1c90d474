// How account numbers and IBANs are shown on cards and in the view dialogs:
// all but the last four characters hidden, in groups of four.

export function maskAccountNo(value: unknown): string {
  if (value === undefined || value === null) return '';
  const text = String(value);
  if (text === '') return '';
  if (text.length <= 4) return text;
  const hidden = 'x'.repeat(text.length - 4) + text.slice(-4);
  return hidden.match(/.{1,4}/g)!.join(' ');
}
