import { readFileSync } from 'node:fs';
import { TAX_SCHEDULES_HINDI_SCHEDULES } from './tax-schedules-hindi';
import { VIA_HINDI_SCHEDULES } from '../rules/chapter-via/hindi';
import { SET_OFF_HINDI_SCHEDULES } from '../rules/set-off/hindi';
import { HINDI_CODE_TEXTS } from 'orvane-shared/lib/form-kit/code-texts-hindi';

const form = (lang: string) => JSON.parse(readFileSync(`forms/itr3/assets/orvane-live-26/i18n/ITR3/${lang}.json`, 'utf8')).itr3.form;

/** Each text under a key of the schedule, with its path. */
function textsOf(node: Record<string, unknown>, schedule: string): Array<[string, string]> {
  const out: Array<[string, string]> = [];
  const walk = (n: unknown, path: string) => {
    if (typeof n === 'string') out.push([path, n]);
    else if (n && typeof n === 'object') for (const [k, v] of Object.entries(n)) walk(v, `${path}.${k}`);
  };
  for (const [key, v] of Object.entries(node)) if (key === schedule || key.startsWith(`${schedule}_`)) walk(v, key);
  return out;
}

// The schedules whose labels and messages the Hindi file gives in full.
const ACCOUNTS = ['parta_bs', 'manufacturingaccount', 'tradingaccount', 'parta_pl', 'parta_oi', 'parta_qd', 'scheduleicds', 'schedulegst'];
const SCHEDULES = ['schedules', 'schedulehp', 'scheduleei', 'schedulepti', 'schedulefsi', 'scheduletr1', 'scheduleal', 'scheduleos', 'schedulefa'];

describe('ITR-3 salary and other heads in Hindi', () => {
  it.each([...SCHEDULES, ...ACCOUNTS, ...TAX_SCHEDULES_HINDI_SCHEDULES, ...VIA_HINDI_SCHEDULES, 'partb_ti', 'partb_tti'])('%s: every label, error and warning in Devanagari', (schedule) => {
    const hi = form('hi');
    const english = (['labels', 'errors', 'warnings'] as const).flatMap((part) => textsOf(hi[part], schedule).filter(([, t]) => !/[\u0900-\u097F]/.test(t)));
    expect(english).toEqual([]);
  });

  // Their year rows are figures alone (2010-11 …), the same in either language.
  it.each(SET_OFF_HINDI_SCHEDULES)('%s: every label, error and warning in Devanagari', (schedule) => {
    const hi = form('hi');
    const english = (['labels', 'errors', 'warnings'] as const).flatMap((part) =>
      textsOf(hi[part], schedule).filter(([, t]) => !/[\u0900-\u097F]/.test(t) && !/^\d{4}-\d{2}$/.test(t)));
    expect(english).toEqual([]);
  });

  it.each([...TAX_SCHEDULES_HINDI_SCHEDULES, 'partb_ti', 'partb_tti'])('%s: every note in Devanagari', (schedule) => {
    const notes = textsOf(form('hi').notes, schedule);
    expect(notes.length).toBeGreaterThan(0);
    expect(notes.filter(([, t]) => !/[\u0900-\u097F]/.test(t))).toEqual([]);
  });
});

describe('ITR-3 Hindi terms', () => {
  it('gives each code a text the forms share in Hindi its Hindi text', () => {
    const en = form('en').enums as Record<string, Record<string, string>>;
    const hi = form('hi').enums as Record<string, Record<string, string>>;
    const left = Object.entries(en).flatMap(([list, codes]) =>
      Object.entries(codes).filter(([code, text]) => HINDI_CODE_TEXTS[text] && hi[list]![code] !== HINDI_CODE_TEXTS[text]).map(([code]) => `${list}.${code}`));
    expect(left).toEqual([]);
    expect(hi['partb_tti_assetoutindiaflag']).toEqual({ YES: 'हाँ', NO: 'नहीं' });
    expect(hi['parta_gen1_filingstatus_optoldregimecurray']).toEqual({ Y: 'हाँ', N: 'नहीं' });
  });

  it('announces a drop-down with a Hindi label in Hindi, and one with an English label in English', () => {
    const { labels, dropdowns } = form('hi') as Record<string, Record<string, string>>;
    const bank = 'partb_tti_refund_bankaccountdtls_bankdtlsflag';
    expect(dropdowns[`${bank}_select`]).toBe(`${labels[bank]} चुनें`);
    expect(dropdowns[`${bank}_selected`]).toBe(`{{value}} ${labels[bank]} में चयनित`);
    const english = Object.keys(labels).find((k) => dropdowns[`${k}_select`] && !/[\u0900-\u097F]/.test(labels[k]!))!;
    expect(dropdowns[`${english}_select`]).toBe(`select ${labels[english]}`);
  });

  // Set-off is समायोजन, brought forward आगे लाई गई and carried forward आगे ले जाई गई throughout.
  it('uses one word for set-off, brought forward and carried forward', () => {
    const text = readFileSync('forms/itr3/assets/orvane-live-26/i18n/ITR3/hi.json', 'utf8');
    expect(text.match(/मुजरा|अग्रनीत|अग्रेनीत/g)).toBeNull();
    const labels = form('hi').labels as Record<string, string>;
    expect(labels['partb_ti_broughtfwdlossessetoff']).toContain('समायोजित की जाने वाली आगे लाई गई हानियाँ');
  });
});
