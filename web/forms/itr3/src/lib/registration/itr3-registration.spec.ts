// Registration of ITR-3 through its two entries, on the engine the pages share.
import { TestBed } from '@angular/core/testing';
import { JSONService } from '../../../../../shared/src/lib/engine/services/json.service';
import { RootService } from '../../../../../shared/src/lib/root/root.service';
import { DynamicTranslateLoader } from '../../../../../shared/src/lib/root/dynamic-translate-loader';
import { Itr3RegistrationService } from './itr3-registration.service';

const PAN = 'PartA_GEN1.PersonalInfo.PAN';
const STATUS = 'PartA_GEN1.PersonalInfo.Status';

function session(vars: Record<string, unknown>) {
  RootService.rootServiceInitialisers = { routingAy: '26', assessmentYear: '2026', selectedITR: 'ITR3', ...vars } as never;
  RootService.initialiseService = true;
  // One page life: a later hand-over reaches the same service.
  return TestBed.inject(Itr3RegistrationService);
}

const stored = (pan: string, status = 'I') => JSON.stringify({ ITR: { ITR3: { PartA_GEN1: { PersonalInfo: { PAN: pan, Status: status } } } } });
const get = (id: string) => JSONService.engine.record.getJsonDataByKey(id);
const tiles = (reg: Itr3RegistrationService) => reg.root.selectedSchedulesDataITR3.flatMap((c) => c.child);

describe('ITR-3 registration', () => {
  beforeEach(() => TestBed.configureTestingModule({}));
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it('a pre-fill with another status keeps the status chosen in the engine', () => {
    const reg = session({ modeOfDataImport: 'download_prefill', importedPrefillStr: JSON.stringify({ personalInfo: { status: 'H', pan: 'ABCPR1234K' } }), selectedStatus: 'I' });
    expect(reg.enterQuestionnaire().skipped).toEqual([]);
    expect(get(STATUS)).toBe('I');
    expect(get(PAN)).toBe('ABCPR1234K');
    expect(reg.root.initiatedMaps).toBe(true);
    expect(tiles(reg)).toHaveLength(59);
  });

  it.each(['', 'download_prefill'])('a return begun in mode "%s" has the special-rate and credit rows', (mode) => {
    const reg = session({ modeOfDataImport: mode, importedPrefillStr: JSON.stringify({ personalInfo: { pan: 'ABCPR1234K' } }), selectedStatus: 'I' });
    reg.enterQuestionnaire();
    expect((get('ScheduleSI.SplCodeRateTax') as unknown[]).length).toBe(69);
    expect((get('ScheduleAMTC.ScheduleAMTCDtls') as Array<Record<string, unknown>>).map((r) => r['AssYr'])).toEqual(
      Array.from({ length: 13 }, (_, i) => `${2013 + i}-${String(14 + i).padStart(2, '0')}`),
    );
  });

  it('entry B keeps a resumed selection and takes the catalogue when there is none', () => {
    const kept = [{ CategoryName: 'General', selectAllFlag: false, TotalSelected: 1, child: [{ scheduleId: 'PartAGen', RoutePath: 'parta_gen', isSelected: true }] }];
    const reg = session({ modeOfDataImport: 'import_json', importedFormJsonStr: stored('ABCPR1234K'), selectedSchedulesDataITR3: kept });
    reg.enterSelect();
    expect(tiles(reg)).toHaveLength(1);
    expect(get(PAN)).toBe('ABCPR1234K');
    const fresh = session({ modeOfDataImport: 'import_json', importedFormJsonStr: stored('ABCPR1234K'), selectedSchedulesDataITR3: [] });
    fresh.enterSelect();
    expect(tiles(fresh)).toHaveLength(59);
  });

  it('coming back to the questionnaire changes nothing; a second import registers again', () => {
    const reg = session({ modeOfDataImport: 'import_json', importedFormJsonStr: stored('ABCPR1234K') });
    reg.enterSelect();
    JSONService.engine.record.setJsonDataByKey('PartA_GEN1.PersonalInfo.AssesseeName.SurNameOrOrgName', 'RAO');
    tiles(reg)[1].isSelected = true;
    reg.enterQuestionnaire();
    expect(get('PartA_GEN1.PersonalInfo.AssesseeName.SurNameOrOrgName')).toBe('RAO');
    expect(tiles(reg)[1].isSelected).toBe(true);
    const again = session({ modeOfDataImport: 'import_json', importedFormJsonStr: stored('XYZPQ9876L') });
    again.enterSelect();
    expect(get(PAN)).toBe('XYZPQ9876L');
    expect(get('PartA_GEN1.PersonalInfo.AssesseeName.SurNameOrOrgName')).toBe('');
  });

  it('the catalogue: 59 tiles in seven categories, fourteen mandatory, three more selected, the two SeqId 38 tiles in order', () => {
    const reg = session({ modeOfDataImport: 'import_json', importedFormJsonStr: stored('ABCPR1234K') });
    reg.enterSelect();
    expect(reg.root.selectedSchedulesDataITR3.map((c) => c.CategoryName)).toEqual(['General', 'Income', 'Business', 'Depreciation', 'Deduction', 'Tax', 'Others']);
    expect(tiles(reg).filter((t) => t.isMandatory)).toHaveLength(14);
    expect(tiles(reg).filter((t) => t.isSelected && !t.isMandatory).map((t) => t.scheduleId)).toEqual(['ScheduleOS', 'ScheduleIF', 'ScheduleESOP']);
    expect(tiles(reg).filter((t) => t.SeqId === 38).map((t) => t.scheduleId)).toEqual(['ScheduleSI', 'Schedule80EEA']);
  });
});
