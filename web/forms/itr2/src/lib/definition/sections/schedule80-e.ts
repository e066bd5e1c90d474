// Schedule80E: interest on education loans.
import { loanTable } from './loan-schedules';

export const TABLE_Schedule80E = loanTable({
  key: 'Schedule80E', section: '80E', interestNo: 'vii', details: 'Details of education loans', lender: ' | @TEXT',
});
