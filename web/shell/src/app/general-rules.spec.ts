// The general information's shared checks through each form's rules: the
// same case gives each form its own message, matched here by what every
// form's wording of it says.
import type { FormRecord } from '../../../shared/src/lib/form-kit/form-record';
import { elem, messageTextOf, ruleOf, wholePass, type Inputs } from '../../../shared/src/lib/form-kit/engine-testing';
import { ITR1_FORM } from '../../../forms/itr1/src/lib/itr1-form';
import { ITR2_FORM } from '../../../forms/itr2/src/lib/itr2-form';
import { ITR3_FORM } from '../../../forms/itr3/src/lib/itr3-form';
import { ITR4_FORM } from '../../../forms/itr4/src/lib/itr4-form';

interface GeneralIds {
  section: string;
  repFlag: string;
  repCountryCode: string;
  repMobile: string;
  origDate: string;
  noticeDate: string;
  clauseIvTable: string;
  /** The form's code of the TDS/TCS condition of clause (iv). */
  taxCondition: string;
  banks: string;
  dob: string;
  aadhaar: string;
  mobile: string;
  mobileCountryCode: string;
  addressCountry: string;
  /** Where an unanswered secondary-address question is told, and the question. */
  contactGroup: string;
  secondaryAdd: string;
}

const PI1 = 'Personal_Information.FilingStatus.';
const GEN = 'PartA_GEN1.FilingStatus.';
const TTI_BANKS = 'PartB_TTI.Refund.BankAccountDtls.AddtnlBankDetails';
const PROFILE = { dob: 'Personal_Information.Profile.DOB', aadhaar: 'Personal_Information.Profile.AadhaarCardNo' };
const MOBILE = 'Personal_Information.Contact.ContactDetails.Mobile_No1.';
const PI2 = 'PartA_GEN1.PersonalInfo.';
const GEN_PERSON = {
  dob: `${PI2}DOB`, aadhaar: `${PI2}AadhaarCardNo`, mobile: `${PI2}Address.MobileNo`, mobileCountryCode: `${PI2}Address.CountryCodeMobile`,
  addressCountry: `${PI2}Address.CountryCode`, secondaryAdd: `${PI2}SecondaryAdd`,
};
const FORMS: ReadonlyArray<readonly [string, FormRecord, GeneralIds]> = [
  ['ITR-1', ITR1_FORM, {
    section: `${PI1}ReturnFileSec`, repFlag: `${PI1}AsseseeRepFlg`, repCountryCode: `${PI1}AssesseeRep.Repcontact.CountryCodeRepMobileNo`,
    repMobile: `${PI1}AssesseeRep.Repcontact.RepMobileNo`, origDate: `${PI1}ReceiptDate.OrigRetFiledDate`, noticeDate: `${PI1}ReceiptDate.NoticeDateUnderSec`,
    clauseIvTable: `${PI1}Clauseiv7provisio139iDtls`, taxCondition: '1', banks: 'Personal_Information.Bank_Details.BankAccountDtls.AddtnlBankDetails',
    ...PROFILE, mobile: `${MOBILE}MobileNo`, mobileCountryCode: `${MOBILE}CountryCodeMobile`, addressCountry: 'Personal_Information.Contact.AddressDetails.Address.CountryCode',
    contactGroup: 'Personal_Information.Contact', secondaryAdd: 'Personal_Information.Contact.AddressDetails.SecondaryAdd',
  }],
  ['ITR-2', ITR2_FORM, {
    section: `${GEN}ReturnFileSec`, repFlag: `${GEN}AsseseeRepFlg`, repCountryCode: `${GEN}AssesseeRep.CountryCodeRepMobileNo`,
    repMobile: `${GEN}AssesseeRep.RepMobileNo`, origDate: `${GEN}OrigRetFiledDate`, noticeDate: `${GEN}NoticeDate`,
    clauseIvTable: `${GEN}Clauseiv7provisio139iDtls`, taxCondition: '1', banks: TTI_BANKS, ...GEN_PERSON, contactGroup: 'PartA_GEN1.PartA_GEN1_Gr849',
  }],
  ['ITR-3', ITR3_FORM, {
    section: `${GEN}ReturnFileSec`, repFlag: `${GEN}AsseseeRepFlg`, repCountryCode: `${GEN}AssesseeRep.CountryCodeRepMobileNo`,
    repMobile: `${GEN}AssesseeRep.RepMobileNo`, origDate: `${GEN}OrigRetFiledDate`, noticeDate: `${GEN}NoticeDate`,
    clauseIvTable: `${GEN}Clauseiv7provisio139iDtls`, taxCondition: '3', banks: TTI_BANKS, ...GEN_PERSON, contactGroup: 'PartA_GEN.PartA_GEN_Gr917',
  }],
  ['ITR-4', ITR4_FORM, {
    section: `${PI1}ReturnFileSec`, repFlag: `${PI1}AsseseeRepFlg`, repCountryCode: `${PI1}AssesseeDetails.AssesseeRepDetails.Repcontact.CountryCodeRepMobileNo`,
    repMobile: `${PI1}AssesseeDetails.AssesseeRepDetails.Repcontact.RepMobileNo`, origDate: `${PI1}ReturnDetails.OrigRetFiledDate`,
    noticeDate: `${PI1}ReturnDetails.NoticeDateUnderSec`, clauseIvTable: `${PI1}SeventhProvisio139Details.Clauseiv7provisio139iDtls`,
    taxCondition: '3', banks: 'Personal_Information.Bank_Details.BankAccountDtls.AddtnlBankDetails',
    ...PROFILE, mobile: `${MOBILE}MobileNo`, mobileCountryCode: `${MOBILE}CountryCodeMobile`, addressCountry: 'Personal_Information.Contact.Address.AddressDetails.CountryCode',
    contactGroup: 'Personal_Information.Contact', secondaryAdd: 'Personal_Information.Contact.Address.SecondaryAdd',
  }],
];

const FILED = '2026-07-15';
type When = 'change' | 'warning' | 'save';
type Case = readonly [name: string, inputs: (ids: GeneralIds) => Inputs, field: (ids: GeneralIds) => string, value: unknown, when: When, told: RegExp | ''];

const representative = (ids: GeneralIds): Inputs => ({ [ids.repFlag]: 'Y', [ids.repCountryCode]: 91 });
const revised = (ids: GeneralIds): Inputs => ({ [ids.section]: 17 });
const notice = (ids: GeneralIds): Inputs => ({ [ids.section]: 13 });
const taxCondition = (ids: GeneralIds): Inputs => ({ [`${ids.clauseIvTable}.0.Clauseiv7provisio139iNature`]: ids.taxCondition });
const amount = (ids: GeneralIds) => `${ids.clauseIvTable}.0.Clauseiv7provisio139iAmount`;
const indianMobile = (ids: GeneralIds): Inputs => ({ [ids.addressCountry]: '91', [ids.mobileCountryCode]: 91 });

const CASES: readonly Case[] = [
  ['representative, nine digits in India', representative, (ids) => ids.repMobile, '987654321', 'change', /valid 10 digit/],
  ['representative, a leading zero', representative, (ids) => ids.repMobile, '0987654321', 'change', /cannot begin with '0'/],
  ['representative, ten digits', representative, (ids) => ids.repMobile, '9876543210', 'change', ''],
  ['original return before the earliest day', revised, (ids) => ids.origDate, '2025-01-01', 'change', /original return .*prior to 01\/04\/202[56]/],
  ['original return after the day of filing', revised, (ids) => ids.origDate, '2026-07-16', 'change', /original return shall not be beyond system date/],
  ['original return in the window', revised, (ids) => ids.origDate, '2026-05-02', 'change', ''],
  ['notice dated after the day of filing', notice, (ids) => ids.noticeDate, '2026-07-20', 'change', /greater th[ae]n system/],
  ['notice dated in the window', notice, (ids) => ids.noticeDate, '2026-06-01', 'change', ''],
  ['clause (iv) tax deducted and collected short of 25,000', taxCondition, amount, 20000, 'change', /tax collected at source .* less than twenty-five thousand rupees/],
  ['clause (iv) tax deducted and collected of 25,000', taxCondition, amount, 25000, 'change', ''],
  ['no bank account', () => ({}), (ids) => ids.banks, '', 'save', /at ?least one account/],
  ['a return after condonation of delay', () => ({}), (ids) => ids.section, 20, 'warning', /119\(2\)\(b\).* should be filed after expiry of due date/i],
  ['a return on or before the due date', () => ({}), (ids) => ids.section, 11, 'warning', ''],
  ['born on the first day of the year', () => ({}), (ids) => ids.dob, '2026-04-01', 'change', /01\/04\/2026/],
  ['born the day before', () => ({}), (ids) => ids.dob, '2026-03-31', 'change', ''],
  ['Aadhaar of twelve zeros', () => ({}), (ids) => ids.aadhaar, '000000000000', 'change', /valid aadhaar number|all Zeros or all ones/i],
  ['Aadhaar of twelve ones', () => ({}), (ids) => ids.aadhaar, '111111111111', 'change', /valid aadhaar number|all Zeros or all ones/i],
  ['Aadhaar of other digits', () => ({}), (ids) => ids.aadhaar, '234567890124', 'change', ''],
  // Refused by the number's pattern or by its own check, in words that name the number.
  ['an Indian mobile number beginning with 0', indianMobile, (ids) => ids.mobile, '0987654321', 'change', /Primary Mobile N/i],
  ['an Indian mobile number of nine digits', indianMobile, (ids) => ids.mobile, '987654321', 'change', /valid 10 digit Primary Mobile N/i],
  ['an Indian mobile number of ten digits', indianMobile, (ids) => ids.mobile, '9876543210', 'change', ''],
  ['the secondary-address question unanswered', () => ({}), (ids) => ids.contactGroup, '', 'save', /secondary address same as primary address\? is mandatory/],
  ['capacity Self while a representative files', (ids) => ({ [ids.repFlag]: 'Y' }), () => 'Verification.Capacity', 'S', 'change', /select .*Representative/],
  ['capacity Representative while a representative files', (ids) => ({ [ids.repFlag]: 'Y' }), () => 'Verification.Capacity', 'R', 'change', ''],
  ['the secondary-address question answered', (ids) => ({ [ids.secondaryAdd]: 'N' }), (ids) => ids.contactGroup, '', 'save', ''],
];

// Each case registers a whole form: the first may be slow on a busy machine.
describe('general information: the shared checks through every form', { timeout: 30000 }, () => {
  describe.each(FORMS)('%s', (_, form, ids) => {
    it.each(CASES)('%s', (_name, inputs, field, value, when, told) => {
      const e = wholePass(form, inputs(ids), { systemDate: FILED });
      const id = field(ids);
      const rule = ruleOf(e, id);
      const key = when === 'save' ? rule.saveValidation(elem(id, value)) : rule.changeValidation(elem(id, value))[when === 'change' ? 0 : 1];
      const text = messageTextOf(e.fields, key);
      if (told === '') expect(text).toBe('');
      else expect(text).toMatch(told);
    });
  });
});

// The due date each form fills in (ITR-3's taxpayer chooses it by the audits), and the
// regime a belated return stays in where the form asks it.
const FILING_STATUS: ReadonlyArray<readonly [string, FormRecord, string, string | undefined, string | undefined]> = [
  ['ITR-1', ITR1_FORM, PI1, '2026-07-31', 'OptOutNewTaxRegime'],
  ['ITR-2', ITR2_FORM, GEN, '2026-07-31', 'OptOutNewTaxRegime'],
  ['ITR-4', ITR4_FORM, PI1, '2026-08-31', undefined],
];

describe('general information: the filing status through every form', { timeout: 30000 }, () => {
  it.each(FILING_STATUS)('%s fills in its due date', (_, form, fs, due) => {
    const e = wholePass(form, {}, { systemDate: FILED });
    expect(e.record.getRawDataByKey(`${fs}ItrFilingDueDate`)).toBe(due);
  });

  const asking = FILING_STATUS.filter(([, , , , regime]) => regime !== undefined);
  it.each(asking)('%s: a belated return stays in the new regime, locked; one on time may opt out', (_, form, fs, _due, regime) => {
    const id = `${fs}${regime}`;
    const belated = wholePass(form, { [`${fs}ReturnFileSec`]: 12, [id]: 'Y' }, { systemDate: FILED });
    expect(belated.record.getRawDataByKey(id)).toBe('N');
    expect(ruleOf(belated, id).isEditable(elem(id))).toBe(false);
    const onTime = wholePass(form, { [`${fs}ReturnFileSec`]: 11, [id]: 'Y' }, { systemDate: FILED });
    expect(onTime.record.getRawDataByKey(id)).toBe('Y');
    expect(ruleOf(onTime, id).isEditable(elem(id))).toBe(true);
  });
});
