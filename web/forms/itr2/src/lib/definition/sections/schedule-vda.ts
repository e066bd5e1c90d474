// ScheduleVDA: income from transfer of virtual digital assets.
export const TABLE_ScheduleVDA = `
ScheduleVDA |  | o |  |  |  |  | schedulevda | Schedule VDA
  TotIncCapGain |  | i | samt |  |  |  |  | Total Income Capital Gain
  ScheduleVDADtls |  | a |  |  |  |  | schedulevda-schedulevdadtls | Schedule VDA Details
    AcquisitionCost |  | i | amt |  |  |  |  | Acquisition Cost
    ConsidReceived |  | i | amt |  |  |  |  | Consid Received
    IncomeFromVDA |  | i | samt |  |  |  |  | Income From VDA
    DateofAcquisition |  | s |  | @DATE |  |  |  | Date of acquisition
    DateofTransfer |  | s |  | @DATE |  |  |  | Date of transfer
    HeadUndIncTaxed |  | s |  |  | @HEAD_UND_INC_TAXED |  |  | Head Und Income Taxed
`;
