// Every row page of ITR-1 walked as a person adds a row and edits it.
import { TestBed } from '@angular/core/testing';
import { rowWalkSpecs } from 'orvane-shared/lib/screens/testing/row-walk';
import { oldRegimeFor, PAGE_ROW_OVERRIDES, SLAB_ROWS } from 'orvane-shared/lib/screens/testing/row-walk-overrides';
import { Itr1RegistrationService } from '../registration/itr1-registration.service';
import { staticMapITR1 } from '../definition/itr1-definition';
import { formTranslations } from '../definition/translations';
import { Itr1EditScreenComponent } from './itr1-edit-screen.component';
import { ITR1_SCREENS } from './itr1-screens';
import { ITR1_FORM } from '../itr1-form';

// A salary, which the exempt allowances are part of.
const DOC = {
  ITR: { ITR1: { PersonalInfo: { PAN: 'ABCPK1234F', DOB: '1980-04-15' }, FilingStatus: { ReturnFileSec: 11 }, ITR1_IncomeDeductions: { Salary: 600000, GrossSalary: 600000 } } },
};

const OVERRIDES = {
  ...PAGE_ROW_OVERRIDES,
  'Gross_Total_Income.ITR1_IncomeDeductions.Income_From_HP.PropertyDetails.AddressDetailWithZipCode.CountryCode': { text: '91', why: 'a property in an Indian state is in India' },
};

// Found by the walk and not mended yet; each is struck off once mended.
const OPEN_FAULTS = {
};

describe('ITR-1 row pages', () => {
  rowWalkSpecs({
    schema: { record: ITR1_FORM, options: { systemDate: '2026-07-15' } },
    formId: 'ITR1', component: Itr1EditScreenComponent, screens: ITR1_SCREENS, texts: formTranslations, fields: staticMapITR1, doc: DOC,
    overrides: OVERRIDES,
    opens: {
      ...oldRegimeFor(['80E.Schedule80E.Schedule80EDtls', '80EE.Schedule80EE.Schedule80EEDtls', '80EEA.Schedule80EEA.Schedule80EEADtls', '80EEB.Schedule80EEB.Schedule80EEBDtls']
        .map((t) => `Total_Deductions.ScheduleVIA.Sec${t}`), { 'Personal_Information.FilingStatus.OptOutNewTaxRegime': 'Y' }),
      'Personal_Information.FilingStatus.Clauseiv7provisio139iDtls': {
        inReturn: { 'Personal_Information.FilingStatus.SeventhProvisio139': 'Y', 'Personal_Information.FilingStatus.Clauseiv7provisio139i': 'Y' },
        why: 'the conditions of clause (iv) are asked of a return filed under the seventh proviso (answers the page locks, so held by the return)',
      },
    },
    openFaults: OPEN_FAULTS,
    drawnElsewhere: SLAB_ROWS,
    enter: () => TestBed.inject(Itr1RegistrationService).enter('select'),
  });
});
