// Part A General through the registered ITR-2 rules: each verdict is read
// back through the English translations, so a case also proves that its
// message exists.
import { describe, expect, it } from 'vitest';
import type { LookupTables } from 'orvane-shared/lib/engine/lookups';
import { takeNotices } from 'orvane-shared/lib/form-kit/rule-kit';
import { FS, PI, T } from './part-a-gen1.texts';
import { elem, onChange, onSave, pruneUnavailable, registerITR2, ruleOf, wholePassITR2, type Inputs } from './engine-testing';

const AD = `${PI}Address.`;
const ALT = `${PI}AlternateAddress.`;
const CL4 = `${FS}Clauseiv7provisio139iDtls`;
const DIR = `${FS}CompDirectorPrvYr.CompDirectorPrvYrDtls`;
const SH = `${FS}HeldUnlistedEqShrPrYr.HeldUnlistedEqShrPrYrDtls`;
const JUR = `${FS}JurisdictionResPrevYr.JurisdictionResPrevYrDtls`;
const ind = (o: Inputs = {}): Inputs => ({ [`${PI}Status`]: 'I', ...o });
const huf = (o: Inputs = {}): Inputs => ({ [`${PI}Status`]: 'H', ...o });
const seventh = (o: Inputs = {}): Inputs => ind({ [`${FS}SeventhProvisio139`]: 'Y', ...o });
const clauseIv = (dob: string, nature: string) =>
  seventh({ [`${PI}DOB`]: dob, [`${FS}Clauseiv7provisio139i`]: 'Y', [CL4]: [{ Clauseiv7provisio139iNature: nature }] });
const shares = (row: Inputs) => ind({ [`${FS}HeldUnlistedEqShrPrYrFlg`]: 'Y', [SH]: [row] });

// PINs the fake table knows: one state, two states, none.
const PIN_STATES: Record<string, string[]> = { '560001': ['15'], '403001': ['10', '27'] };
const LOOKUPS = { getSpecialEnum: (_f: string, _k: string, pin: unknown) => PIN_STATES[String(pin)] ?? [] } as unknown as LookupTables;

type Mode = 'change' | 'save';
// label, inputs, field id, value, mode, error text, warning text
const CHECKS: Array<[string, Inputs, string, unknown, Mode, string, string]> = [
  ['individual PAN with P', ind(), `${PI}PAN`, 'ABCPE1234F', 'save', '', ''],
  ['individual PAN with H', ind(), `${PI}PAN`, 'ABCHE1234F', 'save', T.panP, ''],
  ['HUF PAN with H', huf(), `${PI}PAN`, 'ABCHE1234F', 'save', '', ''],
  ['HUF PAN with P', huf(), `${PI}PAN`, 'ABCPE1234F', 'save', T.panH, ''],
  ['born on 2026-03-31', ind(), `${PI}DOB`, '2026-03-31', 'change', '', ''],
  ['born on 2026-04-01', ind(), `${PI}DOB`, '2026-04-01', 'change', T.dob, ''],
  ['born on 2026-04-01, on save', ind(), `${PI}DOB`, '2026-04-01', 'save', T.dob, ''],
  ['HUF formed on 2026-04-01, on save', huf(), `${PI}DOB`, '2026-04-01', 'save', '', ''],
  ['the part with a late date of birth', ind({ [`${PI}DOB`]: '2026-05-01' }), 'PartA_GEN1', '', 'save', T.dob, ''],
  ['Aadhaar of zeros', ind(), `${PI}AadhaarCardNo`, '000000000000', 'change', T.aadhaar, ''],
  ['Aadhaar of ones', ind(), `${PI}AadhaarCardNo`, '111111111111', 'change', T.aadhaar, ''],
  ['Aadhaar of other digits', ind(), `${PI}AadhaarCardNo`, '123412341234', 'change', '', ''],
  ['secondary address question unanswered', ind(), 'PartA_GEN1.PartA_GEN1_Gr849', '', 'save', T.secondaryAdd, ''],
  ['state "Foreign" with India', ind({ [`${AD}CountryCode`]: '91' }), `${AD}StateCode`, '99', 'change', "State cannot be outside India, as you have selected country – India", ''],
  ['an Indian state with a foreign country', ind({ [`${AD}CountryCode`]: '2' }), `${AD}StateCode`, '15', 'save', "Please select state as 'Foreign' if country is selected other than India.", ''],
  ['India with state "Foreign"', ind({ [`${AD}StateCode`]: '99' }), `${AD}CountryCode`, '91', 'save', 'Country cannot be India since state is Foreign', ''],
  ['secondary state "Foreign" with India', ind({ [`${ALT}CountryCode`]: '91' }), `${ALT}StateCode`, '99', 'change', "State cannot be outside India, as you have selected country – India", ''],
  // Phones and mail.
  ['STD code beginning with 0', ind(), `${AD}Phone.STDcode`, '080', 'change', T.stdZero, ''],
  ['STD code and number of 12 digits', ind({ [`${AD}Phone.STDcode`]: 80 }), `${AD}Phone.PhoneNo`, '1234567890', 'change', '', ''],
  ['STD code and number of 13 digits', ind({ [`${AD}Phone.STDcode`]: 801 }), `${AD}Phone.PhoneNo`, '1234567890', 'change', T.phone, ''],
  ['STD code and number of 13 digits, on save', ind({ [`${AD}Phone.STDcode`]: 801 }), `${AD}Phone.PhoneNo`, '1234567890', 'save', T.phone, ''],
  ['mobile beginning with 0', ind({ [`${AD}CountryCode`]: '91' }), `${AD}MobileNo`, '0987654321', 'change', T.mobileZero, ''],
  ['Indian mobile of 9 digits', ind({ [`${AD}CountryCode`]: '91' }), `${AD}MobileNo`, '987654321', 'change', T.mobileIndia, ''],
  ['Indian mobile of 10 digits', ind({ [`${AD}CountryCode`]: '91' }), `${AD}MobileNo`, '9876543210', 'change', '', ''],
  ['foreign mobile of 4 digits', ind({ [`${AD}CountryCode`]: '2' }), `${AD}MobileNo`, '9999', 'change', T.mobileForeign, ''],
  ['foreign mobile of 5 digits', ind({ [`${AD}CountryCode`]: '2' }), `${AD}MobileNo`, '10000', 'change', '', ''],
  ['secondary mobile beginning with 0', ind({ [`${AD}CountryCode`]: '91' }), `${AD}MobileNoSec`, '0987654321', 'change', T.mobileSecZero, ''],
  ['secondary Indian mobile of 9 digits', ind({ [`${AD}CountryCode`]: '91' }), `${AD}MobileNoSec`, '987654321', 'change', T.mobileSecIndia, ''],
  ['secondary foreign mobile of 4 digits', ind({ [`${AD}CountryCode`]: '2' }), `${AD}MobileNoSec`, '9999', 'change', T.mobileSecForeign, ''],
  ['representative mobile of 9 digits with 91', ind({ [`${FS}AsseseeRepFlg`]: 'Y', [`${FS}AssesseeRep.CountryCodeRepMobileNo`]: 91 }), `${FS}AssesseeRep.RepMobileNo`, '987654321', 'change', T.repMobileIndia, ''],
  ['representative mobile beginning with 0', ind({ [`${FS}AsseseeRepFlg`]: 'Y' }), `${FS}AssesseeRep.RepMobileNo`, '0987654321', 'change', T.repMobileZero, ''],
  ['e-mail without a domain', ind(), `${AD}EmailAddress`, 'a@b', 'change', 'common.errors.basic.3', ''],
  // Filing section.
  ['section 20 warns', ind(), `${FS}ReturnFileSec`, 20, 'change', '', T.section20],
  ['receipt number of 16 digits', ind({ [`${FS}ReturnFileSec`]: 17 }), `${FS}ReceiptNo`, '1234567890123456', 'change', T.receipt15, ''],
  ['original return filed before the year', ind({ [`${FS}ReturnFileSec`]: 17 }), `${FS}OrigRetFiledDate`, '2026-03-31', 'change', T.origBefore, ''],
  ['original return filed after today', ind({ [`${FS}ReturnFileSec`]: 17 }), `${FS}OrigRetFiledDate`, '2026-07-16', 'change', T.origAfter, ''],
  ['original return filed today', ind({ [`${FS}ReturnFileSec`]: 17 }), `${FS}OrigRetFiledDate`, '2026-07-15', 'change', '', ''],
  ['notice dated before the year', ind({ [`${FS}ReturnFileSec`]: 14 }), `${FS}NoticeDate`, '2026-03-31', 'change', T.noticeBefore, ''],
  ['notice dated after today', ind({ [`${FS}ReturnFileSec`]: 14 }), `${FS}NoticeDate`, '2026-07-16', 'change', T.noticeAfter, ''],
  // Seventh proviso: each amount refused at its limit, accepted above it.
  ['deposits of 1 crore', seventh({ [`${FS}DepAmtAggAmtExcd1CrPrYrFlg`]: 'Y' }), `${FS}AmtSeventhProvisio139i`, 10000000, 'change', T.amt139i, ''],
  ['deposits above 1 crore', seventh({ [`${FS}DepAmtAggAmtExcd1CrPrYrFlg`]: 'Y' }), `${FS}AmtSeventhProvisio139i`, 10000001, 'change', '', ''],
  ['foreign travel of 2 lakh', seventh({ [`${FS}IncrExpAggAmt2LkTrvFrgnCntryFlg`]: 'Y' }), `${FS}AmtSeventhProvisio139ii`, 200000, 'change', T.amt139ii, ''],
  ['foreign travel above 2 lakh', seventh({ [`${FS}IncrExpAggAmt2LkTrvFrgnCntryFlg`]: 'Y' }), `${FS}AmtSeventhProvisio139ii`, 200001, 'change', '', ''],
  ['electricity of 1 lakh', seventh({ [`${FS}IncrExpAggAmt1LkElctrctyPrYrFlg`]: 'Y' }), `${FS}AmtSeventhProvisio139iii`, 100000, 'change', T.amt139iii, ''],
  ['electricity above 1 lakh', seventh({ [`${FS}IncrExpAggAmt1LkElctrctyPrYrFlg`]: 'Y' }), `${FS}AmtSeventhProvisio139iii`, 100001, 'change', '', ''],
  ['clause (iv) "Yes" without a nature', seventh({ [`${FS}Clauseiv7provisio139i`]: 'Y', [CL4]: [{}] }), CL4, '', 'save', T.clauseIvRows, ''],
  // Clause (iv) nature 1 by age: senior up to and including 1966-04-01 (the year's date).
  ['nature 1 at 40,000 born on 1966-04-01', clauseIv('1966-04-01', '1'), `${CL4}.0.Clauseiv7provisio139iAmount`, 40000, 'change', T.clauseIv1, ''],
  ['nature 1 at 40,000 born on 1965-04-01', clauseIv('1965-04-01', '1'), `${CL4}.0.Clauseiv7provisio139iAmount`, 40000, 'change', T.clauseIv1, ''],
  ['nature 1 at 50,000 born on 1966-04-01', clauseIv('1966-04-01', '1'), `${CL4}.0.Clauseiv7provisio139iAmount`, 50000, 'change', '', ''],
  ['nature 1 at 24,999 born on 1966-04-02', clauseIv('1966-04-02', '1'), `${CL4}.0.Clauseiv7provisio139iAmount`, 24999, 'change', T.clauseIv1, ''],
  ['nature 1 at 25,000 born on 1966-04-02', clauseIv('1966-04-02', '1'), `${CL4}.0.Clauseiv7provisio139iAmount`, 25000, 'change', '', ''],
  ['nature 1 at 40,000 born on 1966-04-02', clauseIv('1966-04-02', '1'), `${CL4}.0.Clauseiv7provisio139iAmount`, 40000, 'change', '', ''],
  ['nature 2 below 50 lakh', clauseIv('1980-01-01', '2'), `${CL4}.0.Clauseiv7provisio139iAmount`, 4999999, 'change', T.clauseIv2, ''],
  // Residence and declarations.
  ['non-resident without a jurisdiction', ind({ [`${FS}ResidentialStatus`]: 'NRI', [JUR]: [{ TIN: 'X1' }] }), JUR, '', 'save', T.jurisdiction, ''],
  ['non-resident with a jurisdiction', ind({ [`${FS}ResidentialStatus`]: 'NRI', [JUR]: [{ JurisdictionResidence: '2' }] }), JUR, '', 'save', '', ''],
  ['Portuguese Civil Code "Y" warns', ind(), `${FS}PortugeseCC5A`, 'Y', 'change', '', T.portuguese],
  // Directorships and unlisted shares.
  ['director "Y" with only empty rows', ind({ [`${FS}CompDirectorPrvYrFlg`]: 'Y', [DIR]: [{}, {}] }), DIR, '', 'save', T.director, ''],
  ['director "Y" with a company', ind({ [`${FS}CompDirectorPrvYrFlg`]: 'Y', [DIR]: [{}, { NameOfCompany: 'Acme' }] }), DIR, '', 'save', '', ''],
  ['unlisted shares "Y" with an empty row', ind({ [`${FS}HeldUnlistedEqShrPrYrFlg`]: 'Y', [SH]: [{}] }), SH, '', 'save', T.unlistedRow, ''],
  ['issue and purchase price in one row', shares({ IssuePricePerShare: 10 }), `${SH}.0.PurchasePricePerShare`, 12, 'change', T.issueAndPurchase, ''],
  ['purchase date before the year', shares({}), `${SH}.0.DateOfSubscrPurchase`, '2025-03-31', 'change', T.purchaseDate, ''],
  ['purchase date after the year', shares({}), `${SH}.0.DateOfSubscrPurchase`, '2026-04-01', 'change', T.purchaseDate, ''],
  ['purchase date in the year', shares({}), `${SH}.0.DateOfSubscrPurchase`, '2026-03-31', 'change', '', ''],
];

describe('ITR-2 Part A General checks', () => {
  it.each(CHECKS)('%s', (_label, inputs, id, value, mode, error, warning) => {
    const e = wholePassITR2(inputs, '2026-07-15', LOOKUPS);
    if (mode === 'change') {
      const [er, w] = onChange(e, id, value);
      expect([er, w]).toEqual([error, warning]);
    } else {
      expect(onSave(e, id, value === '' ? undefined : value)).toBe(error);
    }
  });
});

type Flag = 'isAvailable' | 'isEditable' | 'isMandatory';
// label, inputs, field id, rule, expected
const FLAGS: Array<[string, Inputs, string, Flag, boolean]> = [
  ['regime locked for section 12', ind({ [`${FS}ReturnFileSec`]: 12 }), `${FS}OptOutNewTaxRegime`, 'isEditable', false],
  ['regime open for section 11', ind({ [`${FS}ReturnFileSec`]: 11 }), `${FS}OptOutNewTaxRegime`, 'isEditable', true],
  ...([17, 18, 19, 21] as const).map((s): [string, Inputs, string, Flag, boolean] => [`receipt number shown for ${s}`, ind({ [`${FS}ReturnFileSec`]: s }), `${FS}ReceiptNo`, 'isAvailable', true]),
  ['receipt number hidden for 11', ind({ [`${FS}ReturnFileSec`]: 11 }), `${FS}ReceiptNo`, 'isAvailable', false],
  ['receipt number required for 17', ind({ [`${FS}ReturnFileSec`]: 17 }), `${FS}ReceiptNo`, 'isMandatory', true],
  ['receipt number optional for 21', ind({ [`${FS}ReturnFileSec`]: 21 }), `${FS}ReceiptNo`, 'isMandatory', false],
  ['original date required for 19', ind({ [`${FS}ReturnFileSec`]: 19 }), `${FS}OrigRetFiledDate`, 'isMandatory', true],
  ...([13, 14, 16, 18, 19, 20] as const).map((s): [string, Inputs, string, Flag, boolean] => [`notice number required for ${s}`, ind({ [`${FS}ReturnFileSec`]: s }), `${FS}NoticeNo`, 'isMandatory', true]),
  ...([13, 14, 16, 18, 19, 20] as const).map((s): [string, Inputs, string, Flag, boolean] => [`notice date shown for ${s}`, ind({ [`${FS}ReturnFileSec`]: s }), `${FS}NoticeDate`, 'isAvailable', true]),
  ['notice number hidden for 17', ind({ [`${FS}ReturnFileSec`]: 17 }), `${FS}NoticeNo`, 'isAvailable', false],
  ['notice number locked for 19', ind({ [`${FS}ReturnFileSec`]: 19 }), `${FS}NoticeNo`, 'isEditable', false],
  ['notice date open for 19', ind({ [`${FS}ReturnFileSec`]: 19 }), `${FS}NoticeDate`, 'isEditable', true],
  ['seventh proviso locked for 21', ind({ [`${FS}ReturnFileSec`]: 21 }), `${FS}SeventhProvisio139`, 'isEditable', false],
  ['seventh proviso flags hidden for "N"', ind({ [`${FS}SeventhProvisio139`]: 'N' }), `${FS}DepAmtAggAmtExcd1CrPrYrFlg`, 'isAvailable', false],
  ['amount hidden while its flag is "N"', seventh({ [`${FS}DepAmtAggAmtExcd1CrPrYrFlg`]: 'N' }), `${FS}AmtSeventhProvisio139i`, 'isAvailable', false],
  ['clause (iv) table required for "Y"', seventh({ [`${FS}Clauseiv7provisio139i`]: 'Y' }), CL4, 'isMandatory', true],
  ['conditions of residence for an individual', ind({ [`${FS}ResidentialStatus`]: 'RES' }), `${FS}ConditionsResStatus`, 'isAvailable', true],
  ['jurisdiction rows required for NRI', ind({ [`${FS}ResidentialStatus`]: 'NRI' }), JUR, 'isMandatory', true],
  ['jurisdiction rows hidden for a resident', ind({ [`${FS}ResidentialStatus`]: 'RES' }), JUR, 'isAvailable', false],
  ['days of stay shown for an NRI individual', ind({ [`${FS}ResidentialStatus`]: 'NRI' }), `${FS}TotalPrStayIndiaPrevYr`, 'isAvailable', true],
  ['days of stay hidden for a resident', ind({ [`${FS}ResidentialStatus`]: 'RES' }), `${FS}TotalPrStayIndiaPrevYr`, 'isAvailable', false],
  ['115H flag editable for NOR', ind({ [`${FS}ResidentialStatus`]: 'NOR' }), `${FS}BenefitUs115HFlg`, 'isEditable', true],
  ['SEBI number required for an FPI', ind({ [`${FS}FiiFpiFlag`]: 'Y' }), `${FS}SebiRegnNo`, 'isMandatory', true],
  ['representative name required', ind({ [`${FS}AsseseeRepFlg`]: 'Y' }), `${FS}AssesseeRep.RepName`, 'isMandatory', true],
  ['representative hidden for "N"', ind({ [`${FS}AsseseeRepFlg`]: 'N' }), `${FS}AssesseeRep`, 'isAvailable', false],
  // HUF.
  ['HUF Aadhaar locked', huf(), `${PI}AadhaarCardNo`, 'isEditable', false],
  ['HUF directorship question not required', huf(), `${FS}CompDirectorPrvYrFlg`, 'isMandatory', false],
  ['HUF directorship rows hidden', huf({ [`${FS}CompDirectorPrvYrFlg`]: 'Y' }), DIR, 'isAvailable', false],
  ['HUF Portuguese Civil Code locked', huf(), `${FS}PortugeseCC5A`, 'isEditable', false],
  ['HUF residence conditions hidden', huf({ [`${FS}ResidentialStatus`]: 'RES' }), `${FS}ConditionsResStatus`, 'isAvailable', false],
  ['identity locked after an Aadhaar pre-fill', ind({}), `${PI}PAN`, 'isEditable', true],
  // Directorship and share rows.
  ['DIN required for a domestic company', ind({ [`${FS}CompDirectorPrvYrFlg`]: 'Y', [DIR]: [{ CompanyType: 'D' }] }), `${DIR}.0.DIN`, 'isMandatory', true],
  ['DIN optional for a foreign company', ind({ [`${FS}CompDirectorPrvYrFlg`]: 'Y', [DIR]: [{ CompanyType: 'F' }] }), `${DIR}.0.DIN`, 'isMandatory', false],
  ['share PAN required for a domestic company', shares({ CompanyType: 'D' }), `${SH}.0.PAN`, 'isMandatory', true],
  ['acquired number once a face value is given', shares({ FaceValuePerShare: 10 }), `${SH}.0.ShrAcqDurYrNumberOfShares`, 'isMandatory', true],
  ['purchase date once a number is acquired', shares({ ShrAcqDurYrNumberOfShares: 5 }), `${SH}.0.DateOfSubscrPurchase`, 'isMandatory', true],
  ['acquired number without any acquisition', shares({ OpngBalNumberOfShares: 5 }), `${SH}.0.ShrAcqDurYrNumberOfShares`, 'isMandatory', false],
  ['issue price while no purchase price', shares({ ShrAcqDurYrNumberOfShares: 5 }), `${SH}.0.IssuePricePerShare`, 'isMandatory', true],
  ['issue price beside a purchase price', shares({ ShrAcqDurYrNumberOfShares: 5, PurchasePricePerShare: 3 }), `${SH}.0.IssuePricePerShare`, 'isMandatory', false],
  ['sale consideration once shares are transferred', shares({ ShrTrnfNumberOfShares: 5 }), `${SH}.0.ShrTrnfSaleConsideration`, 'isMandatory', true],
  ['transferred number once a consideration is given', shares({ ShrTrnfSaleConsideration: 500 }), `${SH}.0.ShrTrnfNumberOfShares`, 'isMandatory', true],
  ['STD code once a number is given', ind({ [`${AD}Phone.PhoneNo`]: '23456789' }), `${AD}Phone.STDcode`, 'isMandatory', true],
  ['secondary country code once a number is given', ind({ [`${AD}MobileNoSec`]: 9876543210 }), `${AD}CountryCodeMobileNoSec`, 'isMandatory', true],
  // Addresses.
  ['PIN hidden for a foreign country', ind({ [`${AD}CountryCode`]: '2' }), `${AD}PinCode`, 'isAvailable', false],
  ['ZIP shown for a foreign country', ind({ [`${AD}CountryCode`]: '2' }), `${AD}ZipCode`, 'isAvailable', true],
  ['ZIP required for state "Foreign"', ind({ [`${AD}CountryCode`]: '2' }), `${AD}ZipCode`, 'isMandatory', true],
  ['ZIP hidden for India', ind({ [`${AD}CountryCode`]: '91' }), `${AD}ZipCode`, 'isAvailable', false],
  ['secondary fields locked while "same as primary"', ind({ [`${PI}SecondaryAdd`]: 'Y' }), `${ALT}ResidenceNo`, 'isEditable', false],
  ['secondary state open otherwise', ind({ [`${PI}SecondaryAdd`]: 'N' }), `${ALT}StateCode`, 'isEditable', true],
  ['secondary flat number once a road is given', ind({ [`${PI}SecondaryAdd`]: 'N', [`${ALT}RoadOrStreet`]: 'MG Road' }), `${ALT}ResidenceNo`, 'isMandatory', true],
  ['secondary flat number of an empty block', ind({ [`${PI}SecondaryAdd`]: 'N' }), `${ALT}ResidenceNo`, 'isMandatory', false],
  ['secondary city always required', ind({ [`${PI}SecondaryAdd`]: 'N' }), `${ALT}CityOrTownOrDistrict`, 'isMandatory', true],
];

describe('ITR-2 Part A General: what is shown, required and editable', () => {
  it.each(FLAGS)('%s', (_label, inputs, id, which, expected) => {
    const e = wholePassITR2(inputs, '2026-07-15', LOOKUPS);
    expect(!!ruleOf(e, id)[which](elem(id))).toBe(expected);
  });

  const IDENTITY = { [`${PI}PAN`]: 'ABCPK1234F', [`${PI}DOB`]: '1980-04-15', [`${PI}AadhaarCardNo`]: '234567890123', [`${PI}AssesseeName.SurNameOrOrgName`]: 'KUMAR' };

  it('locks the identity once the Aadhaar came from the pre-fill', () => {
    const e = wholePassITR2(ind(IDENTITY), '2026-07-15');
    e.globalVariables.set('PAGAadhaarPrefilled', true);
    for (const id of [`${PI}PAN`, `${PI}DOB`, `${PI}AadhaarCardNo`, `${PI}AssesseeName.SurNameOrOrgName`, 'PartA_GEN1.PartA_GEN1_Gr7']) {
      expect(ruleOf(e, id).isEditable(elem(id))).toBe(false);
    }
  });

  it('leaves open what the pre-fill left empty: the date of birth and its group', () => {
    const { [`${PI}DOB`]: _dob, ...rest } = IDENTITY;
    const e = wholePassITR2(ind(rest), '2026-07-15');
    e.globalVariables.set('PAGAadhaarPrefilled', true);
    const editable = (id: string) => ruleOf(e, id).isEditable(elem(id));
    expect([`${PI}DOB`, 'PartA_GEN1.PartA_GEN1_Gr7', `${PI}PAN`].map(editable)).toEqual([true, true, false]);
  });
});

describe('ITR-2 Part A General: derived values and code lists', () => {
  it('section 12 forces the new regime; back to 11 unlocks it but keeps the value', () => {
    const e = registerITR2('2026-07-15');
    e.change(`${PI}Status`, 'I');
    e.change(`${FS}OptOutNewTaxRegime`, 'Y');
    e.change(`${FS}ReturnFileSec`, 12);
    expect(e.record.getRawDataByKey(`${FS}OptOutNewTaxRegime`)).toBe('N');
    e.change(`${FS}ReturnFileSec`, 11);
    expect(e.record.getRawDataByKey(`${FS}OptOutNewTaxRegime`)).toBe('N');
    expect(ruleOf(e, `${FS}OptOutNewTaxRegime`).isEditable(elem(`${FS}OptOutNewTaxRegime`))).toBe(true);
  });

  it('the due date is the year\'s and section 21 sets the seventh proviso to "N"', () => {
    const e = wholePassITR2(ind({ [`${FS}ReturnFileSec`]: 21, [`${FS}SeventhProvisio139`]: 'Y' }));
    expect(e.record.getRawDataByKey(`${FS}ItrFilingDueDate`)).toBe('2026-07-31');
    expect(e.record.getRawDataByKey(`${FS}SeventhProvisio139`)).toBe('N');
  });

  it('offers the residence conditions of the residential status', () => {
    for (const [status, codes] of [['RES', ['1', '2', '8', '9']], ['NOR', ['3', '4', '6', '7']], ['NRI', ['5']]] as const) {
      const e = wholePassITR2(ind({ [`${FS}ResidentialStatus`]: status }));
      expect(e.getEnum(`${FS}ConditionsResStatus`)).toEqual(codes);
    }
  });

  it('an HUF loses its Aadhaar and is outside the Portuguese Civil Code', () => {
    const e = wholePassITR2(huf({ [`${PI}AadhaarCardNo`]: '123412341234', [`${FS}PortugeseCC5A`]: 'Y' }));
    expect(e.record.getRawDataByKey(`${PI}AadhaarCardNo`)).toBeNull();
    expect(e.record.getRawDataByKey(`${FS}PortugeseCC5A`)).toBe('N');
  });

  it('a nature of clause (iv) is offered once per table', () => {
    const e = wholePassITR2(seventh({ [`${FS}Clauseiv7provisio139i`]: 'Y', [CL4]: [{ Clauseiv7provisio139iNature: '1' }, {}] }));
    expect(e.getEnum(`${CL4}.1.Clauseiv7provisio139iNature`, elem(`${CL4}.1.Clauseiv7provisio139iNature`))).toEqual(['2']);
  });

  it('section 21 and jurisdiction 9998 ask for their notices', () => {
    const e = wholePassITR2(ind({ [`${FS}ResidentialStatus`]: 'NRI', [JUR]: [{}] }));
    onChange(e, `${FS}ReturnFileSec`, 21);
    onChange(e, `${JUR}.0.JurisdictionResidence`, '9998');
    expect(takeNotices(e.globalVariables)).toEqual(['common.labels.returnFile_popup', 'common.labels.residance_popup']);
    expect(takeNotices(e.globalVariables)).toEqual([]);
  });
});

describe('ITR-2 Part A General addresses', () => {
  it('a foreign country sets the state to "Foreign", empties the PIN and shows the ZIP code', () => {
    const e = registerITR2('2026-07-15', LOOKUPS);
    e.change(`${AD}CountryCode`, '91');
    e.change(`${AD}PinCode`, 560001);
    expect(e.record.getRawDataByKey(`${AD}StateCode`)).toBe('15');
    e.change(`${AD}CountryCode`, '2');
    expect(e.record.getRawDataByKey(`${AD}StateCode`)).toBe('99');
    expect(e.record.getRawDataByKey(`${AD}PinCode`)).toBeNull();
    expect(e.getEnum(`${AD}StateCode`)).toEqual(['99']);
    expect(e.isAvailable(`${AD}ZipCode`)).toBe(true);
  });

  it('a PIN of several states offers only those; one of none leaves the state unset', () => {
    const e = wholePassITR2(ind({ [`${AD}CountryCode`]: '91', [`${AD}PinCode`]: 403001 }), '2026-07-15', LOOKUPS);
    expect(e.getEnum(`${AD}StateCode`)).toEqual(['10', '27']);
    expect(e.record.getRawDataByKey(`${AD}StateCode`)).toBeNull();
    const none = wholePassITR2(ind({ [`${AD}CountryCode`]: '91', [`${AD}PinCode`]: 111111 }), '2026-07-15', LOOKUPS);
    expect(none.record.getRawDataByKey(`${AD}StateCode`)).toBeNull();
    expect(none.getEnum(`${AD}StateCode`).length).toBeGreaterThan(30);
  });

  it('"same as primary" copies every primary field and locks them', () => {
    const primary = {
      ResidenceNo: '12', ResidenceName: 'Sunrise', RoadOrStreet: 'MG Road', LocalityOrArea: 'Fort',
      CityOrTownOrDistrict: 'Bengaluru', StateCode: '15', CountryCode: '91', PinCode: 560001,
    };
    const e = wholePassITR2(ind({ [`${PI}SecondaryAdd`]: 'Y', [`${PI}Address`]: primary, [`${PI}AlternateAddress`]: { ResidenceNo: 'old' } }), '2026-07-15', LOOKUPS);
    for (const [k, v] of Object.entries(primary)) {
      expect(e.record.getRawDataByKey(`${ALT}${k}`)).toBe(v);
      expect(ruleOf(e, `${ALT}${k}`).isEditable(elem(`${ALT}${k}`))).toBe(false);
    }
    expect(e.record.getRawDataByKey(`${ALT}ZipCode`)).toBeNull();
  });
});

// Each sequence of changes, recomputed change by change, against the record
// it leaves recomputed whole, both pruned of what is not shown.
const SEQUENCES: Array<[string, Array<[string, unknown]>]> = [
  ['section 12 then 11', [[`${PI}Status`, 'I'], [`${FS}OptOutNewTaxRegime`, 'Y'], [`${FS}ReturnFileSec`, 12], [`${FS}ReturnFileSec`, 11]]],
  ['a revised return turned original', [[`${PI}Status`, 'I'], [`${FS}ReturnFileSec`, 17], [`${FS}ReceiptNo`, '123456789012345'], [`${FS}ReturnFileSec`, 11]]],
  ['an Indian address made foreign', [[`${AD}CountryCode`, '91'], [`${AD}PinCode`, 560001], [`${AD}CountryCode`, '2'], [`${AD}ZipCode`, 'E1 6AN']]],
  ['a secondary address copied, then its own', [[`${AD}CountryCode`, '91'], [`${AD}PinCode`, 560001], [`${AD}CityOrTownOrDistrict`, 'Bengaluru'], [`${PI}SecondaryAdd`, 'Y'], [`${AD}CityOrTownOrDistrict`, 'Mysuru'], [`${PI}SecondaryAdd`, 'N']]],
  ['an HUF after an individual', [[`${PI}Status`, 'I'], [`${PI}AadhaarCardNo`, '123412341234'], [`${FS}PortugeseCC5A`, 'Y'], [`${PI}Status`, 'H']]],
  ['seventh proviso on and off', [[`${FS}SeventhProvisio139`, 'Y'], [`${FS}DepAmtAggAmtExcd1CrPrYrFlg`, 'Y'], [`${FS}AmtSeventhProvisio139i`, 20000000], [`${FS}SeventhProvisio139`, 'N']]],
  ['a non-resident made resident', [[`${PI}Status`, 'I'], [`${FS}ResidentialStatus`, 'NRI'], [`${FS}TotalPrStayIndiaPrevYr`, 100], [`${FS}ResidentialStatus`, 'RES']]],
];

describe('ITR-2 Part A General: recomputing what a change affects equals the whole pass', () => {
  it.each(SEQUENCES)('%s', (_label, steps) => {
    const step = registerITR2('2026-07-15', LOOKUPS);
    step.triggerAllFormulae();
    for (const [id, v] of steps) step.change(id, v);
    pruneUnavailable(step);
    // The same record, recomputed whole.
    const whole = registerITR2('2026-07-15', LOOKUPS);
    whole.record.setJsonDataByKey('PartA_GEN1', structuredClone(step.record.getRawDataByKey('PartA_GEN1')));
    whole.triggerAllFormulae();
    pruneUnavailable(whole);
    expect(step.record.getRawDataByKey('PartA_GEN1')).toEqual(whole.record.getRawDataByKey('PartA_GEN1'));
  });
});

describe('ITR-2 Part A General: a revised return turned original', () => {
  it('keeps no receipt number or date of the original once the section asks for none', () => {
    const e = registerITR2('2026-07-15', LOOKUPS);
    e.triggerAllFormulae();
    for (const [id, v] of [[`${FS}ReturnFileSec`, 17], [`${FS}ReceiptNo`, '123456789012345'], [`${FS}OrigRetFiledDate`, '2026-05-01'], [`${FS}ReturnFileSec`, 11]] as const) e.change(id, v);
    expect(e.record.getRawDataByKey(`${FS}ReceiptNo`)).toBeNull();
    expect(e.record.getRawDataByKey(`${FS}OrigRetFiledDate`)).toBeNull();
  });
});
