import { TestBed } from '@angular/core/testing';
import { JSONService } from './json.service';
import { MapService } from './map.service';
import { CommonFunctionService } from './common-function.service';
import { ENGINE_HOST, ENGINE_ROOT, EngineHost, EngineRootState } from './engine-tokens';
import { sectionFixture } from '../testing/fixtures';

describe('engine services', () => {
  const root = {
    key: 'ServiceDigestKey', iteration: '2', selectedITR: 'ITR1', assessmentYear: '2026', routingAy: '26',
    softwareId: 'SW00000001', initiatedMaps: false, importedFormJsonStr: '', importModeFlag: false,
    selectedSchedulesDataITR1: [],
  } as unknown as EngineRootState;

  it('registers a form and saves its draft under the PAN of the document', async () => {
    const saved: string[] = [];
    const host: EngineHost = { drafts: {}, SaveDraft: (k) => { saved.push(k); return Promise.resolve('ok'); } };
    const def = sectionFixture(JSONService.engine);
    const json = new JSONService();
    const map = new MapService(root);
    TestBed.configureTestingModule({ providers: [{ provide: ENGINE_ROOT, useValue: root }, { provide: ENGINE_HOST, useValue: host }] });
    const common = TestBed.inject(CommonFunctionService);
    JSONService.setServiceMap(def.fields, def.tree);
    map.setServiceMap(def.rules);
    json.setJsonDataByKey('Personal_Information.Profile.PAN', 'ABCDE1234F');
    json.setJsonDataByKey('Income.Salary', '1200');
    map.triggerAllFormulae();
    expect(json.getJsonDataByKey('Income.GrossTotal')).toBe(1200);
    expect(JSONService.checkBasic({ id: 'Personal_Information.Profile.PAN', name: 'Personal_Information.Profile.PAN', value: 'ABC' }, '', 'string', 10, 10))
      .toEqual(['common.errors.basic.2.stringE', { exact: 10 }]);
    common.saveWorkingDraft(json.engine.generateReturnDocument());
    expect(saved).toEqual(['ABCDE1234F_FORM_ITR1_26-27']);
    expect(Object.keys(host.drafts)).toEqual(['ABCDE1234F_FORM_ITR1_26-27', 'ABCDE1234F_FORM_ITR1_26-27_Info']);
    map.modifyInternalJSON('ITR1');
    const doc = JSON.parse(common.sealedReturn());
    expect(doc.ITR.ITR1.CreationInfo.SWCreatedBy).toBe('SW00000001');
  });
});
