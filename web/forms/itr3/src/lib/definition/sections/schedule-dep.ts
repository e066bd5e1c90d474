// ScheduleDEP: the depreciation allowable on each block, summed for line 12i of Schedule BP.
import { summaryTable } from './depreciation-summary';

export const TABLE_ScheduleDEP = summaryTable(
  'ScheduleDEP', 'SummaryFromDeprSch', '', 'Schedule DEP - Summary of depreciation on assets', '6. Total depreciation (1e + 2d + 3 + 4 + 5)',
);
