// Plain numbers of ITR-1 that are no amounts (element names): serial numbers
// and shares in per cent. Pages show them without the rupee sign or grouping.
export const NOT_AMOUNTS: ReadonlySet<string> = new Set(['HPSNo', 'CoOwnersSNo', 'TenantSNo', 'SrlNoOfChaln', 'AsseseeShareProperty', 'PercentShareProperty']);
