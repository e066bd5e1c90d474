// Schedules FA and TR in the page: table A1 of Schedule FA filled from a CSV
// file through its file input, and Schedule TR's screen opening on the rows
// rebuilt from an FSI row typed on its own page.
import { TestBed } from '@angular/core/testing';
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { csvTemplate } from 'orvane-shared/lib/screens/csv-import';
import { Itr3RegistrationService } from '../registration/itr3-registration.service';
import { screenTestBed } from 'orvane-shared/lib/screens/testing/screen-bed';
import { Itr3EditScreenComponent } from './itr3-edit-screen.component';
import { csvMapITR3$1, ITR3_SCREENS } from './itr3-screens';

const A1 = 'ScheduleFA.DetailsForiegnBank';
const FSI = 'ScheduleFSI.ScheduleFSIDtls';
const TR = 'ScheduleTR1.ScheduleTR';
const RETURN = {
  ITR: {
    ITR3: {
      PartA_GEN1: {
        PersonalInfo: { Status: 'I', PAN: 'ABCPR1234K', DOB: '1980-04-15', AssesseeName: { FirstName: 'ASHA', SurNameOrOrgName: 'RAO' } },
        FilingStatus: { ReturnFileSec: 11, ResidentialStatus: 'RES' },
      },
      ScheduleFSI: { ScheduleFSIDtls: [{ CountryCodeExcludingIndia: '2', TaxIdentificationNo: 'US1' }] },
    },
  },
};

function mountApp() {
  const { toast, routeTo } = screenTestBed('ITR3', RETURN, [Itr3EditScreenComponent]);
  TestBed.inject(Itr3RegistrationService).enter('select');
  const open = (fieldId: string, id: string | null = null) => {
    routeTo(ITR3_SCREENS.find((s) => s.fieldId === fieldId)!, id);
    const fixture = TestBed.createComponent(Itr3EditScreenComponent);
    fixture.detectChanges();
    const el = fixture.nativeElement as HTMLElement;
    const field = (name: string) => el.querySelector(`[name="${name}"]`) as HTMLInputElement;
    const type = (name: string, v: string) => {
      const f = field(name);
      f.value = v;
      f.dispatchEvent(new Event('change'));
    };
    const confirm = () => (el.querySelector('#screen-confirm') as HTMLButtonElement).click();
    return { el, field, type, confirm, fixture };
  };
  return { open, toast };
}

const get = (id: string) => JSONService.engine.record.getJsonDataByKey(id);

describe('ITR-3 foreign screens', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it('Schedule FA takes table A1 from a CSV file; Schedule TR opens on the relief of an FSI row typed on its page', async () => {
    const { open, toast } = mountApp();
    const fa = open('ScheduleFA');
    const input = fa.el.querySelector(`[id="${A1}_csv"]`) as HTMLInputElement;
    expect(input).not.toBeNull();
    const row = (n: number) => ['', '2', `Bank ${n}`, 'Main Street', 'XXXXXX', `AC${n}`, 'OWNER', '2024-04-01', '-5000', String(n), '7'].join(',');
    const text = [csvTemplate(JSONService.engine.fields, A1, csvMapITR3$1[A1]), row(1), row(2)].join('\r\n');
    Object.defineProperty(input, 'files', { value: [new File([text], 'a1.csv', { type: 'text/csv' })] });
    input.dispatchEvent(new Event('change'));
    await vi.waitFor(() => expect((get(A1) as unknown[] | undefined)?.length).toBe(2));
    expect(toast).not.toHaveBeenCalledWith(expect.objectContaining({ icon: 'error' }));
    expect(get(`${A1}.1.ClosingBalance`)).toBe(2);

    const fsi = open(FSI, `${FSI}.0`);
    for (const [c, v] of [['IncFrmOutsideInd', '50000'], ['TaxPaidOutsideInd', '12000'], ['TaxPayableinInd', '9000'], ['DTAAReliefUs90or90A', 'Article 15']]) {
      fsi.type(`${FSI}.0.IncFromSal.${c}`, v);
    }
    for (const h of ['IncFromHP', 'IncFromBusiness', 'IncCapGain', 'IncOthSrc']) {
      for (const c of ['IncFrmOutsideInd', 'TaxPaidOutsideInd', 'TaxPayableinInd']) fsi.type(`${FSI}.0.${h}.${c}`, '0');
    }
    fsi.confirm();
    expect(get(`${FSI}.0.TotalCountryWise.TaxReliefinInd`)).toBe(9000);

    const tr = open('ScheduleTR1');
    expect(get(`${TR}.0.TaxReliefOutsideIndia`)).toBe(9000);
    expect(get('ScheduleTR1.TotalTaxReliefOutsideIndia')).toBe(9000);
    const section = tr.el.querySelector(`[name="${TR}.0.ReliefClaimedUsSection"]`) as HTMLSelectElement | null;
    // No treaty table is loaded here, so the proposal is section 91.
    expect(section?.value).toBe('91');
  });
});
