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
});
