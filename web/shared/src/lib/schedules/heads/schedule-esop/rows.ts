// ScheduleESOP: tax deferred on perquisites from start-up employee shares,
// one block per assessment year of deferral 2021-22 to 2025-26 and the
// current year's block.
const EARLIER: ReadonlyArray<readonly [string, string, string, string]> = [
  // block suffix, assessment year, suffix of its total, labels of the ceasing answer
  ['2122', '2021-22', '21', 'CEASED_UPPER'],
  ['2223', '2022-23', '22', 'CEASED_UPPER'],
  ['2324', '2023-24', '22', 'CEASED'],
  ['2425', '2024-25', '22', 'CEASED'],
  ['2526', '2025-26', '25', 'CEASED'],
];

const block = ([b, ay, total, ceased]: (typeof EARLIER)[number]) => `
    ScheduleESOP${b}_Type |  | o |  |  |  |  | scheduleesop-scheduleesop${b}_type | Assessment Year ${ay}
      AssessmentYear |  | s |  | ${ay} | @ESOP_AY_${ay.slice(2, 4)} |  |  | Assessment Year
      TaxDeferredBFEarlierAY |  | i | amt |  |  |  |  | Amount of Tax deferred brought forward
      ScheduleESOPEventDtls |  | o |  |  |  |  |  | Events during the year
        SecurityType |  | s |  |  | @SECURITY_TYPE |  |  | Such specified security or sweat equity shares were sold (Specify the date and amount of tax attributed to such sale out of Col 3)
        ScheduleESOPEventDtlsType |  | a |  |  |  |  |  | Specify the date and amount of tax attributed to such sale out of Col 3
          Date |  | s |  | @DATE |  |  |  | (i) Date
          TaxAttributedAmt |  | i | amt |  |  |  |  | (ii) Amount of Tax Attributed out of the sale
        CeasedEmployee |  | s |  |  | @${ceased} |  |  | Ceased to be the employee of the employer who allotted or transferred such specified security or sweat equity share?
        DateOfCeasing |  | s |  | @DATE |  |  |  | Date of Ceasing
      TaxPayableCurrentAY |  | i | amt |  |  |  |  | Amount of tax payable in the current Assessment Year
      BalanceTaxCF |  | i | amt |  |  |  |  | Balance amount of tax deferred to be carried forward to the next Assessment years Col (3- 7)
      TotalTaxAttributedAmt${total} |  | i | amt |  |  |  |  | Total Tax Attributed amount of ${ay}`;

export const SCHEDULE_ESOP_ROWS = `
ScheduleESOP |  | o |  |  |  |  | scheduleesop | Schedule : Tax deferred on ESOP
  ScheduleESOP.ScheduleESOP_Gr904 | GROUP | o |  |  |  |  |  | Details of the employer
    PanofStartUp |  | s |  | @PAN |  |  |  | PAN of the employer being an eligible startup
    DPIITRegNo |  | s |  | @DPIIT |  |  |  | DPIIT registration number of the employer
  ScheduleESOP.ScheduleESOP_Gr903 | GROUP | o |  |  |  |  |  | Assessment Year${EARLIER.map(block).join('')}
    ScheduleESOP2627_Type |  | o |  |  |  |  | scheduleesop-scheduleesop2627_type | Assessment Year 2026-27
      AssessmentYear |  | s |  | 2026-27 | @ESOP_AY_26 |  |  | Assessment Year
      BalanceTaxCF |  | i | amt |  |  |  |  | Amount of tax deferred in the current Assessment Year
  TotalTaxAttributedAmt |  | i | amt |  |  |  |  | Total tax attributed
`;
