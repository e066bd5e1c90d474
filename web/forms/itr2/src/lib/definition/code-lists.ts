// Patterns and code lists the ITR-2 part tables name as "@NAME": the shared
// country, state and TDS-section lists in the variants ITR-2 prints, and the
// coded fields' own lists (code-table.ts).
import { COUNTRIES, SHARED_PATTERNS, STATE_NAMES, TDS_SECTIONS, label } from 'orvane-shared/lib/form-kit/shared-code-lists';
import type { CodeList, TableLists } from 'orvane-shared/lib/form-kit/table-format';
import { FIELD_CODES } from './code-table';

export const PATTERNS: Record<string, string> = {
  ...SHARED_PATTERNS,
  PAN_PERSON: '[A-Z]{3}[P][A-Z][0-9]{4}[A-Z]',
  PANTAN: '[A-Z]{4}[0-9]{5}[A-Z]|[A-Z]{5}[0-9]{4}[A-Z]',
  // A foreign postal code: 1 to 8 characters.
  ZIP: '.{1,8}',
  IFSC: '[A-Z]{4}[0][A-Z0-9]{6}',
  ISIN: 'IN[0-9A-Z]{10}|INNOTREQUIRD',
  DPIIT: 'DIPP[0-9]{3,5}',
  UDID: '[a-zA-Z0-9]{18}',
  ACK15: '^(?!0{15}$)[0-9]{15}$',
  PRAN: '[a-zA-Z0-9]{12}',
  QTY_112A: '^(?:\\d{1,19}|\\d{1,15}\\.\\d{1,4})$',
  QTY_115AD: '^(?:\\d{1,14})(?:\\.\\d{1,4})?$',
  EMAIL: '([\\.a-zA-Z0-9_\\-])+@([a-zA-Z0-9_\\-])+(([a-zA-Z0-9_\\-])*\\.([a-zA-Z0-9_\\-])+)+',
};

const named = (l: CodeList, own: Record<string, string>): CodeList =>
  l.map(([c, n]) => [c, own[c] ?? `${c}-${n}`] as const);

// Countries with code and name; the residence list adds "not resident anywhere".
const COUNTRY_251: CodeList = [
  ...named(COUNTRIES, {
    '91': '91-India',
    '226': '226- BURKINA FASO',
    '290': '290- SAINT HELENA, ASCENSION AND TRISTAN DA CUNHA',
    '670': '670-TIMOR-LESTE (EAST TIMOR)',
    '886': '886-TAIWAN',
    '1001': '1001-ALAND ISLANDS',
  }),
  ['9998', '9998-Not Applicable (Not Resident in any Country)'],
];

const TDS_OWN: Record<string, string> = {
  '94BA-P':
    '194BA(2)/BAP-Sub-section (2) of section 194BA Net Winnings from online games where the net winnings are made in kind or cash is not sufficient to meet the tax liability and tax has been paid before such net winnings are released',
  '94N-F': '194N/4NF -First Proviso Payment of certain amounts in cash to non-filers except in case of co-operativesocieties',
  '94N-FT': '194N/NFT- First Proviso read with Third Proviso Payment of certain amount in cash to non-filers being co-operative societies',
  '94N-C': '194N/4NC- Third Proviso Payment of certain amounts in cash to co-operative societies not covered by first proviso',
  '94O': '194O- Payment of certain sums by e-commerce operator to e-commerce participant',
  '96DA': '196D(1A)/6DA- Income of specified fund from securities',
};

export const CODE_LISTS: Record<string, CodeList> = {
  ...FIELD_CODES,
  STATE: label('-')(STATE_NAMES),
  STATE_PLAIN: STATE_NAMES,
  COUNTRY_251,
  COUNTRY_NO_IN: COUNTRY_251.filter(([c]) => c !== '91'),
  COUNTRY_PLAIN: COUNTRIES,
  COUNTRY_249: named(
    COUNTRIES.filter(([c]) => c !== '265'),
    {
      '91': '91-INDIA',
      '670': '670-TIMOR-LESTE (EAST TIMOR)',
      '886': '886-TAIWAN, PROVINCE OF CHINA[A]',
      '1001': '1001-ALAND ISLANDS',
      '1002': '1002-BONAIRE SINT EUSTATIUS AND SABA',
    },
  ),
  COUNTRY_89A: [
    ['CA', 'Canada'],
    ['UK', 'United Kingdom'],
    ['US', 'United States'],
  ],
  TDS_SECTION: TDS_SECTIONS.map(([c, l]) => [c, TDS_OWN[c] ?? l] as const),
};

/** What the part tables name as "@NAME". */
export const TABLE_LISTS: TableLists = { patterns: PATTERNS, codeLists: CODE_LISTS };
