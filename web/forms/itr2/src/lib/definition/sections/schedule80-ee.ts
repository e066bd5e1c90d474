// Schedule80EE: interest on house loans (80EE).
import { loanTable, PLAIN_LENDER } from './loan-schedules';

export const TABLE_Schedule80EE = loanTable({
  key: 'Schedule80EE', section: '80EE', interestNo: 'vii', details: 'Details of house loans (80EE)', lender: PLAIN_LENDER,
});
