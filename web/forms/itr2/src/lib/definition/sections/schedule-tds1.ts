// ScheduleTDS1: TDS on salary.
// ITR-2's own columns of each row; the order and the labels are the shared rows'.
import { inSharedWording } from 'orvane-shared/lib/form-kit/shared-rows';
import { SCHEDULE_TDS1_ROWS } from 'orvane-shared/lib/schedules/tax-paid/schedule-tds1/rows';

const OWN_COLUMNS = `
ScheduleTDS1 |  | o |  |  |  |  |  | Schedule TDS1 - Details of tax deducted at source from salary
  TDSonSalary |  | a | 1..0 |  |  |  | scheduletds1-tdsonsalary |
    EmployerOrDeductorOrCollectDetl |  | o |  |  |  |  |  |
      TAN |  | s |  | @TAN |  |  |  |
      EmployerOrDeductorOrCollecterName |  | s |  | @TEXT |  |  |  |
    IncChrgSal |  | i | amt |  |  |  |  |
    TotalTDSSal |  | i | amt |  |  |  |  |
  TotalTDSonSalaries |  | i | amt |  |  |  |  |
`;

// ITR-2 names its row page (and its title) "TDS on Salary" and keeps its shorter words for the TAN and the total.
export const TABLE_ScheduleTDS1 = inSharedWording(SCHEDULE_TDS1_ROWS, OWN_COLUMNS, {
  labels: {
    TDSonSalary: 'TDS on Salary',
    'TDSonSalary.EmployerOrDeductorOrCollectDetl.TAN': 'TAN',
    TotalTDSonSalaries: 'Total of tax deducted at source on salary',
  },
});
