// Part A General's and Schedule OS's section pages show on each sub-page's
// card what the sub-page holds: the values typed, the part's total.
import { mountITR3, RESIDENT_PART_A } from './itr3-screen-testing';

const RETURN = {
  ITR: {
    ITR3: {
      PartA_GEN1: { ...RESIDENT_PART_A, FilingStatus: { ...RESIDENT_PART_A.FilingStatus, IncFrmBusOrProf: 'N', OptOldRegimeCurrAY: 'N' } },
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
});
