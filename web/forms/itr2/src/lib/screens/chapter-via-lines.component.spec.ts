// ITR-2's Schedule VI-A page: a line per section in the schedule's order, the claim and the
// amount allowed side by side, the schedule's total last; no page it leads to opens empty.
import { TestBed } from '@angular/core/testing';
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { mountTreeScreen } from 'orvane-shared/lib/screens/testing/mount-tree-screen';
import { formTranslations } from '../definition/translations';
import { hindiTranslations } from '../definition/translations-hi';
import { Itr2RegistrationService } from '../registration/itr2-registration.service';
import { Itr2EditScreenComponent } from './itr2-edit-screen.component';
import { ITR2_SCREENS } from './itr2-screens';

const C = 'ScheduleVIA.UsrDeductUndChapVIA';
const A = 'ScheduleVIA.DeductUndChapVIA';
const RETURN = {
  ITR: {
    ITR2: {
      PartA_GEN1: {
        PersonalInfo: { Status: 'I', PAN: 'ABCPR1234K', DOB: '1980-04-15', AssesseeName: { FirstName: 'ASHA', SurNameOrOrgName: 'RAO' } },
        FilingStatus: { ReturnFileSec: 11, ResidentialStatus: 'RES', BenefitUs115HFlg: 'N', OptOutNewTaxRegime: 'Y' },
      },
      ScheduleOS: { IncOthThanOwnRaceHorse: { IntrstFrmSavingBank: 500000 } },
      ScheduleVIA: { UsrDeductUndChapVIA: { Section80CCD1B: 40000, Section80TTA: 12000, Section80DDB: 0 } },
    },
  },
};

function mountITR2(ret: object = RETURN) {
  const app = mountTreeScreen(
    { formId: 'ITR2', component: Itr2EditScreenComponent, screens: ITR2_SCREENS, texts: formTranslations, enter: () => TestBed.inject(Itr2RegistrationService).enter('select') },
    ret,
  );
  JSONService.engine.triggerAllFormulae();
  return app;
}

// 80TTB is a senior citizen's only: this filer is not offered it.
const LINES = ['80C', '80CCC', '80CCD(1)', '80CCD(1B)', '80CCD(2)', '80D', '80DD', '80DDB', '80E', '80EE', '80EEA', '80EEB', '80G', '80GG', '80GGA', '80GGC', '80QQB', '80RRB', '80TTA', '80U', '80CCH']
  .map((s) => `Deduction u/s ${s}`);

describe('ITR-2 Schedule VI-A lines', () => {
  it('shows one line per section in the schedule order, the total last', () => {
    const page = mountITR2().open('ScheduleVIA');
    const lines = [...page.el.querySelectorAll('[data-line]')].map((l) => l.querySelector('.line-label')!.textContent!.trim());
    expect(lines).toEqual([...LINES, 'Total deductions under Chapter VI-A']);
    // The total's line: the claims' total beside the allowed one.
    const total = [0, 1].map((n) => page.el.querySelector(`[data-line="${A}.TotalChapVIADeductions"] [data-cell="${n}"] output`)!.getAttribute('name'));
    expect(total).toEqual([`${C}.TotalChapVIADeductions`, `${A}.TotalChapVIADeductions`]);
  });

  it.each([
    { line: 'Gr25', key: 'Section80CCD1B', claimed: '40,000', allowed: 40000 },
    { line: 'Gr121', key: 'Section80TTA', claimed: '12,000', allowed: 10000 },
  ])('$key: the claim and the amount eligible stand side by side on its line', ({ line, key, claimed, allowed }) => {
    const page = mountITR2().open('ScheduleVIA');
    const row = page.el.querySelector(`[data-line="ScheduleVIA.ScheduleVIA_${line}"]`)!;
    const [mine, eligible] = [0, 1].map((n) => row.querySelector<HTMLElement>(`[data-cell="${n}"] [name]`)!);
    expect([mine.getAttribute('name'), (mine as HTMLInputElement).value]).toEqual([`${C}.${key}`, claimed]);
    expect([eligible.getAttribute('name'), Number(eligible.getAttribute('data-value'))]).toEqual([`${A}.${key}`, allowed]);
  });

  it('heads the two columns as the schedule prints them, in English and Hindi', () => {
    const page = mountITR2().open('ScheduleVIA');
    const heads = [...page.el.querySelectorAll('[data-columns] div')].map((d) => d.textContent!.trim()).filter((t) => t);
    expect(heads).toEqual(['Amounts', 'System Calculated']);
    const hi = hindiTranslations(formTranslations()) as { itr2: { form: { labels: Record<string, string> } } };
    const label = (id: string) => hi.itr2.form.labels[id.toLowerCase().replace(/\./g, '_')];
    expect([C, A].map(label)).toEqual(['दावा की गई राशि', 'प्रणाली द्वारा परिकलित']);
  });

  it.each(['Section80CCDEmployer', 'Section80CCD1B', 'TotalChapVIADeductions'])('the allowed %s is shown as an amount, with the rupee sign', (key) => {
    const page = mountITR2().open('ScheduleVIA');
    const out = page.el.querySelector<HTMLElement>(`output[name="${A}.${key}"]`)!;
    expect([out.classList.contains('amount'), out.textContent!.trim().startsWith('₹ ')]).toEqual([true, true]);
  });

  it('offers no page that opens empty: every card and list of the schedule leads to fields', () => {
    const app = mountITR2();
    const page = app.open('ScheduleVIA');
    const cards = [...page.el.querySelectorAll('[data-page]')].map((c) => c.getAttribute('data-page')!);
    const lists = [...page.el.querySelectorAll('[data-table]')].map((t) => t.getAttribute('data-table')!);
    expect([cards, lists]).toEqual([[], [`${C}.PensionContribution80CCC`, `${C}.PRANDtls`]]);
    const controls = lists.map((id) => [id, app.open(id, `${id}.0`).el.querySelectorAll('input[name], select[name], output[name]').length > 0]);
    expect(controls).toEqual(lists.map((id) => [id, true]));
  });

  it('a claim typed on its line goes out under the same keys and in the same order as before', () => {
    const page = mountITR2().open('ScheduleVIA');
    page.type(`${C}.Section80GG`, '24000');
    page.type(`${C}.Form10BAAckNum`, '123456789012345');
    page.confirm();
    const via = (JSON.parse(JSONService.engine.exportReturn()) as { ITR: { ITR2: { ScheduleVIA: Record<string, object> } } }).ITR.ITR2.ScheduleVIA;
    // The order they went out in when the page listed its fields one under another.
    expect(Object.keys(via)).toEqual(['UsrDeductUndChapVIA', 'DeductUndChapVIA']);
    expect(Object.keys(via['UsrDeductUndChapVIA']!)).toEqual(['Section80CCD1B', 'Section80TTA', 'Section80DDB', 'Section80C', 'Section80CCC', 'Section80E', 'Section80EE', 'Section80EEA',
      'Section80EEB', 'Section80GGA', 'Section80GGC', 'Section80D', 'Section80DD', 'Section80U', 'Section80G', 'TotalChapVIADeductions', 'Section80GG', 'Form10BAAckNum']);
    expect(Object.keys(via['DeductUndChapVIA']!)).toEqual(['AnyOthSec80CCH', 'Section80C', 'Section80CCC', 'Section80CCD1B', 'Section80CCDEmployeeOrSE', 'Section80CCDEmployer',
      'Section80D', 'Section80DD', 'Section80DDB', 'Section80E', 'Section80EE', 'Section80EEA', 'Section80EEB', 'Section80GGA', 'Section80GGC', 'Section80QQB', 'Section80RRB',
      'Section80TTA', 'Section80TTB', 'Section80U', 'Section80G', 'Section80GG', 'TotalChapVIADeductions']);
    expect(via['UsrDeductUndChapVIA']).toMatchObject({ Section80GG: 24000, Form10BAAckNum: '123456789012345' });
  });

  it("in the new regime 80CCC's line is not offered, and its list of contributions goes with it", () => {
    const ret = structuredClone(RETURN);
    ret.ITR.ITR2.PartA_GEN1.FilingStatus.OptOutNewTaxRegime = 'N';
    const page = mountITR2(ret).open('ScheduleVIA');
    expect(page.el.querySelector('[data-line="ScheduleVIA.ScheduleVIA_Gr13"]')).toBeNull();
    expect(page.el.querySelector(`[data-table="${C}.PensionContribution80CCC"]`)).toBeNull();
    expect(page.el.querySelector('[data-line="ScheduleVIA.ScheduleVIA_Gr31"]')).not.toBeNull();
  });
});
