// The ids and figures of the Chapter VI-A item checks.
import { VIA, VIA_IDS } from './deductions.ids';

export const PRAN_ROWS = VIA_IDS.pran + '.PRANNumDtls';
export const H80D = VIA + 'Sec80D.Schedule80D.Sec80DSelfFamSrCtznHealth.';
export const CHECK_UPS = ['PrevHlthChckUpSlfFam', 'PrevHlthChckUpSlfFamSrCtzn', 'PrevHlthChckUpParents', 'PrevHlthChckUpParentsSrCtzn'].map((t) => H80D + t);
export const INSURER_TABLES = ['Sec80DSelfFamHIDtls', 'Sec80DSelfFamSrCtznHIDtls', 'Sec80DParentsHIDtls', 'Sec80DParentsSrCtznHIDtls'].map((t) => `${H80D}${t}.Sch80DInsDtls`);
export const DD = VIA + 'Sec80DD.Schedule80DD.';
export const U = VIA + 'Sec80U.Schedule80U.';
export const DDB = VIA + 'Sec80DDB.';
export const LOAN_WINDOWS = { '80E': { to: '2026-03-31' }, '80EE': { from: '2016-04-01', to: '2017-03-31' }, '80EEA': { from: '2019-04-01', to: '2022-03-31' }, '80EEB': { from: '2019-04-01', to: '2023-03-31' } } as const;
export type LoanSection = keyof typeof LOAN_WINDOWS;
export const loanRows = (s: LoanSection) => `${VIA}Sec${s}.Schedule${s}.Schedule${s}Dtls`;
export const EEA_STAMP_CAP = 4500000;
