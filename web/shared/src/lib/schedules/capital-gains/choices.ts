// The code lists of the capital-gains schedule that depend on the taxpayer.

/** The non-resident side: status "NRI" or the section 115H benefit. */
export const nonResidentSide = (status: string, benefit115H: string) => status === 'NRI' || benefit115H === 'Y';

/** Treaty items of the short-term rows. */
export function shortTermTreatyItems(status: string, benefit115H: string): string[] {
  return nonResidentSide(status, benefit115H)
    ? ['A1e', 'A2e_111A', 'A2e_115AD', 'A3a', 'A3b', 'A4e', 'A5e', 'A6', 'A7a_20%', 'A7b', 'A7c']
    : ['A1e', 'A2e_111A', 'A2e_115AD', 'A5e', 'A6', 'A7a_20%', 'A7b', 'A7c'];
}

/**
 * Treaty items of the long-term rows. A non-resident is not offered
 * "B5ciii_12.5%": it is no code of the field and belongs to no rate class.
 */
export function longTermTreatyItems(status: string, benefit115H: string): string[] {
  const base = ['B1g', 'B2e_112(1)', 'B2e_115ACA', 'B3c_112A'];
  const tail = ['B8e', 'B9', 'B10a1', 'B10a2'];
  const nri = ['B4ciii', 'B5e_112(1)(c)', 'B5e_115AC', 'B5e_115AD', 'B6c_115AD(1)(iii)_proviso', 'B7c'];
  if (status === 'NRI') return ['B1g', 'B2e_112(1)', 'B3c_112A', ...nri, ...tail];
  if (benefit115H === 'Y') return [...base, ...nri, ...tail];
  return [...base, ...tail];
}

/** Section codes of the short-term equity rows (A2). */
export function equitySectionCodes(status: string, benefit115H: string): string[] {
  return (status === 'RES' || status === 'NOR') && benefit115H !== 'Y' ? ['1A'] : ['1A', '5AD1biip'];
}

/** Section codes of the proviso-112 rows (B2). */
export function proviso112Codes(status: string, benefit115H: string): string[] {
  return status === 'RES' || status === 'NOR' || benefit115H === 'Y' ? ['22', '5ACA1b'] : ['22'];
}

export const BUY_BACK_RATES = ['STL20', 'STL30', 'STLAR'] as const;
export const EXEMPTION_CODES = ['54EC', '54F', '54', '54B'] as const;
/** Exemption codes limited to 10 crore. */
export const LIMITED_EXEMPTION_CODES = ['54', '54F'] as const;

/** Long-term earlier-year sections by the year the asset was transferred. */
export function longTermEarlierYearSections(year: string): string[] {
  if (year === '2022-23') return ['54', '54F'];
  if (year === '2023-24' || year === '2024-25') return ['54', '54B', '54F'];
  return [];
}

/** The short-term earlier-year section: "54B" once a year is chosen. */
export const shortTermEarlierYearSection = (year: string) => (year === '' ? '' : '54B');

export const SHORT_TERM_EARLIER_YEARS = ['2023-24', '2024-25'] as const;
export const LONG_TERM_EARLIER_YEARS = ['2022-23', '2023-24', '2024-25'] as const;

/** Whether a code stands in an earlier position of `codes` (a repeat within a table). */
export function repeatsEarlier(codes: readonly string[], index: number): boolean {
  const c = codes[index];
  return c !== undefined && c !== '' && codes.slice(0, index).includes(c);
}
