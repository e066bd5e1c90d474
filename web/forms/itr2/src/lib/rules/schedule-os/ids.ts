// Field ids of Schedule OS (shared with ITR-3) and ITR-2's regime flag.
export * from 'orvane-shared/lib/schedules/heads/schedule-os/ids';
import type { Reader } from 'orvane-shared/lib/schedules/heads/schedule-os/ids';

export const OPT_OUT_NEW_REGIME = 'PartA_GEN1.FilingStatus.OptOutNewTaxRegime';
export const isOldRegime = (r: Reader) => r.s(OPT_OUT_NEW_REGIME) === 'Y';
