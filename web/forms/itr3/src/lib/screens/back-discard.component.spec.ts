// ITR-3's Trading Account: Purchases retyped, the revenue sub-page visited
// and the page left with Back. The page asks; "Stay" keeps the typed figure,
// "Discard" drops it: the record and the exported return keep the confirmed
// Purchases and gross profit (what Part B-TI uses), the page shows them again
// and a later Confirm saves them, not the figure dropped.
import { TestBed } from '@angular/core/testing';
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { pressBack } from 'orvane-shared/lib/screens/testing/back-walk';
import { shownAnswers, visitScreens, type OpenScreen } from 'orvane-shared/lib/screens/testing/screen-visits';
import { FILLED_ACCOUNTS, TRADER } from '../definition/filled-accounts.fixture';
import { Itr3RegistrationService } from '../registration/itr3-registration.service';
import { Itr3EditScreenComponent } from './itr3-edit-screen.component';
import { ITR3_SCREENS } from './itr3-screens';

const TA = 'TradingAccount';
const PURCHASES = `${TA}.Purchases`;
const GROSS_PROFIT = `${TA}.GrossProfitFrmBusProf`;
const RETURN = { ITR: { ITR3: { ...TRADER.ITR.ITR3, ...FILLED_ACCOUNTS } } };
const FORM = { formId: 'ITR3', component: Itr3EditScreenComponent, screens: ITR3_SCREENS, doc: RETURN, enter: () => TestBed.inject(Itr3RegistrationService).enter('select') };
const MS = 180_000;
const stored = (id: string) => JSONService.engine.record.getJsonDataByKey(id);
const exported = () => JSON.stringify(JSONService.engine.generateReturnDocument());
/** A computed figure as the page shows it. */
const figure = (s: OpenScreen, id: string) => Number(s.el.querySelector(`[name="${id}"]`)?.getAttribute('data-value'));

describe('ITR-3: Back on the Trading Account', () => {
  it('Purchases 7,10,000 left with Back after a sub-page: Stay keeps it, Discard drops it from the page, the record and the export', async () => {
    const { open, navigate } = visitScreens(FORM);
    const trading = open(TA);
    expect(shownAnswers(trading.el)[PURCHASES].replace(/,/g, '')).toBe('700000');
    expect(figure(trading, GROSS_PROFIT)).toBe(166000);
    const before = exported();
    trading.type(PURCHASES, '710000');
    expect(figure(trading, GROSS_PROFIT)).toBe(156000);

    // The revenue sub-page and back: the typed Purchases is still there, and still off the record.
    const revenue = open(`${TA}.TradingAccount_Gr5`);
    expect(await pressBack(revenue)).toBe(false);
    const again = open(TA);
    expect(shownAnswers(again.el)[PURCHASES].replace(/,/g, '')).toBe('710000');
    expect(figure(again, GROSS_PROFIT)).toBe(156000);
    expect([stored(PURCHASES), stored(GROSS_PROFIT)]).toEqual([700000, 166000]);
    expect(exported()).toBe(before);

    const left = navigate.mock.calls.length;
    expect(await pressBack(again, 'Stay')).toBe(true);
    expect(navigate.mock.calls.length).toBe(left);
    expect(shownAnswers(again.el)[PURCHASES].replace(/,/g, '')).toBe('710000');
    expect(await pressBack(again, 'Discard')).toBe(true);
    expect(navigate.mock.calls.length).toBe(left + 1);
    again.leave();
    expect([stored(PURCHASES), stored(GROSS_PROFIT)]).toEqual([700000, 166000]);
    expect(exported()).toBe(before);

    // Opened again: the draft's figures; Confirm saves them.
    const last = open(TA);
    expect(shownAnswers(last.el)[PURCHASES].replace(/,/g, '')).toBe('700000');
    expect(figure(last, GROSS_PROFIT)).toBe(166000);
    last.click('#screen-confirm');
    expect([stored(PURCHASES), stored(GROSS_PROFIT)]).toEqual([700000, 166000]);
  }, MS);
});
