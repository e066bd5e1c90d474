// Registration of ITR-1 through its entry pages' service, on the engine the pages share.
import { TestBed } from '@angular/core/testing';
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { RootService } from 'orvane-shared/lib/root/root.service';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { Itr1RegistrationService } from './itr1-registration.service';
import { PREFILL_SAMPLE } from '../prefill/testing/prefill-sample';
import { ID } from '../rules/ids';

function session(vars: Record<string, unknown>) {
  RootService.rootServiceInitialisers = { routingAy: '26', assessmentYear: '2026', selectedITR: 'ITR1', freshFiling: true, ...vars } as never;
  RootService.initialiseService = true;
  TestBed.configureTestingModule({});
  return TestBed.inject(Itr1RegistrationService);
}

const get = (id: string) => JSONService.engine.record.getJsonDataByKey(id);

describe('ITR-1 registration', () => {
  // Registration names the form for the translation loader; other suites expect none.
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it('maps a pre-fill document and computes every field, once per hand-over', () => {
    const reg = session({ modeOfDataImport: 'import_prefill', importedPrefillStr: JSON.stringify(PREFILL_SAMPLE) });
    expect(reg.enter('questionnaire').skipped).toEqual([]);
    expect(reg.root.initiatedMaps).toBe(true);
    expect(get('Personal_Information.Profile.PAN')).toBe('ABCPK1234F');
    expect(get(ID.grossSalary)).toBe(1450000);
    expect(Number(get(ID.netTax))).toBeGreaterThan(0);
    expect(reg.root.selectedSchedulesDataITR1[0].child).toHaveLength(5);
    expect(JSONService.engine.preview).toHaveLength(17);

    // A second visit in the same hand-over keeps what the user changed.
    JSONService.engine.record.setJsonDataByKey('Personal_Information.Profile.FirstName', 'Kavi');
    reg.enter('questionnaire');
    expect(get('Personal_Information.Profile.FirstName')).toBe('Kavi');
  });

  it('names a pre-fill text that is not a JSON object and still registers', () => {
    const reg = session({ modeOfDataImport: 'import_prefill', importedPrefillStr: '{not json' });
    expect(reg.enter('questionnaire').skipped).toEqual(['the whole document']);
    expect(reg.root.initiatedMaps).toBe(true);
    expect(get('Personal_Information.FilingStatus.OptOutNewTaxRegime')).toBe('N');
  });

  it('resumes a stored return on the summary with its computed fields', () => {
    const doc = { ITR: { ITR1: { PersonalInfo: { PAN: 'ABCPK1234F' }, ITR1_IncomeDeductions: { Salary: 800000 } } } };
    const reg = session({ modeOfDataImport: 'import_json', importedFormJsonStr: JSON.stringify(doc) });
    reg.enter('summary');
    expect(get('Personal_Information.Profile.PAN')).toBe('ABCPK1234F');
    expect(get(ID.grossSalary)).toBe(800000);
  });

  it('confirms the tile of a section route', () => {
    const reg = session({ modeOfDataImport: 'import_prefill', importedPrefillStr: '{}' });
    reg.enter('questionnaire');
    reg.confirmTile('tax_paid');
    const tiles = reg.root.selectedSchedulesDataITR1[0].child;
    expect(tiles.filter((t) => t.isConfirmed).map((t) => t.RoutePath)).toEqual(['tax_paid']);
  });
});
