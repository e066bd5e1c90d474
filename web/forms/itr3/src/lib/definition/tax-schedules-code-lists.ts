// Code lists and patterns of ITR-3's Schedules SI, AMTC, 5A and ESOP.
import type { CodeList } from 'orvane-shared/lib/form-kit/table-format';
import { SPECIAL_RATE_SECTION_LABELS } from 'orvane-shared/lib/schedules/special-income/section-labels';

// ITR-3's wording where its messages quote a description, and its business codes after "5BBH".
const OWN_WORDING: Readonly<Record<string, string>> = {
  '1A': '111A - STCG on shares units on which STT paid as applicable.',
  '2A': '112A -  LTCG on sale of shares /units of equity oriented fund/units of business trust on which STT is paid',
  '5ADii': '115AD(ii) -Short term capital gains (other than on equity share or equity oriented mutual fund referred to in section 111A) by an FII',
  '21': '112 -LTCG on others',
  '22': '112(1) - LTCG on listed securities/ units without indexation',
  '21ciii': '112(1)(c)(iii) - Long term capital gains on transfer of unlisted securities in the case of non-residents',
  '5ADiiiP':
    '115AD(1)(b)(iii) Proviso -For NON-RESIDENTS - From sale of equity share in a company or unit of equity oriented fund or unit of a business trust on which STT is paid under section 112A',
};
const BUSINESS_CODES: CodeList = [
  ['5BBH_BP', '115BBH - Income from transfer of Virtual Digital Assets (business income)'],
  ['5BBF_BP', '115BBF - Tax on income from patent (business income)'],
  ['5BBG_BP', '115BBG - Tax on income from transfer of carbon credits (business income)'],
];

/** Schedule SI's section codes in row order, with the descriptions its messages quote. */
const SI_SECTION_CODES: CodeList = SPECIAL_RATE_SECTION_LABELS.flatMap(([code, label]) => [
  [code, OWN_WORDING[code] ?? label.trim()] as const,
  ...(code === '5BBH' ? BUSINESS_CODES : []),
]);

const years = (from: number, to: number): CodeList =>
  Array.from({ length: to - from + 1 }, (_, i) => {
    const y = `${from + i}-${String((from + i + 1) % 100).padStart(2, '0')}`;
    return [y, y] as const;
  });

export const TAX_SCHEDULE_CODE_LISTS: Record<string, CodeList> = {
  SI_SECTION_CODE: SI_SECTION_CODES,
  AMTC_YEAR: years(2013, 2025),
  AMTC_CURRENT_YEAR: [['2026-27', '2026-27']],
  YES_NO_UPPER: [['Y', 'YES'], ['N', 'NO']],
  SECURITY_TYPE: [['FS', 'Fully Sold'], ['PS', 'Partly Sold'], ['NS', 'Not sold']],
  CEASED_UPPER: [['Y', 'YES'], ['N', 'NO']],
  CEASED: [['Y', 'Yes'], ['N', 'No']],
  ...Object.fromEntries(['2021-22', '2022-23', '2023-24', '2024-25', '2025-26', '2026-27'].map((y) => [`ESOP_AY_${y.slice(2, 4)}`, [[y, y]] as CodeList])),
};

export const TAX_SCHEDULE_PATTERNS: Record<string, string> = {
  DPIIT: 'DIPP[0-9]{3,5}',
};
