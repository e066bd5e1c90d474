// Field ids of Schedules FSI and TR (shared with ITR-3), and ITR-2's four heads.
import { FSI_HEADS } from 'orvane-shared/lib/schedules/foreign/fsi';
import type { ReliefForm } from 'orvane-shared/lib/schedules/foreign/relief-ids';
import { FOREIGN_TEXTS } from '../../definition/messages-foreign';

export * from 'orvane-shared/lib/schedules/foreign/relief-ids';
export { FSI_HEADS };

export const ITR2_RELIEF: ReliefForm = { form: 'ITR2', heads: FSI_HEADS, incomeElsewhereText: FOREIGN_TEXTS.fsiIncomeElsewhere };
