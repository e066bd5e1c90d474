// Patterns and code lists of the refund bank accounts of Part B-TTI.
import type { CodeList } from 'orvane-shared/lib/form-kit/table-format';

export const TAX_PATTERNS: Record<string, string> = {
  // Letters, digits, "/" and "-"; not all zeros, no leading or doubled separator, a digit 1-9 somewhere, a digit last,
  // no run of zeros standing alone between letters or separators.
  BANK_ACCOUNT_NO: '^(?!0{1,20}$)(?![\\/-])(?!.*[\\/-]{2})(?=.*[1-9])(?=.*\\d$)(?!.*(?<=[A-Za-z\\/-])0+(?=[A-Za-z\\/-]))[A-Za-z0-9\\/-]{1,20}$',
};

export const TAX_CODE_LISTS: Record<string, CodeList> = {
  BANK_ACCOUNT_TYPE: [
    ['SB', 'Savings Account'],
    ['CA', 'Current Account'],
    ['CC', 'Cash Credit Account'],
    ['OD', 'Over draft Account'],
    ['NRO', 'Non Resident Account'],
    ['CGAS', 'Capital Gain Account Scheme'],
    ['OTH', 'Other'],
  ],
};
