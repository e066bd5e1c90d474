// The four loan schedules (80E, 80EE, 80EEA, 80EEB): one row layout, columns
// i to vi of the loan, the vehicle's registration (80EEB), the interest and
// the total, in the printed order.

export interface LoanSchedule {
  key: string;
  section: string;
  /** The lender's name: free text for 80E, letters, digits and blanks for the others ('' where the form gives its own). */
  name?: { range: string; pattern: string };
  /** The loan account's pattern ('' where the form gives its own). */
  account?: string;
  /** The vehicle registration number before the interest (80EEB). */
  vehicle?: boolean;
  /** Lines after the total (80EEA's stamp value), or before the loans with `extraFirst`. */
  extra?: string;
  extraFirst?: boolean;
  interestNo: string;
}

const DATE = '@DATE';

export const loanScheduleRows = (t: LoanSchedule) => `
${t.key} |  | o |  |  |  |  | ${t.key.toLowerCase()} | Schedule ${t.section}
${t.extraFirst ? t.extra ?? '' : ''}  ${t.key}Dtls |  | a |  |  |  |  | ${t.key.toLowerCase()}-${t.key.toLowerCase()}dtls | Details of loan
    LoanTknFrom |  | s! |  |  | B=Bank;I=Institution |  |  | i. Loan taken from
    BankOrInstnName |  | s! | ${t.name?.range ?? ''} | ${t.name?.pattern ?? ''} |  |  |  | ii. Name of the bank/ Institution from which the loan is taken
    LoanAccNoOfBankOrInstnRefNo |  | s! | 1..20 | ${t.account ?? ''} |  |  |  | iii. Loan Account number of the Bank/ Institution
    DateofLoan |  | s! | 0..10 | ${DATE} |  |  |  | iv. Date of sanction of loan
    TotalLoanAmt |  | i! | amt |  |  |  |  | v. Total amount of loan
    LoanOutstndngAmt |  | i! | amt |  |  |  |  | vi. Loan outstanding as on last date of financial year
${t.vehicle ? '    VehicleRegNo |  | s! | 1..11 | [a-zA-Z0-9]* |  |  |  | vii. Vehicle registration number\n' : ''}    Interest${t.section} |  | i! | amt |  |  |  |  | ${t.interestNo}. Interest u/s ${t.section}
  TotalInterest${t.section} |  | i | amt |  |  |  |  | Total interest u/s ${t.section}
${t.extraFirst ? '' : t.extra ?? ''}`;
