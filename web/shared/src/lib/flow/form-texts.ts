// The description keys of each return form, shared by the form and start pages.
const ONE_SENTENCE: Record<string, string> = {
  ITR2: 'common.labels.For Individuals and HUFs not having income from proﬁts and gains of business or profession',
  ITR3: 'common.labels.For individuals and HUFs having income from profits and gains of business or profession.',
};

export function formDescription(form: string): string[] {
  if (!/^ITR[1-7]$/.test(form)) return [];
  if (ONE_SENTENCE[form]) return [ONE_SENTENCE[form]];
  const n = form.slice(3);
  return [`common.labels.select_form_itr${n}_description_p1`, `common.labels.select_form_itr${n}_description_p2`];
}
