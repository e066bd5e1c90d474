// ITR-4 Personal Information: a bank account saved from the bank block's
// account page, the page not yet confirmed, is still there after the Profile
// or the Contact sub-page was opened and left, and Confirm then saves it.
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { LookupTables } from 'orvane-shared/lib/engine/lookups';
import { visitScreens } from 'orvane-shared/lib/screens/testing/screen-visits';
import { BANK, PI } from '../rules/personal-information.ids';
import { ITR4_VISITED } from './itr4-screen-testing';

const FORM = ITR4_VISITED;
const ROW = { IFSCCode: 'SBIN0001234', BankAccountNo: '12345678901', AccountType: 'SB', UseForRefund: 'true' };
/** What the page asks besides the bank accounts. */
const ANSWERS = {
  [PI + 'EmployerCategory']: 'OTH',
  [PI + 'FilingStatus.TaxRegimeDetails.Form10IEAEarlierAYOldRegime']: 'N',
  [PI + 'FilingStatus.TaxRegimeDetails.F10IEACurrAYOldRegime']: 'N',
  [PI + 'FilingStatus.SeventhProvisio139Details.SeventhProvisio139']: 'N',
  [PI + 'FilingStatus.AsseseeRepFlg']: 'N',
};
const LOOKUPS = JSONService.lookups;

describe('ITR-4 Personal Information: a saved bank account across the sub-pages', () => {
  beforeEach(() => {
    JSONService.lookups = LookupTables.fromData({ pinToState: { byState: {}, multi: [] }, countries: {}, trDTAA: [], ifsc: { SBIN: 'STATE BANK OF INDIA' } });
  });
  afterEach(() => {
    JSONService.lookups = LOOKUPS;
  });

  it.each([
    ['Profile', 'Back', PI + 'Profile', '#screen-back'],
    ['Profile', 'Confirm', PI + 'Profile', '#screen-confirm'],
    ['Contact', 'Back', PI + 'Contact', '#screen-back'],
    ['Contact', 'Confirm', PI + 'Contact', '#screen-confirm'],
  ])('%s opened and left by %s: the account is kept, and Confirm saves it', (_name, _how, sub, leave) => {
    const { open } = visitScreens(FORM);
    const page = open('Personal_Information');
    for (const [name, v] of Object.entries(ANSWERS)) page.type(name, v);
    // The accounts are the bank block's: its account page stores an account on Save, as here.
    JSONService.engine.record.setJsonDataByKey(BANK, [{ ...ROW, BankName: 'STATE BANK OF INDIA' }]);
    const other = open(sub);
    if (other.el.querySelector(leave)) other.click(leave);
    const back = open('Personal_Information');
    expect(back.el.querySelector(`[name="${BANK}.0.BankAccountNo"]`)).toBeNull();
    expect(JSONService.engine.record.getJsonDataByKey(BANK)).toEqual([{ ...ROW, BankName: 'STATE BANK OF INDIA' }]);
    back.click('#screen-confirm');
    expect([...back.el.querySelectorAll('.field-msg')].map((m) => m.textContent?.trim()).filter(Boolean)).toEqual([]);
    const stored = JSONService.engine.record.getJsonDataByKey(BANK) as Array<Record<string, unknown>>;
    expect(stored?.[0]).toMatchObject(ROW);
  });
});
