// The ids of the Chapter VI-A item checks (their figures are the year record's).
import type { LoanSection } from 'orvane-shared/lib/schedules/deductions/checks';
import { VIA, VIA_IDS } from './deductions.ids';

export const PRAN_ROWS = VIA_IDS.pran + '.PRANNumDtls';
export const H80D = VIA + 'Sec80D.Schedule80D.Sec80DSelfFamSrCtznHealth.';
export const CHECK_UPS = ['PrevHlthChckUpSlfFam', 'PrevHlthChckUpSlfFamSrCtzn', 'PrevHlthChckUpParents', 'PrevHlthChckUpParentsSrCtzn'].map((t) => H80D + t);
export const INSURER_TABLES = ['Sec80DSelfFamHIDtls', 'Sec80DSelfFamSrCtznHIDtls', 'Sec80DParentsHIDtls', 'Sec80DParentsSrCtznHIDtls'].map((t) => `${H80D}${t}.Sch80DInsDtls`);
export const DD = VIA + 'Sec80DD.Schedule80DD.';
export const U = VIA + 'Sec80U.Schedule80U.';
export const DDB = VIA + 'Sec80DDB.';
export type { LoanSection };
export const loanRows = (s: LoanSection) => `${VIA}Sec${s}.Schedule${s}.Schedule${s}Dtls`;
