// Every message of the whole-return check names, in the page's own words, the
// page where its field is entered: a table row's field names its row page.
import { readFileSync } from 'node:fs';
import type { FormRecord } from '../../../shared/src/lib/form-kit/form-record';
import { registerForm } from '../../../shared/src/lib/form-kit/engine-testing';
import { failEveryField } from '../../../shared/src/lib/engine/testing/message-routes';
import { ITR1_FORM } from '../../../forms/itr1/src/lib/itr1-form';
import { ITR2_FORM } from '../../../forms/itr2/src/lib/itr2-form';
import { ITR3_FORM } from '../../../forms/itr3/src/lib/itr3-form';
import { ITR4_FORM } from '../../../forms/itr4/src/lib/itr4-form';

/** The English texts of the shell and of a form, by their full keys. */
function english(formId: string): Map<string, string> {
  const out = new Map<string, string>();
  const add = (o: unknown, prefix: string) => {
    for (const [k, v] of Object.entries(o as Record<string, unknown>)) {
      const key = prefix ? `${prefix}.${k}` : k;
      if (v !== null && typeof v === 'object') add(v, key);
      else out.set(key, String(v));
    }
  };
  add(JSON.parse(readFileSync('shell/public/assets/orvane-live-26/i18n/en.json', 'utf8')), '');
  add(JSON.parse(readFileSync(`forms/${formId.toLowerCase()}/assets/orvane-live-26/i18n/${formId}/en.json`, 'utf8')), '');
  return out;
}

describe('the whole-return check\'s messages', { timeout: 30000 }, () => {
  it.each<[string, FormRecord]>([
    ['ITR1', ITR1_FORM],
    ['ITR2', ITR2_FORM],
    ['ITR3', ITR3_FORM],
    ['ITR4', ITR4_FORM],
  ])('of %s name their page in English, a table row\'s field included', (formId, form) => {
    const texts = english(formId);
    const errors = failEveryField(registerForm(form, { systemDate: '2026-07-15' }));
    expect(errors.some((e) => /\.\d+\./.test(e.id))).toBe(true);
    expect(errors.filter((e) => (texts.get(e.pageName) ?? '').trim() === '').map((e) => `${e.id} <- ${e.pageName}`)).toEqual([]);
  });

  it('of an ITR-3 audit row under another Act name the row page', () => {
    const texts = english('ITR3');
    const row = failEveryField(registerForm(ITR3_FORM, { systemDate: '2026-07-15' })).find((e) => e.id === 'PartA_GEN2.AuditInfo.AuditReportDetails.0.OtherITActFlag');
    expect(texts.get(row!.pageName)).toMatch(/^e\. If liable to audit under any Act other than the Income-tax Act/);
  });
});
