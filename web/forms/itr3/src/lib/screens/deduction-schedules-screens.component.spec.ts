// The deduction schedules on the tree screen: their routes, an 80D insurer typed on its
// row page reaching the block's premium and total, and 80C rows added in place.
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { mountITR3, RESIDENT_PART_A } from './itr3-screen-testing';
import { ITR3_SCREENS } from './itr3-screens';

const RETURN = {
  ITR: { ITR3: { PartA_GEN1: { ...RESIDENT_PART_A, FilingStatus: { ...RESIDENT_PART_A.FilingStatus, IncFrmBusOrProf: 'N', OptOldRegimeCurrAY: 'Y' } } } },
};
const H = 'Schedule80D.Sec80DSelfFamSrCtznHealth';
const ROWS_1A = `${H}.Sec80DSelfFamHIDtls.Sch80DInsDtls`;
const stored = (id: string) => JSONService.engine.record.getJsonDataByKey(id);
const PAGE_TEST_MS = 180_000;

describe('ITR-3 deduction schedule screens', () => {
  it('route each schedule and its row pages', () => {
    const path = (id: string) => ITR3_SCREENS.find((s) => s.fieldId === id)?.path;
    expect(['Schedule80C', 'Schedule80D', 'Schedule80DD', 'Schedule80U', 'Schedule80E', 'Schedule80EE', 'Schedule80EEA', 'Schedule80EEB'].map(path))
      .toEqual(['schedule80c', 'schedule80d', 'schedule80dd', 'schedule80u', 'schedule80e', 'schedule80ee', 'schedule80eea', 'schedule80eeb']);
    expect(path(ROWS_1A)).toBe('schedule80d/sec80dselffamsrctznhealth-sec80dselffamhidtls-sch80dinsdtls/:id');
    expect(path(`${H}.Sec80DParentsSrCtznHIDtls.Sch80DInsDtls`)).toBe('schedule80d/sec80dselffamsrctznhealth-sec80dparentssrctznhidtls-sch80dinsdtls/:id');
    expect(path('Schedule80EEB.Schedule80EEBDtls')).toBe('schedule80eeb/schedule80eeb-schedule80eebdtls/:id');
    // The 80C rows are edited on the schedule's own page.
    expect(path('Schedule80C.Schedule80CDtls')).toBeUndefined();
  });

  it('an insurer typed on its row page gives block 1a its premium; 80C rows added in place are totalled', () => {
    const { open } = mountITR3(RETURN);
    const d = open('Schedule80D');
    d.type(`${H}.SeniorCitizenFlag`, 'N');
    d.type(`${H}.ParentsSeniorCitizenFlag`, 'P');
    d.type(`${H}.PrevHlthChckUpSlfFam`, '2000');
    d.confirm();
    const row = open(ROWS_1A, `${ROWS_1A}.0`);
    row.type(`${ROWS_1A}.0.InsurerName`, 'Star Health');
    row.type(`${ROWS_1A}.0.PolicyNo`, 'SH-1');
    row.type(`${ROWS_1A}.0.HealthInsAmt`, '18000');
    row.confirm();
    expect([stored(`${H}.HealthInsPremSlfFam`), stored(`${H}.SelfAndFamily`)]).toEqual([18000, 20000]);

    const c = open('Schedule80C');
    for (const [i, [amount, id]] of [['100000', 'LIC-1'], ['80000', 'PPF-2']].entries()) {
      (c.el.querySelector('[id="Schedule80C.Schedule80CDtls_add_another"]') as HTMLButtonElement).click();
      c.fixture.detectChanges();
      c.type(`Schedule80C.Schedule80CDtls.${i}.IdentificationNo`, id!);
      c.type(`Schedule80C.Schedule80CDtls.${i}.Amount`, amount!);
    }
    c.confirm();
    expect(stored('Schedule80C.TotalAmt')).toBe(180000);
    expect(stored('ScheduleVIA.UsrDeductUndChapVIA.Section80C')).toBe(180000);
  }, PAGE_TEST_MS);
});
