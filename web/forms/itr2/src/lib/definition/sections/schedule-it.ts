// ScheduleIT: advance and self-assessment tax payments.
// ITR-2's own columns of each row; the order and the labels are the shared rows'.
import { inSharedWording } from 'orvane-shared/lib/form-kit/shared-rows';
import { SCHEDULE_IT_ROWS } from 'orvane-shared/lib/schedules/tax-paid/schedule-it/rows';

const OWN_COLUMNS = `
ScheduleIT |  | o |  |  |  |  |  | Schedule IT - Advance tax and self-assessment tax
  TaxPayment |  | a | 1..0 |  |  |  | scheduleit-taxpayment |
    BSRCode |  | s |  | @BSR |  |  |  |
    DateDep |  | s |  | @DATE |  |  |  |
    SrlNoOfChaln |  | i | 0..99999 |  |  |  |  |
    Amt |  | i | amt |  |  |  |  |
  TotalTaxPayments |  | i | amt |  |  |  |  |
`;

// ITR-2 names its row page (and its title) "Tax Payment" and keeps its shorter words for the date and the amount.
export const TABLE_ScheduleIT = inSharedWording(SCHEDULE_IT_ROWS, OWN_COLUMNS, {
  labels: {
    TaxPayment: 'Tax Payment',
    'TaxPayment.DateDep': 'Date of Deposit',
    'TaxPayment.Amt': 'Amount',
  },
});
