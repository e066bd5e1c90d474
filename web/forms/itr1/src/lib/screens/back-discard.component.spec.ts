// ITR-1's contact page left with Back after a PIN was mistyped: the page asks,
// "Stay" keeps the typed PIN, "Discard" drops it; the record, the exported
// return (its secondary address a copy of the primary one) and the
// whole-return check keep the confirmed PIN, and the page shows it again.
import { TestBed } from '@angular/core/testing';
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { firstChange, pressBack } from 'orvane-shared/lib/screens/testing/back-walk';
import { shownAnswers, visitScreens } from 'orvane-shared/lib/screens/testing/screen-visits';
import { Itr1RegistrationService } from '../registration/itr1-registration.service';
import { Itr1EditScreenComponent } from './itr1-edit-screen.component';
import { ITR1_SCREENS } from './itr1-screens';

const AD = 'Personal_Information.Contact.AddressDetails.';
const PIN = `${AD}Address.PinCode`;
const ALT_PIN = `${AD}AlternateAddress.PinCode`;
const ADDRESS = { ResidenceNo: '12', LocalityOrArea: 'Adyar', CityOrTownOrDistrict: 'Chennai', StateCode: '31', CountryCode: '91', PinCode: 600042 };
const RETURN = {
  ITR: {
    ITR1: {
      PersonalInfo: {
        PAN: 'ABCPK1234F',
        Address: { ...ADDRESS, EmailAddress: 'kavita@example.in', CountryCodeMobile: 91, MobileNo: 9876543210 },
        SecondaryAdd: 'Y',
        AlternateAddress: ADDRESS,
      },
      FilingStatus: { ReturnFileSec: 11 },
    },
  },
};
const FORM = { formId: 'ITR1', component: Itr1EditScreenComponent, screens: ITR1_SCREENS, doc: RETURN, enter: () => TestBed.inject(Itr1RegistrationService).enter('summary') };
const MS = 180_000;
const stored = (id: string) => JSONService.engine.record.getJsonDataByKey(id);
const exported = () => (JSONService.engine.generateReturnDocument() as { ITR: { ITR1: { PersonalInfo: { Address: { PinCode?: unknown }; AlternateAddress: { PinCode?: unknown } } } } }).ITR.ITR1.PersonalInfo;
const pinErrors = () => JSONService.engine.validateJSON().filter((e) => /PinCode/.test(e.id));

describe('ITR-1: Back on the contact page', () => {
  it('a PIN typed and left with Back: Stay keeps it, Discard drops it; the draft, the export and validation keep 600042', async () => {
    const { open, navigate } = visitScreens(FORM);
    open('Personal_Information');
    const contact = open('Personal_Information.Contact');
    expect(shownAnswers(contact.el)[PIN]).toBe('600042');
    const errorsBefore = pinErrors();
    contact.type(PIN, '60004');
    const left = navigate.mock.calls.length;

    expect(await pressBack(contact, 'Stay')).toBe(true);
    expect(navigate.mock.calls.length).toBe(left);
    expect(shownAnswers(contact.el)[PIN]).toBe('60004');

    expect(await pressBack(contact, 'Discard')).toBe(true);
    expect(navigate.mock.calls.length).toBe(left + 1);
    contact.leave();
    expect([stored(PIN), stored(ALT_PIN)]).toEqual([600042, 600042]);
    expect([exported().Address.PinCode, exported().AlternateAddress.PinCode]).toEqual([600042, 600042]);
    expect(pinErrors()).toEqual(errorsBefore);

    // Opened again: the draft's PIN, and the secondary address still its copy.
    const again = open('Personal_Information.Contact');
    expect(shownAnswers(again.el)[PIN]).toBe('600042');
    expect([stored(PIN), stored(ALT_PIN)]).toEqual([600042, 600042]);
    // Nothing changed now: Back goes without asking.
    expect(await pressBack(again)).toBe(false);
    expect(navigate.mock.calls.length).toBe(left + 2);
  }, MS);

  it('the contact page discarded keeps what the personal information page holds', async () => {
    const { open } = visitScreens(FORM);
    const info = open('Personal_Information');
    const change = firstChange(info.el)!;
    info.type(change.name, change.value);
    const typed = shownAnswers(info.el)[change.name];
    const contact = open('Personal_Information.Contact');
    contact.type(PIN, '60004');
    expect(await pressBack(contact, 'Discard')).toBe(true);
    expect(shownAnswers(open('Personal_Information').el)[change.name]).toBe(typed);
    expect(stored(PIN)).toBe(600042);
  }, MS);
});
