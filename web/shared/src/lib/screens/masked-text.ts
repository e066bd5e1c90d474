// An identity number on a card: every character but the last four hidden,
// "xxxx " for each complete group of four before them, an "x" for each
// character of a group left incomplete ("123456789012" reads "xxxx xxxx 9012").
export function maskedText(v: string): string {
  if (v.length <= 4) return v;
  const hidden = v.length - 4;
  return 'xxxx '.repeat(Math.floor(hidden / 4)) + 'x'.repeat(hidden % 4) + v.slice(-4);
}

/** Fields a card shows masked: Aadhaar and bank account numbers. */
export const isMaskedField = (id: string): boolean => /Aadhaar|BankAccountNo|AccountNo$/i.test(id.slice(id.lastIndexOf('.') + 1));
