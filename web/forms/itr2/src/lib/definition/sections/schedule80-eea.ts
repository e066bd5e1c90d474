// Schedule80EEA: interest on house loans (80EEA).
import { HOUSE_LOAN_COLUMNS } from './house-loan-columns';
export const TABLE_Schedule80EEA = `
Schedule80EEA |  | o |  |  |  |  | schedule80eea | Schedule 80EEA
  PropStmpDtyVal |  | i | amt |  |  |  |  | Stamp value of residential house property
  Schedule80EEADtls |  | a |  |  |  |  | schedule80eea-schedule80eeadtls | Details of house loans (80EEA)
${HOUSE_LOAN_COLUMNS}
    Interest80EEA |  | i | amt |  |  |  |  | vii. Interest u/s 80EEA
  TotalInterest80EEA |  | i | amt |  |  |  |  | Total interest u/s 80EEA
`;
