// Registration of ITR-3 through its two entries, on the engine the pages share.
import { TestBed } from '@angular/core/testing';
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { RootService } from 'orvane-shared/lib/root/root.service';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { Itr3RegistrationService } from './itr3-registration.service';
import { returnDueDate } from 'orvane-shared/lib/return-facts/due-date';
import { FILLED_ACCOUNTS, TRADER } from '../definition/filled-accounts.fixture';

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
    expect(reg.enter('questionnaire').skipped).toEqual([]);
    expect(get(STATUS)).toBe('I');
    expect(get(PAN)).toBe('ABCPR1234K');
    expect(reg.root.initiatedMaps).toBe(true);
    expect(tiles(reg)).toHaveLength(59);
  });

  it.each(['', 'download_prefill'])('a return begun in mode "%s" has the special-rate and credit rows', (mode) => {
    const reg = session({ modeOfDataImport: mode, importedPrefillStr: JSON.stringify({ personalInfo: { pan: 'ABCPR1234K' } }), selectedStatus: 'I' });
    reg.enter('questionnaire');
    // "Do you have income from business or profession" waits for the filer's answer.
    expect(get('PartA_GEN1.FilingStatus.IncFrmBusOrProf') ?? '').toBe('');
    expect((get('ScheduleSI.SplCodeRateTax') as unknown[]).length).toBe(69);
    expect((get('ScheduleAMTC.ScheduleAMTCDtls') as Array<Record<string, unknown>>).map((r) => r['AssYr'])).toEqual(
      Array.from({ length: 13 }, (_, i) => `${2013 + i}-${String(14 + i).padStart(2, '0')}`),
    );
  });

  it('entry B keeps a resumed selection and takes the catalogue when there is none', () => {
    const kept = [{ CategoryName: 'General', selectAllFlag: false, TotalSelected: 1, child: [{ scheduleId: 'PartAGen', RoutePath: 'parta_gen', isSelected: true }] }];
    const reg = session({ modeOfDataImport: 'import_json', importedFormJsonStr: stored('ABCPR1234K'), selectedSchedulesDataITR3: kept });
    reg.enter('select');
    expect(tiles(reg)).toHaveLength(1);
    expect(get(PAN)).toBe('ABCPR1234K');
    const fresh = session({ modeOfDataImport: 'import_json', importedFormJsonStr: stored('ABCPR1234K'), selectedSchedulesDataITR3: [] });
    fresh.enter('select');
    expect(tiles(fresh)).toHaveLength(59);
  });

  it('coming back to the questionnaire changes nothing; a second import registers again', () => {
    const reg = session({ modeOfDataImport: 'import_json', importedFormJsonStr: stored('ABCPR1234K') });
    reg.enter('select');
    JSONService.engine.record.setJsonDataByKey('PartA_GEN1.PersonalInfo.AssesseeName.SurNameOrOrgName', 'RAO');
    tiles(reg)[1].isSelected = true;
    reg.enter('questionnaire');
    expect(get('PartA_GEN1.PersonalInfo.AssesseeName.SurNameOrOrgName')).toBe('RAO');
    expect(tiles(reg)[1].isSelected).toBe(true);
    const again = session({ modeOfDataImport: 'import_json', importedFormJsonStr: stored('XYZPQ9876L') });
    again.enter('select');
    expect(get(PAN)).toBe('XYZPQ9876L');
    expect(get('PartA_GEN1.PersonalInfo.AssesseeName.SurNameOrOrgName')).toBe('');
  });

  it('a return refused after another leaves nothing of the other: an edit cannot reach its draft', () => {
    session({ modeOfDataImport: 'import_json', importedFormJsonStr: stored('ABCPR1234K') }).enter('select');
    JSONService.engine.record.setJsonDataByKey('PartA_GEN1.PersonalInfo.AssesseeName.MiddleName', 'A');
    JSONService.engine.pageValues.set('PartA_GEN1.PersonalInfo.AssesseeName.MiddleName', 'typed');
    const malformed = JSON.stringify({ ITR: { ITR3: { PartA_GEN1: { PersonalInfo: { PAN: 'XYZPQ9876L', AssesseeName: ['B'] } } } } });
    const refused = session({ modeOfDataImport: 'import_json', importedFormJsonStr: malformed }).enter('select').refusal;
    expect(refused).not.toBe('');
    expect(get(PAN)).toBe('');
    expect(get('PartA_GEN1.PersonalInfo.AssesseeName.MiddleName')).toBe('');
    expect(JSONService.engine.pageValues.size).toBe(0);
  });

  it('a draft edited after another is computed as when edited first, with the rules built once', () => {
    const full = JSON.stringify({ ITR: { ITR3: { ...(TRADER.ITR.ITR3 as object), ...structuredClone(FILLED_ACCOUNTS) } } });
    const bare = JSON.stringify(TRADER);
    const edit = (text: string) => session({ modeOfDataImport: 'import_json', importedFormJsonStr: text }).enter('select');
    edit(bare);
    const first = structuredClone(JSONService.engine.record.internalJson);
    const rules = JSONService.engine.rules;
    edit(full);
    expect(get('PARTA_PL.DebitsToPL.RentExpdr')).not.toBe(0);
    edit(bare);
    expect(JSONService.engine.rules).toBe(rules);
    expect(JSONService.engine.record.internalJson).toEqual(first);
  });

  it('the catalogue: 59 tiles in seven categories, fourteen mandatory, three more selected, the two SeqId 38 tiles in order', () => {
    const reg = session({ modeOfDataImport: 'import_json', importedFormJsonStr: stored('ABCPR1234K') });
    reg.enter('select');
    expect(reg.root.selectedSchedulesDataITR3.map((c) => c.CategoryName)).toEqual(['General', 'Income', 'Business', 'Depreciation', 'Deduction', 'Tax', 'Others']);
    expect(tiles(reg).filter((t) => t.isMandatory)).toHaveLength(14);
    expect(tiles(reg).filter((t) => t.isSelected && !t.isMandatory).map((t) => t.scheduleId)).toEqual(['ScheduleOS', 'ScheduleIF', 'ScheduleESOP']);
    expect(tiles(reg).filter((t) => t.SeqId === 38).map((t) => t.scheduleId)).toEqual(['ScheduleSI', 'Schedule80EEA']);
  });
  it('after a pre-fill every formula has run: mapped values a formula owns are replaced', () => {
    const doc = {
      personalInfo: { pan: 'ABCPR1234K' },
      form26as: { tdsOnOthThanSals: { tdSonOthThanSal: [{ sectionCode: '94C', TDSCreditName: 'O', taxDeductCreditDtls: { taxDeductedOwnHands: 500, taxClaimedOwnHands: 0 }, grossAmount: 5000 }] } },
      lastFiledITR: { scheduleDPM: { PlantMachinery: { Rate15: { DepreciationDetail: { WdvfirstDay: 100000 } } } } },
      form10CCB: { form10CCBAmountDetls: [{ subSecCd: 'form10ccb10', deductAmountSec80: 100 }, { subSecCd: 'form10ccb10', deductAmountSec80: 300 }] },
    };
    const reg = session({ modeOfDataImport: 'import_prefill', importedPrefillStr: JSON.stringify(doc), selectedStatus: 'I' });
    expect(reg.enter('questionnaire').skipped).toEqual([]);
    const tds = 'ScheduleTDS2.TDSOthThanSalaryDtls.0.';
    // Another person's credit keeps nothing in own hands; a row claiming nothing keeps no gross amount.
    expect([get(`${tds}TaxDeductCreditDtls.TaxDeductedOwnHands`), get(`${tds}GrossAmount`)]).toEqual([0, 0]);
    expect(get('ScheduleDPM.PlantMachinery.Rate15.DepreciationDetail.Total')).toBe(100000);
    expect(get('Schedule80_IB.DeductHousUs80_IB_10_Und.Sch80DeductAmtDtls.1.DeductAmountSec80')).toBe(300);
  });

  it('a malformed pre-fill: what was left out is named, the rest is mapped and registration completes', () => {
    const doc = { personalInfo: { pan: 'ABCPR1234K', aadhaarCardNo: '@@@' }, form3CD: ['not', 'an', 'object'], scheduleCFL: { CarryFwdLossDetail: 'none' } };
    const reg = session({ modeOfDataImport: 'download_prefill', importedPrefillStr: JSON.stringify(doc), selectedStatus: 'I' });
    const { skipped } = reg.enter('questionnaire');
    expect(skipped).toEqual(expect.arrayContaining(['personalInfo.aadhaarCardNo', 'scheduleCFL.CarryFwdLossDetail']));
    expect(new Set(skipped).size).toBe(skipped.length);
    expect(reg.lastPrefill.skipped).toEqual(skipped);
    expect(get(PAN)).toBe('ABCPR1234K');
    expect(reg.root.initiatedMaps).toBe(true);
    expect((get('ScheduleSI.SplCodeRateTax') as unknown[]).length).toBe(69);
  });

  it('text that is not a document is named as a whole and registration still completes', () => {
    const reg = session({ modeOfDataImport: 'import_prefill', importedPrefillStr: '{"personalInfo": ', selectedStatus: 'I' });
    expect(reg.enter('questionnaire').skipped).toEqual(['the whole document']);
    expect(reg.root.initiatedMaps).toBe(true);
  });

  it('the filing section choice follows the return\'s own due date once ITR-3 is registered', () => {
    const reg = session({ modeOfDataImport: 'import_prefill', importedPrefillStr: JSON.stringify({ form3CD: { AuditInfo: { LiableSec44ABflg: 'Y' } } }), selectedStatus: 'I' });
    reg.enter('questionnaire');
    expect(returnDueDate('ITR3', (id) => JSONService.engine.record.getRawDataByKey(id))).toBe('2026-10-31');
  });
});
