// ScheduleDCG: the section 50 gain or loss of each block that ceases to exist,
// summed for item A6e of Schedule CG.
import { summaryTable } from './depreciation-summary';

export const TABLE_ScheduleDCG = summaryTable(
  'ScheduleDCG', 'SummaryFromDeprSchCG', 'CG', 'Schedule DCG - Computation of deemed capital gains on sale of depreciable assets',
  '6. Total (1e + 2d + 3 + 4 + 5)',
);
