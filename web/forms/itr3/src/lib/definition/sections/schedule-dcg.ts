// ScheduleDCG: so far only its summary total, the deemed short-term gain on
// depreciable assets that Schedule CG's item A6e reads. The schedule's blocks
// come with its own table.
export const TABLE_ScheduleDCG = `
ScheduleDCG |  | o |  |  |  |  | scheduledcg | Schedule DCG - Computation of deemed capital gains on sale of depreciable assets
  SummaryFromDeprSchCG |  | o |  |  |  |  |  | Summary
    TotalDepreciation |  | i | amt |  |  |  |  | 6. Total ( 1c+2c+3c+4c+5c)
`;
