// ScheduleTDS1: TDS on salary.
export const TABLE_ScheduleTDS1 = `
ScheduleTDS1 |  | o |  |  |  |  |  | Schedule TDS1 - Details of tax deducted at source from salary
  TotalTDSonSalaries |  | i | amt |  |  |  |  | Total TDS on Salaries
  TDSonSalary |  | a | 1..0 |  |  |  |  | TDS on Salary
    IncChrgSal |  | i | amt |  |  |  |  | Income Chrg Salary
    TotalTDSSal |  | i | amt |  |  |  |  | Total TDS Salary
    EmployerOrDeductorOrCollectDetl |  | o |  |  |  |  |  | Employer Or Deductor Or Collect Detl
      EmployerOrDeductorOrCollecterName |  | s |  | @TEXT |  |  |  | Employer Or Deductor Or Collecter Name
      TAN |  | s |  | @TAN |  |  |  | TAN
`;
