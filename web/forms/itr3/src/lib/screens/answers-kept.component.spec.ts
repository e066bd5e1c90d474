// ITR-3 pages keep what the user answered on them, unsaved, while the user is
// elsewhere: on each sub-page of the page (confirmed, or a row left by Back),
// on the payment pages, or after Back; a regime switch there and back keeps them too.
import { TestBed } from '@angular/core/testing';
import { reimportSpecs } from 'orvane-shared/lib/screens/testing/reimport-walk';
import { computedAsIs, HOUSE_LOAN_80EEA, SCHEDULE_PAGE_ANSWERS } from 'orvane-shared/lib/screens/testing/page-walk-answers';
import { vi } from 'vitest';
import { TABLE10_CATEGORIES } from 'orvane-shared/lib/schedules/heads/other-sources';
import { ITR3_ACCRUAL_CELLS } from '../rules/other-sources.cells';
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { MapService } from 'orvane-shared/lib/engine/services/map.service';
import { answerPage, answersKeptSpecs, settle, shownAnswers, visitScreens } from 'orvane-shared/lib/screens/testing/screen-visits';
import { Itr3RegistrationService } from '../registration/itr3-registration.service';
import { Itr3EditScreenComponent } from './itr3-edit-screen.component';
import { ITR3_SCREENS } from './itr3-screens';
import { staticMapITR3 } from '../definition/itr3-definition';
import { pressBack } from 'orvane-shared/lib/screens/testing/back-walk';
import { RESIDENT_PART_A } from './itr3-screen-testing';

const ADDRESS = { ResidenceNo: '12', LocalityOrArea: 'MG Road', CityOrTownOrDistrict: 'Bengaluru', StateCode: '15', CountryCode: '91', PinCode: 560001, EmailAddress: 'asha@example.com', CountryCodeMobile: 91, MobileNo: 9876543210 };
const RETURN = {
  ITR: {
    ITR3: {
      PartA_GEN1: { ...RESIDENT_PART_A, PersonalInfo: { ...RESIDENT_PART_A.PersonalInfo, Address: ADDRESS, SecondaryAdd: 'Y' } },
      ScheduleOS: { IncOthThanOwnRaceHorse: { IntrstFrmSavingBank: 1300000 } },
      Schedule80EEA: { Schedule80EEADtls: [HOUSE_LOAN_80EEA] },
      // The proprietor's capital, which the application of funds must equal.
      PARTA_BS: { FundSrc: { PropFund: { PropCap: 100000, TotPropFund: 100000 }, TotFundSrc: 100000 } },
    },
  },
};
const ADA = 'PARTA_PL.PersumptiveInc44ADA';
const APPLIED = 'PARTA_BS.FundApply';
const SET_OFFS = /^(ScheduleCYLA|ScheduleBFLA|ScheduleCGFor23\.CurrYrLosses)\..*Set[oO]ff/;
const ANSWERS = {
  'PartA_GEN2.AuditInfo.AuditReportFurnishDate': { text: '2026-07-10', why: 'an audit report is furnished after the year' },
  'PartA_GEN2.AuditInfo.AckNum44AB': { text: '123456789012345', why: 'an acknowledgement number has fifteen digits' },
  [`${ADA}.GrsTrnOverBank44ADA`]: { text: '100000', why: "the profession's receipts, all by bank" },
  [`${ADA}.GrsTotalTrnOverInCash44ADA`]: { text: '', why: "the profession's receipts, all by bank" },
  [`${ADA}.GrsTrnOverAnyOthMode44ADA`]: { text: '', why: "the profession's receipts, all by bank" },
  [`${ADA}.TotPersumptiveInc44ADA`]: { text: '60000', why: 'a presumptive income of at least half the receipts' },
  ...SCHEDULE_PAGE_ANSWERS,
  ...Object.fromEntries(TABLE10_CATEGORIES.flatMap((row) => ITR3_ACCRUAL_CELLS(row).map((period) => [
    `ScheduleOS.${row}.DateRange.${period}`,
    { text: '', why: "the walk types each income, not its break-up by period, which the rows' typed periods must add up to" },
  ]))),
  ...computedAsIs(['ITR3ScheduleBP.BusinessIncOthThanSpec.NetPLFromSpecBus']),
  // Rows of a fixed list, by their place in it.
  ...Object.fromEntries(Array.from({ length: 60 }, (_, i) => [
    [`ScheduleSI.SplCodeRateTax.${i}.SplRateInc`, { text: '', why: 'an income at a special rate is bounded by the gain at that rate other schedules compute: the walk types none' }],
    [`ScheduleAMTC.ScheduleAMTCDtls.${i}.AmtCreditUtilized`, { text: '', why: 'a credit used is bounded by the credit available, which other lines compute: the walk uses none' }],
  ]).flat()),
  // The balance sheet balances: the proprietor's capital is all held in cash.
  ...Object.fromEntries([...staticMapITR3.keys()].filter((id) => id.startsWith(`${APPLIED}.`)).map((id) => [
    id,
    id === `${APPLIED}.CurrAssetLoanAdv.CurrAsset.CashOrBankBal.CashinHand`
      ? { text: '100000', why: "the proprietor's capital, held in cash" }
      : { text: '', why: "the proprietor's capital is all held in cash" },
  ])),
  ...Object.fromEntries([...staticMapITR3.keys()].filter((id) => SET_OFFS.test(id)).map((id) => [
    id,
    { text: '', why: 'a set-off is bounded by the losses and incomes other pages compute: the walk claims none' },
  ])),
  ...Object.fromEntries(['IncRecCredPLOthHeadDtls.Dividend', 'IncCredPL.OtherExmptIncDtl.OperatingDividendAmt'].map((k) => [
    `ITR3ScheduleBP.BusinessIncOthThanSpec.${k}`,
    { text: '', why: "a dividend taken out here is one the profit and loss account holds, which this page's walk does not type" },
  ])),
};
const FORM = {
  formId: 'ITR3', component: Itr3EditScreenComponent, screens: ITR3_SCREENS, doc: RETURN, answers: ANSWERS, enter: () => TestBed.inject(Itr3RegistrationService).enter('select'),
};
const visit = () => visitScreens(FORM);
const ASSET_OUTSIDE = 'PartB_TTI.AssetOutIndiaFlag';
const MS = 180_000;

// Pages whose Confirm refuses the walk's answers even with what it asks answered: the walks do not see them saved.
const STILL_REFUSED: Record<string, string> = {
};

describe('ITR-3 pages keep their answers', () => {
  answersKeptSpecs(FORM, { page: 'PartA_GEN', field: 'PartA_GEN1.FilingStatus.OptOldRegimeCurrAY', given: { 'PartA_GEN1.FilingStatus.IncFrmBusOrProf': 'N' } }, STILL_REFUSED);
  reimportSpecs(FORM, {
    TaxPaid: 'the approach of the TDS claims is a page-only choice the draft does not keep: it reads Select after a restart',
    ScheduleAL: 'its opening question is a page-only answer the draft does not keep',
    'ScheduleESOP.ScheduleESOP2425_Type': 'the balance of tax carried forward typed here reads 0 after a restart',
    'ScheduleESOP.ScheduleESOP2526_Type': 'the balance of tax carried forward typed here reads 0 after a restart',
  }, STILL_REFUSED);

  it('Part A General: the Contact sub-page confirmed, the due date, audit and residence answers stay', () => {
    const { open } = visit();
    const general = open('PartA_GEN');
    const answers = answerPage(general);
    expect(answers['PartA_GEN1.FilingStatus.ItrFilingDueDate']).not.toBe('');
    expect(answers['PartA_GEN2.AuditInfo.LiableSec44ABflg']).not.toBe('');
    expect(answers['PartA_GEN1.FilingStatus.ConditionsResStatus']).not.toBe('');
    const left = settle(general);
    const contact = open('PartA_GEN.PartA_GEN_Gr905');
    contact.type('PartA_GEN1.PersonalInfo.Address.EmailAddressSec', 'rao@example.com');
    contact.click('#screen-confirm');
    expect(JSONService.engine.record.getJsonDataByKey('PartA_GEN1.PersonalInfo.Address.EmailAddressSec')).toBe('rao@example.com');
    expect(shownAnswers(open('PartA_GEN').el)).toEqual(left);
  }, MS);

  it.each([
    ['Pay Later', '#pay-later'],
  ])('Part B-TTI: question 14 answered, %s, reopened: the answer is there', (_how, button) => {
    MapService.paymentHandOff = { goToEpayNow: vi.fn(), goToEPayLater: vi.fn() };
    try {
      const { open } = visit();
      const tti = open('PartB_TTI');
      expect(tti.el.querySelector('#pay-later')).not.toBeNull();
      tti.type(ASSET_OUTSIDE, 'NO');
      tti.click(button);
      open('PartB_TI');
      expect(shownAnswers(open('PartB_TTI').el)[ASSET_OUTSIDE]).toBe('NO');
    } finally {
      MapService.paymentHandOff = undefined;
    }
  }, MS);

  // Back asks before it drops an answer: "Stay" keeps it on the page, "Discard" leaves the stored one.
  it('Part B-TTI: question 14 answered, Back: Stay keeps the answer; Discard, reopened: the stored answer', async () => {
    const { open } = visit();
    const tti = open('PartB_TTI');
    const stored = shownAnswers(tti.el)[ASSET_OUTSIDE];
    expect(stored).not.toBe('NO');
    tti.type(ASSET_OUTSIDE, 'NO');
    expect(await pressBack(tti, 'Stay')).toBe(true);
    expect(shownAnswers(tti.el)[ASSET_OUTSIDE]).toBe('NO');
    expect(await pressBack(tti, 'Discard')).toBe(true);
    open('PartB_TI');
    expect(shownAnswers(open('PartB_TTI').el)[ASSET_OUTSIDE]).toBe(stored);
  }, MS);

  it('Part A General: left for the questionnaire, which changes the residential status, the other answers stay and the new status shows', () => {
    const { open } = visit();
    const general = open('PartA_GEN');
    answerPage(general);
    const left = settle(general);
    const status = 'PartA_GEN1.FilingStatus.ResidentialStatus';
    const box = general.el.querySelector(`select[name="${status}"]`) as HTMLSelectElement;
    const other = [...box.options].map((o) => o.value).find((v) => v !== '' && v !== left[status])!;
    general.click('#edit-response');
    JSONService.engine.change(status, other); // the questionnaire's answer
    const shown = shownAnswers(open('PartA_GEN').el);
    expect(shown[status]).toBe(other);
    expect(shown['PartA_GEN1.FilingStatus.ItrFilingDueDate']).toBe(left['PartA_GEN1.FilingStatus.ItrFilingDueDate']);
    expect(shown['PartA_GEN2.AuditInfo.LiableSec44ABflg']).toBe(left['PartA_GEN2.AuditInfo.LiableSec44ABflg']);
  }, MS);

  it('Part B-TTI: an answer a page saved meanwhile is shown, not the one kept', () => {
    const { open } = visit();
    open('PartB_TTI').type(ASSET_OUTSIDE, 'NO');
    open('PartB_TI');
    JSONService.engine.record.setJsonDataByKey(ASSET_OUTSIDE, 'YES');
    expect(shownAnswers(open('PartB_TTI').el)[ASSET_OUTSIDE]).toBe('YES');
  }, MS);
});
