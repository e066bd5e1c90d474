// Schedule VI-A in the page: its routes from the field tree, and a claim typed on a
// section's screen reaching the allowed column.
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { mountITR3, RESIDENT_PART_A } from './itr3-screen-testing';
import { ITR3_SCREENS } from './itr3-screens';

const C = 'ScheduleVIA.UsrDeductUndChapVIA';
const A = 'ScheduleVIA.DeductUndChapVIA';
const RETURN = {
  ITR: { ITR3: { PartA_GEN1: { ...RESIDENT_PART_A, FilingStatus: { ...RESIDENT_PART_A.FilingStatus, IncFrmBusOrProf: 'N', OptOldRegimeCurrAY: 'Y' } } } },
};
const read = (id: string) => JSONService.engine.record.getJsonDataByKey(id);

describe('ITR-3 Schedule VI-A through its screens', () => {
  it('routes the schedule, a section group and the two lists', () => {
    const path = (id: string) => ITR3_SCREENS.find((s) => s.fieldId === id)?.path;
    expect(path('ScheduleVIA')).toBe('schedulevia');
    expect(path('ScheduleVIA.ScheduleVIA_Gr147')).toBe('schedulevia/schedulevia-schedulevia_gr147');
    expect(path(`${C}.PRANDtls`)).toBe('schedulevia/schedulevia-usrdeductundchapvia-prandtls/:id');
    expect(path(`${C}.PensionContribution80CCC`)).toBe('schedulevia/schedulevia-usrdeductundchapvia-pensioncontribution80ccc/:id');
  });

  it('an 80JJAA claim typed on the schedule screen is allowed as claimed', () => {
    const { open } = mountITR3(RETURN);
    const group = open('ScheduleVIA');
    // 80DDB is asked for on every return.
    group.type(`${C}.Section80DDB`, '0');
    group.type(`${C}.Section80JJAA`, '50000');
    group.confirm();
    expect(read(`${A}.Section80JJAA`)).toBe(50000);
    expect(read(`${C}.TotPartCchapterVIA`)).toBe(50000);
  });

  it('shows Parts B, C and CA and D as panels with their allowed totals, and the PRAN list under 80CCD(1B)', () => {
    const ret = structuredClone(RETURN) as { ITR: { ITR3: Record<string, unknown> } };
    ret.ITR.ITR3['ScheduleOS'] = { IncOthThanOwnRaceHorse: { IntrstFrmSavingBank: 500000 } };
    ret.ITR.ITR3['ScheduleVIA'] = { UsrDeductUndChapVIA: { Section80CCD1B: 40000, Section80TTA: 8000, Section80DDB: 0 } };
    const { open } = mountITR3(ret, { texts: true });
    JSONService.engine.triggerAllFormulae();
    const page = open('ScheduleVIA');
    const panels = [...page.el.querySelectorAll<HTMLElement>('.heading-panel')];
    expect(panels.map((p) => p.getAttribute('data-panel'))).toEqual(['Gr5', 'Gr109', 'Gr167'].map((g) => `ScheduleVIA.ScheduleVIA_${g}`));
    const totals = ['TotPartBchapterVIA', 'TotPartCchapterVIA', 'TotPartCAandDchapterVIA'].map((t) => `${A}.${t}`);
    expect(panels.map((p) => p.querySelector('.panel-total')?.getAttribute('data-field'))).toEqual(totals);
    expect(totals.map(read)).toEqual([40000, 0, 8000]);
    expect(panels.map((p) => p.querySelector('.panel-total')?.textContent?.trim())).toEqual(['₹ 40,000', '₹ 0', '₹ 8,000']);
    expect(panels[0]!.textContent).toContain('Part B - Deductions in respect of certain payments');
    expect(panels[2]!.textContent).toContain('Part CA and D - Other deductions');
    // The PRAN list stands right under the 80CCD(1B) claim, before 80CCD(2)'s.
    const list = page.el.querySelector(`[data-table="${C}.PRANDtls"]`)!;
    expect(list.textContent).toContain('PRAN details');
    const follows = (a: Element, b: Element) => !!(a.compareDocumentPosition(b) & Node.DOCUMENT_POSITION_FOLLOWING);
    expect([follows(page.field(`${C}.Section80CCD1B`), list), follows(list, page.field(`${C}.Section80CCDEmployer`))]).toEqual([true, true]);
  });

  it("names each section's amount on the page: no field reads a bare amount or acknowledgement number", () => {
    const { open } = mountITR3(RETURN, { texts: true });
    const page = open('ScheduleVIA');
    const labels = [...page.el.querySelectorAll<HTMLElement>('.form-group > label.form-label')].map((l) => l.textContent!.trim());
    expect(labels.length).toBeGreaterThan(40);
    const bare = /^(Amount|Amount of Investment|Amount eligible for deduction|Acknowledgement number of Form \w+)$/;
    expect(labels.filter((l) => bare.test(l))).toEqual([]);
    const labelOf = (id: string) => page.field(id).closest('.form-group')!.querySelector('label')!.textContent!.trim();
    expect([`${C}.Section80GG`, `${C}.Form10BAAckNum`, `${C}.Section80CCD1B`, `${A}.Section80C`, `${A}.AnyOthSec80CCH`].map(labelOf)).toEqual([
      '80GG - Rent paid: Amount',
      '80GG - Rent paid: Acknowledgement number of Form 10BA',
      '80CCD(1B) - Contribution to pension scheme of Central Government: Amount of Investment',
      '80C - Life insurance premia, deferred annuity, contributions to provident fund, subscription to certain equity shares or debentures, etc.: Amount eligible for deduction',
      '80CCH - Contribution to Agnipath Scheme: Amount eligible for deduction',
    ]);
  });
});
