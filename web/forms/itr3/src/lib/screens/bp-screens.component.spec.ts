// Schedule BP on the tree screen: depreciation and ESR filled through their
// pages reach section A; its page, the main page's head total and set-off
// table show the figures; the return is confirmed and exported with them.
import { JSONService } from '../../../../../shared/src/lib/engine/services/json.service';
import { mountITR3 } from './itr3-screen-testing';

const P15 = 'ScheduleDPM.PlantMachinery.Rate15.DepreciationDetail';
const ESR = 'ScheduleESR.DeductionUs35.Section35_1_i.DeductUs35';
const A = 'ITR3ScheduleBP.BusinessIncOthThanSpec';
const E = 'ITR3ScheduleBP.BusSetoffCurrYr';
const RETURN = {
  ITR: {
    ITR3: {
      PartA_GEN1: {
        PersonalInfo: { Status: 'I', PAN: 'ABCPR1234K', DOB: '1980-04-15', AssesseeName: { FirstName: 'ASHA', SurNameOrOrgName: 'RAO' } },
        FilingStatus: { ReturnFileSec: 11, ResidentialStatus: 'RES', IncFrmBusOrProf: 'Y', Form10IEAEarlierAYOldRegime: 'N', F10IEACurrAYOldRegime: 'Y' },
      },
    },
  },
};

function mountApp() {
  const app = mountITR3(RETURN);
  const open = (fieldId: string, id: string | null = null) => {
    const page = app.open(fieldId, id);
    const type = (name: string, v: string) => {
      expect(page.field(name), name).not.toBeNull();
      page.type(name, v);
      page.fixture.detectChanges();
    };
    return { ...page, type };
  };
  return { open };
}

const stored = (id: string) => JSONService.engine.record.getJsonDataByKey(id);

describe('ITR-3 Schedule BP screens', () => {
  it('shows depreciation and ESR in section A, the head total and the set-off table, and exports them', async () => {
    const { open } = mountApp();
    // The schedules summary recomputes the return on the way to its pages.
    JSONService.engine.triggerAllFormulae();
    const blocks = open('ScheduleDPMDOA');
    blocks.type(`${P15}.WDVFirstDay`, '100000');
    for (const row of ['AdditionsGrThan180Days', 'AdditionsLessThan180Days', 'RealizationTotalPeriod', 'RealizationPeriodLessThan180days', 'DepDisAllowUs38_2',
      'ProportionateAggDepreciation', 'ExpdrOnTrforSaleAsset', 'CapGainUs50']) blocks.type(`${P15}.${row}`, '0');
    blocks.confirm();
    expect(stored('ScheduleDEP.SummaryFromDeprSch.TotalDepreciation')).toBe(15000);

    const esr = open('ScheduleESR');
    esr.type(`${ESR}.AmtDebPL`, '60000');
    esr.type(`${ESR}.AmtUs35Allowable`, '100000');
    esr.confirm();

    const a = open(A);
    expect(a.value(`${A}.DepreciationAllowITAct32.DepreciationAllowUs32_1_ii`)).toBe(15000);
    expect(a.value(`${A}.DebPLUs35ExcessAmt`)).toBe(40000);
    a.type(`${A}.DeemIncUs41`, '5000');
    expect(a.value(`${A}.NetPLBusOthThanSpec7A7B7C`)).toBe(-50000);
    a.confirm();
    expect(stored(`${A}.NetPLBusOthThanSpec7A7B7C`)).toBe(-50000);

    const main = open('ITR3ScheduleBP');
    expect(main.value('ITR3ScheduleBP.IncChrgUnHdProftGain')).toBe(-50000);
    expect(main.value(`${E}.LossSetOffOnBusLoss`)).toBe(50000);
    expect(main.value(`${E}.LossRemainSetOffOnBus`)).toBe(50000);
    main.confirm();

    const out = JSON.parse(JSONService.engine.exportReturn()).ITR.ITR3;
    expect(out.ITR3ScheduleBP.BusinessIncOthThanSpec.DebPLUs35ExcessAmt).toBe(40000);
    expect(out.ITR3ScheduleBP.BusinessIncOthThanSpec.IncRecCredPLOthHeadDtls['115BBH']).toBe(0);
    expect(out.ITR3ScheduleBP.IncChrgUnHdProftGain).toBe(-50000);
    expect(out.ITR3ScheduleBP.BusSetoffCurrYr.LossRemainSetOffOnBus).toBe(50000);
  }, 60000);
});
