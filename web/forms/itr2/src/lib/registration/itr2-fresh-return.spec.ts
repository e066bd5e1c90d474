// A return begun by hand through the questionnaire entry (neither pre-fill
// mode) has the special-rate and credit rows, so its 112A gain is taxed at
// its own rate rather than the slab rates.
import { TestBed } from '@angular/core/testing';
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { RootService } from 'orvane-shared/lib/root/root.service';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { Itr2RegistrationService } from './itr2-registration.service';

const SI = 'ScheduleSI.SplCodeRateTax';
const get = (id: string) => JSONService.engine.record.getJsonDataByKey(id);

describe('ITR-2 return begun by hand', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it('a 112A gain of 5,00,000 and other income of 1,00,000, new regime: row 2A taxes 2,00,000 at 9,375, 9,750 with cess', () => {
    RootService.rootServiceInitialisers = { routingAy: '26', assessmentYear: '2026', selectedITR: 'ITR2', freshFiling: true, modeOfDataImport: '', selectedStatus: 'I' } as never;
    RootService.initialiseService = true;
    TestBed.configureTestingModule({});
    const reg = TestBed.inject(Itr2RegistrationService);
    JSONService.engine.selectForm('ITR2');
    // The page tests share one engine across their files, and a fresh entry keeps the record it finds: a return
    // begun by hand starts from an empty one, not from what an earlier file typed.
    JSONService.engine.record.reset('ITR2');
    reg.enter('questionnaire');
    expect((get(SI) as unknown[]).length).toBe(66);
    expect((get('ScheduleAMTC.ScheduleAMTCDtls') as unknown[]).length).toBe(13);
    const inputs: Record<string, unknown> = {
      'PartA_GEN1.PersonalInfo.DOB': '1990-01-01',
      'PartA_GEN1.FilingStatus.ResidentialStatus': 'RES',
      'PartA_GEN1.FilingStatus.OptOutNewTaxRegime': 'N',
      'ScheduleOS.IncOthThanOwnRaceHorse.IntrstFrmSavingBank': 100000,
      'Schedule112A.Schedule112ADtls': [{ ShareOnOrBefore: 'AE', TotSaleValue: 515100, AcquisitionCost: 15000, ExpExclCnctTransfer: 100, NumSharesUnits: 1 }],
    };
    for (const [id, v] of Object.entries(inputs)) JSONService.engine.record.setJsonDataByKey(id, v);
    JSONService.engine.triggerAllFormulae();
    const i = (get(SI) as Array<Record<string, unknown>>).findIndex((x) => x['SecCode'] === '2A');
    const n = (id: string) => Number(get(id) ?? 0);
    expect([n(`${SI}.${i}.ScheduleSI_TE9`), n(`${SI}.${i}.SplRateIncTax`), n('PartB_TTI.ComputationOfTaxLiability.GrossTaxLiability')]).toEqual([200000, 9375, 9750]);
  });
});
