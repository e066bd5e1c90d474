// ITR-1's amounts as a person types them: "1420000.50" as the salary is refused with the field's message,
// never stored as 14,20,00,050; the same in an in-place grid's amount cell.
import { TestBed } from '@angular/core/testing';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { amountTypingSpecs } from 'orvane-shared/lib/screens/testing/amount-typing';
import { Itr1RegistrationService } from '../registration/itr1-registration.service';
import { formTranslations } from '../definition/translations';
import { Itr1EditScreenComponent } from './itr1-edit-screen.component';
import { ITR1_SCREENS } from './itr1-screens';

const ITR1 = {
  formId: 'ITR1', component: Itr1EditScreenComponent, screens: ITR1_SCREENS, texts: formTranslations,
  enter: () => TestBed.inject(Itr1RegistrationService).enter('select'),
};
const RETURN = { ITR: { ITR1: { PersonalInfo: { PAN: 'ABCPK1234F', DOB: '1980-04-15' }, FilingStatus: { ReturnFileSec: 11 } } } };
const SAL = 'Gross_Total_Income.ITR1_IncomeDeductions.Income_From_Salary';
const ROWS = `${SAL}.AllwncExemptUs10Dtls`;

afterEach(() => (DynamicTranslateLoader.ITR = ''));

amountTypingSpecs(ITR1, RETURN, [
  { name: 'an edit page', page: SAL, field: `${SAL}.Salary` },
  { name: 'an in-place grid cell', page: SAL, add: ROWS, field: `${ROWS}.0.SalOthAmount`, fill: { [`${SAL}.Salary`]: '3000000', [`${ROWS}.0.SalNatureDesc`]: '10(10)' } },
]);
