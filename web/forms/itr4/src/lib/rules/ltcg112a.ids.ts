// The ids of the 112A section.
export const LTCG = {
  sale: 'LTCG112A.TotSaleCnsdrn',
  cost: 'LTCG112A.TotCstAcqisn',
  gain: 'LTCG112A.LongCap112A',
} as const;

/** The most a return of this form may carry as 112A gains. */
export const LTCG112A_LIMIT = 125000;
