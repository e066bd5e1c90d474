// An in-place table of ITR-4 followed as a person types: a goods carriage
// added with the page's Add and typed into counts in the 44AE total at once.
import { TestBed } from '@angular/core/testing';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { mountTreeScreen, typeGridCase, type GridTypingCase } from 'orvane-shared/lib/screens/testing/mount-tree-screen';
import { Itr4RegistrationService } from '../registration/itr4-registration.service';
import { formTranslations } from '../definition/translations';
import { Itr4EditScreenComponent } from './itr4-edit-screen.component';
import { ITR4_SCREENS } from './itr4-screens';

const ITR4 = {
  formId: 'ITR4', component: Itr4EditScreenComponent, screens: ITR4_SCREENS, texts: formTranslations,
  enter: () => void TestBed.inject(Itr4RegistrationService).enter('summary'),
};
const RETURN = { ITR: { ITR4: { PersonalInfo: { PAN: 'ABCPK1234F', Status: 'I' } } } };
const BP = 'Gross_Total_Income.Income_From_BP';
const GOODS = `${BP}.P44AEObject.GoodsDtlsUs44AE`;
const TOTAL = `${BP}.P44AEObject.PersumptiveInc44AE.TotPersumInc44AE`;

const vehicle = (i: number, reg: string, income: string, total: string) => [
  { cell: `${GOODS}.${i}.RegNumberGoodsCarriage`, text: reg },
  { cell: `${GOODS}.${i}.OwnedLeasedHiredFlag`, text: 'OWN' },
  { cell: `${GOODS}.${i}.TonnageCapacity`, text: '9' },
  { cell: `${GOODS}.${i}.HoldingPeriod`, text: '12' },
  { cell: `${GOODS}.${i}.PresumptiveIncome`, text: income, shows: { [TOTAL]: total } },
];

const CASES: GridTypingCase[] = [
  {
    name: 'two goods carriages added and typed into reach the 44AE total',
    page: BP, panels: [`${BP}.P44AEObject`], table: GOODS, add: 2,
    steps: [...vehicle(0, 'TN09AB1234', '90000', '90000'), ...vehicle(1, 'TN09AB5678', '95000', '185000')],
  },
];

describe('ITR-4 in-place tables as they are typed', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it.each(CASES)('$name', (c) => {
    const app = mountTreeScreen(ITR4, RETURN);
    typeGridCase(app.open, c, (id, shown, want) => expect([id, shown]).toEqual([id, want]));
  });
});
