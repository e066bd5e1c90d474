// The personal-information page of ITR-4 shows what its profile and contact
// pages hold on their cards, the Aadhaar number masked; Delete on the
// contact card takes the contact details away.
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { mountItr4Screen } from './itr4-screen-testing';

const DOC = {
  ITR: {
    ITR4: {
      PersonalInfo: {
        PAN: 'ABCPK1234F', DOB: '1985-01-31', Status: 'I', AadhaarCardNo: '123456789012', AssesseeName: { FirstName: 'ASHA', SurNameOrOrgName: 'RAO' },
        Address: { EmailAddress: 'asha@example.com', MobileNo: 9876543210, CityOrTownOrDistrict: 'Pune', StateCode: '19' },
      },
      FilingStatus: { ReturnFileSec: 11 },
    },
  },
};

describe('ITR-4 personal-information cards', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it('show the profile and contact values, the Aadhaar number masked and the date as DD/MM/YYYY', async () => {
    const fixture = mountItr4Screen(DOC, 'Personal_Information', null);
    fixture.detectChanges();
    const el = fixture.nativeElement as HTMLElement;
    const shown = (page: string) =>
      Object.fromEntries([...el.querySelectorAll(`[data-page="${page}"] .card-value`)].map((v) => [v.getAttribute('data-field')!.slice(page.length + 1), v.textContent!.trim()]));
    expect(shown('Personal_Information.Profile')).toMatchObject({ FirstName: 'ASHA', SurNameOrOrgName: 'RAO', PAN: 'ABCPK1234F', DOB: '31/01/1985', AadhaarCardNo: 'xxxx xxxx 9012' });
    const contact = shown('Personal_Information.Contact');
    expect(contact).toMatchObject({ 'ContactDetails.EmailAddress': 'asha@example.com', 'ContactDetails.Mobile_No1.MobileNo': '9876543210', 'Address.AddressDetails.CityOrTownOrDistrict': 'Pune' });
    expect(contact['Address.AddressDetails.StateCode']).not.toMatch(/^(19)?$/);
    const del = el.querySelector('[data-page="Personal_Information.Contact"] .delete-page') as HTMLButtonElement;
    expect(el.querySelector('[data-page="Personal_Information.Profile"] .delete-page')).toBeNull();
    del.click();
    await fixture.whenStable();
    expect(JSONService.engine.record.getJsonDataByKey('Personal_Information.Contact.ContactDetails.EmailAddress') ?? '').toBe('');
  });
});
