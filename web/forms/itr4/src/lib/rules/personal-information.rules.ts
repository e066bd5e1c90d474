// Rules of Part A General: status, profile, contact and addresses, nature of
// employment, filing section and return details, the Form 10-IEA questions,
// the seventh proviso, the representative and the bank accounts.
import { FORMULA_DELETE, type RuleMap } from '../engine-api';
import { fieldIdsOf } from '../definition/itr4-definition';
import { buildRules, err, str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { dueDateRule } from 'orvane-shared/lib/schedules/general/filing-status-rules';
import { mergeAll, readers } from 'orvane-shared/lib/form-kit/check-kit';
import { groupLockedWhenFilled, lockedWhenFilled } from 'orvane-shared/lib/form-kit/filled-lock';
import { addressRules } from 'orvane-shared/lib/form-kit/address-rules';
import { contactRules } from 'orvane-shared/lib/schedules/general/contact-rules';
import { profileRules } from 'orvane-shared/lib/schedules/general/profile-rules';
import type { ClauseIvCondition } from 'orvane-shared/lib/schedules/general/seventh-proviso';
import { bankAccountRules } from 'orvane-shared/lib/schedules/general/bank-account-rules';
import { representativeRules } from 'orvane-shared/lib/schedules/general/representative-rules';
import { returnDetailsRules } from 'orvane-shared/lib/schedules/general/return-details-rules';
import { seventhProvisoRules } from 'orvane-shared/lib/schedules/general/seventh-proviso-rules';
import { form10IeaRules } from 'orvane-shared/lib/schedules/general/form-10iea-rules';
import { sayByNumber } from 'orvane-shared/lib/schedules/general/say';

import { formDueDate } from 'orvane-shared/lib/return-facts/due-date';
import { ADDRESS_SPECS, BANK, CD, FS, ID, PI, REP, SP, TR, TAXPAYER } from './personal-information.ids';
import { isHuf, isFirm, isIndividual } from 'orvane-shared/lib/return-facts/taxpayer';

/** The working value the pre-fill sets once it stored an Aadhaar number: the profile is then locked. */
export const AADHAAR_PREFILLED = 'PAGAadhaarPrefilled';
const YEAR_START = '2026-04-01';
const BELATED_END = '2026-12-31';
const NOTICE_CODES = [13, 14, 16, 18, 20];
const RECEIPT_CODES = [17, 18];
/** Clause (iv)'s conditions by this form's codes. */
const CLAUSE_IV: Record<string, ClauseIvCondition> = { '3': 'taxDeductedCollected', '4': 'savingsDeposits', '1': 'turnover', '2': 'professionReceipts' };
/** Born before this day, the clause (iv) TDS/TCS condition needs 50000. */
const CLAUSE_IV_SENIOR_BEFORE = '1963-04-02';

export function buildPersonalInformationRules(ctx: FormRuleContext): RuleMap {
  const { n, s } = readers(ctx);
  const code = () => n(ID.returnFileSec);
  const today = () => str(ctx.globals.get('systemDate'));
  const dateChecks = (checks: Array<[(v: string) => boolean, number]>) => (e: { name: string; value: unknown }) => {
    let k = 0;
    for (const [fails, msg] of checks) if (fails(str(e.value))) k = msg;
    return k ? err(e.name, k) : undefined;
  };
  const prefilled = () => ctx.globals.get(AADHAAR_PREFILLED) === true;
  const supplied = lockedWhenFilled(ctx);
  const rules: Record<string, RuleOverrides> = {
    [ID.status]: { isEditable: () => false },
    // Locked by the pre-fill's Aadhaar number, each field only while it is filled; the page opens while one is not.
    [PI + 'Profile']: { isEditable: groupLockedWhenFilled(ctx, [PI + 'Profile.SurNameOrOrgName', ID.pan, ID.dob], prefilled) },
    [PI + 'Profile.FirstName']: { isEditable: supplied },
    [PI + 'Profile.MiddleName']: { isEditable: supplied },
    [ID.pan]: { isEditable: lockedWhenFilled(ctx, prefilled) },
    // A family's or firm's whole name, once: a first or middle name is joined in front only when it is not there yet.
    [PI + 'Profile.SurNameOrOrgName']: {
      isEditable: lockedWhenFilled(ctx, prefilled),
      Formula: (e) => {
        if (!isHuf(TAXPAYER, s) && !isFirm(TAXPAYER, s)) return undefined;
        const last = str(e.value).trim();
        const front = [s(PI + 'Profile.FirstName'), s(PI + 'Profile.MiddleName')].map((x) => x.trim()).filter((x) => x !== '').join(' ');
        if (front === '' || last === front || last.startsWith(front + ' ')) return undefined;
        return last === '' ? front : `${front} ${last}`;
      },
    },
    [PI + 'Profile.DOB']: { isEditable: supplied },
    [PI + 'Profile.AadhaarCardNo']: { isEditable: (e) => isIndividual(TAXPAYER, s) && lockedWhenFilled(ctx, prefilled)(e) },
    [ID.employerCategory]: {
      isEditable: () => !isHuf(TAXPAYER, s) && !isFirm(TAXPAYER, s),
      Formula: () => (isHuf(TAXPAYER, s) || isFirm(TAXPAYER, s) ? 'NA' : undefined),
    },
    // A zero typed as the number is no number.
    [CD + 'Mobile_No1.MobileNo']: { Formula: (e) => (str(e.value) !== '' && Number(e.value) === 0 ? FORMULA_DELETE : undefined) },
    [ADDRESS_SPECS.primary.base + 'CountryCode']: {
      checks: (e) => {
        const st = s(ADDRESS_SPECS.primary.base + 'StateCode');
        return st !== '' && st !== '99' && str(e.value) !== '91' ? err(e.name, 1) : undefined;
      },
    },
    [ADDRESS_SPECS.secondary.base + 'CountryCode']: {
      checks: (e) => {
        const st = s(ADDRESS_SPECS.secondary.base + 'StateCode');
        return st !== '' && st !== '99' && str(e.value) !== '91' ? err(e.name, 1) : undefined;
      },
    },
    ...Object.fromEntries(
      (['ResidenceNo', 'LocalityOrArea', 'CityOrTownOrDistrict', 'StateCode', 'CountryCode'] as const).map((f) => [
        ADDRESS_SPECS.secondary.base + f,
        { isMandatory: () => s(ID.secondaryAdd) === 'N' },
      ]),
    ),

    // ITR-4's field table leaves the due date editable (no screen shows it).
    [FS + 'ItrFilingDueDate']: dueDateRule(formDueDate('ITR4'), true),

    // A firm is not asked: its A23 is "NA".
    [TR + 'Form10IEAEarlierAYOldRegime']: {
      Formula: () => (isFirm(TAXPAYER, s) ? 'NA' : undefined),
      EnumCondition: () => (isFirm(TAXPAYER, s) ? ['NA'] : ['Y', 'N']),
    },
    [TR + 'AssYrF10IEANewTaxReg']: {
      checks: (e) => (str(e.value) === '2025-26' && s(TR + 'Form10IEAAssYear') === '2025-26' ? err(e.name, 1) : undefined),
    },
    [TR + 'F10IEADateCurrAYNewTax']: {
      checks: dateChecks([
        [(v) => v < YEAR_START, 1],
        [(v) => v > BELATED_END, 2],
        [(v) => today() !== '' && v > today(), 3],
      ]),
    },
    [TR + 'F10IEADateCurrAYOldTax']: {
      checks: dateChecks([
        [(v) => v < YEAR_START, 1],
        [(v) => v > formDueDate('ITR4'), 2],
        [(v) => today() !== '' && v > today(), 3],
      ]),
    },

    [FS + 'SeventhProvisio139Details']: { isAvailable: () => code() !== 21 },
    // The deposit condition is not asked in this form: its values never stay.
    [SP + 'DepAmtAggAmtExcd1CrPrYrFlg']: { isEditable: () => false, isAvailable: () => false },
    [SP + 'AmtSeventhProvisio139iii']: { isEditable: () => false, isAvailable: () => false },


    [ID.refundDue]: {
      // The refund follows from the taxes paid and the liability: shown here, never typed.
      isEditable: () => false,
      Formula: () => {
        const r = n('TaxSummaryDetails.Amount_Payable.TotalTaxesPaid_Dummy2') - n('TaxSummaryDetails.Amount_Payable.TotTaxPlusIntrstPay_Dummy2');
        return r <= 0 ? 0 : Math.floor(r / 10 + 0.5) * 10;
      },
    },
  };
  const profile = profileRules(ctx, { dob: ID.dob, aadhaar: PI + 'Profile.AadhaarCardNo', yearStart: YEAR_START, say: sayByNumber({ bornLate: 1, aadhaarRepeated: 1 }) });
  const contact = contactRules(ctx, {
    primary: { number: CD + 'Mobile_No1.MobileNo', countryCode: CD + 'Mobile_No1.CountryCodeMobile', say: sayByNumber({ short: 1, outOfRange: 2, leadingZero: 3 }) },
    secondary: { number: CD + 'Mobile_No2.MobileNoSec', countryCode: CD + 'Mobile_No2.CountryCodeMobileNoSec', say: sayByNumber({ short: 1, outOfRange: 2, leadingZero: 3 }) },
    addressCountry: ID.country,
    indianBy: 'ownCode',
    codesFollow: 'address',
    // A landline beginning with 0 is told over one too long.
    landline: { std: CD + 'Phone.STDcode', phone: CD + 'Phone.PhoneNo', say: sayByNumber({ stdZero: 1, tooLong: 1, phoneZero: 2 }) },
    secondaryQuestion: { group: PI + 'Contact', flag: ID.secondaryAdd, say: sayByNumber({ unanswered: 1 }) },
  });
  const RD = FS + 'ReturnDetails.';
  const returnDetails = returnDetailsRules(ctx, {
    ids: { receiptNo: RD + 'ReceiptNo', origDate: RD + 'OrigRetFiledDate', noticeNo: RD + 'NoticeNo', noticeDate: RD + 'NoticeDateUnderSec', section: ID.returnFileSec },
    section: code,
    today,
    original: { shown: [17, 18, 21], required: RECEIPT_CODES, clear: { once: 'notRequired', stored: true }, earliest: YEAR_START },
    // The notice's pair stays on the page, open only for the sections that ask it.
    notice: { required: NOTICE_CODES, editable: NOTICE_CODES, clear: { once: 'notRequired', stored: true }, earliest: YEAR_START },
    say: sayByNumber({ originalBefore: 1, originalAfter: 2, noticeBefore: 1, noticeAfter: 2, condonation: 1 }),
  });
  const seventh = seventhProvisoRules(ctx, {
    base: SP,
    section: code,
    clauses: ['foreignTravel', 'electricity'],
    // This form's electricity amount is the first of its amounts.
    amountOf: { electricity: 'AmtSeventhProvisio139i' },
    conditions: CLAUSE_IV,
    dob: ID.dob,
    seniorBornBefore: CLAUSE_IV_SENIOR_BEFORE,
    say: sayByNumber({ clauseIvRows: 1, taxDeductedCollected: 1, savingsDeposits: 2, turnover: 3, professionReceipts: 4 }),
    updated: { hidden: true },
    rowsToldOn: 'table',
  });
  const representative = representativeRules(ctx, {
    flag: FS + 'AsseseeRepFlg',
    fields: [FS + 'AssesseeDetails', FS + 'AssesseeDetails.AssesseeRepDetails', REP + 'Repcontact'].map((id) => [id, 'shown', 'required'] as const),
    // A leading zero is told in the form's words before the number's pattern refuses it.
    mobile: { number: REP + 'Repcontact.RepMobileNo', countryCode: REP + 'Repcontact.CountryCodeRepMobileNo', before: 'leadingZero' },
    say: sayByNumber({ short: 1, leadingZero: 2 }),
  });
  // The questions stay on the page for a firm, answered "NA".
  const form10Iea = form10IeaRules(ctx, { base: TR, asked: () => isIndividual(TAXPAYER, s) || isHuf(TAXPAYER, s), alwaysShown: true, lockedOffBranch: true });
  const banks = bankAccountRules(ctx, {
    list: BANK,
    // An "Others" account nominated, and an account not answered, are told on the account's own answer.
    othersOn: 'rowOnSave',
    unansweredOnRow: true,
    unknownIfsc: 'error',
    say: sayByNumber({ noAccount: 1, noneNominated: 1, unanswered: 1, othersNominated: 2, unknownIfsc: 1 }),
  });
  const address = mergeAll(addressRules(ctx, ADDRESS_SPECS.primary), addressRules(ctx, ADDRESS_SPECS.secondary));
  return buildRules(ctx, fieldIdsOf('Personal_Information'), mergeAll(address, form10Iea, rules, profile, contact, returnDetails, seventh, representative, banks));
}

