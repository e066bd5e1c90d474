// The keys of the five cells of ITR-3's accrual rows: two rows name the
// second period "Upto15Of9", the others "Up16Of6To15Of9".
import type { Table10Category } from 'orvane-shared/lib/schedules/heads/other-sources';

const SHORT_SECOND = new Set<Table10Category>(['IncFrmOnGames', 'DividendIncUs115A1aA']);

export const ITR3_ACCRUAL_CELLS = (row: Table10Category): readonly string[] => [
  'Upto15Of6', SHORT_SECOND.has(row) ? 'Upto15Of9' : 'Up16Of6To15Of9', 'Up16Of9To15Of12', 'Up16Of12To15Of3', 'Up16Of3To31Of3',
];
