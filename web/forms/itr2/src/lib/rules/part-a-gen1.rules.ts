// Part A General: identity, addresses and contact, filing section and
// regime, the seventh proviso, residence, declarations, directorships and
// unlisted shares.
import { FORMULA_DELETE, type FieldElement } from 'orvane-shared/lib/engine/types';
import { addressRules, tidyAddress } from 'orvane-shared/lib/form-kit/address-rules';
import { messagesOf, mergeAll, readers } from 'orvane-shared/lib/form-kit/check-kit';
import { num, stored, str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { groupLockedWhenFilled, lockedWhenFilled } from 'orvane-shared/lib/form-kit/filled-lock';
import { contactRules } from 'orvane-shared/lib/schedules/general/contact-rules';
import { profileRules } from 'orvane-shared/lib/schedules/general/profile-rules';
import type { ClauseIvCondition } from 'orvane-shared/lib/schedules/general/seventh-proviso';
import { representativeRules } from 'orvane-shared/lib/schedules/general/representative-rules';
import { returnDetailsRules } from 'orvane-shared/lib/schedules/general/return-details-rules';
import { seventhProvisoRules } from 'orvane-shared/lib/schedules/general/seventh-proviso-rules';
import { sayByText } from 'orvane-shared/lib/schedules/general/say';
import { holdingsRules } from 'orvane-shared/lib/schedules/general/holdings-rules';
import { residenceRules } from 'orvane-shared/lib/schedules/general/residence-rules';
import { AY_2026_27 } from 'orvane-shared/lib/tax/year';
import { formDueDate } from 'orvane-shared/lib/return-facts/due-date';
import { dueDateRule, regimeChoiceRule } from 'orvane-shared/lib/schedules/general/filing-status-rules';
import { FS, PI, PRIMARY_ADDRESS, SECONDARY_ADDRESS, T } from './part-a-gen1.texts';
import { isHuf, isIndividual, isNonResident } from 'orvane-shared/lib/return-facts/taxpayer';
import { TAXPAYER } from './part-b-ti/ids';

/** The first day of the assessment year: no date of birth on or after it. */
export const YEAR_START = '2026-04-01';
export const NOTICES = { returnFile: 'common.labels.returnFile_popup', residence: 'common.labels.residance_popup' };

const AD = `${PI}Address.`;
/** Clause (iv)'s conditions by this form's codes. */
const CLAUSE_IV: Record<string, ClauseIvCondition> = { '1': 'taxDeductedCollected', '2': 'savingsDeposits' };


export function partAGen1Rules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const m = messagesOf(ctx);
  const { n, s } = readers(ctx);
  const always = () => true;
  const never = () => false;
  const ind = () => isIndividual(TAXPAYER, s);
  const res = () => s(`${FS}ResidentialStatus`);
  const sec = () => n(`${FS}ReturnFileSec`);
  const systemDate = () => str(ctx.globals.get('systemDate'));
  const prefilled = () => ctx.globals.get('PAGAadhaarPrefilled') === true;
  const flagY = (id: string) => () => s(id) === 'Y';
  const zeroToEmpty = (e: FieldElement) => (str(e.value) === '0' && stored(ctx, e.name) ? FORMULA_DELETE : undefined);
  // The identity is locked once the pre-fill gave the Aadhaar number, each field only while it is filled.
  const identity = { isEditable: lockedWhenFilled(ctx, prefilled) };
  const REQUIRED_IDENTITY = ['AssesseeName.SurNameOrOrgName', 'PAN', 'DOB'].map((f) => PI + f);

  const personal: Record<string, RuleOverrides> = {
    PartA_GEN1: { isMandatory: always },
    'PartA_GEN1.PartA_GEN1_Gr7': { isEditable: groupLockedWhenFilled(ctx, REQUIRED_IDENTITY, prefilled) },
    [`${PI.slice(0, -1)}`]: { isMandatory: always },
    [`${PI}Status`]: { isMandatory: always },
    [`${PI}AssesseeName.FirstName`]: identity,
    [`${PI}AssesseeName.MiddleName`]: identity,
    [`${PI}AssesseeName.SurNameOrOrgName`]: { ...identity, isMandatory: always },
    [`${PI}PAN`]: {
      ...identity,
      isMandatory: always,
      saveValidation: (e) => {
        const pan = str(e.value);
        const letter = isHuf(TAXPAYER, s) ? 'H' : ind() ? 'P' : '';
        if (letter === '' || (/^[A-Z]{5}[0-9]{4}[A-Z]$/.test(pan) && pan[3] === letter)) return '';
        return m.saveError(e.name, isHuf(TAXPAYER, s) ? T.panH : T.panP);
      },
    },
    [`${PI}DOB`]: { ...identity, isMandatory: always },
    [`${PI}AadhaarCardNo`]: {
      isEditable: (e) => !isHuf(TAXPAYER, s) && identity.isEditable(e),
      Formula: (e) => (isHuf(TAXPAYER, s) && str(e.value) !== '' ? FORMULA_DELETE : undefined),
    },
    [`${AD.slice(0, -1)}`]: { isMandatory: always },
    [`${PI}AlternateAddress`]: { isMandatory: always },
    [`${PI}SecondaryAdd`]: { isMandatory: always },
    [`${AD}EmailAddress`]: { isMandatory: always },
    [`${AD}CountryCodeMobile`]: { isMandatory: always, Formula: zeroToEmpty },
    [`${AD}MobileNo`]: { isMandatory: always },
    [`${AD}CountryCodeMobileNoSec`]: { Formula: zeroToEmpty },
  };

  const profile = profileRules(ctx, {
    dob: `${PI}DOB`, aadhaar: `${PI}AadhaarCardNo`, yearStart: YEAR_START, say: sayByText(ctx, { bornLate: T.dob, aadhaarRepeated: T.aadhaar }),
    saved: { status: `${PI}Status`, part: 'PartA_GEN1', onField: true },
  });
  const contact = contactRules(ctx, {
    primary: { number: `${AD}MobileNo`, countryCode: `${AD}CountryCodeMobile`, say: sayByText(ctx, { leadingZero: T.mobileZero, short: T.mobileIndia, outOfRange: T.mobileForeign }) },
    secondary: { number: `${AD}MobileNoSec`, countryCode: `${AD}CountryCodeMobileNoSec`, say: sayByText(ctx, { leadingZero: T.mobileSecZero, short: T.mobileSecIndia, outOfRange: T.mobileSecForeign }) },
    addressCountry: `${AD}CountryCode`,
    indianBy: 'address',
    checksFirst: true,
    landline: { std: `${AD}Phone.STDcode`, phone: `${AD}Phone.PhoneNo`, say: sayByText(ctx, { stdZero: T.stdZero, tooLong: T.phone }), eachAsksOther: true, stdFirst: true },
    secondaryQuestion: { group: 'PartA_GEN1.PartA_GEN1_Gr849', flag: `${PI}SecondaryAdd`, say: sayByText(ctx, { unanswered: T.secondaryAdd }) },
  });

  const filing: Record<string, RuleOverrides> = {
    [`${FS.slice(0, -1)}`]: { isMandatory: always },
    [`${FS}ItrFilingDueDate`]: dueDateRule(formDueDate('ITR2')),
    [`${FS}ReturnFileSec`]: {
      isMandatory: always,
      checks: (e) => {
        if (num(e.value) === 21) ctx.notice?.(NOTICES.returnFile);
        return undefined;
      },
    },
    [`${FS}OptOutNewTaxRegime`]: regimeChoiceRule(sec, () => tidyAddress(ctx, PRIMARY_ADDRESS)),
  };

  const residence = mergeAll(
    residenceRules(ctx, {
      stayGroup: 'PartA_GEN1.PartA_GEN1_Gr135',
      notice: NOTICES.residence,
      say: sayByText(ctx, { jurisdiction: T.jurisdiction, stay365: T.stay365, stay1461: T.stay1461, portuguese: T.portuguese }),
      // The benefit is open to a resident individual only, and "N" for everyone else.
      benefit115H: 'residentIndividual',
      portugueseRequired: 'always',
    }),
    { [`${FS}JurisdictionResPrevYr`]: { isAvailable: () => isNonResident(TAXPAYER, s), isMandatory: () => isNonResident(TAXPAYER, s), isEditable: () => isNonResident(TAXPAYER, s) } },
  );

  const dirY = flagY(`${FS}CompDirectorPrvYrFlg`);
  const shY = flagY(`${FS}HeldUnlistedEqShrPrYrFlg`);
  const shares = mergeAll(
    holdingsRules(ctx, {
      say: sayByText(ctx, { director: T.director, unlistedRow: T.unlistedRow, issueAndPurchase: T.issueAndPurchase, purchaseDate: T.purchaseDate }),
      rowsToldOn: 'table',
      // Shares bought in the previous year only.
      purchaseWithinYear: true,
    }),
    {
      [`${FS}CompDirectorPrvYr`]: { isAvailable: () => dirY() && !isHuf(TAXPAYER, s), isMandatory: dirY, isEditable: dirY },
      [`${FS}HeldUnlistedEqShrPrYr`]: { isAvailable: shY, isMandatory: shY },
    },
  );

  const returnDetails = returnDetailsRules(ctx, {
    ids: { receiptNo: `${FS}ReceiptNo`, origDate: `${FS}OrigRetFiledDate`, noticeNo: `${FS}NoticeNo`, noticeDate: `${FS}NoticeDate`, section: `${FS}ReturnFileSec` },
    section: sec,
    today: systemDate,
    // A modified return (92CD) names its original too; another section's return keeps no original's details.
    original: { shown: [17, 18, 19, 21], required: [17, 18, 19], clear: { once: 'hidden', stored: true }, earliest: YEAR_START },
    notice: { shown: [13, 14, 16, 18, 19, 20], required: [13, 14, 16, 18, 19, 20], earliest: YEAR_START },
    receiptDigits: true,
    say: sayByText(ctx, {
      originalBefore: T.origBefore, originalAfter: T.origAfter, noticeBefore: T.noticeBefore, noticeAfter: T.noticeAfter, receiptDigits: T.receipt15, condonation: T.section20,
    }),
  });
  const seventh = seventhProvisoRules(ctx, {
    base: FS, section: sec, dob: `${PI}DOB`, conditions: CLAUSE_IV,
    say: sayByText(ctx, {
      deposits: T.amt139i, foreignTravel: T.amt139ii, electricity: T.amt139iii,
      clauseIvRows: T.clauseIvRows, taxDeductedCollected: T.clauseIv1, savingsDeposits: T.clauseIv2,
    }),
    updated: { answeredNo: true },
    amountsNeedQuestion: true,
    exceeds: 'whileAsked',
    rowsToldOn: 'tableWhileYes',
    rowRequired: 'amountWithNature',
    // Clause (iv)'s question stands on the page whatever the first answer; it is required under "Y".
    clauseIvAlwaysShown: true,
  });
  const REP = `${FS}AssesseeRep`;
  const representative = representativeRules(ctx, {
    flag: `${FS}AsseseeRepFlg`,
    flagRequired: true,
    fields: [
      [REP, 'shown', 'required'], [`${REP}.RepName`, 'shown', 'required'], [`${REP}.RepEmailID`, 'shown', 'required'],
      // The representative's mobile number may be left out.
      [`${REP}.CountryCodeRepMobileNo`, 'shown'], [`${REP}.RepMobileNo`, 'shown'],
    ],
    // Any fault of the number is told before its pattern's.
    mobile: { number: `${REP}.RepMobileNo`, countryCode: `${REP}.CountryCodeRepMobileNo`, before: 'all' },
    say: sayByText(ctx, { short: T.repMobileIndia, leadingZero: T.repMobileZero }),
  });

  return mergeAll(
    addressRules(ctx, PRIMARY_ADDRESS),
    addressRules(ctx, SECONDARY_ADDRESS),
    personal,
    profile,
    contact,
    filing,
    returnDetails,
    // A modified return's notice number comes from the order it follows; its date is typed.
    { [`${FS}NoticeNo`]: { isEditable: () => [13, 14, 16, 18, 20].includes(sec()) } },
    seventh,
    residence,
    representative,
    shares,
  );
}
