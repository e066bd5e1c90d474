// Patterns and code lists that several ITR-4 fields share, referenced from
// the section tables as "@NAME".
import { businessCodes, CODES_44AD, CODES_44ADA, COUNTRIES, DISEASES_80DDB, EXEMPT_INCOME_CATEGORIES, LOAN_ACCOUNT_PATTERNS, STATE_NAMES, TDS_SECTIONS, TRUE_FALSE, label } from 'orvane-shared/lib/form-kit/shared-code-lists';
import type { CodeList, TableLists } from 'orvane-shared/lib/form-kit/table-format';
import { formDueDate } from 'orvane-shared/lib/return-facts/due-date';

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
  LOAN_ACC: LOAN_ACCOUNT_PATTERNS.strict,
  ARN: '[0-9a-zA-Z]*',
  TXN_REF: '^[a-zA-Z0-9/-]+$',
  AMOUNT14: '^[0-9]{1,14}$',
  SHORT_TEXT: '|(\\s*([\\w\\d\\-,@;/\\\\\\(\\)_:][\\s\\w\\d\\-,@;/\\\\\\(\\)_:]*)\\s*)',
  ANY75: '^.{1,75}$',
  OWNER_OTHER: '^(?=.*[A-Za-z0-9])[A-Za-z0-9 ]+$',
  PAN_TAN: '[A-Z]{4}[0-9]{5}[A-Z]|[A-Z]{5}[0-9]{4}[A-Z]',
  LOAN_ACC_HP: LOAN_ACCOUNT_PATTERNS.plain,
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
  // The form's due date, as the one value the field takes.
  DUE_DATE: formDueDate('ITR4'),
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
  TRUE_FALSE,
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
  DISEASE_80DDB: DISEASES_80DDB,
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
  BUS_44AD: label('-')(businessCodes(CODES_44AD)),
  BUS_44ADA: label('-')(businessCodes(CODES_44ADA)),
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
