// ITR-4's amounts as a person types them: the value of perquisites on the salary page and a goods carriage's income in the 44AE table.
import { TestBed } from '@angular/core/testing';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { amountTypingSpecs } from 'orvane-shared/lib/screens/testing/amount-typing';
import { Itr4RegistrationService } from '../registration/itr4-registration.service';
import { formTranslations } from '../definition/translations';
import { Itr4EditScreenComponent } from './itr4-edit-screen.component';
import { ITR4_SCREENS } from './itr4-screens';

const ITR4 = {
  formId: 'ITR4', component: Itr4EditScreenComponent, screens: ITR4_SCREENS, texts: formTranslations,
  enter: () => void TestBed.inject(Itr4RegistrationService).enter('summary'),
};
const RETURN = { ITR: { ITR4: { PersonalInfo: { PAN: 'ABCPK1234F', Status: 'I' } } } };
const SAL = 'Gross_Total_Income.Income_From_Salary';
const BP = 'Gross_Total_Income.Income_From_BP';
const GOODS = `${BP}.P44AEObject.GoodsDtlsUs44AE`;

afterEach(() => (DynamicTranslateLoader.ITR = ''));

amountTypingSpecs(ITR4, RETURN, [
  { name: 'an edit page', page: SAL, field: `${SAL}.PerquisitesValue` },
  {
    name: 'an in-place grid cell', page: BP, panels: [`${BP}.P44AEObject`], add: GOODS, field: `${GOODS}.0.PresumptiveIncome`,
    fill: { [`${GOODS}.0.RegNumberGoodsCarriage`]: 'TN09AB1234', [`${GOODS}.0.OwnedLeasedHiredFlag`]: 'OWN', [`${GOODS}.0.TonnageCapacity`]: '9', [`${GOODS}.0.HoldingPeriod`]: '12' },
  },
]);
