// Every row page of ITR-4 walked as a person adds a row and edits it.
import { TestBed } from '@angular/core/testing';
import { rowWalkSpecs } from 'orvane-shared/lib/screens/testing/row-walk';
import { oldRegimeFor, PAGE_ROW_OVERRIDES, SLAB_ROWS } from 'orvane-shared/lib/screens/testing/row-walk-overrides';
import { Itr4RegistrationService } from '../registration/itr4-registration.service';
import { staticMapITR4 } from '../definition/itr4-definition';
import { formTranslations } from '../definition/translations';
import { Itr4EditScreenComponent } from './itr4-edit-screen.component';
import { ITR4_SCREENS } from './itr4-screens';
import { ITR4_FORM } from '../itr4-form';

// A salary, which the exempt allowances are part of.
const DOC = {
  ITR: { ITR4: { PersonalInfo: { PAN: 'ABCPK1234F', Status: 'I', DOB: '1980-04-15' }, FilingStatus: { ReturnFileSec: 11 }, IncomeDeductions: { Salary: 600000, GrossSalary: 600000 } } },
};

const OVERRIDES = {
  ...PAGE_ROW_OVERRIDES,
  'Gross_Total_Income.Income_From_BP.P44AEObject.GoodsDtlsUs44AE.TonnageCapacity': { text: '10', why: 'a light vehicle, whose income is at least 7,500 a month' },
  'Gross_Total_Income.Income_From_BP.P44AEObject.GoodsDtlsUs44AE.PresumptiveIncome': { text: '90000', why: '7,500 a month for the year' },
};

const SP = 'Personal_Information.FilingStatus.SeventhProvisio139Details.';

// Found by the walk and not mended yet; each is struck off once mended.
const OPEN_FAULTS = {
};

describe('ITR-4 row pages', () => {
  rowWalkSpecs({
    schema: { record: ITR4_FORM, options: { systemDate: '2026-07-15' } },
    formId: 'ITR4', component: Itr4EditScreenComponent, screens: ITR4_SCREENS, texts: formTranslations, fields: staticMapITR4, doc: DOC,
    overrides: OVERRIDES,
    opens: {
      ...oldRegimeFor(['Total_Deductions.ScheduleVIA.Sec80CCC.Schedule80CCC.PensionContribution80CCC'], { 'Personal_Information.FilingStatus.TaxRegimeDetails.F10IEACurrAYOldRegime': 'Y' }),
      'Personal_Information.FilingStatus.SeventhProvisio139Details.Clauseiv7provisio139iDtls': {
        answers: [[`${SP}SeventhProvisio139`, 'Y'], [`${SP}Clauseiv7provisio139i`, 'Y']],
        why: 'the conditions of clause (iv) are asked of a return filed under the seventh proviso',
      },
    },
    openFaults: OPEN_FAULTS,
    drawnElsewhere: SLAB_ROWS,
    enter: () => void TestBed.inject(Itr4RegistrationService).enter('summary'),
  });
});
