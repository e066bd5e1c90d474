import { readFileSync } from 'node:fs';
import { messageFieldKey } from 'orvane-shared/lib/engine/messages';
import { staticMapITR2 } from './itr2-definition';
import { formTranslations } from './translations';

const read = (lang: string) => JSON.parse(readFileSync(`forms/itr2/assets/orvane-live-26/i18n/ITR2/${lang}.json`, 'utf8'));
const keys = (o: object, p = ''): string[] =>
  Object.entries(o).flatMap(([k, v]) => (v && typeof v === 'object' ? keys(v, `${p}${k}.`) : [`${p}${k}`]));

describe('ITR-2 translations', () => {
  const en = read('en');
  const form = en.itr2.form;

  it('is the file the field table writes, and Hindi has the same keys', () => {
    expect(en).toEqual(formTranslations());
    expect(keys(read('hi')).sort()).toEqual(keys(en).sort());
  });

  it('names the controls of the pages it draws with panels (Schedule CFL), in English and Hindi', () => {
    for (const lang of ['en', 'hi']) {
      const screens = read(lang).itr2.screens;
      expect([screens.expand_all, screens.collapse_all], lang).toEqual([expect.any(String), expect.any(String)]);
    }
  });

  it('holds every label and message the table names, quotes as single quotes, no trailing line break', () => {
    for (const [id, r] of staticMapITR2) {
      const key = messageFieldKey(id);
      if (r.FieldName) expect(form.labels[key], key).toBeDefined();
      r.ErrorMessages.basic.forEach((t, i) => t && expect(form.errors[key].basic[i]).toBe(t.replace(/"/g, "'")));
      r.ErrorMessages.validation.forEach((_t, i) => expect(form.errors[key].validation[i], `${key} ${i}`).toBeDefined());
      r.WarningMessages.forEach((_t, i) => expect(form.warnings[key][i], `${key} ${i}`).toBeDefined());
    }
    const texts = (o: object): unknown[] => Object.values(o).flatMap((v) => (v && typeof v === 'object' ? texts(v) : [v]));
    expect(texts({ e: form.errors, w: form.warnings }).filter((t) => /"|\n$/.test(String(t)))).toEqual([]);
  });

  it('gives the page breadcrumbs, the label exceptions and the message no rule raises', () => {
    expect(form.labels.parta_gen1).toBe('Part A - General Personal Information');
    expect(form.labels.schedulevia).toBe('Schedule VI-A');
    expect(form.labels.form_itr2).toBe('Form_ITR2');
    expect(form.labels['AY2021-22']).toBe('2021-22');
    expect(form.labels.partb_tti_computationoftaxliability_taxrelief_section89_link_text).toBe('Fill Form 10E to claim relief');
    expect(form.errors.schedulevia_usrdeductundchapvia_prandtls_prannum.validation[0]).toBe(
      'Please delete pran details since 80CCD1 and 80CCD1B is zero.',
    );
  });

  it('announces drop-downs by their label and leaves the shared country and state lists to the lookups', () => {
    expect(form.dropdowns.scheduletds2_tdsoththansalarydtls_tdssection_select).toBe('select Section under which TDS is deducted');
    expect(form.dropdowns.scheduletds2_tdsoththansalarydtls_tdssection_selected).toBe(
      '{{value}} selected in Section under which TDS is deducted',
    );
    expect(form.enums.parta_gen1_personalinfo_address_statecode).toBeUndefined();
    expect(form.enums.parta_gen1_personalinfo_address_countrycode).toBeUndefined();
    expect(form.enums.schedulehp_propertydetails_ifletout).toEqual({ D: 'Deemed let out', L: 'Let Out', S: 'Self Occupied' });
  });

  it('writes notes only for fields and pages the form has', () => {
    const known = new Set([...staticMapITR2.keys()].map(messageFieldKey));
    expect(Object.keys(form.notes).filter((k) => !known.has(k))).toEqual([]);
  });
});
