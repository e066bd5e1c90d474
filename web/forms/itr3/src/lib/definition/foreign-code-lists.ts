// Code lists of Schedules FSI, TR, FA and AL: the countries without India
// (Malawi last, as the return lists them) and the short lists of Schedule FA.
import { COUNTRIES } from 'orvane-shared/lib/form-kit/shared-code-lists';
import type { CodeList } from 'orvane-shared/lib/form-kit/table-format';

const named = (l: CodeList): CodeList => l.map(([c, n]) => [c, `${c}-${n}`] as const);
const codes = (text: string): CodeList => text.split(';').map((p) => p.split('=') as unknown as readonly [string, string]);

const abroad = COUNTRIES.filter(([c]) => c !== '91' && c !== '9999');
const COUNTRY_NO_INDIA: CodeList = named([...abroad.filter(([c]) => c !== '265'), ...abroad.filter(([c]) => c === '265')]);

const SCHEDULES = 'SA=Salary;HP=House Property;CG=Capital Gains;OS=Other sources;EI=Exempt Income;NI=No Income during the year;BU=Business';

export const FOREIGN_CODE_LISTS: Record<string, CodeList> = {
  COUNTRY_NO_INDIA,
  RELIEF_SECTION: codes('90=Section 90;90A=Section 90A;91=Section 91'),
  FA_STATUS: codes('OWNER=Owner;BENEFICIAL_OWNER=Beneficial owner;BENIFICIARY=Beneficiary'),
  FA_INTEREST: codes('DIRECT=Direct;BENEFICIAL_OWNER=Beneficial owner;BENIFICIARY=Beneficiary'),
  FA_OWNERSHIP: codes('DIRECT=Direct;BENEFICIAL_OWNER=Beneficial owner;BENIFICIARY=Beneficiary'),
  FA_NATURE_OF_AMOUNT: codes('I=Interest;D=Dividend;S=Proceeds from sale or redemption of financial assets;O=Other income;N=No Amount paid/credited'),
  FA_SCHEDULE: codes(SCHEDULES),
  // Tables D and F spell the other-sources head with a capital S.
  FA_SCHEDULE_OS: codes(SCHEDULES.replace('Other sources', 'Other Sources')),
};

export const FOREIGN_PATTERNS: Record<string, string> = {
  ASSESSMENT_YEAR: '[0-9][0-9][0-9][0-9]-[0-9][0-9]',
};
