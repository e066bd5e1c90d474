// Texts of Schedule AMTC's checks (rules/schedule-amt).
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';

const ROWS = 'ScheduleAMTC.ScheduleAMTCDtls';

export const AMTC_TEXTS = {
  setOffAboveGross: 'The amount of AMT credit B2 cannot exceed B1 in Schedule AMTC.',
  utilisedOldRegimeOnly: 'AMT credit can be utilised only when opting out of the new tax regime.',
  utilisedAboveBalance: 'The amount of AMT credit C cannot exceed B3  in Schedule AMTC.',
  totalAboveAvailable: 'The amount of AMT credit C cannot exceed point 3  in Schedule AMTC.',
} as const;
const T = AMTC_TEXTS;

export const AMTC_MESSAGES: Record<string, FieldMessagesSpec> = {
  [`${ROWS}.AmtCreditSetOfEy`]: { v: [T.setOffAboveGross] },
  // The use above the balance is the field's second rule message.
  [`${ROWS}.AmtCreditUtilized`]: { v: [T.utilisedOldRegimeOnly, T.utilisedAboveBalance] },
  'ScheduleAMTC.TotAmtCreditUtilisedCY': { v: [T.totalAboveAvailable] },
};
