// Schedule80C: 80C investments, a row per investment or payment and the total after them.
// ITR-2's own columns of each row; the order, numbers and labels are the shared rows'.
import { inSharedWording } from 'orvane-shared/lib/form-kit/shared-rows';
import { SCHEDULE_80C_ROWS } from 'orvane-shared/lib/schedules/deductions/schedule-80c/rows';

const OWN_COLUMNS = `
Schedule80C |  | o |  |  |  |  | schedule80c |
  TotalAmt |  | i | amt |  |  |  |  |
  Schedule80CDtls |  | a |  |  |  |  |  |
    Amount |  | i | amt |  |  |  |  |
    IdentificationNo |  | s |  | @TEXT |  |  |  |
`;

export const TABLE_Schedule80C = inSharedWording(SCHEDULE_80C_ROWS, OWN_COLUMNS);
