// Rules of Personal_Information: profile, contact and addresses, nature of
// employment, filing status with the regime and the seventh proviso, the
// representative assessee and the refund bank accounts.
import { type RuleMap } from '../engine-api';
import { fieldIdsOf } from '../definition/itr1-definition';
import { contactRules } from 'orvane-shared/lib/schedules/general/contact-rules';
import { profileRules } from 'orvane-shared/lib/schedules/general/profile-rules';
import { bankAccountRules } from 'orvane-shared/lib/schedules/general/bank-account-rules';
import type { ClauseIvCondition } from 'orvane-shared/lib/schedules/general/seventh-proviso';
import { seventhProvisoRules } from 'orvane-shared/lib/schedules/general/seventh-proviso-rules';
import { sayByNumber } from 'orvane-shared/lib/schedules/general/say';
import { returnDetailsRules } from 'orvane-shared/lib/schedules/general/return-details-rules';
import { representativeRules } from 'orvane-shared/lib/schedules/general/representative-rules';

import { mergeAll } from 'orvane-shared/lib/form-kit/check-kit';
import { lockedWhenFilled } from 'orvane-shared/lib/form-kit/filled-lock';
import { addressBlockRules, tidyAddresses } from './addresses';
import { buildRules, num, str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { dueDateRule, regimeChoiceRule } from 'orvane-shared/lib/schedules/general/filing-status-rules';
import { formDueDate } from 'orvane-shared/lib/return-facts/due-date';

const P = 'Personal_Information.';
const FS = `${P}FilingStatus.`;
const AD = `${P}Contact.AddressDetails.`;
const ADDR = `${AD}Address.`;
const ALT = `${AD}AlternateAddress.`;
const MOB1 = `${P}Contact.ContactDetails.Mobile_No1.`;
const MOB2 = `${P}Contact.ContactDetails.Mobile_No2.`;
const BANK = `${P}Bank_Details.BankAccountDtls.AddtnlBankDetails`;

/** Born on or before this date: a senior citizen for AY 2026-27. */
export const YEAR_START = '2026-04-01';
/** Clause (iv)'s conditions by this form's codes. */
const CLAUSE_IV: Record<string, ClauseIvCondition> = { '1': 'taxDeductedCollected', '2': 'savingsDeposits' };

export function buildPersonalInformationRules(ctx: FormRuleContext): RuleMap {
  const g = (id: string) => ctx.getData(id);
  const sec = () => num(g(`${FS}ReturnFileSec`));
  const systemDate = () => str(ctx.globals.get('systemDate'));
  const profileLocked = () => ctx.globals.get('PAGAadhaarPrefilled') === true;
  const supplied = lockedWhenFilled(ctx);
  const always = () => true;
  const never = () => false;

  const rules: Record<string, RuleOverrides> = {
    // Profile: filled from the session and the pre-fill; locked once filled.
    [`${P}Profile`]: { isMandatory: always },
    [`${P}Profile.FirstName`]: { isEditable: supplied },
    [`${P}Profile.MiddleName`]: { isEditable: supplied },
    [`${P}Profile.SurNameOrOrgName`]: { isMandatory: always, isEditable: supplied },
    [`${P}Profile.PAN`]: { isMandatory: always, isEditable: supplied },
    [`${P}Profile.DOB`]: { isMandatory: always, isEditable: supplied },
    [`${P}Profile.AadhaarCardNo`]: { isEditable: lockedWhenFilled(ctx, profileLocked) },

    [`${P}Contact`]: { isMandatory: always },
    [`${P}Contact.ContactDetails`]: { isMandatory: always },
    [`${MOB1.slice(0, -1)}`]: { isMandatory: always },
    [`${MOB1}CountryCodeMobile`]: { isMandatory: always },
    [`${MOB1}MobileNo`]: { isMandatory: always },
    [`${P}Contact.ContactDetails.EmailAddress`]: { isMandatory: always },
    [`${P}Contact.AddressDetails`]: { isMandatory: always },
    [`${ADDR.slice(0, -1)}`]: { isMandatory: always },
    [`${AD}SecondaryAdd`]: { isMandatory: always },
    [`${ALT.slice(0, -1)}`]: { isMandatory: always },

    [`${P}EmployerCategory`]: { isMandatory: always },

    [`${FS.slice(0, -1)}`]: { isMandatory: always },
    [`${FS}ReturnFileSec`]: { isMandatory: always },
    [`${FS}ReceiptDate`]: {},
    [`${FS}ItrFilingDueDate`]: dueDateRule(formDueDate('ITR1')),
    [`${FS}OptOutNewTaxRegime`]: regimeChoiceRule(sec, () => tidyAddresses(ctx)),
    [`${FS}Dummy1_warning`]: { isEditable: never },

    [`${P}Bank_Details`]: { isMandatory: always },
    [`${P}Bank_Details.BankAccountDtls`]: { isMandatory: always },
    [BANK]: { isMandatory: always },
    [`${BANK}.BankName`]: { isEditable: never },
    [`${P}Bank_Details.RefundDue_Unused1`]: {
      isMandatory: always,
      isEditable: never,
      Formula: () => {
        const diff = num(g('Tax_Paid.Grp3.TotalTaxesPaid')) - num(g('Total_Tax_Liability.Total_Tax_Fee_Intrst.TotTaxPlusIntrstPay'));
        return diff > 0 ? Math.round(diff / 10) * 10 : 0;
      },
    },
  };
  const seventh = seventhProvisoRules(ctx, {
    base: FS,
    section: sec,
    clauses: ['foreignTravel', 'electricity'],
    conditions: CLAUSE_IV,
    dob: `${P}Profile.DOB`,
    say: sayByNumber({ clauseIvRows: 1, taxDeductedCollected: 1, savingsDeposits: 2 }),
    updated: { hidden: true, answeredNo: true },
    // Required throughout, so that preparing a 139(8A) return stores its "N".
    alwaysRequired: true,
    // The flags are the questionnaire's and the pre-fill's answers.
    flagsLocked: true,
    rowsToldOn: 'flag',
    rowRequired: 'always',
  });
  const profile = profileRules(ctx, {
    dob: `${P}Profile.DOB`, aadhaar: `${P}Profile.AadhaarCardNo`, yearStart: YEAR_START, say: sayByNumber({ bornLate: 1, aadhaarRepeated: 1 }),
  });
  const contact = contactRules(ctx, {
    primary: { number: `${MOB1}MobileNo`, countryCode: `${MOB1}CountryCodeMobile`, say: sayByNumber({ short: 1, outOfRange: 2, leadingZero: 3 }) },
    // The secondary number is held to ten digits whatever its country code.
    secondary: { number: `${MOB2}MobileNoSec`, countryCode: `${MOB2}CountryCodeMobileNoSec`, alwaysIndian: true, say: sayByNumber({ short: 1, leadingZero: 2 }) },
    addressCountry: `${ADDR}CountryCode`,
    indianBy: 'ownCode',
    codesFollow: 'primaryCode',
    secondaryQuestion: { group: `${P}Contact`, flag: `${AD}SecondaryAdd`, say: sayByNumber({ unanswered: 1 }) },
  });
  const RD = `${FS}ReceiptDate.`;
  const returnDetails = returnDetailsRules(ctx, {
    ids: { receiptNo: `${RD}ReceiptNo`, origDate: `${RD}OrigRetFiledDate`, noticeNo: `${RD}NoticeNo`, noticeDate: `${RD}NoticeDateUnderSec`, section: `${FS}ReturnFileSec` },
    section: sec,
    today: systemDate,
    // An updated return shows the original's receipt number as it was filed.
    original: { shown: [17, 18, 21], required: [17, 18], clear: { once: 'hidden' }, earliest: YEAR_START, receiptLockedOn: [21] },
    // A notice under 153C is named when known, not required.
    notice: { shown: [13, 14, 16, 18, 20], required: [13, 14, 18, 20], clear: { once: 'hidden' }, earliest: YEAR_START },
    say: sayByNumber({ originalBefore: 1, originalAfter: 2, noticeBefore: 1, noticeAfter: 2, condonation: 1 }),
  });
  const REP = `${FS}AssesseeRep`;
  const representative = representativeRules(ctx, {
    flag: `${FS}AsseseeRepFlg`,
    flagRequired: true,
    fields: [REP, `${REP}.RepName`, `${REP}.RepEmailID`, `${REP}.Repcontact`, `${REP}.Repcontact.CountryCodeRepMobileNo`, `${REP}.Repcontact.RepMobileNo`].map(
      (id) => [id, 'shown', 'required'] as const,
    ),
    // A leading zero is told in the form's words before the number's pattern refuses it.
    mobile: { number: `${REP}.Repcontact.RepMobileNo`, countryCode: `${REP}.Repcontact.CountryCodeRepMobileNo`, before: 'leadingZero' },
    say: sayByNumber({ short: 1, leadingZero: 2 }),
  });
  const banks = bankAccountRules(ctx, {
    list: BANK,
    // The list is told as a whole: an empty one as none nominated, an "Others" account nominated on it too.
    othersOn: 'list',
    unknownIfsc: 'error',
    required: ['IFSCCode', 'BankName', 'BankAccountNo', 'AccountType', 'UseForRefund'],
    say: sayByNumber({ noAccount: 1, noneNominated: 1, othersNominated: 2, unknownIfsc: 1 }),
  });
  return buildRules(ctx, fieldIdsOf('Personal_Information'), mergeAll(...addressBlockRules(ctx), rules, profile, contact, returnDetails, seventh, representative, banks));
}

