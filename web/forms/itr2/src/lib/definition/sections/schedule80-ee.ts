// Schedule80EE: interest on house loans (80EE).
import { HOUSE_LOAN_COLUMNS } from './house-loan-columns';
export const TABLE_Schedule80EE = `
Schedule80EE |  | o |  |  |  |  | schedule80ee | Schedule 80EE
  Schedule80EEDtls |  | a |  |  |  |  | schedule80ee-schedule80eedtls | Details of house loans (80EE)
${HOUSE_LOAN_COLUMNS}
    Interest80EE |  | i | amt |  |  |  |  | vii. Interest u/s 80EE
  TotalInterest80EE |  | i | amt |  |  |  |  | Total interest u/s 80EE
`;
