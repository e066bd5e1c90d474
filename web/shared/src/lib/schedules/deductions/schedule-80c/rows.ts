// Schedule80C: a row per investment or payment (its amount and its policy or document number), then the total.
// The free-text pattern holds a "|", so the table names it.
const TEXT = '@TEXT';

export const SCHEDULE_80C_ROWS = `
Schedule80C |  | o |  |  |  |  | schedule80c | Schedule 80C
  Schedule80CDtls |  | a |  |  |  |  |  | Deduction in respect of life insurance premia, deferred annuity, contributions to provident fund etc. under section 80C
    Amount |  | i | amt |  |  |  |  | i. Amount eligible for deduction u/s 80C
    IdentificationNo |  | s! | 1..50 | ${TEXT} |  |  |  | ii. Policy number or Document Identification number
  TotalAmt |  | i | amt |  |  |  |  | Total Deduction u/s 80C
`;
