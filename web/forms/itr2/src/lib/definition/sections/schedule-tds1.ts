// ScheduleTDS1: TDS on salary.
export const TABLE_ScheduleTDS1 = `
ScheduleTDS1 |  | o |  |  |  |  |  | Schedule TDS1 - Details of tax deducted at source from salary
  TotalTDSonSalaries |  | i | amt |  |  |  |  | Total of tax deducted at source on salary
  TDSonSalary |  | a | 1..0 |  |  |  | scheduletds1-tdsonsalary | TDS on Salary
    IncChrgSal |  | i | amt |  |  |  |  | Income chargeable under Salaries
    TotalTDSSal |  | i | amt |  |  |  |  | Total tax deducted
    EmployerOrDeductorOrCollectDetl |  | o |  |  |  |  |  | Details of the employer
      EmployerOrDeductorOrCollecterName |  | s |  | @TEXT |  |  |  | Name of the Employer
      TAN |  | s |  | @TAN |  |  |  | TAN
`;
