// Message texts and notes of the undertaking schedules, and the ids they sit on.
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { UNDERTAKING_SCHEDULES, type UndertakingSchedule } from '../../definition/sections/undertakings';

export const UNDERTAKING_TEXTS = {
  ibAboveTotal: 'The deduction claimed under section 80-IB in Schedule VI-A cannot exceed the total of Schedule 80-IB',
};

export const groupBase = (s: UndertakingSchedule, key: string) => `${s.key}.${s.within ? `${s.within.key}.` : ''}${key}`;
export const rowsOf = (s: UndertakingSchedule, key: string) => `${groupBase(s, key)}.Sch80DeductAmtDtls`;
export const IB_TOTAL = 'Schedule80_IB.TotSchedule80_IB';

export const UNDERTAKING_MESSAGES: Record<string, FieldMessagesSpec> = { [IB_TOTAL]: { v: [UNDERTAKING_TEXTS.ibAboveTotal] } };
export const UNDERTAKING_NOTES: Record<string, string> = Object.fromEntries(
  UNDERTAKING_SCHEDULES.flatMap((s) => s.groups.map((g) => [`${rowsOf(s, g.key)}.DeductAmountSec80`.toLowerCase().replace(/\./g, '_'), 'Please ensure to submit Form-10CCB'])),
);
