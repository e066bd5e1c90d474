// Schedule80EEB: interest on electric-vehicle loans.
import { HOUSE_LOAN_COLUMNS } from './house-loan-columns';
export const TABLE_Schedule80EEB = `
Schedule80EEB |  | o |  |  |  |  | schedule80eeb | Schedule 80EEB
  Schedule80EEBDtls |  | a |  |  |  |  | schedule80eeb-schedule80eebdtls | Details of loans for an electric vehicle
${HOUSE_LOAN_COLUMNS}
    VehicleRegNo |  | s |  | @TEXT |  |  |  | vii. Vehicle registration number
    Interest80EEB |  | i | amt |  |  |  |  | viii. Interest u/s 80EEB
  TotalInterest80EEB |  | i | amt |  |  |  |  | Total interest u/s 80EEB
`;
