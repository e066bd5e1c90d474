// Patterns and code lists of Part A - P & L: the presumptive business codes,
// the non-resident sections and the goods carriages' holding.
import { businessCodes, CODES_44AD, CODES_44ADA, CODES_44AE } from 'orvane-shared/lib/form-kit/shared-code-lists';
import type { CodeList } from 'orvane-shared/lib/form-kit/table-format';

const named = (l: CodeList): CodeList => l.map(([c, n]) => [c, `${c}-${n}`] as const);

export const PL_PATTERNS: Record<string, string> = {
  // Nature of other income: letters, digits, blanks, "@" and / \ ( ) _ : | [ ] -.
  PL_NATURE: '[a-zA-Z0-9 @/\\\\()_:|\\[\\]\\-]*',
  REG_CARRIAGE: '^[A-Za-z0-9]{1,11}$',
};

export const PL_CODE_LISTS: Record<string, CodeList> = {
  CODES_44AD: named(businessCodes(CODES_44AD)),
  CODES_44ADA: named(businessCodes(CODES_44ADA)),
  CODES_44AE: named(businessCodes(CODES_44AE)),
  NR_SECTION: ['44B', '44BB', '44BBA', '44BBC', '44BBD'].map((c) => [c, `Section ${c}`] as const),
  CARRIAGE_HOLDING: [['OWN', 'Owned'], ['LEASE', 'Leased'], ['HIRED', 'Hired']],
};
