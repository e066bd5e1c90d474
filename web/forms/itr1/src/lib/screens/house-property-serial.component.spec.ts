// ITR-1's house property as a person meets it: every figure of the row that
// follows from others is shown, not typed, the serial number among them, and
// the properties whose type is chosen are numbered 1, 2 when the row is saved.
import { TestBed } from '@angular/core/testing';
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { mountTreeScreen } from 'orvane-shared/lib/screens/testing/mount-tree-screen';
import { Itr1RegistrationService } from '../registration/itr1-registration.service';
import { Itr1EditScreenComponent } from './itr1-edit-screen.component';
import { ITR1_SCREENS } from './itr1-screens';

const FORM = { formId: 'ITR1', component: Itr1EditScreenComponent, screens: ITR1_SCREENS, enter: () => void TestBed.inject(Itr1RegistrationService).enter('summary') };
const PAGE = 'Gross_Total_Income.ITR1_IncomeDeductions.Income_From_HP.PropertyDetails';
const LET_OUT = { ifLetOut: 'L', PropertyOwner: 'SE', PropCoOwnedFlg: 'NO', Rentdetails: { AnnualLetableValue: 240000, LocalTaxes: 1000 } };
const DOC = (rows: object[]) => ({ ITR: { ITR1: { PersonalInfo: { PAN: 'ABCPK1234F' }, FilingStatus: { ReturnFileSec: 11 }, ITR1_IncomeDeductions: { PropertyDetails: rows } } } });

describe('ITR-1 house property row', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it('shows its serial number and every total as figures, none as a box to type in', () => {
    const p = mountTreeScreen(FORM, DOC([{ ...LET_OUT, HPSNo: 1 }])).open(PAGE, `${PAGE}.0`);
    const control = (k: string) => p.field(`${PAGE}.0.${k}`)?.tagName.toLowerCase();
    for (const k of ['HPSNo', 'Rentdetails.TotalUnrealizedAndTax', 'Rentdetails.BalanceALV', 'Rentdetails.AnnualOfPropOwned', 'Rentdetails.ThirtyPercentOfBalance', 'Rentdetails.TotalDeduct', 'Rentdetails.IncomeOfHP']) {
      expect(control(k), k).toBe('output');
    }
    expect(p.shown(`${PAGE}.0.Rentdetails.IncomeOfHP`)).toBe('167300');
    expect(control('Rentdetails.AnnualLetableValue')).toBe('input');
  });

  it('numbers on save the properties whose type is chosen, in table order', () => {
    mountTreeScreen(FORM, DOC([{ HPSNo: 7 }, { ...LET_OUT, HPSNo: 9 }]));
    const rule = JSONService.engine.rules.get(`${PAGE}.HPSNo`)!;
    rule.saveValidation({ id: `${PAGE}.1.HPSNo`, name: `${PAGE}.1.HPSNo`, value: '9' });
    const at = (i: number) => JSONService.engine.record.getRawDataByKey(`${PAGE}.${i}.HPSNo`) ?? '';
    expect([at(0), at(1)]).toEqual(['', 1]);
  });
});
