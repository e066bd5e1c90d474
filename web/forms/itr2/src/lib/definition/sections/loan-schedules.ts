// ITR-2's own columns (type, range, pattern, code list, page) of the loan schedules 80E, 80EE, 80EEA
// and 80EEB; their order and labels are the shared loan rows'. ITR-2 words the table and columns ii
// and iii of its own (its row pages' titles and the lender's columns as its screens always named them).
import { LOAN_ACCOUNT_PATTERNS } from 'orvane-shared/lib/form-kit/shared-code-lists';
import { inSharedWording } from 'orvane-shared/lib/form-kit/shared-rows';
import { loanScheduleRows, type LoanSchedule } from 'orvane-shared/lib/schedules/deductions/loan-schedules/rows';
import { LENDER_NAME_PLAIN } from 'orvane-shared/lib/schedules/deductions/loan-rules';

/** Letters, digits and blanks, up to 125: the lender of a house or vehicle loan. */
export const PLAIN_LENDER = `1..125 | ${LENDER_NAME_PLAIN}`;

interface Itr2Loan extends LoanSchedule {
  /** The table's label: the title of its row page. */
  details: string;
  /** The lender's range and pattern. */
  lender: string;
  /** Own lines beside the loans (80EEA's stamp value). */
  own?: string;
}

export function loanTable(t: Itr2Loan): string {
  const dtls = `${t.key}Dtls`;
  const own = `
${t.key} |  | o |  |  |  |  | ${t.key.toLowerCase()} |
${t.own ?? ''}  ${dtls} |  | a |  |  |  |  | ${t.key.toLowerCase()}-${t.key.toLowerCase()}dtls |
    LoanTknFrom |  | s |  |  | @LOAN_TKN_FROM |  |  |
    BankOrInstnName |  | s | ${t.lender} |  |  |  |
    LoanAccNoOfBankOrInstnRefNo |  | s | 1..20 | ${LOAN_ACCOUNT_PATTERNS.plain} |  |  |  |
    DateofLoan |  | s |  | @DATE |  |  |  |
    TotalLoanAmt |  | i | amt |  |  |  |  |
    LoanOutstndngAmt |  | i | amt |  |  |  |  |
${t.vehicle ? '    VehicleRegNo |  | s |  | @TEXT |  |  |  |\n' : ''}    Interest${t.section} |  | i | amt |  |  |  |  |
  TotalInterest${t.section} |  | i | amt |  |  |  |  |
`;
  return inSharedWording(loanScheduleRows(t), own, {
    labels: {
      [dtls]: t.details,
      [`${dtls}.BankOrInstnName`]: 'ii. Name of the Bank/Institution',
      [`${dtls}.LoanAccNoOfBankOrInstnRefNo`]: 'iii. Loan Account Number',
    },
  });
}
