// Field ids of Schedules FSI and TR, which both schema-path forms spell
// alike, and what a form tells the shared rules about itself.
export const RESIDENCE = 'PartA_GEN1.FilingStatus.ResidentialStatus';

export const FSI = 'ScheduleFSI';
export const FSI_ROWS = `${FSI}.ScheduleFSIDtls`;
export const FSI_COLUMNS = ['IncFrmOutsideInd', 'TaxPaidOutsideInd', 'TaxPayableinInd', 'TaxReliefinInd'] as const;
export const FSI_TOTAL = `${FSI_ROWS}.TotalCountryWise`;
/** A head's cell, table-level ("ScheduleFSI.ScheduleFSIDtls.IncFromSal.TaxReliefinInd"). */
export const fsiCell = (head: string, column: string) => `${FSI_ROWS}.${head}.${column}`;

export const TR = 'ScheduleTR1';
export const TR_ROWS = `${TR}.ScheduleTR`;
export const TR_SECTION = `${TR_ROWS}.ReliefClaimedUsSection`;
export const TR_ROW_FIXED = ['CountryCodeExcludingIndia', 'CountryName', 'TaxIdentificationNo', 'TaxPaidOutsideIndia', 'TaxReliefOutsideIndia'].map(
  (c) => `${TR_ROWS}.${c}`,
);
export const TR_TOTALS = {
  taxPaid: `${TR}.TotalTaxPaidOutsideIndia`,
  relief: `${TR}.TotalTaxReliefOutsideIndia`,
  reliefTreaty: `${TR}.TaxReliefOutsideIndiaDTAA`,
  reliefNonTreaty: `${TR}.TaxReliefOutsideIndiaNotDTAA`,
} as const;
export const TR_REFUND_FLAG = `${TR}.TaxPaidOutsideIndFlg`;
export const TR_REFUND_DETAILS = [`${TR}.AmtTaxRefunded`, `${TR}.AssmtYrTaxRelief`];

/** Schedules FSI and TR are shown to residents, ordinarily or not. */
export const foreignReliefShown = (status: string) => status === 'RES' || status === 'NOR';

/** What Schedules FSI and TR need of the form that uses them. */
export interface ReliefForm {
  /** The form's name, for the recorded reads. */
  form: string;
  /** The heads of an FSI row, in the form's order. */
  heads: readonly string[];
  /** The warning on positive foreign income. */
  incomeElsewhereText: string;
}
