// Schedule80EEB: interest on electric-vehicle loans.
import { loanTable, PLAIN_LENDER } from './loan-schedules';

export const TABLE_Schedule80EEB = loanTable({
  key: 'Schedule80EEB', section: '80EEB', interestNo: 'viii', details: 'Details of loans for an electric vehicle', lender: PLAIN_LENDER,
  vehicle: true,
});
