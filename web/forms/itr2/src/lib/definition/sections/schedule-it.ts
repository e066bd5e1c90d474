// ScheduleIT: advance and self-assessment tax payments.
export const TABLE_ScheduleIT = `
ScheduleIT |  | o |  |  |  |  |  | Schedule IT - Advance tax and self-assessment tax
  TaxPayment |  | a | 1..0 |  |  |  | scheduleit-taxpayment | Tax Payment
    BSRCode |  | s |  | @BSR |  |  |  | BSR Code
    DateDep |  | s |  | @DATE |  |  |  | Date of Deposit
    SrlNoOfChaln |  | i | 0..99999 |  |  |  |  | Serial Number of Challan
    Amt |  | i | amt |  |  |  |  | Amount
  TotalTaxPayments |  | i | amt |  |  |  |  | Total tax payments
`;
