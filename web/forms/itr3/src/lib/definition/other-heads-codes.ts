// The code lists of ITR-3's Schedules OS, EI and PTI: the shared lists of
// the schedules, and the variants ITR-3 offers.
import { COUNTRIES } from 'orvane-shared/lib/form-kit/shared-code-lists';
import type { CodeList } from 'orvane-shared/lib/form-kit/table-format';
import { EXEMPT_INCOME_CODES } from 'orvane-shared/lib/schedules/exempt-income/codes';
import { OTHER_SOURCES_CODES } from 'orvane-shared/lib/schedules/heads/other-sources-codes';

/** Countries other than India, "9999-OTHERS" last, each labelled with its code. */
const COUNTRY_NO_IN: CodeList = [
  ...COUNTRIES.filter(([c]) => c !== '91' && c !== '9999').map(([c, n]) => [c, `${c}-${n}`] as const),
  ['9999', '9999-OTHERS'],
];

// The sub-categories ITR-3 adds to the shared list of Schedule EI.
const ITR3_SUB_CATEGORIES: CodeList = [
  ['10(2A)', '10(2A)-Share of profit from firm'],
  ['10(23AA)', '10(23AA)-Income received by any person on behalf of any Regimental Fund or Non-Public Fund of the armed forces'],
  ['10(25)', '10(25)-Income received by trustees on behalf of provident and superannuation funds'],
  ['10(44)', '10(44)-Income received by the New Pension System Trust'],
  ['10(4H)', '10(4H)-Capital gains on transfer of equity shares of a domestic company by a unit in IFSC'],
  ['10(6BB)', '10(6BB)-Tax paid by Government or Indian concern on lease rent of aircraft'],
  ['10(23FF)', '10(23FF)-Capital gains on transfer of shares of a company resulting from relocation of an offshore fund to IFSC'],
];

export const OTHER_HEADS_CODES: Record<string, CodeList> = {
  ...EXEMPT_INCOME_CODES,
  SUB_CATEGORY: [...EXEMPT_INCOME_CODES['SUB_CATEGORY'], ...ITR3_SUB_CATEGORIES],
  EI_HEAD_OF_INCOME: [
    ['PG', 'Profits & Gains from Business & Profession'],
    ['CG', 'Capital Gain'],
    ['OS', 'Income from Other sources'],
    ['SA', 'Salary'],
    ['HP', 'House Property'],
  ],
  PTI_SECTION: [
    ['C', 'Section 115U'],
    ['A', 'Section 115UA'],
    ['B', 'Section 115UB'],
  ],
  ...OTHER_SOURCES_CODES,
  // ITR-3's treaty rows also name anonymous donations.
  NRIDTAADTLS_SCH_OS_ITEM_NOINCL: [...OTHER_SOURCES_CODES['NRIDTAADTLS_SCH_OS_ITEM_NOINCL'], ['5BBC', '115BBC - Anonymous donations']],
  COUNTRY_NO_IN,
};
