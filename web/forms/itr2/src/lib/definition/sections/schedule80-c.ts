// Schedule80C: 80C investments.
export const TABLE_Schedule80C = `
Schedule80C |  | o |  |  |  |  | schedule80c | Schedule 80C
  TotalAmt |  | i | amt |  |  |  |  | Total Deduction u/s 80C
  Schedule80CDtls |  | a |  |  |  |  |  | Details of investments and payments u/s 80C
    Amount |  | i | amt |  |  |  |  | Amount
    IdentificationNo |  | s |  | @TEXT |  |  |  | ii. Policy number or Document Identification number
`;
