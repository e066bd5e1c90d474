// The code lists of ITR-3's Schedules OS, EI and PTI: the shared lists of
// the schedules, and the variants ITR-3 offers.
import { COUNTRIES } from '../../../../../shared/src/lib/form-kit/shared-code-lists';
import type { CodeList } from '../../../../../shared/src/lib/form-kit/table-format';
import { OTHER_SOURCES_CODES } from '../../../../../shared/src/lib/schedules/heads/other-sources-codes';

/** Countries other than India, "9999-OTHERS" last, each labelled with its code. */
const COUNTRY_NO_IN: CodeList = [
  ...COUNTRIES.filter(([c]) => c !== '91' && c !== '9999').map(([c, n]) => [c, `${c}-${n}`] as const),
  ['9999', '9999-OTHERS'],
];

export const OTHER_HEADS_CODES: Record<string, CodeList> = {
  ...OTHER_SOURCES_CODES,
  // ITR-3's treaty rows also name anonymous donations.
  NRIDTAADTLS_SCH_OS_ITEM_NOINCL: [...OTHER_SOURCES_CODES['NRIDTAADTLS_SCH_OS_ITEM_NOINCL'], ['5BBC', '115BBC - Anonymous donations']],
  COUNTRY_NO_IN,
};
