// ScheduleTDS1: TDS on salary (Form 16), one row per employer.
export const SCHEDULE_TDS1_ROWS = `
ScheduleTDS1 |  | o |  |  |  |  |  | TDS 1 - Details of Tax Deducted at Source from Salary
  TDSonSalary |  | a |  |  |  |  | scheduletds1-tdsonsalary | TDS 1 - Tax Deducted at Source (TDS) from Salary
    EmployerOrDeductorOrCollectDetl |  | o! |  |  |  |  |  | Details of the employer
      TAN |  | s! | 10..10 | @TAN |  |  |  | TAN of the Employer
      EmployerOrDeductorOrCollecterName |  | s! | 1..125 | @TEXT |  |  |  | Name of the Employer
    IncChrgSal |  | i! | amt |  |  |  |  | Income chargeable under Salaries
    TotalTDSSal |  | i! | amt |  |  |  |  | Total tax deducted
  TotalTDSonSalaries |  | i | amt |  |  |  |  | Total TDS on salary
`;
