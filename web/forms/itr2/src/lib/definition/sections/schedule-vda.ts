// ScheduleVDA: income from transfer of virtual digital assets.
export const TABLE_ScheduleVDA = `
ScheduleVDA |  | o |  |  |  |  | schedulevda | Schedule VDA
  ScheduleVDADtls |  | a |  |  |  |  | schedulevda-schedulevdadtls | Income from transfer of Virtual Digital Assets
    DateofAcquisition |  | s |  | @DATE |  |  |  | 2. Date of Acquisition
    DateofTransfer |  | s |  | @DATE |  |  |  | 3. Date of Transfer
    HeadUndIncTaxed |  | s |  |  | @HEAD_UND_INC_TAXED |  |  | 4. Head under which income to be taxed (Capital Gain)
    AcquisitionCost |  | i | amt |  |  |  |  | 5. Cost of Acquisition (In case of gift: a. the amount on which tax is paid u/s 56(2)(x), if any; b. in any other case, the cost to the previous owner)
    ConsidReceived |  | i | amt |  |  |  |  | 6. Consideration Received
    IncomeFromVDA |  | i | samt |  |  |  |  | 7. Income from transfer of Virtual Digital Assets (enter nil in case of loss) (Col 6 - Col 5)
  TotIncCapGain |  | i | samt |  |  |  |  | Total (Sum of all Positive Incomes of Capital Gain in Col. 7)
`;
