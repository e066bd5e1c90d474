// Part A General: identity, both addresses and contact (PartA_GEN1.PersonalInfo),
// the filing status with the 10-IEA decision tree, the seventh proviso,
// residence and declarations (PartA_GEN1.FilingStatus), and the audit answers
// and nature of business (PartA_GEN2).
import { FORMULA_DELETE, type FieldElement } from 'orvane-shared/lib/engine/types';
import { addressRules, tidyAddress } from 'orvane-shared/lib/form-kit/address-rules';
import { mergeAll, messagesOf, readers, rowPrefix } from 'orvane-shared/lib/form-kit/check-kit';
import { num, stored, str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { lockedWhenFilled } from 'orvane-shared/lib/form-kit/filled-lock';
import { contactRules } from 'orvane-shared/lib/schedules/general/contact-rules';
import { profileRules } from 'orvane-shared/lib/schedules/general/profile-rules';
import type { ClauseIvCondition } from 'orvane-shared/lib/schedules/general/seventh-proviso';
import { representativeRules } from 'orvane-shared/lib/schedules/general/representative-rules';
import { returnDetailsRules } from 'orvane-shared/lib/schedules/general/return-details-rules';
import { seventhProvisoRules } from 'orvane-shared/lib/schedules/general/seventh-proviso-rules';
import { form10IeaRules } from 'orvane-shared/lib/schedules/general/form-10iea-rules';
import { sayByText } from 'orvane-shared/lib/schedules/general/say';
import { holdingsRules } from 'orvane-shared/lib/schedules/general/holdings-rules';
import { residenceRules } from 'orvane-shared/lib/schedules/general/residence-rules';
import { AY_2026_27, DUE_DATES_BY_AUDIT_2026_27 as DUE } from 'orvane-shared/lib/tax/year';
import { oldAnswerOverruled } from 'orvane-shared/lib/return-facts/regime';
import { REGIME } from './regime';
import { AI, FS, PI, PRIMARY_ADDRESS, SECONDARY_ADDRESS, T } from './part-a-gen.texts';
import { isHuf, isNonResident, isOrdinarilyResident } from 'orvane-shared/lib/return-facts/taxpayer';
import { TAXPAYER } from './total-income/ids';

type Rules = Record<string, RuleOverrides>;

export const YEAR_START = '2026-04-01';
export const RESIDENCE_NOTICE = 'common.labels.residance_popup';
const AD = `${PI}Address.`;
const NO_DATE = '0001-01-01';
const NOB = 'PartA_GEN2.NatOfBus.NatureOfBusiness';
const OTH = `${AI}AuditDetails`;
const ACT = `${AI}AuditReportDetails`;
/** A Form 10-IEA re-entering the new regime filed after this is late. */
const LAST_10IEA_NEW = '2027-03-31';


/** Clause (iv)'s conditions by this form's codes. */
const CLAUSE_IV: Record<string, ClauseIvCondition> = { '1': 'turnover', '2': 'professionReceipts', '3': 'taxDeductedCollected', '4': 'savingsDeposits' };

/** The sections that answer a notice. */
const NOTICE_CODES = [13, 14, 16, 18, 19, 20];


export function personalInfoRules(ctx: FormRuleContext): Rules {
  const m = messagesOf(ctx);
  const { s } = readers(ctx);
  const own: Rules = {
    PartA_GEN1: { isMandatory: () => true },
    // Supplied by the pre-fill or the profile: locked once filled.
    [`${PI}DOB`]: { isEditable: lockedWhenFilled(ctx) },
    [`${PI}DateofBusCommencement`]: {
      checks: (e) => {
        const d = str(e.value);
        const dob = s(`${PI}DOB`);
        if (dob !== '' && dob !== NO_DATE && d < dob) return m.error(e.name, T.commencementBeforeBirth);
        return d > AY_2026_27.fyEnd ? m.error(e.name, T.commencementLate) : undefined;
      },
    },
    [`${PI}AadhaarCardNo`]: {
      isEditable: () => !isHuf(TAXPAYER, s),
      Formula: (e) => (isHuf(TAXPAYER, s) && stored(ctx, e.name) ? FORMULA_DELETE : undefined),
    },
    // The name's formula keeps the name and tidies the primary address whenever its country or state changes.
    [`${PI}AssesseeName.FirstName`]: { Formula: () => (tidyAddress(ctx, PRIMARY_ADDRESS), undefined) },
    [`${AD}CountryCode`]: {
      checks: (e) => {
        const st = s(`${AD}StateCode`);
        return str(e.value) !== '91' && st !== '' && st !== '99' ? m.error(e.name, T.country) : undefined;
      },
    },
    [`${AD}EmailAddressSec`]: {
      saveValidation: (e) => {
        const primary = s(`${AD}EmailAddress`);
        if (primary === '' && str(e.value) !== '') return m.saveError(e.name, T.emailSecOnly);
        return primary !== '' && str(e.value) === primary ? m.saveError(e.name, T.emailSame) : '';
      },
    },
  };
  const profile = profileRules(ctx, {
    dob: `${PI}DOB`, aadhaar: `${PI}AadhaarCardNo`, yearStart: YEAR_START, say: sayByText(ctx, { bornLate: T.dob, aadhaarRepeated: T.aadhaar }),
    saved: { status: `${PI}Status`, part: 'PartA_GEN1' },
  });
  const contact = contactRules(ctx, {
    primary: { number: `${AD}MobileNo`, countryCode: `${AD}CountryCodeMobile`, say: sayByText(ctx, { leadingZero: T.mobileZero, short: T.mobileIndia, outOfRange: T.mobileForeign }) },
    secondary: { number: `${AD}MobileNoSec`, countryCode: `${AD}CountryCodeMobileNoSec`, say: sayByText(ctx, { leadingZero: T.mobileSecZero, short: T.mobileSecIndia, outOfRange: T.mobileSecForeign }) },
    addressCountry: `${AD}CountryCode`,
    indianBy: 'address',
    codesFollow: 'primaryCode',
    // An STD code of 0 is no code.
    landline: { std: `${AD}Phone.STDcode`, phone: `${AD}Phone.PhoneNo`, say: sayByText(ctx, { stdZero: T.stdZero, tooLong: T.phone }), eachAsksOther: true, zeroStdIsNone: true, stdFirst: true },
    secondaryQuestion: { group: 'PartA_GEN.PartA_GEN_Gr917', flag: `${PI}SecondaryAdd`, say: sayByText(ctx, { unanswered: T.secondaryAdd }) },
  });
  return mergeAll(addressRules(ctx, PRIMARY_ADDRESS), addressRules(ctx, SECONDARY_ADDRESS), own, profile, contact);
}

export function filingStatusRules(ctx: FormRuleContext): Rules {
  const m = messagesOf(ctx);
  const { n, s, rows } = readers(ctx);
  const sec = () => n(`${FS}ReturnFileSec`);
  const secIn = (...codes: number[]) => () => codes.includes(sec());
  const systemDate = () => str(ctx.globals.get('systemDate'));
  const is = (f: string, v: string) => () => s(`${FS}${f}`) === v;
  // A branch of a decision tree: shown, editable and required only while taken; emptied otherwise.
  const branch = (taken: () => boolean): RuleOverrides => ({
    isAvailable: taken,
    isEditable: taken,
    isMandatory: taken,
    Formula: (e) => (!taken() && stored(ctx, e.name) ? FORMULA_DELETE : undefined),
  });
  const business = is('IncFrmBusOrProf', 'Y');
  const earlierOld = is('Form10IEAEarlierAYOldRegime', 'Y');
  const earlierNotOld = is('Form10IEAEarlierAYOldRegime', 'N');
  const tax44AB = () =>
    s(`${AI}LiableSec44ABflg`) === 'Y' ||
    s('Schedule5A2014.BooksSpouse44ABFlg') === 'Y' ||
    rows('ScheduleIF.PartnerFirmDetails').some((r) => str(r['IsLiableToAudit']) === 'Y') ||
    rows(`${AI}AuditDetails`).some((r) => str(r['AuditedSection']) !== '') ||
    rows(`${AI}AuditReportDetails`).some((r) => str(r['AuditReportAct']) !== '');
  const tax92E = () =>
    s(`${AI}LiableSec92Eflg`) === 'Y' ||
    s('Schedule5A2014.BooksSpouse92EFlg') === 'Y' ||
    rows('ScheduleIF.PartnerFirmDetails').some((r) => str(r['Sec92EFirmFlag']) === 'Y');
  const dateWindow = (e: FieldElement, before: string, lateAfter: string, late: RuleOverrides['checks'] | undefined, after: string) => {
    const d = str(e.value);
    if (d < YEAR_START) return m.error(e.name, before);
    if (d > lateAfter && late) return late(e);
    return d > systemDate() ? m.error(e.name, after) : undefined;
  };
  const biz = ['ITR3ScheduleBP.BusinessIncOthThanSpec.NetPLBusOthThanSpec7A7B7C', 'ITR3ScheduleBP.SpecBusinessInc.AdjustedPLFrmSpecuBus', 'ITR3ScheduleBP.SpecifiedBusinessInc.PLFrmSpecifiedBus'];
  const REP = `${FS}AssesseeRep`;
  const shared = mergeAll(
    returnDetailsRules(ctx, {
      ids: { receiptNo: `${FS}ReceiptNo`, origDate: `${FS}OrigRetFiledDate`, noticeNo: `${FS}NoticeNo`, noticeDate: `${FS}NoticeDate`, section: `${FS}ReturnFileSec` },
      section: sec,
      today: systemDate,
      // A modified return (92CD) names its original too; the original may be of the previous year.
      original: { shown: [17, 18, 19, 21], required: [17, 18, 19], earliest: AY_2026_27.fyStart },
      notice: { shown: NOTICE_CODES, required: NOTICE_CODES, editable: NOTICE_CODES, clear: { once: 'hidden', stored: true }, earliest: AY_2026_27.fyStart },
      say: sayByText(ctx, { originalBefore: T.origBefore, originalAfter: T.origAfter, noticeBefore: T.noticeBefore, noticeAfter: T.noticeAfter, condonation: T.section20 }),
    }),
    seventhProvisoRules(ctx, {
      base: FS, section: sec, dob: `${PI}DOB`, conditions: CLAUSE_IV,
      say: sayByText(ctx, {
        deposits: T.amt139i, foreignTravel: T.amt139ii, electricity: T.amt139iii,
        turnover: T.clauseIv1, professionReceipts: T.clauseIv2, taxDeductedCollected: T.clauseIv3, savingsDeposits: T.clauseIv4,
      }),
      updated: { answeredNo: true },
      amountsNeedQuestion: true,
      // An amount is 0 once the question is "N", and is held above its limit whenever it is typed.
      amountsZeroOnNo: true,
      exceeds: 'always',
    }),
    residenceRules(ctx, {
      stayGroup: 'PartA_GEN1.PartA_GEN1_Gr167',
      notice: RESIDENCE_NOTICE,
      say: sayByText(ctx, { jurisdiction: T.jurisdiction, stay365: T.stay365, stay1461: T.stay1461, portuguese: T.portuguese }),
      clearedForResident: true,
      uniqueJurisdictions: true,
      stayGroupRequired: true,
      benefit115H: 'notNonResident',
      // A HUF is not asked the Portuguese Civil Code question.
      portugueseRequired: 'notHuf',
    }),
    holdingsRules(ctx, {
      say: sayByText(ctx, { director: T.director, unlistedRow: T.unlistedRow, issueAndPurchase: T.issueAndPurchase, purchaseDate: T.purchaseLate }),
      // A "Y" without a company is told on its question.
      rowsToldOn: 'flag',
      hufAnswerCleared: true,
    }),
    // Asked only with business income; off its branch a question or value is locked too.
    form10IeaRules(ctx, { base: FS, asked: business, lockedOffBranch: true }),
    representativeRules(ctx, {
      flag: `${FS}AsseseeRepFlg`,
      flagRequired: true,
      fields: [
        ['PartA_GEN1.PartA_GEN1_Gr183', 'shown', 'required'], ['PartA_GEN.PartA_GEN_Gr922', 'shown', 'required'], [REP, 'shown', 'required'],
        [`${REP}.RepName`, 'required', 'editable'], [`${REP}.RepEmailID`, 'required'], [`${REP}.CountryCodeRepMobileNo`, 'required'], [`${REP}.RepMobileNo`, 'required'],
      ],
      // A foreign number of four to ten digits; one out of bounds is told before its leading zero.
      mobile: { number: `${REP}.RepMobileNo`, countryCode: `${REP}.CountryCodeRepMobileNo`, foreignRange: [1000, 9999999999], rangeOutranksZero: true, before: 'leadingZero' },
      say: sayByText(ctx, { short: T.repMobileIndia, leadingZero: T.repMobileZero, outOfRange: T.repMobileForeign }),
    }),
  );
  return mergeAll(shared, {
    [`${FS}ItrFilingDueDate`]: {
      saveValidation: (e) => {
        let out = '';
        const d = str(e.value);
        if (d === DUE.plain && (tax44AB() || tax92E())) out = m.saveError(e.name, T.due31Aug);
        if (d === DUE.audited && !tax44AB()) out = m.saveError(e.name, T.due31Oct);
        if (d === DUE.transferPricing && !tax92E()) out = m.saveError(e.name, T.due30Nov);
        return out;
      },
    },
    [`${FS}ReturnFileSec`]: {
      // The updated-return parts have no fields in this form: such a return cannot be completed here.
      saveValidation: (e) => (num(e.value) === 21 ? m.saveError(e.name, T.updatedReturn) : ''),
    },
    [`${FS}IncFrmBusOrProf`]: { checks: (e) => (str(e.value) === 'N' && biz.some((id) => n(id) !== 0) ? m.error(e.name, T.businessIncome) : undefined) },
    'PartA_GEN1.PartA_GEN1_Gr139': { isAvailable: secIn(17, 18, 19, 21) },
    'PartA_GEN1.PartA_GEN1_Gr145': { isAvailable: secIn(13, 14, 16, 18, 19, 20) },
    // The Form 10-IEA tree's groups and checks, and the direct choice without business income.
    'PartA_GEN.PartA_GEN_Gr911': { isAvailable: business },
    [`${FS}Form10IEAEarlierAYAckOldRegime`]: { checks: (e) => (str(e.value).length !== 15 ? m.error(e.name, T.ack10IEAOld) : undefined) },
    'PartA_GEN.PartA_GEN_Gr910': { isAvailable: () => business() && earlierOld() && is('F10IEAEarlierAYNewRegime', 'Y')() },
    [`${FS}F10IEACurrAYNewRegime`]: {
      checks: (e) => (str(e.value) === 'Y' ? m.warning(e.name, T.newRegime) : str(e.value) === 'N' ? m.warning(e.name, T.oldRegime) : undefined),
    },
    'PartA_GEN.PartA_GEN_Gr912': { isAvailable: () => business() && earlierOld() && is('F10IEAEarlierAYNewRegime', 'N')() },
    [`${FS}F10IEADateCurrAYNewTax`]: { checks: (e) => dateWindow(e, T.f10ieaBefore, LAST_10IEA_NEW, (x) => m.error(x.name, T.f10ieaNewLate), T.f10ieaAfter) },
    'PartA_GEN.PartA_GEN_Gr913': { isAvailable: () => business() && earlierNotOld() },
    [`${FS}F10IEADateCurrAYOldTax`]: {
      // A date after 31 August only warns; the later checks are errors.
      checks: (e) => {
        const d = str(e.value);
        if (d < YEAR_START) return m.error(e.name, T.f10ieaBefore);
        if (d > systemDate()) return m.error(e.name, T.f10ieaAfter);
        return d > DUE.plain ? m.warning(e.name, T.f10ieaOldLate) : undefined;
      },
    },
    // The answer is kept as typed; a belated return without business income is still taxed in the new regime, and says so.
    [`${FS}OptOldRegimeCurrAY`]: {
      ...branch(is('IncFrmBusOrProf', 'N')),
      checks: () => (oldAnswerOverruled(REGIME, s) ? m.warning(`${FS}OptOldRegimeCurrAY`, T.belatedNewRegime) : undefined),
    },
    [`${FS}NriPEinIndia`]: { isMandatory: () => isNonResident(TAXPAYER, s), isEditable: () => isNonResident(TAXPAYER, s), Formula: () => (!isNonResident(TAXPAYER, s) ? 'N' : undefined) },
    [`${FS}NriSEPinIndia`]: {
      isMandatory: () => isNonResident(TAXPAYER, s),
      isEditable: () => isNonResident(TAXPAYER, s),
      Formula: () => (isOrdinarilyResident(TAXPAYER, s) ? 'NA' : undefined),
      EnumCondition: () => (isNonResident(TAXPAYER, s) ? ['Y', 'N'] : undefined),
    },
    [`${FS}AggrPaymentTransac`]: { ...sepAmount(), Formula: () => (s(`${FS}NriSEPinIndia`) !== 'Y' ? 0 : undefined) },
    [`${FS}NumberOfUsers`]: { ...sepAmount(), Formula: () => (s(`${FS}NriSEPinIndia`) !== 'Y' ? 0 : undefined) },
    // Representative, directorships, unlisted shares, FPI, LEI.
    [`${FS}PartnerInFirm.PartnerInFirmDtls`]: { isAvailable: is('PartnerInFirmFlg', 'Y'), isEditable: is('PartnerInFirmFlg', 'Y'), isMandatory: is('PartnerInFirmFlg', 'Y') },
    [`${FS}LEIDtls.ValidUptoDate`]: { isMandatory: () => s(`${FS}LEIDtls.LEINumber`) !== '' },
    // The Act asks for a representative's return when the verification is signed as one.
    [`${FS}AsseseeRepFlg`]: {
      saveValidation: (e) => (s('Verification.Capacity') === 'R' && str(e.value) !== 'Y' ? m.saveError(e.name, T.representative) : ''),
    },
  });

  function sepAmount(): RuleOverrides {
    return { isMandatory: is('NriSEPinIndia', 'Y'), isEditable: is('NriSEPinIndia', 'Y') };
  }
}

export function auditRules(ctx: FormRuleContext): Rules {
  const m = messagesOf(ctx);
  const { s, rows } = readers(ctx);
  const systemDate = () => str(ctx.globals.get('systemDate'));
  const y = (id: string) => () => s(id) === 'Y';
  const dueDate = () => s(`${FS}ItrFilingDueDate`);
  const tax44AB = y(`${AI}LiableSec44ABflg`);
  const accountant = y(`${AI}AuditAccountantFlg`);
  const liable92E = y(`${AI}LiableSec92Eflg`);
  const audited92E = y(`${AI}AccountAuditFlag`);
  const upTo10 = () => s(`${AI}TotalSalesExcOneCr`) === 'Upto10CR';
  const report = { isAvailable: accountant, isEditable: accountant, isMandatory: accountant };
  const codes = (table: string, col: string) => rows(table).some((r) => str(r[col]) !== '');
  const liable92EDue = (v: unknown) => str(v) === 'Y' && dueDate() !== '' && dueDate() !== DUE.transferPricing;
  const cell = (e: FieldElement, table: string, col: string) => str(ctx.getData(`${rowPrefix(e.name, table)}.${col}`));
  const furnished = (e: FieldElement) => cell(e, OTH, 'AuditFlag') === 'Y';
  const rowBranch = (taken: (e: FieldElement) => boolean): RuleOverrides => ({ isAvailable: taken, isEditable: taken, isMandatory: taken });
  // An audit report is furnished in the assessment year, and not after the return.
  const reportDate = (e: FieldElement, before: string) => {
    if (str(e.value) < YEAR_START) return m.error(e.name, before);
    return str(e.value) > systemDate() ? m.error(e.name, T.auditAfterFiling) : undefined;
  };
  return {
    [`${AI}AgrOFAllAmtsRcvd`]: { isAvailable: upTo10, isEditable: upTo10, isMandatory: upTo10 },
    [`${AI}AgrOFAllPayMade`]: { isAvailable: upTo10, isEditable: upTo10, isMandatory: upTo10 },
    [`${AI}LiableSec44ABflg`]: {
      checks: (e) => {
        if (str(e.value) === 'Y' && dueDate() === DUE.plain) return m.error(e.name, T.audit31Aug);
        const cash = [s(`${AI}AgrOFAllAmtsRcvd`), s(`${AI}AgrOFAllPayMade`)].includes('MoreThan5Per');
        return s(`${AI}IncDclrdUs`) === 'N' && upTo10() && cash ? m.warning(e.name, T.auditLiability) : undefined;
      },
      saveValidation: (e) => (str(e.value) === 'Y' && dueDate() === DUE.plain ? m.saveError(e.name, T.audit31Aug) : ''),
    },
    [`${AI}Cndnfor44AB`]: {
      isAvailable: tax44AB,
      isEditable: tax44AB,
      isMandatory: tax44AB,
      saveValidation: (e) =>
        str(e.value) === 'bii' && !['P44AD', 'P44ADA', 'P44AE', 'P44BB'].some((k) => s(`${AI}BiiDetails.${k}`) !== '') ? m.saveError(e.name, T.bii) : '',
    },
    ...Object.fromEntries(['P44AD', 'P44ADA', 'P44AE', 'P44BB'].map((k) => [`${AI}BiiDetails.${k}`, { isAvailable: () => s(`${AI}Cndnfor44AB`) === 'bii' }])),
    [`${AI}BiiDetails`]: { isAvailable: () => s(`${AI}Cndnfor44AB`) === 'bii' },
    [`${AI}AuditAccountantFlg`]: { isAvailable: tax44AB, isEditable: tax44AB, isMandatory: tax44AB },
    'PartA_GEN2.PartA_GEN2_Gr19': { isAvailable: accountant, isMandatory: accountant },
    [`${AI}AuditReportFurnishDate`]: {
      ...report,
      checks: (e) => {
        if (str(e.value) <= AY_2026_27.fyEnd) return m.error(e.name, T.auditReportBefore);
        return str(e.value) > systemDate() ? m.error(e.name, T.auditReportAfter) : undefined;
      },
    },
    [`${AI}AckNum44AB`]: { ...report, checks: (e) => (num(e.value) < 100000000000000 ? m.error(e.name, T.ack44AB) : undefined) },
    [`${AI}AudFrmName`]: report,
    [`${AI}AudFrmPAN`]: report,
    [`${AI}AudFrmAadhaar`]: {
      isAvailable: accountant,
      isEditable: accountant,
      saveValidation: (e) => (accountant() && str(e.value) === '' && s(`${AI}AudFrmPAN`) === '' ? m.saveError(e.name, T.auditorId) : ''),
    },
    [`${AI}LiableSec92Eflg`]: {
      checks: (e) => (liable92EDue(e.value) ? m.error(e.name, T.audit92E) : undefined),
      saveValidation: (e) => (liable92EDue(e.value) ? m.saveError(e.name, T.audit92E) : ''),
    },
    // Shown always so that its "N" stays once 92E is answered No; only then answered by the user.
    [`${AI}AccountAuditFlag`]: { isEditable: liable92E, Formula: () => (!liable92E() ? 'N' : undefined) },
    [`${AI}AuditDetails92E.DateOfAudit`]: {
      isAvailable: audited92E,
      isMandatory: audited92E,
      checks: (e) => reportDate(e, T.audit92EBefore),
    },
    // Other audit reports under the Act: furnished or not, and then its date and acknowledgement.
    [`${OTH}.AuditFlag`]: rowBranch((e) => cell(e, OTH, 'AuditedSection') !== ''),
    [`${OTH}.DateOfAudit`]: { ...rowBranch(furnished), checks: (e) => reportDate(e, T.otherAuditBefore) },
    [`${OTH}.AckNumOth`]: rowBranch(furnished),
    [`${OTH}.OthAuditDtls`]: {
      Formula: (e) => {
        const flag = cell(e, OTH, 'AuditFlag');
        if (flag !== '') return flag;
        return stored(ctx, e.name) ? FORMULA_DELETE : undefined;
      },
    },
    // Audits under other Acts: a description for "Others", and the date once audited.
    [`${ACT}.AuditReportActOthers`]: { isMandatory: (e) => cell(e, ACT, 'AuditReportAct') === '19', isEditable: (e) => cell(e, ACT, 'AuditReportAct') === '19' },
    [`${ACT}.OtherITActFlag`]: {
      isAvailable: (e) => cell(e, ACT, 'AuditReportAct') !== '' || cell(e, ACT, 'AuditedSection') !== '',
      isMandatory: (e) => cell(e, ACT, 'AuditReportAct') !== '' || cell(e, ACT, 'AuditedSection') !== '',
    },
    [`${ACT}.OthAuditDtlsOthThanITAct`]: { isAvailable: () => false },
    [`${ACT}.DateOfAudit`]: {
      isAvailable: (e) => cell(e, ACT, 'OtherITActFlag') === 'Y',
      isMandatory: (e) => cell(e, ACT, 'OtherITActFlag') === 'Y',
      saveValidation: (e) => (str(e.value) !== '' && str(e.value) < YEAR_START ? m.saveError(e.name, T.otherActBefore) : ''),
    },
    [`${AI}AuditDetails92E.AckNum92E`]: { isAvailable: audited92E, isMandatory: audited92E },
    [`${NOB}.Code`]: {
      saveValidation: (e) => {
        const i = Number(e.name.split('.')[3]);
        return rows(NOB).some((r, j) => j !== i && str(r['Code']) === str(e.value) && str(e.value) !== '') ? m.saveError(e.name, T.sameCode) : '';
      },
    },
    // Checked when the whole return is validated (formula kind 4).
    'PartA_GEN2.NatOfBus': {
      saveValidation: () =>
        !codes('PARTA_PL.NatOfBus44AD', 'CodeAD') && !codes('PARTA_PL.NatOfBus44ADA', 'CodeADA') && !codes('PARTA_PL.NatOfBus44AE', 'CodeAE') && !codes(NOB, 'Code')
          ? m.saveError('PartA_GEN2.NatOfBus', T.noCode)
          : '',
    },
  };
}

/** Part A General's rules of both blocks and of the family's own groups, by key. */
export const partAGenRules = (ctx: FormRuleContext): Rules => mergeAll(personalInfoRules(ctx), filingStatusRules(ctx));
