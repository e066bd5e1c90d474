// Part A General: identity, addresses and contact, filing section and
// regime, the seventh proviso, residence, declarations, directorships and
// unlisted shares.
import { FORMULA_DELETE, type FieldElement } from 'orvane-shared/lib/engine/types';
import { addressRules, tidyAddress } from 'orvane-shared/lib/form-kit/address-rules';
import { messagesOf, mergeAll, readers, rowPrefix } from 'orvane-shared/lib/form-kit/check-kit';
import { num, stored, str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { FOREIGN_MOBILE, landlineTooLong, mobileFault } from 'orvane-shared/lib/schedules/general/contact';
import { unlistedShareRequired } from 'orvane-shared/lib/schedules/general/unlisted-shares';
import { clauseIvShort, SEVENTH_PROVISO_EXCEEDS, type ClauseIvCondition } from 'orvane-shared/lib/schedules/general/seventh-proviso';
import { AY_2026_27 } from 'orvane-shared/lib/tax/year';
import { FS, PI, PRIMARY_ADDRESS, SECONDARY_ADDRESS, T } from './part-a-gen1.texts';

/** The first day of the assessment year: no date of birth on or after it. */
export const YEAR_START = '2026-04-01';
export const NOTICES = { returnFile: 'common.labels.returnFile_popup', residence: 'common.labels.residance_popup' };

const CL4 = `${FS}Clauseiv7provisio139iDtls`;
const DIR = `${FS}CompDirectorPrvYr.CompDirectorPrvYrDtls`;
const SH = `${FS}HeldUnlistedEqShrPrYr.HeldUnlistedEqShrPrYrDtls`;
const JUR = `${FS}JurisdictionResPrevYr.JurisdictionResPrevYrDtls`;
const AD = `${PI}Address.`;
const NO_DATE = '0001-01-01';
/** Clause (iv)'s conditions by this form's codes. */
const CLAUSE_IV: Record<string, ClauseIvCondition> = { '1': 'taxDeductedCollected', '2': 'savingsDeposits' };

/** Born on or before the year's date: a senior citizen (an unknown date is not). */
export function isSenior(dob: string): boolean {
  return dob !== '' && dob !== NO_DATE && dob <= AY_2026_27.seniorBornBy;
}

export function partAGen1Rules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const m = messagesOf(ctx);
  const { n, s, rows } = readers(ctx);
  const always = () => true;
  const never = () => false;
  const huf = () => s(`${PI}Status`) === 'H';
  const ind = () => s(`${PI}Status`) === 'I';
  const res = () => s(`${FS}ResidentialStatus`);
  const sec = () => n(`${FS}ReturnFileSec`);
  const secIn = (...codes: number[]) => () => codes.includes(sec());
  const systemDate = () => str(ctx.globals.get('systemDate'));
  const prefilled = () => ctx.globals.get('PAGAadhaarPrefilled') === true;
  const flagY = (id: string) => () => s(id) === 'Y';
  const seventhY = flagY(`${FS}SeventhProvisio139`);
  const cell = (e: FieldElement, table: string, col: string) => {
    const row = rowPrefix(e.name, table);
    return row ? ctx.getData(`${row}.${col}`) : undefined;
  };
  const dateBetween = (low: string, before: string, after: string) => (e: FieldElement) => {
    const d = str(e.value);
    if (d === NO_DATE) return undefined;
    if (d < low) return m.error(e.name, before);
    if (d > systemDate()) return m.error(e.name, after);
    return undefined;
  };
  const dobTooLate = (v: unknown) => str(v) >= YEAR_START;
  const startsWithZero = (e: FieldElement) => str(e.value).startsWith('0');
  const primaryIndia = () => s(`${AD}CountryCode`) === '91';
  // The mobile numbers are judged by the primary address's country, not by their own country code.
  const mobile = (leadingZero: string, short: string, outOfRange: string) => (e: FieldElement) => {
    const fault = mobileFault(e.value, { indian: primaryIndia(), foreignRange: FOREIGN_MOBILE });
    return fault ? m.error(e.name, { leadingZero, short, outOfRange }[fault]) : undefined;
  };
  const phoneTooLong = landlineTooLong;
  const zeroToEmpty = (e: FieldElement) => (str(e.value) === '0' && stored(ctx, e.name) ? FORMULA_DELETE : undefined);
  const amountAbove = (flag: string, limit: number, text: string): RuleOverrides => {
    const both = () => seventhY() && s(`${FS}${flag}`) === 'Y';
    return {
      isAvailable: both,
      isMandatory: both,
      checks: (e) => (seventhY() && num(e.value) <= limit ? m.error(e.name, text) : undefined),
    };
  };
  const identity = { isEditable: () => !prefilled() };

  const personal: Record<string, RuleOverrides> = {
    PartA_GEN1: {
      isMandatory: always,
      saveValidation: () => (!huf() && dobTooLate(s(`${PI}DOB`)) ? m.saveError('PartA_GEN1', T.dob) : ''),
    },
    'PartA_GEN1.PartA_GEN1_Gr7': identity,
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
        const letter = huf() ? 'H' : ind() ? 'P' : '';
        if (letter === '' || (/^[A-Z]{5}[0-9]{4}[A-Z]$/.test(pan) && pan[3] === letter)) return '';
        return m.saveError(e.name, letter === 'H' ? T.panH : T.panP);
      },
    },
    [`${PI}DOB`]: {
      ...identity,
      isMandatory: always,
      checks: (e) => (dobTooLate(e.value) ? m.error(e.name, T.dob) : undefined),
      saveValidation: (e) => (!huf() && dobTooLate(e.value) ? m.saveError(e.name, T.dob) : ''),
    },
    [`${PI}AadhaarCardNo`]: {
      isEditable: () => !huf() && !prefilled(),
      Formula: (e) => (huf() && str(e.value) !== '' ? FORMULA_DELETE : undefined),
      checks: (e) => (['000000000000', '111111111111'].includes(str(e.value)) ? m.error(e.name, T.aadhaar) : undefined),
    },
    [`${AD.slice(0, -1)}`]: { isMandatory: always },
    [`${PI}AlternateAddress`]: { isMandatory: always },
    'PartA_GEN1.PartA_GEN1_Gr849': {
      saveValidation: () => (s(`${PI}SecondaryAdd`) === '' ? m.saveError('PartA_GEN1.PartA_GEN1_Gr849', T.secondaryAdd) : ''),
    },
    [`${PI}SecondaryAdd`]: { isMandatory: always },
    [`${AD}Phone.STDcode`]: {
      isMandatory: () => s(`${AD}Phone.PhoneNo`) !== '',
      checksFirst: (e) => (startsWithZero(e) ? m.error(e.name, T.stdZero) : undefined),
    },
    [`${AD}Phone.PhoneNo`]: {
      isMandatory: () => n(`${AD}Phone.STDcode`) > 0,
      checks: (e) => (phoneTooLong(ctx.getData(`${AD}Phone.STDcode`), e.value) ? m.error(e.name, T.phone) : undefined),
      saveValidation: (e) =>
        str(e.value) !== '' && phoneTooLong(ctx.getData(`${AD}Phone.STDcode`), e.value) ? m.saveError(e.name, T.phone) : '',
    },
    [`${AD}EmailAddress`]: { isMandatory: always },
    [`${AD}CountryCodeMobile`]: { isMandatory: always, Formula: zeroToEmpty },
    [`${AD}MobileNo`]: { isMandatory: always, checksFirst: mobile(T.mobileZero, T.mobileIndia, T.mobileForeign) },
    [`${AD}CountryCodeMobileNoSec`]: { isMandatory: () => n(`${AD}MobileNoSec`) > 0, Formula: zeroToEmpty },
    [`${AD}MobileNoSec`]: { checksFirst: mobile(T.mobileSecZero, T.mobileSecIndia, T.mobileSecForeign) },
  };

  const filing: Record<string, RuleOverrides> = {
    [`${FS.slice(0, -1)}`]: { isMandatory: always },
    [`${FS}ItrFilingDueDate`]: { isMandatory: always, isEditable: never, Formula: () => AY_2026_27.dueDate },
    [`${FS}ReturnFileSec`]: {
      isMandatory: always,
      checks: (e) => {
        if (num(e.value) === 21) ctx.notice?.(NOTICES.returnFile);
        return num(e.value) === 20 ? m.warning(e.name, T.section20) : undefined;
      },
    },
    [`${FS}OptOutNewTaxRegime`]: {
      isMandatory: always,
      isEditable: () => sec() !== 12,
      Formula: () => {
        tidyAddress(ctx, PRIMARY_ADDRESS);
        // A belated return stays in the new regime.
        return sec() === 12 ? 'N' : undefined;
      },
    },
    [`${FS}ReceiptNo`]: {
      isAvailable: secIn(17, 18, 19, 21),
      isMandatory: secIn(17, 18, 19),
      checks: (e) => (!/^\d{0,15}$/.test(str(e.value)) ? m.error(e.name, T.receipt15) : undefined),
    },
    [`${FS}OrigRetFiledDate`]: {
      isAvailable: secIn(17, 18, 19, 21),
      isMandatory: secIn(17, 18, 19),
      checks: dateBetween(YEAR_START, T.origBefore, T.origAfter),
    },
    [`${FS}NoticeNo`]: {
      isAvailable: secIn(13, 14, 16, 18, 19, 20),
      isMandatory: secIn(13, 14, 16, 18, 19, 20),
      isEditable: secIn(13, 14, 16, 18, 20),
    },
    [`${FS}NoticeDate`]: {
      isAvailable: secIn(13, 14, 16, 18, 19, 20),
      isMandatory: secIn(13, 14, 16, 18, 19, 20),
      checks: dateBetween(YEAR_START, T.noticeBefore, T.noticeAfter),
    },
    [`${FS}SeventhProvisio139`]: {
      isMandatory: () => sec() !== 21,
      isEditable: () => sec() !== 21,
      Formula: () => (sec() === 21 ? 'N' : undefined),
    },
    [`${FS}DepAmtAggAmtExcd1CrPrYrFlg`]: { isAvailable: seventhY, isMandatory: seventhY },
    [`${FS}IncrExpAggAmt2LkTrvFrgnCntryFlg`]: { isAvailable: seventhY, isMandatory: seventhY },
    [`${FS}IncrExpAggAmt1LkElctrctyPrYrFlg`]: { isAvailable: seventhY, isMandatory: seventhY },
    [`${FS}AmtSeventhProvisio139i`]: amountAbove('DepAmtAggAmtExcd1CrPrYrFlg', SEVENTH_PROVISO_EXCEEDS.deposits, T.amt139i),
    [`${FS}AmtSeventhProvisio139ii`]: amountAbove('IncrExpAggAmt2LkTrvFrgnCntryFlg', SEVENTH_PROVISO_EXCEEDS.foreignTravel, T.amt139ii),
    [`${FS}AmtSeventhProvisio139iii`]: amountAbove('IncrExpAggAmt1LkElctrctyPrYrFlg', SEVENTH_PROVISO_EXCEEDS.electricity, T.amt139iii),
    [`${FS}Clauseiv7provisio139i`]: { isMandatory: seventhY },
    [CL4]: {
      isAvailable: flagY(`${FS}Clauseiv7provisio139i`),
      isMandatory: flagY(`${FS}Clauseiv7provisio139i`),
      saveValidation: () => {
        if (s(`${FS}Clauseiv7provisio139i`) !== 'Y') return '';
        return rows(CL4).some((r) => str(r?.['Clauseiv7provisio139iNature']) !== '') ? '' : m.saveError(CL4, T.clauseIvRows);
      },
    },
    [`${CL4}.Clauseiv7provisio139iNature`]: { EnumCondition: (e) => ctx.uniqueEnum(e.name) },
    [`${CL4}.Clauseiv7provisio139iAmount`]: {
      isMandatory: (e) => str(cell(e, CL4, 'Clauseiv7provisio139iNature')) !== '',
      checks: (e) => {
        const nature = str(cell(e, CL4, 'Clauseiv7provisio139iNature'));
        const condition = CLAUSE_IV[nature];
        if (!clauseIvShort(condition, e.value, isSenior(s(`${PI}DOB`)))) return undefined;
        return m.error(e.name, condition === 'taxDeductedCollected' ? T.clauseIv1 : T.clauseIv2);
      },
    },
  };

  const nri = () => res() === 'NRI';
  const nriIndividual = () => ind() && nri();
  const resident115H = () => ind() && (res() === 'RES' || res() === 'NOR');
  const residence: Record<string, RuleOverrides> = {
    [`${FS}ResidentialStatus`]: { isMandatory: always },
    [`${FS}ConditionsResStatus`]: {
      isAvailable: ind,
      isMandatory: ind,
      EnumCondition: () => ({ RES: ['1', '2', '8', '9'], NOR: ['3', '4', '6', '7'], NRI: ['5'] })[res()] ?? [],
    },
    [`${FS}JurisdictionResPrevYr`]: { isAvailable: nri, isMandatory: nri, isEditable: nri },
    [JUR]: {
      isAvailable: nri,
      isMandatory: nri,
      isEditable: nri,
      saveValidation: () =>
        nri() && !rows(JUR).some((r) => str(r?.['JurisdictionResidence']) !== '') ? m.saveError(JUR, T.jurisdiction) : '',
    },
    [`${JUR}.JurisdictionResidence`]: {
      checks: (e) => {
        if (str(e.value) === '9998') ctx.notice?.(NOTICES.residence);
        return undefined;
      },
    },
    'PartA_GEN1.PartA_GEN1_Gr135': { isAvailable: nriIndividual, isEditable: nriIndividual },
    [`${FS}TotalPrStayIndiaPrevYr`]: {
      isAvailable: nriIndividual,
      isEditable: nriIndividual,
      checks: (e) => (num(e.value) > 365 ? m.error(e.name, T.stay365) : undefined),
    },
    [`${FS}TotalPrStayIndia4PrecYr`]: {
      isAvailable: nriIndividual,
      isEditable: nriIndividual,
      checks: (e) => (num(e.value) > 1461 ? m.error(e.name, T.stay1461) : undefined),
    },
    [`${FS}BenefitUs115HFlg`]: {
      isMandatory: () => ind() && !nri(),
      isEditable: resident115H,
      Formula: () => (resident115H() ? undefined : 'N'),
    },
    [`${FS}PortugeseCC5A`]: {
      isMandatory: always,
      isEditable: () => !huf(),
      Formula: () => (huf() ? 'N' : undefined),
      checks: (e) => (str(e.value) === 'Y' ? m.warning(e.name, T.portuguese) : undefined),
    },
    [`${FS}SebiRegnNo`]: { isAvailable: flagY(`${FS}FiiFpiFlag`), isMandatory: flagY(`${FS}FiiFpiFlag`) },
  };

  const repY = flagY(`${FS}AsseseeRepFlg`);
  const representative: Record<string, RuleOverrides> = {
    [`${FS}AsseseeRepFlg`]: { isMandatory: always },
    [`${FS}AssesseeRep`]: { isAvailable: repY, isMandatory: repY },
    [`${FS}AssesseeRep.RepName`]: { isAvailable: repY, isMandatory: repY },
    [`${FS}AssesseeRep.RepEmailID`]: { isAvailable: repY, isMandatory: repY },
    [`${FS}AssesseeRep.CountryCodeRepMobileNo`]: { isAvailable: repY },
    [`${FS}AssesseeRep.RepMobileNo`]: {
      isAvailable: repY,
      checksFirst: (e) => {
        const fault = mobileFault(e.value, { indian: n(`${FS}AssesseeRep.CountryCodeRepMobileNo`) === 91 });
        return fault ? m.error(e.name, fault === 'leadingZero' ? T.repMobileZero : T.repMobileIndia) : undefined;
      },
    },
  };

  const dirY = flagY(`${FS}CompDirectorPrvYrFlg`);
  const shY = flagY(`${FS}HeldUnlistedEqShrPrYrFlg`);
  const domestic = (table: string) => (e: FieldElement) => str(cell(e, table, 'CompanyType')) === 'D';
  const named = (table: string) => rows(table).some((r) => str(r?.['NameOfCompany']).trim() !== '');
  const required = (column: Parameters<typeof unlistedShareRequired>[0]) => (e: FieldElement) => unlistedShareRequired(column, (c) => cell(e, SH, c));
  // The own column as typed, the other as stored.
  const issueAndPurchase = (other: string) => (e: FieldElement) =>
    num(e.value) > 0 && num(cell(e, SH, other)) > 0 ? m.error(e.name, T.issueAndPurchase) : undefined;
  const shares: Record<string, RuleOverrides> = {
    [`${FS}CompDirectorPrvYrFlg`]: { isMandatory: () => !huf(), isEditable: () => !huf() },
    [`${FS}CompDirectorPrvYr`]: { isAvailable: () => dirY() && !huf(), isMandatory: dirY, isEditable: dirY },
    [DIR]: {
      isAvailable: () => dirY() && !huf(),
      isMandatory: dirY,
      isEditable: dirY,
      saveValidation: () => (dirY() && !named(DIR) ? m.saveError(DIR, T.director) : ''),
    },
    [`${DIR}.DIN`]: { isMandatory: domestic(DIR) },
    [`${DIR}.PAN`]: { isMandatory: domestic(DIR) },
    [`${FS}HeldUnlistedEqShrPrYrFlg`]: { isMandatory: always },
    [`${FS}HeldUnlistedEqShrPrYr`]: { isAvailable: shY, isMandatory: shY },
    [SH]: {
      isAvailable: shY,
      isMandatory: shY,
      saveValidation: () => (shY() && !named(SH) ? m.saveError(SH, T.unlistedRow) : ''),
    },
    [`${SH}.PAN`]: { isMandatory: domestic(SH) },
    [`${SH}.ShrAcqDurYrNumberOfShares`]: { isMandatory: required('ShrAcqDurYrNumberOfShares') },
    [`${SH}.FaceValuePerShare`]: { isMandatory: required('FaceValuePerShare') },
    [`${SH}.DateOfSubscrPurchase`]: {
      isMandatory: required('DateOfSubscrPurchase'),
      checks: (e) => {
        const d = str(e.value);
        return d < AY_2026_27.fyStart || d > AY_2026_27.fyEnd ? m.error(e.name, T.purchaseDate) : undefined;
      },
    },
    [`${SH}.IssuePricePerShare`]: {
      isMandatory: required('IssuePricePerShare'),
      checks: issueAndPurchase('PurchasePricePerShare'),
    },
    [`${SH}.PurchasePricePerShare`]: {
      isMandatory: required('PurchasePricePerShare'),
      checks: issueAndPurchase('IssuePricePerShare'),
    },
    [`${SH}.ShrTrnfNumberOfShares`]: { isMandatory: required('ShrTrnfNumberOfShares') },
    [`${SH}.ShrTrnfSaleConsideration`]: { isMandatory: required('ShrTrnfSaleConsideration') },
  };

  return mergeAll(
    addressRules(ctx, PRIMARY_ADDRESS),
    addressRules(ctx, SECONDARY_ADDRESS),
    personal,
    filing,
    residence,
    representative,
    shares,
  );
}
