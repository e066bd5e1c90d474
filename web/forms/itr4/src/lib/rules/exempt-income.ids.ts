// The ids of the exempt-income rows (D20) and ITR-4's sub-categories by category.
const ROWS = 'Disclosure_Exempt_Income.Exempt_Income.ExemptUs10Dtls';

export const EI = {
  rows: ROWS,
  category: ROWS + '.Category',
  subCategory: ROWS + '.SubCategory',
  amount: ROWS + '.OthAmount',
  description: ROWS + '.Description',
  total: 'Disclosure_Exempt_Income.Exempt_Income.ExemptUs10Total',
} as const;

/** Sub-categories whose choice brings a notice of the exemption's conditions, in warning order. */
export const EI_NOTICE_CODES = ['10(32)', '10(26)', '10(26AAA)', '10(12A)', '10(12AA)', '10(12B)', '10(12BA)'];

/** Agricultural income up to this amount may be reported in this form. */
export const AGRICULTURAL_LIMIT = 5000;

export const ITR4_SUB_CATEGORIES = {
  AGRI: ['10(1)', '10(30)', '10(31)'],
  GOVC: ['10(10BB)', '10(10BC)', '10(17A)'],
  ISI: ['10(12AB)', '10(15)', '10(23FBB)', '10(23FD)', '10(35)', '10(35A)'],
  SSRA: ['10(12C)', '10(18)', '10(19)', '10(23AA)', 'DMD'],
  SRSC: ['10(32)', '10(43)'],
  SRST: ['10(19A)', '10(26)', '10(26AAA)'],
  SRPC: ['10(10D)', '10(11)', '10(11A)', '10(12)', '10(12A)', '10(12AA)', '10(12B)', '10(12BA)', '10(13)', '10(25)', '10(44)'],
  OTH: ['Incmexmptnotification', 'Incmexmptcircular', 'Receiptnotincme', '10(2)', '10(16)'],
} as const;
