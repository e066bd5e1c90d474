// Field ids of Schedule AMT and of what Schedule AMT reads.
export const AMT = {
  schedule: 'ScheduleAMT',
  totalIncome: 'ScheduleAMT.TotalIncItemPartBTI',
  headingC: 'ScheduleAMT.DeductionClaimUndrAnySec',
  adjusted: 'ScheduleAMT.AdjustedUnderSec115JC',
  tax: 'ScheduleAMT.TaxPayableUnderSec115JC',
};

const VIA = 'ScheduleVIA.DeductUndChapVIA';
export const VIA_HEADING_C = { total: `${VIA}.TotalChapVIADeductions`, s80QQB: `${VIA}.Section80QQB`, s80RRB: `${VIA}.Section80RRB` };
