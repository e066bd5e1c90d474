// The ITR-2 entries through the registration service, on the engine the pages share.
import { TestBed } from '@angular/core/testing';
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { RootService } from 'orvane-shared/lib/root/root.service';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { Itr2RegistrationService } from './itr2-registration.service';
import { ITR2_FORM } from '../itr2-form';

const STATUS_ID = ITR2_FORM.status!.id;
import { ITR2PreviewService } from '../preview/itr2-preview.service';
import { defaultCatalogue } from '../pages/schedules-data';
import { PREFILL_SAMPLE_ITR2 } from '../prefill/testing/prefill-sample';

function session(vars: Record<string, unknown>) {
  RootService.rootServiceInitialisers = { routingAy: '26', assessmentYear: '2026', selectedITR: 'ITR2', freshFiling: true, ...vars } as never;
  RootService.initialiseService = true;
  TestBed.configureTestingModule({});
  return TestBed.inject(Itr2RegistrationService);
}

const get = (id: string) => JSONService.engine.record.getJsonDataByKey(id);
const rows = (id: string) => (get(id) as unknown[] | undefined)?.length ?? 0;
const NAME = 'PartA_GEN1.PersonalInfo.AssesseeName.FirstName';

describe('ITR-2 registration', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it('a pre-fill entry starts from an empty return with the 66 special-rate and 13 credit rows', () => {
    const reg = session({ modeOfDataImport: 'import_prefill', importedPrefillStr: '{}', selectedStatus: 'I' });
    JSONService.engine.selectForm('ITR2');
    JSONService.engine.record.setJsonDataByKey(NAME, 'Old');
    reg.enter('questionnaire');
    expect(get(NAME)).not.toBe('Old');
    expect(rows('ScheduleSI.SplCodeRateTax')).toBe(66);
    expect(rows('ScheduleAMTC.ScheduleAMTCDtls')).toBe(13);
    expect(get(STATUS_ID)).toBe('I');
    expect(reg.root.initiatedMaps).toBe(true);
    expect(JSONService.engine.preview).toHaveLength(38);
  });

  it('a pre-fill entry maps the document after the status, then computes the whole return', () => {
    const reg = session({ modeOfDataImport: 'import_prefill', importedPrefillStr: JSON.stringify(PREFILL_SAMPLE_ITR2), selectedStatus: 'I' });
    expect(reg.enter('questionnaire').skipped).toEqual([]);
    expect([get('PartA_GEN1.PersonalInfo.PAN'), get(STATUS_ID), rows('ScheduleHP.PropertyDetails')]).toEqual(['AKRPN4321L', 'I', 3]);
    expect(Number(get('ScheduleTDS2.TotalTDSonOthThanSals'))).toBeGreaterThan(0);
    expect(JSONService.engine.globalVariables.get('PAGAadhaarPrefilled')).toBe(true);
  });

  it('names the malformed parts of a pre-fill document and still registers the rest', () => {
    const doc = structuredClone(PREFILL_SAMPLE_ITR2) as Record<string, any>;
    doc['personalInfo'].aadhaarCardNo = '%%%';
    doc['bankAccountDtls'] = 'none';
    const reg = session({ modeOfDataImport: 'import_prefill', importedPrefillStr: JSON.stringify(doc), selectedStatus: 'I' });
    expect(reg.enter('questionnaire').skipped).toEqual(['personalInfo.aadhaarCardNo', 'bankAccountDtls']);
    expect(reg.root.initiatedMaps).toBe(true);
    expect([get('PartA_GEN1.PersonalInfo.PAN'), rows('ScheduleAMTC.ScheduleAMTCDtls')]).toEqual(['AKRPN4321L', 13]);
  });

  it('a fresh entry keeps the record, and a second opening only rewrites the status', () => {
    const reg = session({ modeOfDataImport: '', selectedStatus: 'I' });
    JSONService.engine.selectForm('ITR2');
    JSONService.engine.record.setJsonDataByKey(NAME, 'Kept');
    reg.enter('questionnaire');
    expect(get(NAME)).toBe('Kept');
    const formulas = vi.spyOn(JSONService.engine, 'triggerAllFormulae');
    JSONService.engine.record.setJsonDataByKey(NAME, 'Typed');
    reg.root.selectedStatus = 'H';
    reg.enter('questionnaire');
    expect(get(STATUS_ID)).toBe('H');
    expect(get(NAME)).toBe('Typed');
    expect(formulas).not.toHaveBeenCalled();
    formulas.mockRestore();
  });

  it('the resume entry keeps a tile selection and computes before it hands over the preview list', () => {
    const doc = { ITR: { ITR2: { PartA_GEN1: { PersonalInfo: { AssesseeName: { FirstName: 'Asha' } } } } } };
    const kept = defaultCatalogue();
    kept[1].child[2].isSelected = true;
    const reg = session({ modeOfDataImport: 'import_json', importedFormJsonStr: JSON.stringify(doc), selectedSchedulesDataITR2: kept });
    JSONService.engine.preview = [];
    let previewAtFormulas = -1;
    const formulas = vi.spyOn(JSONService.engine, 'triggerAllFormulae').mockImplementation(() => void (previewAtFormulas = JSONService.engine.preview.length));
    reg.enter('select');
    expect(reg.root.selectedSchedulesDataITR2).toBe(kept);
    expect(get(NAME)).toBe('Asha');
    expect(previewAtFormulas).toBe(0);
    expect(JSONService.engine.preview).toHaveLength(38);
    formulas.mockRestore();
  });
});

describe('ITR-2 catalogue and preview list', () => {
  it('has five categories of 38 tiles, parsed afresh each time', () => {
    const c = defaultCatalogue();
    expect(c.map((x) => [x.CategoryName, x.TotalSelected, x.child.length])).toEqual([
      ['General', 1, 2], ['Income', 0, 13], ['Deduction', 0, 12], ['Tax', 2, 4], ['Others', 4, 7],
    ]);
    expect(c.flatMap((x) => x.child).every((t) => !t.isConfirmed)).toBe(true);
    c[0].child[0].isConfirmed = true;
    expect(defaultCatalogue()[0].child[0].isConfirmed).toBe(false);
    const routes = c.flatMap((x) => x.child.map((t) => t.RoutePath));
    expect(routes).not.toContain('parta_139_8a');
    expect(routes).not.toContain('partb_ati');
    expect(c[3].child[2].desc).toContain('employer. \n Also includes');
  });

  it('lists the 38 preview parts in the printed order', () => {
    const list = new ITR2PreviewService().getSchedules();
    expect(list).toHaveLength(38);
    expect(list.slice(0, 3).map((e) => e.ID)).toEqual(['PartA_GEN1', 'ScheduleS', 'ScheduleHP']);
    expect(list.slice(-3).map((e) => [e.ID, e.name])).toEqual([['PartB_TTI', 'Part B - TTI'], ['PartB_TI', 'Part B - TI'], ['TaxPaid', 'Tax Paid']]);
  });
});
