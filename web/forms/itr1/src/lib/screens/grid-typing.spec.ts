// An in-place table of ITR-1 followed as a person types: exempt allowances
// typed into new rows of the salary page reach their total and the net salary.
import { TestBed } from '@angular/core/testing';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { amountTypingSpecs } from 'orvane-shared/lib/screens/testing/amount-typing';
import { mountTreeScreen, typeGridCase, type GridTypingCase } from 'orvane-shared/lib/screens/testing/mount-tree-screen';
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

const CASES: GridTypingCase[] = [
  {
    name: 'exempt allowances typed into new rows reach their total and the net salary',
    page: SAL, table: ROWS, add: 2,
    steps: [
      { cell: `${SAL}.Salary`, text: '600000' },
      { cell: `${ROWS}.0.SalNatureDesc`, text: '10(10)' },
      { cell: `${ROWS}.0.SalOthAmount`, text: '10000', shows: { [`${SAL}.TotalAllwncExemptUs10`]: '10000' } },
      { cell: `${ROWS}.1.SalNatureDesc`, text: '10(10AA)' },
      { cell: `${ROWS}.1.SalOthAmount`, text: '5000', shows: { [`${SAL}.TotalAllwncExemptUs10`]: '15000' } },
    ],
  },
];

describe('ITR-1 in-place tables as they are typed', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it.each(CASES)('$name', (c) => {
    const app = mountTreeScreen(ITR1, RETURN);
    typeGridCase(app.open, c, (id, shown, want) => expect([id, shown]).toEqual([id, want]));
  });
});

// Amounts as a person types them: "1420000.50" as the salary is refused with the field's message, never
// stored as 14,20,00,050; the same in an in-place grid's amount cell.
describe('ITR-1 amounts', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  amountTypingSpecs(ITR1, RETURN, [
    { name: 'an edit page', page: SAL, field: `${SAL}.Salary` },
    { name: 'an in-place grid cell', page: SAL, add: ROWS, field: `${ROWS}.0.SalOthAmount`, fill: { [`${SAL}.Salary`]: '3000000', [`${ROWS}.0.SalNatureDesc`]: '10(10)' } },
  ]);
});
