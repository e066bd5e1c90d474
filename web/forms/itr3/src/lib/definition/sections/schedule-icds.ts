// ScheduleICDS: the effect on profit of each of the ten income computation and
// disclosure standards, and the two totals Part A-OI copies as items 3a and 3b.
export const ICDS_ITEMS: ReadonlyArray<readonly [string, string]> = [
  ['AccPolicyAmtDetl', 'Accounting Policies'],
  ['InventoriesValueDetl', 'Valuation of Inventories (other than the effect of change in method of valuation u/s 145A, if the same is separately reported at col. 4d or 4e of Part A-OI)'],
  ['ConstContractsAmtDetl', 'Construction Contracts'],
  ['RevenueRcgAmtDetl', 'Revenue Recognition'],
  ['TangibleFixedAssetDetl', 'Tangible Fixed Assets'],
  ['ForeignExgRatesDetl', 'Changes in Foreign Exchange Rates'],
  ['GovtGrantsDetl', 'Government Grants'],
  ['SecuritiesDetl', 'Securities (other than the effect of change in method of valuation u/s 145A, if the same is separately reported at col. 4d or 4e of Part A-OI)'],
  ['BorrowingCostsDetl', 'Borrowing Costs'],
  ['ProvAssetsDetl', 'Provisions, Contingent Liabilities and Contingent Assets'],
];

const item = ([id, label]: readonly [string, string]) => `    ${id} |  | o |  |  |  |  |  | ${label}
      IncreaseInProfit |  | i | amt |  |  |  |  | Increase in Profit (+)
      DecreaseInProfit |  | i | amt |  |  |  |  | Decrease in Profit (-)
      NetEffect |  | i | samt |  |  |  |  | Net effect`;

export const TABLE_ScheduleICDS = `
ScheduleICDS |  | o |  |  |  |  | scheduleicds | Schedule ICDS
  ScheduleICDS_Gr3 | GROUP | o |  |  |  |  |  | ICDS (2)
${ICDS_ITEMS.map(item).join('\n')}
  ScheduleICDS_Gr45 | GROUP | o |  |  |  |  |  | Total effect of ICDS adjustments on profit
    TotalNetAmtDetl |  | o! |  |  |  |  |  | Total effect of ICDS adjustments on profit  (I+II+III+IV+V+VI+VII+VIII+IX+X)
      IncreaseInProfit |  | i | amt |  |  |  |  | Increase in Profit (+)
      DecreaseInProfit |  | i | amt |  |  |  |  | Decrease in Profit (-)
`;
