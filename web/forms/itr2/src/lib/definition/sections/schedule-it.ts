// ScheduleIT: advance and self-assessment tax payments.
export const TABLE_ScheduleIT = `
ScheduleIT |  | o |  |  |  |  |  | Schedule IT - Advance tax and self-assessment tax
  TotalTaxPayments |  | i | amt |  |  |  |  | Total tax payments
  TaxPayment |  | a | 1..0 |  |  |  | scheduleit-taxpayment | Tax Payment
    Amt |  | i | amt |  |  |  |  | Amount
    SrlNoOfChaln |  | i | 0..99999 |  |  |  |  | Serial Number of Challan
    BSRCode |  | s |  | @BSR |  |  |  | BSR Code
    DateDep |  | s |  | @DATE |  |  |  | Date of Deposit
`;
