// Schedule80EEA: interest on house loans (80EEA); ITR-2 prints the stamp value above the loans.
import { loanTable, PLAIN_LENDER } from './loan-schedules';

export const TABLE_Schedule80EEA = loanTable({
  key: 'Schedule80EEA', section: '80EEA', interestNo: 'vii', details: 'Details of house loans (80EEA)', lender: PLAIN_LENDER,
  extraFirst: true,
  extra: '  PropStmpDtyVal |  | i | amt |  |  |  |  | Stamp value of residential house property\n',
  own: '  PropStmpDtyVal |  | i | amt |  |  |  |  |\n',
});
