// ScheduleIT: challans of advance tax and self-assessment tax.
export const SCHEDULE_IT_ROWS = `
ScheduleIT |  | o |  |  |  |  |  | Advance Tax and Self Assessment Tax
  TaxPayment |  | a |  |  |  |  | scheduleit-taxpayment | Advance Tax and Self Assessment Tax
    BSRCode |  | s! | 0..7 | @BSR |  |  |  | BSR Code
    DateDep |  | s! | 0..10 | @DATE |  |  |  | Date of Deposit (DD/MM/YYYY)
    SrlNoOfChaln |  | i! | 0..99999 |  |  |  |  | Serial Number of Challan
    Amt |  | i! | amt |  |  |  |  | Amount (Rs)
  TotalTaxPayments |  | i | amt |  |  |  |  | Total tax payments
`;
