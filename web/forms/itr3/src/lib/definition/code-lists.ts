// Patterns and code lists the ITR-3 tables name as "@NAME": the shared
// country, state and TDS-section lists in the variants ITR-3 offers, and the
// short lists of Part A General and the tax-credit schedules.
import { BUSINESS_CODES, COUNTRIES, SHARED_PATTERNS, STATE_NAMES, TDS_SECTIONS, TRUE_FALSE } from 'orvane-shared/lib/form-kit/shared-code-lists';
import { CG_CODE_LISTS, CG_PATTERNS } from './cg-code-lists';
import { ACCOUNTS_CODE_LISTS, ACCOUNTS_PATTERNS } from './accounts-code-lists';
import { PL_CODE_LISTS, PL_PATTERNS } from './pl-code-lists';
import { BUSINESS_PATTERNS } from './business-code-lists';
import { FOREIGN_CODE_LISTS, FOREIGN_PATTERNS } from './foreign-code-lists';
import { VIA_CODE_LISTS, VIA_PATTERNS } from './via-code-lists';
import { DONATION_CODE_LISTS, DONATION_PATTERNS } from './donation-code-lists';
import { TAX_SCHEDULE_CODE_LISTS, TAX_SCHEDULE_PATTERNS } from './tax-schedules-code-lists';
import { TAX_CODE_LISTS, TAX_PATTERNS } from './tax-code-lists';
import { SALARY_HP_CODES } from 'orvane-shared/lib/schedules/heads/salary-hp-codes';
import { OTHER_HEADS_CODES } from './other-heads-codes';
import type { CodeList, TableLists } from 'orvane-shared/lib/form-kit/table-format';

const EMAIL_USER = '^(?!.*[._-]{2})[a-zA-Z0-9]+([._-]?[a-zA-Z0-9]+)*@';

export const PATTERNS: Record<string, string> = {
  ...SHARED_PATTERNS,
  // The auditor's name also takes the double quote.
  TEXT_QUOTE: '(?!\\s+$)[a-zA-Z0-9_ =!@#$%^*(){}\\[\\]|\\\\:;\'",.?/~`\\-+<>&]*',
  AADHAAR_OTHER: '^(?!0{12})(?!1{12})\\d{12}$',
  AADHAAR_BUYER: '^[2-9][0-9]{11}$',
  ACK15: '[0-9]{15}',
  RECEIPT: '[0-9]{15}',
  NOTICE: '[\\w\\d/]*',
  PHONE: '[0-9]{1,12}',
  CC: '[0-9]{1,5}',
  YN: 'Y|N',
  EMAIL: `${EMAIL_USER}[a-zA-Z0-9]+([._-]?[a-zA-Z0-9]+)*(\\.[a-zA-Z]{2,})+$`,
  EMAIL_REP: `${EMAIL_USER}[a-zA-Z0-9]+(\\.[a-zA-Z]{2,})+$`,
  // A business code: five digits, "_1" after a few.
  BUS_CODE: '[0-9]{5}(_1)?',
  AY: '2026',
  VER: 'Ver1.0',
  ...ACCOUNTS_PATTERNS,
};

const named = (l: CodeList): CodeList => l.map(([c, n]) => [c, `${c}-${n}`] as const);
const codes = (text: string): CodeList => text.split(';').map((p) => p.split('=') as unknown as readonly [string, string]);

// The states in the order the return lists them; the secondary address lists Ladakh last but one.
const STATE_ORDER = ['01', '02', '03', '04', '05', '06', '33', '07', '08', '09', '10', '11', '12', '13', '14', '35', '15', '16', '37',
  '17', '18', '19', '20', '21', '22', '23', '24', '25', '26', '27', '28', '29', '36', '30', '31', '34', '32', '99'];
const stateName = new Map(STATE_NAMES);
const STATE: CodeList = STATE_ORDER.map((c) => [c, `${c}-${stateName.get(c)}`] as const);
const STATE_SEC: CodeList = [...STATE.filter(([c]) => c !== '37' && c !== '99'), ...STATE.filter(([c]) => c === '37' || c === '99')];

const COUNTRY: CodeList = named(COUNTRIES.filter(([c]) => c !== '9999'));
const COUNTRY_SEC: CodeList = [...COUNTRY, ['9999', '9999-OTHERS']];
const JURISDICTION: CodeList = [...COUNTRY_SEC, ['9998', '9998-Not Applicable (Not Resident in any Country)']];

const YEARS_2008_2024: CodeList = Array.from({ length: 17 }, (_, i) => [String(2008 + i), String(2008 + i)] as const);

export const CODE_LISTS: Record<string, CodeList> = {
  ...SALARY_HP_CODES,
  ...OTHER_HEADS_CODES,
  COUNTRY_89A: codes('CA=Canada;UK=United Kingdom of Great Britain and Northern Ireland;US=United States of America'),
  YES_NO_WORDS: codes('YES=Yes;NO=No'),
  BUSINESS_CODE: named(BUSINESS_CODES),
  YES_NO: codes('Y=Yes;N=No'),
  STATUS: codes('I=Individual;H=HUF'),
  DUE_DATE: codes('2026-08-31=31st August;2026-10-31=31st October;2026-11-30=30th November'),
  RETURN_FILE_SEC: codes(
    '11=139(1)- On or Before due date;12=139(4)- After due date;13=142(1);14=148;16=153C;17=139(5)- Revised Return;' +
      '18=139(9);19=92CD-Modified return;20=119(2)(b)- After condonation of delay',
  ),
  AY_10IEA_OLD: codes('2024-25=2024-25;2025-26=2025-26'),
  AY_10IEA_NEW: codes('2025-26=2025-26'),
  CLAUSE_IV_NATURE: [
    ['1', '(i) if his total sales, turnover or gross receipts, as the case may be, in the business exceeds sixty lakh rupees during the previous year'],
    ['2', '(ii) if his total gross receipts in profession exceeds ten lakh rupees during the previous year'],
    ['3', '(iii) if the aggregate of tax deducted at source and tax collected at source during the previous year, in the case of the person, is twenty-five thousand rupees (fifty-thousand for resident senior citizen) or more'],
    ['4', '(iv) The deposits in one or more savings bank account of the person, in aggregate, is rupees fifty lakh or more, during the previous year'],
  ],
  RESIDENTIAL_STATUS: codes('RES=Resident;NRI=Non Resident;NOR=Resident but not Ordinarily resident'),
  CONDITIONS_RES_STATUS: [
    ['1', 'You were in India for 182 days or more during the previous year [section 6(1)(a)]'],
    ['2', 'You were in India for 60 days or more during the previous year, and have been in India for 365 days or more within the 4 preceding years [section (6)(1)(c)] [where Explanation 1 is not applicable]'],
    ['8', 'You are a citizen of India, who left India, for the purpose of employment, as a member of the crew of an Indian ship and were in India for 182 days or more during the previous year and 365 days or more within the preceding 4 years [Explanation 1(a) of section (6)(1)(c)]'],
    ['9', 'You are a citizen of India or a person of Indian origin and have come on a visit to India during the previous year and were in India for\n a) 182 days or more during the previous year and 365 days or more within the preceding 4 years; or \n b) 120 days or more during the previous year and 365 days or more within the preceding 4 years if the total income, other than income from foreign sources, exceeds Rs. 15 lakh. [Explanation 1(b) of section (6)(1)(c)]'],
    ['3', 'You have been a non-resident in India in 9 out of 10 preceding years [section 6(6)(a)]'],
    ['4', 'You have been in India for 729 days or less during the 7 preceding years [section 6(6)(a)]'],
    ['6', 'You are a citizen of India or person of Indian origin, who comes on a visit to India, having total income, other than the income from foreign sources, exceeding Rs. 15 lakh and have been in India for 120 days or more but less than 182 days during the previous year [section 6(6)(c)]'],
    ['7', 'You are a citizen of India having total income, other than the income from foreign sources, exceeding Rs. 15 lakh during the previous year and not liable to tax in any other country or territory by reason of your domicile or residence or any other criteria of similar nature [section 6(6)(d) read with section 6(1A)]'],
    ['5', 'You were a non-resident during the previous year'],
  ],
  STATE,
  STATE_SEC,
  COUNTRY,
  COUNTRY_SEC,
  JURISDICTION,
  COMPANY_TYPE: codes('D=Domestic;F=Foreign'),
  SHARES_TYPES: codes('L=Listed;U=Unlisted'),
  NRI_SEP: codes('NA=Not Applicable;Y=Yes;N=No'),
  TOTAL_SALES: codes('Upto1CR=Up to Rs. 1 crore;Upto10CR=More than Rs. 1 crore and up to Rs. 10 crores;MoreThan10CR=More than Rs. 10 crores'),
  CASH_SHARE: codes('Upto5Per=Up to 5%;MoreThan5Per=More than 5%'),
  CNDN_44AB: codes(
    'bi=Sales, turnover or gross receipts exceeds the specified limits;' +
      'bii=Assessee falling u/s 44AD/44ADA/44AE/44BB but not opting for offering income on presumptive basis;biii=others',
  ),
  AUDITED_SECTION: ['10A', '10AA', '44DA', '50B', '80-IA', '80-IB', '80-IC', '80-ID', '80-IE', '80JJAA', '80LA', '115JC'].map((c) => [c, c] as const),
  AUDIT_ACT: [
    'Banking Regulation Act, 1949', 'Central Excise Act,1944', 'Central Sales Tax Act, 1956', 'Central Goods and Services Tax Act, 2017',
    'Charitable And Religious Trusts Act, 1920', 'Companies Act, 2013', 'Electricity Act, 2003',
    'Employees Provident Fund and Miscellaneous Provisions Act, 1952', 'Foreign Exchange Management Act, 1999',
    'Government Superannuation Fund Act, 1956', 'Indian Trusts Act, 1882', 'Integrated Goods and Services Tax Act, 2017',
    'Limited Liability Partnership Act, 2008', 'Payment of Gratuity Act, 1972', 'SEBI Act, 1992', 'Securities Contract (Regulation) Act, 1956',
    'State Goods and Services Tax Act, 2017', 'Union Territories Goods and Services Tax Act, 2017', 'Others',
  ].map((n, i) => [String(i + 1), n] as const),
  CAPACITY: codes('S=Self;R=Representative;K=Karta;A=Authorised Signatory'),
  FORM_NAME: codes('ITR-3=ITR-3'),
  TDS_CREDIT: codes('S=Self;O=Other Person'),
  TCS_OWNER: codes('1=Self;2=Other Person'),
  TDS_SECTION: [...TDS_SECTIONS, ['94T', '194T- Payments to partners of firms']],
  DEDUCTED_YR: YEARS_2008_2024,
  HEAD_TDS2: codes('HP=House Property;BP=Business or Profession;CG=Capital Gains;OS=Other Sources;EI=Exempt Income;NA=Not applicable ( only in case TDS is deducted u/s 194N)'),
  HEAD_TDS3: codes('HP=House Property;BP=Business or Profession;CG=Capital Gains;OS=Other Sources;EI=Exempt Income'),
  APPROACH: codes('E=Existing Flow;M=Modified Flow'),
  TRUE_FALSE,
  ...ACCOUNTS_CODE_LISTS,
};

/** What the tables name as "@NAME". */
export const TABLE_LISTS: TableLists = {
  patterns: {
    ...PATTERNS,
    ...DONATION_PATTERNS,
    ...CG_PATTERNS,
    ...PL_PATTERNS,
    ...FOREIGN_PATTERNS,
    ...BUSINESS_PATTERNS,
    ...VIA_PATTERNS,
    ...TAX_SCHEDULE_PATTERNS,
    ...TAX_PATTERNS,
  },
  codeLists: {
    ...CODE_LISTS,
    ...DONATION_CODE_LISTS,
    ...CG_CODE_LISTS,
    ...PL_CODE_LISTS,
    ...FOREIGN_CODE_LISTS,
    ...VIA_CODE_LISTS,
    ...TAX_SCHEDULE_CODE_LISTS,
    ...TAX_CODE_LISTS,
  },
};
