// Part A General's and Schedule OS's section pages show on each sub-page's
// card what the sub-page holds: the values typed, the part's total; the
// contact's card deletes the contact as a whole.
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { mountITR3, RESIDENT_PART_A } from './itr3-screen-testing';

const ADDRESS = { ResidenceNo: '12A', LocalityOrArea: 'Shivaji Nagar', CityOrTownOrDistrict: 'Pune', StateCode: '19', CountryCode: '91', PinCode: 411005, EmailAddress: 'asha@example.com', CountryCodeMobile: 91, MobileNo: 9876543210 };

const RETURN = {
  ITR: {
    ITR3: {
      PartA_GEN1: { ...RESIDENT_PART_A, PersonalInfo: { ...RESIDENT_PART_A.PersonalInfo, Address: ADDRESS, SecondaryAdd: 'Y' }, FilingStatus: { ...RESIDENT_PART_A.FilingStatus, IncFrmBusOrProf: 'N', OptOldRegimeCurrAY: 'N' } },
      ScheduleOS: { IncOthThanOwnRaceHorse: { IntrstFrmSavingBank: 1300000 } },
    },
  },
};

describe('ITR-3 section cards', () => {
  it.each([
    ['ScheduleOS', 'ScheduleOS.ScheduleOS_Gr5', 'ScheduleOS.IncOthThanOwnRaceHorse.GrossIncChrgblTaxAtAppRate', '₹ 13,00,000'],
  ])('%s: the card of %s shows its total', (page, card, field, text) => {
    const { open } = mountITR3(RETURN);
    const el = open(page).el.querySelector(`[data-page="${card}"]`)!;
    expect(el.querySelector(`output[data-field="${field}"]`)!.textContent!.trim()).toBe(text);
  });

  it('the Personal Information card of Part A General shows the values typed, the date as DD/MM/YYYY', () => {
    const { open } = mountITR3(RETURN);
    const el = open('PartA_GEN').el.querySelector('[data-page="PartA_GEN1.PartA_GEN1_Gr7"]')!;
    const values = [...el.querySelectorAll('.card-value')].map((v) => v.textContent!.trim());
    expect(values).toEqual(expect.arrayContaining(['ABCPR1234K', '15/04/1980', 'ASHA', 'RAO']));
  });

  it('the Contact card of Part A General has a Delete that takes the contact away, the personal information staying', async () => {
    const { open } = mountITR3(RETURN);
    const page = open('PartA_GEN');
    const card = (id: string) => page.el.querySelector(`[data-page="${id}"]`)!;
    expect(card('PartA_GEN1.PartA_GEN1_Gr7').querySelector('.delete-page')).toBeNull();
    (card('PartA_GEN.PartA_GEN_Gr905').querySelector('.delete-page') as HTMLButtonElement).click();
    await page.fixture.whenStable();
    const stored = (id: string) => JSONService.engine.record.getJsonDataByKey(id) ?? '';
    expect([stored('PartA_GEN1.PersonalInfo.Address.EmailAddress'), stored('PartA_GEN1.PersonalInfo.Address.CityOrTownOrDistrict'), stored('PartA_GEN1.PersonalInfo.SecondaryAdd')]).toEqual(['', '', '']);
    expect(stored('PartA_GEN1.PersonalInfo.PAN')).toBe('ABCPR1234K');
  });
});
