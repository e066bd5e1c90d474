// The depreciation and business pages on the tree screen: DPM-DOA, ESR and UD
// filled through their screens, the section 50 figure written into the page,
// the DEP and DCG summaries shown, and the return exported with them.
import { TestBed } from '@angular/core/testing';
import { ActivatedRoute, Router, convertToParamMap } from '@angular/router';
import { provideTranslateService, TranslatePipe } from '@ngx-translate/core';
import { MatDatepickerModule } from '@angular/material/datepicker';
import { JSONService } from '../../../../../shared/src/lib/engine/services/json.service';
import { RootService } from '../../../../../shared/src/lib/root/root.service';
import { ScreenDialogsService } from '../../../../../shared/src/lib/screens/ui/screen-dialogs.service';
import { ORVANE_DATE_PROVIDERS } from '../../../../../shared/src/lib/root/date-formats';
import { ReturnFileSecComponent } from '../../../../../shared/src/lib/flow/return-file-sec.component';
import { Itr3RegistrationService } from '../registration/itr3-registration.service';
import { Itr3EditScreenComponent, SCREEN_DATA } from './itr3-edit-screen.component';
import { ITR3_SCREENS } from './itr3-screens';

const P15 = 'ScheduleDPM.PlantMachinery.Rate15.DepreciationDetail';
const P30 = 'ScheduleDPM.PlantMachinery.Rate30.DepreciationDetail';
const ESR = 'ScheduleESR.DeductionUs35';
const UD = 'ITR3ScheduleUD.ScheduleUD';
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
  RootService.rootServiceInitialisers = {
    routingAy: '26', assessmentYear: '2026', selectedITR: 'ITR3', modeOfDataImport: 'import_json', importedFormJsonStr: JSON.stringify(RETURN),
  } as never;
  RootService.initialiseService = true;
  const navigate = vi.fn().mockResolvedValue(true);
  const route = { snapshot: { data: {} as Record<string, unknown>, paramMap: convertToParamMap({}) } };
  const toast = vi.fn();
  TestBed.configureTestingModule({
    declarations: [Itr3EditScreenComponent, ReturnFileSecComponent],
    imports: [TranslatePipe, MatDatepickerModule],
    providers: [
      provideTranslateService(),
      ...ORVANE_DATE_PROVIDERS,
      { provide: Router, useValue: { navigate, navigateByUrl: navigate } },
      { provide: ScreenDialogsService, useValue: { toast, popup: vi.fn(), confirmDelete: () => Promise.resolve({ event: 'true' }) } },
      { provide: ActivatedRoute, useValue: route },
    ],
  });
  TestBed.inject(Itr3RegistrationService).enterSelect();
  const open = (fieldId: string, id: string | null = null) => {
    const spec = ITR3_SCREENS.find((s) => s.fieldId === fieldId);
    expect(spec, fieldId).toBeDefined();
    route.snapshot = { data: { [SCREEN_DATA]: spec }, paramMap: convertToParamMap(id ? { id } : {}) };
    const fixture = TestBed.createComponent(Itr3EditScreenComponent);
    fixture.detectChanges();
    const el = fixture.nativeElement as HTMLElement;
    const field = (name: string) => el.querySelector(`[name="${name}"]`) as HTMLInputElement;
    const type = (name: string, v: string) => {
      const f = field(name);
      expect(f, name).not.toBeNull();
      f.value = v;
      f.dispatchEvent(new Event('change'));
      fixture.detectChanges();
    };
    const value = (name: string) => Number(field(name)?.getAttribute('data-value') ?? NaN);
    const confirm = () => (el.querySelector('#screen-confirm') as HTMLButtonElement).click();
    return { el, field, type, value, confirm, fixture };
  };
  return { open, toast };
}

const stored = (id: string) => JSONService.engine.record.getJsonDataByKey(id);

describe('ITR-3 depreciation and business screens', () => {
  it('fills DPM-DOA, ESR and UD through their pages; DEP, DCG and UD show the totals and the return carries them', async () => {
    const { open } = mountApp();
    const blocks = open('ScheduleDPMDOA');
    for (const [row, v] of [['WDVFirstDay', '100000'], ['AdditionsGrThan180Days', '20000'], ['RealizationTotalPeriod', '5000'], ['AdditionsLessThan180Days', '10000']]) {
      blocks.type(`${P15}.${row}`, v);
    }
    expect(blocks.value(`${P15}.TotalDepreciation`)).toBe(18000);
    expect(blocks.value(`${P15}.WDVLastDay`)).toBe(107000);
    // A section 50 entry below the block's own figure: the page now holds the figure.
    blocks.type(`${P30}.WDVFirstDay`, '100000');
    blocks.type(`${P30}.RealizationTotalPeriod`, '150000');
    // The other rows of a block in use are asked for.
    for (const row of ['RealizationPeriodLessThan180days', 'DepDisAllowUs38_2', 'ProportionateAggDepreciation', 'ExpdrOnTrforSaleAsset', 'CapGainUs50']) blocks.type(`${P15}.${row}`, '0');
    for (const row of ['AdditionsGrThan180Days', 'AdditionsLessThan180Days', 'RealizationPeriodLessThan180days', 'DepDisAllowUs38_2', 'ProportionateAggDepreciation', 'ExpdrOnTrforSaleAsset']) {
      blocks.type(`${P30}.${row}`, '0');
    }
    blocks.type(`${P30}.CapGainUs50`, '0');
    expect(blocks.field(`${P30}.CapGainUs50`).value).toBe('50,000');
    blocks.confirm();
    expect(stored(`${P30}.CapGainUs50`)).toBe(50000);
    expect(stored(`${P30}.DepreciationAtFullRate`)).toBe(0);

    const esr = open('ScheduleESR');
    esr.type(`${ESR}.Section35_1_i.DeductUs35.AmtDebPL`, '100000');
    esr.type(`${ESR}.Section35_1_i.DeductUs35.AmtUs35Allowable`, '60000');
    esr.type(`${ESR}.Section35_1_ii.DeductUs35.AmtDebPL`, '0');
    esr.type(`${ESR}.Section35_1_ii.DeductUs35.AmtUs35Allowable`, '50000');
    expect(esr.value(`${ESR}.TotUs35.DeductUs35.ExcessAmtOverDebPL`)).toBe(50000);
    esr.confirm();

    const year = open(UD, `${UD}.0`);
    for (const [c, v] of [['AssYr', '2019-20'], ['AmtBFUD', '90000'], ['AmtDeprSOCY', '30000'], ['AmtBFUAllow', '0'], ['AmtAllowSOCY', '0']]) year.type(`${UD}.0.${c}`, v);
    year.confirm();
    expect(stored(`${UD}.0.BalCFNY`)).toBe(60000);

    const ud = open('ITR3ScheduleUD');
    ud.type('ITR3ScheduleUD.CurBalCFNY', '1000');
    ud.type('ITR3ScheduleUD.CurAllowBalCFNY', '0');
    ud.confirm();
    expect(stored('ITR3ScheduleUD.TotDepritBalCFNY')).toBe(61000);

    expect(open('ScheduleDEP').value('ScheduleDEP.SummaryFromDeprSch.TotalDepreciation')).toBe(18000);
    expect(open('ScheduleDCG').value('ScheduleDCG.SummaryFromDeprSchCG.TotalDepreciation')).toBe(50000);

    const out = JSON.parse(JSONService.engine.exportReturn()).ITR.ITR3;
    expect(out.ScheduleDPM.PlantMachinery.Rate15.DepreciationDetail.WDVLastDay).toBe(107000);
    expect(out.ScheduleDEP.SummaryFromDeprSch.TotalDepreciation).toBe(18000);
    expect(out.ScheduleESR.DeductionUs35.TotUs35.DeductUs35.ExcessAmtOverDebPL).toBe(50000);
    expect(out.ITR3ScheduleUD.ScheduleUD[0].BalCFNY).toBe(60000);
    expect(out.ITR3ScheduleUD.CurrAssYr).toBe('2026-27');
  }, 60000);
});
