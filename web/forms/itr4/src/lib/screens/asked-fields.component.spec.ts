// ITR-4: every field the whole-return check asks for can be typed or chosen
// on the page its message opens.
import { askedFieldsSpecs } from 'orvane-shared/lib/screens/testing/asked-fields';
import { ITR4_VISITED } from './itr4-screen-testing';

const { doc: _doc, ...FORM } = ITR4_VISITED;
const PAN = 'ABCPK1234F';

describe('ITR-4 asked fields', () => {
  askedFieldsSpecs(
    FORM,
    {
      'a new return': ITR4_VISITED.doc,
      'a pre-fill with an empty date of birth': { ITR: { ITR4: { PersonalInfo: { PAN, Status: 'I', DOB: '' }, FilingStatus: { ReturnFileSec: 11 } } } },
      'a representative and the seventh proviso answered yes': {
        ITR: { ITR4: { PersonalInfo: { PAN, Status: 'I', DOB: '1980-04-15' }, FilingStatus: { ReturnFileSec: 11, AsseseeRepFlg: 'Y', SeventhProvisio139: 'Y' } } },
      },
    },
    { 'Gross_Total_Income.Income_From_BP.IncChargeableUnderBus': 'E8 adds up the presumptive incomes; its message asks for them on the same page' },
  );
});
