// ScheduleTDS1: TDS on salary.
export const TABLE_ScheduleTDS1 = `
ScheduleTDS1 |  | o |  |  |  |  |  | Schedule TDS1 - Details of tax deducted at source from salary
  TDSonSalary |  | a | 1..0 |  |  |  | scheduletds1-tdsonsalary | TDS on Salary
    EmployerOrDeductorOrCollectDetl |  | o |  |  |  |  |  | Details of the employer
      TAN |  | s |  | @TAN |  |  |  | TAN
      EmployerOrDeductorOrCollecterName |  | s |  | @TEXT |  |  |  | Name of the Employer
    IncChrgSal |  | i | amt |  |  |  |  | Income chargeable under Salaries
    TotalTDSSal |  | i | amt |  |  |  |  | Total tax deducted
  TotalTDSonSalaries |  | i | amt |  |  |  |  | Total of tax deducted at source on salary
`;
