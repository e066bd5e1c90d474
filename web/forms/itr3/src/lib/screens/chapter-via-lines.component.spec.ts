// Schedule VI-A's page as the schedule prints: a line per section in order under its part's
// panel, the claim and the amount allowed side by side, each part's total under its sections;
// and no page the schedule leads to opens empty.
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { mountITR3, RESIDENT_PART_A } from './itr3-screen-testing';
import { ITR3_SCREENS } from './itr3-screens';
import { registerITR3 } from '../rules/engine-testing';

const C = 'ScheduleVIA.UsrDeductUndChapVIA';
const A = 'ScheduleVIA.DeductUndChapVIA';
const G = (g: string) => `ScheduleVIA.ScheduleVIA_${g}`;
const OLD_REGIME = { ...RESIDENT_PART_A.FilingStatus, IncFrmBusOrProf: 'N', OptOldRegimeCurrAY: 'Y' };
// A belated return stays in the old regime only with business income and a Form 10-IEA furnished in time.
const BELATED_OLD_REGIME = { ...RESIDENT_PART_A.FilingStatus, IncFrmBusOrProf: 'Y', Form10IEAEarlierAYOldRegime: 'N', F10IEACurrAYOldRegime: 'Y' };

function mountWithClaims() {
  const ret = {
    ITR: {
      ITR3: {
        PartA_GEN1: { ...RESIDENT_PART_A, FilingStatus: OLD_REGIME },
        ScheduleOS: { IncOthThanOwnRaceHorse: { IntrstFrmSavingBank: 500000 } },
        ScheduleVIA: { UsrDeductUndChapVIA: { Section80CCD1B: 40000, Section80TTA: 12000, Section80JJAA: 25000, Section80DDB: 0 } },
      },
    },
  };
  const app = mountITR3(ret, { texts: true });
  JSONService.engine.triggerAllFormulae();
  return app;
}

// Each line's words as the page shows them, by panel; 80GGA (a firm's partner only) and 80TTB
// (a senior citizen only) are not offered to this filer.
const PART_B = ['80C -', '80CCC -', '80CCD(1) -', '80CCD(1B) -', '80CCD(2) -', '80D -', '80DD -', '80DDB -', '80E -', '80EE -', '80EEA -', '80EEB -', '80G -', '80GG -', '80GGC -', '1. Total Deduction under Part B'];
const PART_C = ['80-IA -', '80-IAB -', '80-IB -', '80-IBA -', '80-IE -', '80JJA -', '80JJAA -', '80QQB -', '80RRB -', '2. Total Deduction under Part C'];
const PART_D = ['80TTA -', '80U -', '80CCH -', '3. Total Deduction under Part CA and D'];

// The exported order of the claims and the allowed amounts for the return typed below.
const CLAIMED_ORDER = ['Section80CCD1B', 'Section80TTA', 'Section80JJAA', 'Section80DDB', 'Section80C', 'Section80CCC', 'Section80E', 'Section80EE', 'Section80EEA', 'Section80EEB',
  'Section80GGA', 'Section80GGC', 'Section80IA', 'Section80IB', 'Section80IC', 'Section80D', 'Section80DD', 'Section80U', 'Section80G', 'TotPartBchapterVIA',
  'TotPartCchapterVIA', 'TotPartCAandDchapterVIA', 'TotalChapVIADeductions', 'Section80GG', 'Form10BAAckNum', 'PRANDtls'];
const ALLOWED_ORDER = ['Section80IA', 'Section80IB', 'Section80IC', 'Section80U', 'Section80C', 'Section80CCC', 'Section80CCDEmployeeOrSE', 'Section80CCD1B', 'Section80CCDEmployer',
  'Section80D', 'Section80DD', 'Section80DDB', 'Section80E', 'Section80EE', 'Section80EEA', 'Section80EEB', 'Section80GGA', 'Section80GGC', 'Section80IAB', 'Section80IBA',
  'Section80JJA', 'Section80JJAA', 'Section80QQB', 'Section80RRB', 'Section80TTA', 'Section80TTB', 'AnyOthSec80CCH', 'Section80G', 'Section80GG', 'TotPartBchapterVIA',
  'TotPartCchapterVIA', 'TotPartCAandDchapterVIA', 'TotalChapVIADeductions'];

describe('ITR-3 Schedule VI-A lines', () => {
  it('shows one line per section in the schedule order under its part, each total under its part, the whole total last', () => {
    const page = mountWithClaims().open('ScheduleVIA');
    const byPanel: Array<{ panel: string; lines: string[] }> = [];
    let last = '';
    for (const el of page.el.querySelectorAll<HTMLElement>('.heading-panel, [data-line]')) {
      if (el.classList.contains('heading-panel')) byPanel.push({ panel: el.getAttribute('data-panel')!, lines: [] });
      else {
        last = el.querySelector('.line-label')!.textContent!.trim();
        byPanel.at(-1)!.lines.push(last);
      }
    }
    expect(byPanel.map((p) => p.panel)).toEqual([G('Gr5'), G('Gr109'), G('Gr167')]);
    const starts = (lines: string[], want: string[]) => lines.map((l, i) => l.startsWith(want[i] ?? '?'));
    expect(starts(byPanel[0]!.lines, PART_B)).toEqual(PART_B.map(() => true));
    expect(starts(byPanel[1]!.lines, PART_C)).toEqual(PART_C.map(() => true));
    // The schedule's total closes the page after Part CA and D's.
    expect(starts(byPanel[2]!.lines, [...PART_D, 'Total deductions under Chapter VI-A'])).toEqual([...PART_D, ''].map(() => true));
    expect(byPanel.map((p) => p.lines.length)).toEqual([PART_B.length, PART_C.length, PART_D.length + 1]);
  });

  it.each([
    { section: '80CCD(1B)', line: G('Gr25'), key: 'Section80CCD1B', claimed: '40,000', allowed: 40000 },
    { section: '80JJAA', line: G('Gr147'), key: 'Section80JJAA', claimed: '25,000', allowed: 25000 },
    { section: '80TTA, cut to its limit', line: G('Gr169'), key: 'Section80TTA', claimed: '12,000', allowed: 10000 },
  ])('$section: the claim and the amount eligible stand side by side on its line', ({ line, key, claimed, allowed }) => {
    const page = mountWithClaims().open('ScheduleVIA');
    const row = page.el.querySelector(`[data-line="${line}"]`)!;
    const [mine, eligible] = [0, 1].map((n) => row.querySelector<HTMLElement>(`[data-cell="${n}"] [name]`)!);
    expect([mine.getAttribute('name'), (mine as HTMLInputElement).value]).toEqual([`${C}.${key}`, claimed]);
    expect([eligible.tagName, eligible.getAttribute('name'), Number(eligible.getAttribute('data-value'))]).toEqual(['OUTPUT', `${A}.${key}`, allowed]);
  });

  it("puts each part's allowed total on its closing line, and the fields of a section beneath its figures", () => {
    const page = mountWithClaims().open('ScheduleVIA');
    const total = (id: string) => Number(page.el.querySelector(`[data-line="${A}.${id}"] [data-cell="1"] output`)?.getAttribute('data-value'));
    // Part C is limited by the business income, which this filer has none of.
    expect(['TotPartBchapterVIA', 'TotPartCchapterVIA', 'TotPartCAandDchapterVIA', 'TotalChapVIADeductions'].map(total)).toEqual([40000, 0, 10000, 50000]);
    const extras = (g: string) => [...page.el.querySelectorAll(`[data-line="${G(g)}"] .line-extra [name]`)].map((f) => f.getAttribute('name'));
    expect([extras('Gr51'), extras('Gr89')]).toEqual([
      [`${C}.Section80DDBUsrType`, `${C}.NameOfSpecDisease80DDB`],
      [`${C}.Form10BAAckNum`],
    ]);
    // The claimed totals are kept with the return but not shown.
    expect(page.el.querySelector(`[name="${C}.TotPartBchapterVIA"]`)).toBeNull();
  });

  it('heads the two columns of each part as the schedule prints them', () => {
    const page = mountWithClaims().open('ScheduleVIA');
    const heads = [...page.el.querySelectorAll('[data-columns]')].map((c) => [...c.querySelectorAll('div')].map((d) => d.textContent!.trim()).filter((t) => t));
    expect(heads).toEqual([0, 1, 2].map(() => ['Amounts', 'System Calculated']));
  });

  it.each(['Section80CCDEmployer', 'Section80CCD1B', 'TotPartBchapterVIA'])('the allowed %s is shown as an amount, with the rupee sign', (key) => {
    const page = mountWithClaims().open('ScheduleVIA');
    const out = page.el.querySelector<HTMLElement>(`output[name="${A}.${key}"]`)!;
    expect([out.classList.contains('amount'), out.textContent!.trim().startsWith('₹ ')]).toEqual([true, true]);
  });

  // 80CCH's line stands for every filer with its note; its claim opens only to a central-government
  // employee with salary besides basic, dearness allowance and the fund's credit.
  it.each([
    { filer: 'without a salary', employers: [], open: false },
    { filer: 'of a company with an allowance', employers: [['OTH', '7']], open: false },
    { filer: 'of the central government on basic salary alone', employers: [['CGOV', '1']], open: false },
    { filer: 'of the central government with an allowance', employers: [['CGOV', '7']], open: true },
  ])("80CCH's line, for an employee $filer: shown, its claim open $open", ({ employers, open }) => {
    const salaries = employers.map(([nature, row]) => ({
      NameOfEmployer: 'E', NatureOfEmployment: nature, Salarys: { NatureOfSalary: { OthersIncDtls: [{ NatureDesc: row, OthAmount: 300000 }] } },
    }));
    const ret = { ITR: { ITR3: { PartA_GEN1: { ...RESIDENT_PART_A, FilingStatus: OLD_REGIME }, ...(salaries.length ? { ScheduleS: { Salaries: salaries } } : {}) } } };
    const app = mountITR3(ret, { texts: true });
    JSONService.engine.triggerAllFormulae();
    const row = app.open('ScheduleVIA').el.querySelector(`[data-line="${G('Gr189')}"]`);
    const claim = row?.querySelector(`[data-cell="0"] [name="${C}.AnyOthSec80CCH"]`);
    expect([!!row, claim?.tagName, row?.textContent?.includes('enrolled into the Agnipath Scheme')]).toEqual([true, open ? 'INPUT' : 'OUTPUT', true]);
  });

  it('offers no page that opens empty: every card and list of the schedule leads to fields', () => {
    const app = mountWithClaims();
    const page = app.open('ScheduleVIA');
    const cards = [...page.el.querySelectorAll('[data-page]')].map((c) => c.getAttribute('data-page')!);
    const lists = [...page.el.querySelectorAll('[data-table]')].map((t) => t.getAttribute('data-table')!);
    expect(lists).toEqual([`${C}.PensionContribution80CCC`, `${C}.PRANDtls`]);
    const reached = [...cards.map((id) => ({ id, row: null })), ...lists.map((id) => ({ id, row: `${id}.0` }))];
    const controls = reached.map(({ id, row }) => {
      expect(ITR3_SCREENS.some((s) => s.fieldId === id)).toBe(true);
      return [id, app.open(id, row).el.querySelectorAll('input[name], select[name], output[name]').length > 0];
    });
    expect(controls).toEqual(reached.map(({ id }) => [id, true]));
  });

  it('a claim typed on its line goes out under the same keys and in the same order as before, and comes back unchanged', () => {
    const app = mountWithClaims();
    const page = app.open('ScheduleVIA');
    page.type(`${C}.Section80JJAA`, '30000');
    page.type(`${C}.Section80GG`, '24000');
    page.type(`${C}.Form10BAAckNum`, '123456789012345');
    page.confirm();
    const via = (text: string) => (JSON.parse(text) as { ITR: { ITR3: { ScheduleVIA: Record<string, Record<string, unknown>> } } }).ITR.ITR3.ScheduleVIA;
    const text = JSONService.engine.exportReturn();
    const once = via(text);
    expect(once['UsrDeductUndChapVIA']).toMatchObject({ Section80CCD1B: 40000, Section80JJAA: 30000, Section80GG: 24000, Form10BAAckNum: '123456789012345' });
    expect(once['DeductUndChapVIA']).toMatchObject({ Section80JJAA: 30000 });
    // The keys go out in the order they went out in when the page listed its fields one under another.
    expect(Object.keys(once)).toEqual(['UsrDeductUndChapVIA', 'DeductUndChapVIA']);
    expect(Object.keys(once['UsrDeductUndChapVIA']!)).toEqual(CLAIMED_ORDER);
    expect(Object.keys(once['DeductUndChapVIA']!)).toEqual(ALLOWED_ORDER);
    const engine = registerITR3();
    expect(engine.importReturn(text)).toBe('');
    expect(JSON.stringify(via(engine.exportReturn()))).toBe(JSON.stringify(once));
  });

  it('a belated return has no Part C: its panel and its lines are not shown, Parts B and CA and D are', () => {
    const ret = { ITR: { ITR3: { PartA_GEN1: { ...RESIDENT_PART_A, FilingStatus: { ...BELATED_OLD_REGIME, ReturnFileSec: 12 } } } } };
    const page = mountITR3(ret, { texts: true }).open('ScheduleVIA');
    const panels = [...page.el.querySelectorAll('.heading-panel')].map((p) => p.getAttribute('data-panel'));
    expect(panels).toEqual([G('Gr5'), G('Gr167')]);
    const shown = (g: string) => !!page.el.querySelector(`[data-line="${G(g)}"]`);
    expect(['Gr7', 'Gr111', 'Gr147', 'Gr159', 'Gr169'].map(shown)).toEqual([true, false, false, false, true]);
  });
});
