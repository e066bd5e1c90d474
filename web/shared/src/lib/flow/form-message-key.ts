// A message key of the forms ("form.errors.x") lives under the form's own
// group of the translations: under ITR-2 it is "itr2.form.errors.x".
export function formMessageKey(key: string, formId: string): string {
  return key.startsWith('form') && formId ? `${formId.toLowerCase()}.${key}` : key;
}
