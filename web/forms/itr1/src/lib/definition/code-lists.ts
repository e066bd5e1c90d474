// Patterns and code lists that several ITR-1 fields share, referenced from
// the section tables as "@NAME".
import { COUNTRIES, DISEASES_80DDB, EXEMPT_INCOME_CATEGORIES, STATE_NAMES, TDS_SECTIONS, TRUE_FALSE, label } from 'orvane-shared/lib/form-kit/shared-code-lists';

import type { CodeList, TableLists } from 'orvane-shared/lib/form-kit/table-format';
export type { CodeList };

const TAN_AREAS =
  'HYD|VPN|BBN|BPL|JBP|CHE|CMB|MRI|DEL|CAL|MRT|AHM|BRD|RKT|SRT|BLR|AGR|KNP|CHN|TVD|ALD|LKN|MUM|NGP|AMR|JLD|PTL|RTK|KLP|NSK|PNE|PTN|RCH|JDH|JPR|SHL';

// Free text: empty, or not blanks alone, from a fixed set of characters.
const FREE_TEXT =
  '(?!\\s+$)[a-zA-Z0-9_ =!@#$%^*(){}\\[\\]|\\\\:;\',.?/~`\\-+<>&"]*';

export const PATTERNS: Record<string, string> = {
  PAN: '[A-Z]{5}[0-9]{4}[A-Z]',
  AADHAAR: '[0-9]{12}',
  DATE: '([12]\\d{3}-(0[1-9]|1[0-2])-(0[1-9]|[12]\\d|3[01]))',
  PIN: '[1-9]{1}[0-9]{5}',
  IFSC: '[A-Z]{4}[0][A-Z0-9]{6}',
  MOBILE: '[1-9]{1}[0-9]{9}|[1-9]{1}[0-9]{4,9}',
  CC: '[0-9]{1,5}',
  LOANACC:
    '^(?!0{1,20}$)(?![\\/-])(?!.*[\\/-]{2})(?=.*[1-9])(?=.*\\d$)(?!.*(?<=[A-Za-z\\/-])0+(?=[A-Za-z\\/-]))[A-Za-z0-9\\/-]{1,20}$',
  TAN: `(${TAN_AREAS})[A-Z][0-9]{5}[A-Z]`,
  YN: 'Y|N',
  YNP: 'Y|N|P',
  YNS: 'Y|N|S',
  TEXT: FREE_TEXT,
  EMAIL: '([\\.a-zA-Z0-9_\\-])+@([a-zA-Z0-9_\\-])+(([a-zA-Z0-9_\\-])*\\.([a-zA-Z0-9_\\-])+)+',
  TRP: '[T][0-9]{9}|[0-9]{6}',
  SWID: 'SW[0-9]{8}',
  DIGEST: '-|.{44}',
  BSR: '(?!0{7})[0-9]{3}[0-9A-Z]{4}',
  NOTICE: '[a-zA-Z0-9/]{1,100}',
  RECEIPT: '[0-9]{15}',
  PANTAN: '[A-Z]{4}[0-9]{5}[A-Z]|[A-Z]{5}[0-9]{4}[A-Z]',
  OSDESC: '[a-zA-Z0-9_ \\-,@;/\\\\():]{1,125}',
  IDENT80CCC: '(?=.*[a-zA-Z0-9])[a-zA-Z0-9 ]{1,125}',
  ACK10IA: '(?!0{15})[0-9]{15}',
  UDID: '[a-zA-Z0-9]{18}',
  ACK10BA: '[0-9]{15}',
  ARN: '[a-zA-Z0-9]{1,25}',
  TXNREF: '[a-zA-Z0-9/\\-]{1,50}',
};

const years = (from: number, to: number): CodeList => {
  const out: Array<readonly [string, string]> = [];
  for (let y = to; y >= from; y--) out.push([String(y), `${y}-${String((y + 1) % 100).padStart(2, '0')}`]);
  return out;
};

const countriesLabelled = COUNTRIES.map(([c, n]) => [c, `${c}-${n}`] as const);

export const CODE_LISTS: Record<string, CodeList> = {
  STATE_TP: label('- ')(STATE_NAMES),
  STATE: label('-')(STATE_NAMES),
  COUNTRY_TP: countriesLabelled,
  COUNTRY_HP: countriesLabelled.map(([c, l]) => [c, l.replace('\u00a0', ' ')] as const),
  TDS_SECTION_OTH: TDS_SECTIONS,
  TDS_SECTION_TENANT: TDS_SECTIONS.map(([c, l]) =>
    [c, c === '4LD' ? '194LD-TDS on interest on bonds / government securities' : l] as const,
  ),
  YEARS_2008: years(2008, 2025),
  YEARS_2017: years(2017, 2025),
  YN: [
    ['Y', 'Yes'],
    ['N', 'No'],
  ],
  EMPLOYER_CATEGORY: [
    ['CGOV', 'Central Government'],
    ['SGOV', 'State Government'],
    ['PSU', 'Public Sector Undertaking'],
    ['PE', 'CG-Pensioners'],
    ['PESG', 'SG-Pensioners'],
    ['PEPS', 'PSU-Pensioners'],
    ['PEO', 'Other Pensioners'],
    ['OTH', 'Others'],
    ['NA', 'Not Applicable (e.g. Family pension etc.)'],
  ],
  RETURN_FILE_SEC: [
    ['11', '139(1)-On or before due date'],
    ['12', '139(4)-After due date'],
    ['13', '142(1)'],
    ['14', '148'],
    ['16', '153C'],
    ['17', '139(5)-Revised'],
    ['18', '139(9A)- After condonation of delay u/s 119(2)(b)'],
    ['20', '119(2)(b)- After condonation of delay'],
    ['21', '139(8A)'],
  ],
  CLAUSE_IV_NATURE: [
    ['1', 'The aggregate of tax deducted at source and tax collected at source during the previous year, in the case of the person, is twenty-five thousand rupees or more(fifty thousand for resident senior citizen)'],
    ['2', 'The deposit in one or more savings bank account of the person, in aggregate, is fifty lakh rupees or more, in the previous year'],
  ],
  ACCOUNT_TYPE: [
    ['SB', 'Savings Account'],
    ['CA', 'Current Account'],
    ['CC', 'Cash Credit Account'],
    ['OD', 'Over Draft Account'],
    ['NRO', 'Non Resident Account'],
    ['OTH', 'Others'],
  ],
  TRUE_FALSE,
  CAPACITY: [
    ['R', 'Representative'],
    ['S', 'Self'],
  ],
  SAL_NATURE: [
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
    ['EIC', 'Exempt income received by a judge covered under the payment of salaries to Supreme Court/High Court judges Act /Rules'],
    ['10(17)', 'Sec 10(17)-Allowance MP/MLA/MLC'],
  ],
  OS_NATURE: [
    ['SAV', 'Interest from Saving Bank Account'],
    ['IFD', 'Interest from Deposit(Bank/Post Office/Cooperative Society)'],
    ['TAX', 'Interest from Income Tax Refund'],
    ['FAP', 'Family pension'],
    ['DIV', 'Dividend Income'],
    ['10(11)(iP)', 'Interest accrued on contributions to provident fund to the extent taxable as per first proviso to section 10(11)'],
    ['10(11)(iiP)', 'Interest accrued on contributions to provident fund to the extent taxable as per second proviso to section 10(11)'],
    ['10(12)(iP)', 'Interest accrued on contributions to provident fund to the extent taxable as per first proviso to section 10(12)'],
    ['10(12)(iiP)', 'Interest accrued on contributions to provident fund to the extent taxable as per second proviso to section 10(12)'],
    ['OTH', 'Any Other'],
  ],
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
    ['10(18)', '10(18)-Pension received by winner of  "Param Vir Chakra" or "Maha Vir Chakra" or "Vir Chakra" or such other gallantry award'],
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
    ['Receiptnotincme', 'Receipts not in the nature of income'],
    ['Incmexmptnotification', 'Income exempt as per QMVX Notification'],
    ['Incmexmptcircular', 'Income exempt as per QMVX Circular'],
  ],
  DISABILITY_TYPE: [
    ['1', 'autism, cerebral palsy, or multiple disabilities'],
    ['2', 'others'],
  ],
  LOAN_FROM: [
    ['B', 'Bank'],
    ['I', 'Institution'],
  ],
  DONATION_TYPE: [
    ['100N', 'Donations entitled for 100% deduction without qualifying limit'],
    ['100Y', 'Donations entitled for 100% deduction subject to qualifying limit'],
    ['50N', 'Donations entitled for 50% deduction without qualifying limit'],
    ['50Y', 'Donations entitled for 50% deduction subject to qualifying limit'],
  ],
  GGA_CLAUSE: [
    ['80GGA2a', '80GGA(2)(a) Sum paid to Research Association or University, college or other institution for Scientific Research'],
    ['80GGA2aa', '80GGA(2)(aa) Sum paid to Research Association or University, college or other institution for Social science or Statistical Research'],
    ['80GGA2b', '80GGA(2)(b) Sum paid to an association or institution for Rural Development'],
    ['80GGA2bb', '80GGA(2)(bb) Sum paid to PSU or Local Authority or  an association or institution approved by the National Committee for carrying out any eligible project'],
    ['80GGA2c', '80GGA(2)(c) Sum paid to an association or institution for Conservation of Natural Resources or for afforestation'],
    ['80GGA2cc', '80GGA(2)(cc) Sum paid for Afforestation, to the funds, which are notified by Central Govt.'],
    ['80GGA2d', '80GGA(2)(d) Sum paid for Rural Development to the funds, which are notified by Central Govt.'],
    ['80GGA2e', '80GGA(2)(e) Sum paid to National Urban Poverty Eradication Fund as setup and notified by Central Govt.'],
  ],
  DISEASE_80DDB: DISEASES_80DDB,
};

/** The lists the section tables name as "@NAME". */
export const TABLE_LISTS: TableLists = { patterns: PATTERNS, codeLists: CODE_LISTS };
