// Patterns and code lists that several ITR-4 fields share, referenced from
// the section tables as "@NAME".
import { COUNTRIES, EXEMPT_INCOME_CATEGORIES, STATE_NAMES, TDS_SECTIONS, label } from '../../../../../shared/src/lib/form-kit/shared-code-lists';
import type { CodeList, TableLists } from '../../../../../shared/src/lib/form-kit/table-format';

// Free text: empty, or optional blanks around printable ASCII without line breaks.
const FREE_TEXT =
  '|(\\s*([\\w\\d_=!@#$%\\^*\\(\\){}\\[\\]\\|\\\\:;\',\\.\\?/~`\\-\\+<>&"][\\s\\w\\d_=!@#$%\\^*\\(\\){}\\[\\]\\|\\\\:;\',\\.\\?/~`\\-\\+<>&"]*)\\s*)';

// The TAN's three-letter city codes, in the order the pattern lists them.
const TAN_AREAS = 'HYD VPN BBN BPL JBP CHE CMB MRI DEL CAL MRT AHM BRD RKT SRT BLR AGR KNP CHN TVD ALD LKN MUM NGP AMR JLD PTL RTK KLP NSK PNE PTN RCH JDH JPR SHL'.split(' ');

export const PATTERNS: Record<string, string> = {
  TEXT: FREE_TEXT,
  TAN: `${TAN_AREAS.map((a) => `${a}[A-Z][0-9]{5}[A-Z]`).join('|')}`,
  BSR: '(?!0{7})[0-9]{3}[0-9A-Z]{4}',
  YNS: 'Y|N|S',
  YNP: 'Y|N|P',
  ACK15: '^(?!0{15}$)[0-9]{15}$',
  FORM10BA: '[0-9]{15}',
  UDID_DD: '^[a-zA-Z0-9]{18}$',
  UDID_U: '([a-zA-Z0-9]{18})',
  PRAN: '[0-9]{12}',
  IDENTIFIER: '^(?=.*[A-Za-z0-9])[A-Za-z0-9 ]+$',
  LOAN_ACC: '^(?!0{1,20}$)(?![\\/-])(?!.*[\\/-]{2})(?=.*[1-9])(?=.*\\d$)(?!.*(?<=[A-Za-z\\/-])0+(?=[A-Za-z\\/-]))[A-Za-z0-9\\/-]{1,20}$',
  ARN: '[0-9a-zA-Z]*',
  TXN_REF: '^[a-zA-Z0-9/-]+$',
  AMOUNT14: '^[0-9]{1,14}$',
  SHORT_TEXT: '|(\\s*([\\w\\d\\-,@;/\\\\\\(\\)_:][\\s\\w\\d\\-,@;/\\\\\\(\\)_:]*)\\s*)',
  ANY75: '^.{1,75}$',
  OWNER_OTHER: '^(?=.*[A-Za-z0-9])[A-Za-z0-9 ]+$',
  PAN_TAN: '[A-Z]{4}[0-9]{5}[A-Z]|[A-Z]{5}[0-9]{4}[A-Z]',
  LOAN_ACC_HP: '^(?![/-])(?!.*[/-]{2})(?!0+$)(?=.*[1-9])(?=.{1,20}$)[A-Za-z0-9/-]*[0-9]$',
  PAN: '[A-Z]{5}[0-9]{4}[A-Z]',
  VER_PAN: '[A-Z]{3}P[A-Z][0-9]{4}[A-Z]',
  AADHAAR: '[0-9]{12}',
  DATE: '([12]\\d{3}-(0[1-9]|1[0-2])-(0[1-9]|[12]\\d|3[01]))',
  DOB: '([12]\\d{3}-(0[1-9]|1[0-2])-(0[1-9]|[12]\\d|3[01]))|(0001-01-01)',
  PIN: '[1-9]{1}[0-9]{5}',
  IFSC: '[A-Z]{4}[0][A-Z0-9]{6}',
  MOBILE: '[1-9]{1}[0-9]{9}|[1-9]{1}[0-9]{4,9}',
  CC: '[0-9]{1,5}',
  LANDLINE: '[1-9][0-9]{1,12}',
  EMAIL: '^(?!.*[._-]{2})[a-zA-Z0-9]+([._-]?[a-zA-Z0-9]+)*@[a-zA-Z0-9]+([._-]?[a-zA-Z0-9]+)*(\\.[a-zA-Z]{2,})+$',
  REP_EMAIL: '^(?!.*[._-]{2})[a-zA-Z0-9]+([._-]?[a-zA-Z0-9]+)*@[a-zA-Z0-9]+(\\.[a-zA-Z]{2,})+$',
  ACCOUNT_NO: '^(?=.{1,20}$)(?=.*[1-9])(?![/-])(?!.*[/-]{2})(?!.*(?<=[A-Za-z/-])0+(?=[A-Za-z/-]))[A-Za-z0-9/-]*\\d$',
  YN: 'Y|N',
  RECEIPT: '[0-9]{15}',
  NOTICE: '^[a-zA-Z0-9\\/]+$',
  DUE_DATE: '2026-08-31',
  TRP: '[T][0-9]{9}|[0-9]{6}',
  SWID: '[S][W][0-9]{8}',
  DIGEST: '-|.{44}',
  VER: 'Ver1.0',
  FORM_NAME: 'ITR-4',
  AY: '2026',
};

/** The country codes in the order the drop-downs offer them (by name). */
const COUNTRY_ORDER = ['93', '1001', '355', '213', '684', '376', '244', '1264', '1010', '1268', '54', '374', '297', '61', '43', '994', '1242', '973', '880', '1246', '375', '32', '501', '229', '1441', '975', '591', '1002', '387', '267', '1003', '55', '1014', '673', '359', '226', '257', '238', '855', '237', '1', '1345', '236', '235', '56', '86', '9', '672', '57', '270', '242', '243', '682', '506', '225', '385', '53', '1015', '357', '420', '45', '253', '1767', '1809', '593', '20', '503', '240', '291', '372', '251', '500', '298', '679', '358', '33', '594', '689', '1004', '241', '220', '995', '49', '233', '350', '30', '299', '1473', '590', '1671', '502', '1481', '224', '245', '592', '509', '1005', '6', '504', '852', '36', '354', '91', '62', '98', '964', '353', '1624', '972', '5', '1876', '81', '1534', '962', '7', '254', '686', '850', '82', '965', '996', '856', '371', '961', '266', '231', '218', '423', '370', '352', '853', '389', '261', '265', '60', '960', '223', '356', '692', '596', '222', '230', '269', '52', '691', '373', '377', '976', '382', '1664', '212', '258', '95', '264', '674', '977', '31', '687', '64', '505', '227', '234', '683', '15', '1670', '47', '968', '92', '680', '970', '507', '675', '595', '51', '63', '1011', '48', '14', '1787', '974', '262', '40', '8', '250', '1006', '290', '1869', '1758', '1007', '508', '1784', '685', '378', '239', '966', '221', '381', '248', '232', '65', '1721', '421', '386', '677', '252', '28', '1008', '211', '35', '94', '249', '597', '1012', '268', '46', '41', '963', '886', '992', '255', '66', '670', '228', '690', '676', '1868', '216', '90', '993', '1649', '688', '256', '380', '971', '44', '2', '1009', '598', '998', '678', '58', '84', '1284', '1340', '681', '1013', '967', '260', '263', '9999'];

const countryNames = new Map(COUNTRIES);
const countriesOffered: CodeList = COUNTRY_ORDER.map((c) => [c, `${c}-${countryNames.get(c) ?? c}`] as const);

// The TDS sections the two TDS2 tables offer: the shared list, two labels worded as this form has them.
const TDS_LABELS: Record<string, string> = {
  '94N-F': '194N -First Proviso Payment of certain amounts in cash to non-filers except in case of co-operative societies',
  '96DA': '196D(1A)-Income of specified fund from securities',
};
const TDS_SECTIONS_ITR4: CodeList = TDS_SECTIONS.map(([c, l]) => [c, TDS_LABELS[c] ?? l] as const);

const yearCodes = (from: number, to: number): CodeList => {
  const out: Array<readonly [string, string]> = [];
  for (let y = to; y >= from; y--) out.push([String(y), `${y}-${String((y + 1) % 100).padStart(2, '0')}`]);
  return out;
};

/** The 44AD business codes, in the drop-down's order (the page shows the shared texts). */
const CODES_44AD = '01001 01002 01003 01004 01005 01006 01007 01008 01009 01010 01011 01012 01013 01014 01015 01016 01017 01018 02001 02002 02003 02004 02005 02006 03001 03002 03003 03004 03005 03006 03007 03008 03009 03010 03011 03012 03013 03014 03015 03016 04001 04002 04003 04004 04005 04006 04007 04008 04009 04010 04011 04012 04013 04014 04015 04016 04017 04018 04019 04020 04021 04022 04023 04024 04025 04026 04027 04028 04029 04030 04031 04032 04033 04034 04035 04036 04037 04038 04039 04040 04041 04042 04043 04044 04045 04046 04047 04048 04049 04050 04051 04052 04053 04054 04055 04056 04057 04058 04059 04060 04061 04062 04063 04064 04065 04066 04067 04068 04069 04070 04071 04072 04073 04074 04075 04076 04077 04078 04079 04080 04081 04082 04083 04084 04085 04086 04087 04088 04089 04090 04091 04092 04093 04094 04095 04096 04097 04098 04099 05001 05002 05003 05004 06001 06002 06003 06004 06005 06006 06007 06008 06009 06010 07001 07002 07003 07004 07005 08001 08002 08003 08004 08005 08006 08007 08008 08009 09001 09002 09003 09004 09006 09007 09008 09009 09010 09011 09012 09013 09014 09015 09016 09017 09018 09019 09020 09021 09022 09023 09024 09025 09026 09027 09028 10001 10002 10003 10004 10005 10006 10007 10008 10009 10010 10011 10012 11001 11002 11003 11004 11005 11006 11007 11008 11009 11010 11011 11012 11013 11014 11015 12001 12002 12003 12004 12005 12006 13001 13002 13003 13004 13005 13006 13007 13008 13009 13010 13011 13012 13013 13014 13015 13016 13017 13018 14009 14005 14010 15001 15002 15003 16006 16010 16012 16014 16015 16016 16017 16019 17001 17002 17003 17004 17005 17006 17007 18006 18007 18008 18009 19001 19002 19003 19004 19005 19006 19007 19008 19009 20001 20002 20003 20004 20005 20006 20007 20008 20009 20013 20014 20015 20016 20017 20018 20019 20020 20021 20022 20023_1 20023 20024 21001 21002 21003 21004 21005 21006 21007 21008_1 21008 22001 21009 21010 21011 14007'.split(' ');

const CODES_44ADA: CodeList = [
  ['14001', '14001-Software development'],
  ['14002', '14002-Other software consultancy'],
  ['14003', '14003-Data processing'],
  ['14004', '14004-Database activities and distribution of electronic content'],
  ['14006', '14006-BPO services'],
  ['14008', '14008-Maintenance and repair of office, accounting and computing machinery'],
  ['16001', '16001-Legal profession'],
  ['16002', '16002-Accounting, book-keeping and auditing profession'],
  ['16003', '16003-Tax consultancy'],
  ['16004', '16004-Architectural profession'],
  ['16005', '16005-Engineering and technical consultancy'],
  ['16007', '16007-Fashion designing'],
  ['16008', '16008-Interior decoration'],
  ['16009', '16009-Photography'],
  ['16013', '16013-Business and management consultancy activities'],
  ['16018', '16018-Secretarial activities'],
  ['16019_1', '16019_1-Medical Profession'],
  ['18002', '18002-Speciality and super speciality hospitals'],
  ['18003', '18003-Nursing homes'],
  ['18004', '18004-Diagnostic centres'],
  ['18005', '18005-Pathological laboratories'],
  ['18010', '18010-Medical clinics'],
  ['18011', '18011-Dental practice'],
  ['18012', '18012-Ayurveda practice'],
  ['18013', '18013-Unani practice'],
  ['18014', '18014-Homeopathy practice'],
  ['18015', '18015-Nurses, physiotherapists or other para-medical practitioners'],
  ['18016', '18016-Veterinary hospitals and practice'],
  ['18017', '18017-Medical education'],
  ['18018', '18018-Medical research'],
  ['18019', '18019-Practice of other alternative medicine'],
  ['20010', '20010-Individual artists excluding authors'],
  ['20011', '20011-Literary activities'],
  ['20012', '20012-Other cultural activities n.e.c.'],
  ['16020', '16020-Film Artist'],
  ['18001', '18001-General hospitals'],
  ['18020', '18020-Other healthcare services'],
  ['16021', '16021-Social Media Influencers'],
];

const CODES_44AE: CodeList = [
  ['08001', '08001-Renting of land transport equipment'],
  ['11002', '11002-Packers and movers'],
  ['11008', '11008-Freight transport by road'],
  ['11010', '11010-Forwarding of freight'],
  ['11011', '11011-Receiving and acceptance of freight'],
  ['11012', '11012-Cargo handling'],
  ['11015', '11015-Other Transport and Logistics services n.e.c'],
];

const SALARY_NATURES: CodeList = [
  ['10(5)', 'Sec 10(5)-Leave Travel concession/assistance'],
  ['10(6)', 'Sec 10(6)-Remuneration received as an official, by whatever name called, of an embassy, high commission etc.'],
  ['10(7)', 'Sec 10(7)-Allowances or perquisites paid or allowed as such outside India by the Government to a citizen of India for rendering service outside India'],
  ['10(10)', 'Sec 10(10)-Death-cum-retirement gratuity received'],
  ['10(10A)', 'Sec 10(10A)-Commuted value of pension received'],
  ['10(10AA)', 'Sec 10(10AA)-Earned leave encashment on Retirement'],
  ['10(10B)(i)', 'Sec 10(10B)-First proviso - Compensation limit notified by CG in the Official Gazette'],
  ['10(10B)(ii)', 'Sec 10(10B)-Second proviso - Compensation under scheme approved by the Central Government'],
  ['10(10C)', 'Sec 10(10C)- Amount received/receivable on voluntary retirement or termination of service'],
  ['10(10CC)', 'Sec 10(10CC)-Tax paid by employer on non-monetary perquisite'],
  ['10(13A)', 'Sec 10(13A)-Allowance to meet expenditure incurred on house rent'],
  ['10(14)(i)', 'Sec 10(14)(i)- Prescribed Allowances or benefits (not in a nature of perquisite) specifically granted to meet expenses wholly, necessarily and exclusively and to the extent actually incurred, in performance of duties of office or employment'],
  ['10(14)(ii)', 'Sec 10(14)(ii) -Prescribed Allowances or benefits granted to meet personal expenses in performance of duties of office or employment or to compensate him for increased cost of living.'],
  ['10(14)(i)(115BAC)', 'Sec 10(14)(i) -Allowances referred in sub-clauses (a) to (c) of sub-rule (1) in Rule 2BB'],
  ['10(14)(ii)(115BAC)', 'Sec 10(14)(ii) -Transport allowance granted to certain physically handicapped assessee'],
  ['10(17)', 'Sec 10(17)-Allowance MP/MLA/MLC'],
  ['EIC', 'Exempt income received by a judge covered under the payment of salaries to Supreme Court/High Court judges Act /Rules'],
];

export const CODE_LISTS: Record<string, CodeList> = {
  STATUS: [
    ['I', 'Individual'],
    ['H', 'HUF'],
    ['F', 'Firm (other than LLP)'],
  ],
  EMPLOYER_CATEGORY: [
    ['CGOV', 'Central Government'],
    ['SGOV', 'State Government'],
    ['PSU', 'Public Sector Undertaking'],
    ['PE', 'CG - Pensioners'],
    ['PESG', 'SG - Pensioners'],
    ['PEPS', 'PSU - Pensioners'],
    ['PEO', 'Others - Pensioners'],
    ['OTH', 'Others'],
    ['NA', 'Not Applicable (eg. Family pension etc)'],
  ],
  STATE: [...label('-')(STATE_NAMES)],
  COUNTRY: countriesOffered,
  YN: [
    ['Y', 'Yes'],
    ['N', 'No'],
  ],
  YN_NA: [
    ['Y', 'Yes'],
    ['N', 'No'],
    ['NA', 'Not Applicable'],
  ],
  RETURN_FILE_SEC: [
    ['11', '139(1)-On or before due date'],
    ['12', '139(4)-After due date'],
    ['13', '142(1)'],
    ['14', '148'],
    ['16', '153C'],
    ['17', '139(5)-Revised Return'],
    ['18', '139(9)'],
    ['20', '119(2)(b)- after condonation of delay'],
    ['21', '139(8A)'],
  ],
  OLD_REGIME_YEARS: [
    ['2024-25', '2024-25'],
    ['2025-26', '2025-26'],
  ],
  NEW_REGIME_YEARS: [['2025-26', '2025-26']],
  CLAUSE_IV_NATURE: [
    ['3', 'The aggregate of tax deducted at source and tax collected at source during the previous year, in the case of the person, is twenty-five thousand rupees or more(fifty thousand for resident senior citizen)'],
    ['4', 'The deposit in one or more savings bank account of the person, in aggregate, is fifty lakh rupees or more, in the previous year.'],
    ['1', 'The total sales, turnover or gross receipts, as the case may be, of the person in the business exceeds sixty lakh rupees during the previous year'],
    ['2', 'The total gross receipts of the person in profession exceeds ten lakh rupees during the previous year'],
  ],
  ACCOUNT_TYPE: [
    ['SB', 'Savings Account'],
    ['CA', 'Current Account'],
    ['CC', 'Cash Credit Account'],
    ['OD', 'Over draft account'],
    ['NRO', 'Non Resident Account'],
    ['OTH', 'Other'],
  ],
  TRUE_FALSE: [
    ['true', 'true'],
    ['false', 'false'],
  ],
  CAPACITY: [
    ['S', 'Self'],
    ['R', 'Representative'],
    ['K', 'Karta'],
    ['P', 'Partner'],
  ],
  TDS_SECTION: TDS_SECTIONS_ITR4,
  IDENTIFIER_TYPE: [
    ['PRAN', 'PRAN'],
    ['OTHPRAN', 'Other than PRAN'],
  ],
  SENIOR_FLAG: [
    ['Y', 'Yes'],
    ['N', 'No'],
    ['S', 'Not claiming for Self/ Family'],
  ],
  PARENTS_FLAG: [
    ['Y', 'Yes'],
    ['N', 'No'],
    ['P', 'Not claiming for Parents'],
  ],
  DISABILITY_80DD: [
    ['1', 'Dependent person with disability'],
    ['2', 'Dependent person with severe disability'],
  ],
  DISABILITY_80U: [
    ['1', 'Self with disability'],
    ['2', 'Self with severe disability'],
  ],
  DISABILITY_TYPE: [
    ['1', 'autism, cerebral palsy, or multiple disabilities'],
    ['2', 'others'],
  ],
  DEPENDENT_TYPE: [
    ['1', 'Spouse'],
    ['2', 'Son'],
    ['3', 'Daughter'],
    ['4', 'Father'],
    ['5', 'Mother'],
    ['6', 'Brother'],
    ['7', 'Sister'],
    ['8', 'Member of the HUF (in case of HUF)'],
  ],
  USER_80DDB: [
    ['1', 'Self or Dependent'],
    ['2', 'Self or Dependent - Senior Citizen'],
  ],
  DISEASE_80DDB: [
    ['a', 'Dementia'],
    ['b', 'Dystonia Musculorum Deformans'],
    ['c', 'Motor Neuron Disease'],
    ['d', 'Ataxia'],
    ['e', 'Chorea'],
    ['f', 'Hemiballismus'],
    ['g', 'Aphasia'],
    ['h', 'Parkinsons Disease'],
    ['i', 'Malignant Cancers'],
    ['j', 'Full Blown Acquired Immuno-Deficiency Syndrome (AIDS)'],
    ['k', 'Chronic Renal failure'],
    ['l', 'Hematological disorders'],
    ['m', 'Hemophilia'],
    ['n', 'Thalassaemia'],
  ],
  LOAN_FROM: [
    ['B', 'Bank'],
    ['I', 'Institution'],
  ],
  DONATION_TYPE: [
    ['100N', 'Donations entitled for 100% deduction without qualifying limit'],
    ['50N', 'Donations entitled for 50% deduction without qualifying limit'],
    ['100Y', 'Donations entitled for 100% deduction subject to qualifying limit'],
    ['50Y', 'Donations entitled for 50% deduction subject to qualifying limit'],
  ],
  QUALIFYING_LIMIT: [
    ['N', 'No'],
    ['Y', 'Yes'],
  ],
  DONATION_ENTITLED: [
    ['100', '100%'],
    ['50', '50%'],
  ],
  BUS_44AD: CODES_44AD.map((c) => [c, c] as const),
  BUS_44ADA: CODES_44ADA,
  BUS_44AE: CODES_44AE,
  OWNERSHIP: [
    ['HIRED', 'Hired'],
    ['OWN', 'Owned'],
    ['LEASE', 'Leased'],
  ],
  SAL_NATURE: SALARY_NATURES,
  EI_CATEGORY: EXEMPT_INCOME_CATEGORIES,
  EI_SUBCATEGORY: [
    ['10(1)', '10(1)-Agricultural income(Less than or equal to 5000)'],
    ['10(30)', '10(30)-subsidy received from or through the Tea Board'],
    ['10(31)', '10(31)-Rubber/Coffee/Tea development accounts/funds'],
    ['10(10BB)', '10(10BB)-payments made under the Bhopal Gas Leak Disaster'],
    ['10(10BC)', '10(10BC)-Any amount from the Central/State Govt./local authority by way of compensation on account of any disaster'],
    ['10(17A)', '10(17A)-Award instituted by Government'],
    ['10(12AB)', '10(12AB)-any sum received as lump sum amount as per clause (vi) of paragraph 2 of the notification number FX-1/3/2024-PR'],
    ['10(15)', '10(15)-Interest on specified securities/investments'],
    ['10(23FBB)', '10(23FBB)-income referred to in section 115UB, accruing or arising to, or received by, a unit holder of an investment fund'],
    ['10(23FD)', '10(23FD)Unit holder income from Business Trust (certain parts)'],
    ['10(35)', '10(35)-Income from specified Mutual Funds'],
    ['10(35A)', '10(35A)-distributed income referred to in section 115TA received from a securitisation trust'],
    ['10(12C)', '10(12C)-Agniveer Corpus Fund income'],
    ['10(18)', '10(18)-Pension received by winner of "Param Vir Chakra" or "Maha Vir Chakra" or "Vir Chakra" or such other gallantry award'],
    ['10(19)', '10(19)-Armed Forces Family pension in case of death during operational duty'],
    ['10(23AA)', '10(23AA)-Sum received by any person on behalf of any Fund established by the armed forces'],
    ['DMD', 'Defence Medical Disability Pension'],
    ['10(32)', "10(32)-Minor child's income—small exemption"],
    ['10(43)', '10(43)-Reverse mortgage—payments to senior citizens'],
    ['10(19A)', '10(19A)-Annual value of one palace in occupation of ex-ruler'],
    ['10(26)', '10(26)-Any income as referred to in section 10(26)'],
    ['10(26AAA)', '10(26AAA)-Any income as referred to in section 10(26AAA)'],
    ['10(10D)', '10(10D)-Any sum received under a life insurance policy, including the sum allocated by way of bonus on such policy except sum as mentioned in sub-clause (a) to (d) of Sec.10(10D)'],
    ['10(11)', '10(11)-Statutory Provident Fund received'],
    ['10(11A)', '10(11A)-Sum received from an account opened under the Sukanya Samriddhi Yojana'],
    ['10(12)', '10(12)-Recognized Provident Fund received'],
    ['10(12A)', '10(12A)-Any payment from the National Pension System Trust to an assessee'],
    ['10(12AA)', '10(12AA)-any payment from the National Pension System Trust'],
    ['10(12B)', '10(12B)-Any payment from the National Pension System Trust to a Central Govt. Employee'],
    ['10(12BA)', '10(12BA)-partial withdrawal made from the National Pension System'],
    ['10(13)', '10(13)-Approved superannuation fund received'],
    ['10(25)', '10(25)-Sum received by trustees on behalf of approved superannuation, gratuity, or pension funds'],
    ['10(44)', '10(44)-Income received by any person for, or on behalf of, the New Pension System Trust'],
    ['10(2)', "10(2)-Member's share from HUF"],
    ['10(16)', '10(16)-Scholarships for education'],
    ['Incmexmptcircular', 'Income exempt as per QMVX Circular'],
    ['Incmexmptnotification', 'Income exempt as per QMVX Notification'],
    ['Receiptnotincme', 'Receipts not in the nature of income'],
  ],
  OS_NATURE: [
    ['SAV', 'Interest from Saving Bank Account'],
    ['IFD', 'Interest from Deposit(Bank/Post Office/Cooperative Society)'],
    ['TAX', 'Interest from Income Tax Refund'],
    ['FAP', 'Family pension'],
    ['DIV', 'Dividend'],
    ['10(11)(iP)', 'Interest accrued on contributions to provident fund to the extent taxable as per first proviso to section 10(11)'],
    ['10(11)(iiP)', 'Interest accrued on contributions to provident fund to the extent taxable as per second proviso to section 10(11)'],
    ['10(12)(iP)', 'Interest accrued on contributions to provident fund to the extent taxable as per first proviso to section 10(12)'],
    ['10(12)(iiP)', 'Interest accrued on contributions to provident fund to the extent taxable as per second proviso to section 10(12)'],
    ['OTH', 'Any Other'],
  ],
  PLACE_OF_WORK: [
    ['1', 'Metro'],
    ['2', 'Non-Metro'],
  ],
  PROPERTY_OWNER: [
    ['SE', 'Self'],
    ['MI', 'Minor'],
    ['SP', 'Spouse'],
    ['OT', 'Others'],
  ],
  YES_NO: [
    ['YES', 'Yes'],
    ['NO', 'No'],
  ],
  LET_OUT: [
    ['S', 'Self Occupied'],
    ['L', 'Let Out'],
    ['D', 'Deemed let out'],
  ],
  LOAN_FROM_HP: [
    ['B', 'Bank'],
    ['I', 'Other than bank'],
  ],
  TDS2_YEARS: yearCodes(2008, 2024),
  TDS3_YEARS: yearCodes(2017, 2024),
  TDS2_HEADS: [
    ['BP', 'Income from Business and Profession'],
    ['HP', 'Income from House Property'],
    ['OS', 'Income from Other Source'],
    ['EI', 'Exempt Income'],
    ['NA', 'Not Applicable ( only in case TDS is deducted u/s 194N)'],
  ],
  TDS3_HEADS: [
    ['HP', 'Income from House Property'],
    ['BP', 'Income from Business & Profession'],
    ['OS', 'Income from Other Sources'],
    ['EI', 'Exempt Income'],
  ],
};

export const TABLE_LISTS: TableLists = { patterns: PATTERNS, codeLists: CODE_LISTS };
