// Field ids of Schedules FSI and TR and what they read from Part A.
import { FSI_HEADS } from '../../../../../../shared/src/lib/schedules/foreign';

export const RESIDENCE = 'PartA_GEN1.FilingStatus.ResidentialStatus';

export const FSI = 'ScheduleFSI';
export const FSI_ROWS = `${FSI}.ScheduleFSIDtls`;
export const FSI_COLUMNS = ['IncFrmOutsideInd', 'TaxPaidOutsideInd', 'TaxPayableinInd', 'TaxReliefinInd'] as const;
export const FSI_TOTAL = `${FSI_ROWS}.TotalCountryWise`;
/** A head's cell, table-level ("ScheduleFSI.ScheduleFSIDtls.IncFromSal.TaxReliefinInd"). */
export const fsiCell = (head: string, column: string) => `${FSI_ROWS}.${head}.${column}`;
export { FSI_HEADS };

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
