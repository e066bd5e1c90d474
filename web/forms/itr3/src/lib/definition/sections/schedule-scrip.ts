// Schedule112A and Schedule115AD: scrip-wise long-term gains on listed equity
// with the grandfathering of 31 January 2018. The two are twins; `twin`
// holds what differs.
interface Twin {
  key: 'Schedule112A' | 'Schedule115AD';
  suffix: string;
  label: string;
  url: string;
  categories: string;
  quantity: string;
  col7: string;
  col9: string;
  col14: string;
  expenseRange: string;
  /** 115AD's columns 6 to 13 also carry the quantity pattern. */
  amountPattern: string;
}

function scripTable(t: Twin): string {
  const p = t.amountPattern;
  return `
${t.key} |  | o |  |  |  |  | ${t.url} | ${t.label}
  ${t.key}Dtls |  | a |  |  |  |  | ${t.url}-${t.url}dtls |
    ShareOnOrBefore |  | s |  |  | @${t.categories} |  |  | 1a. Share/Unit acquired (On or before/ after 31st Jan 2018)
    ISINCode |  | s | 0..12 | @ISIN |  |  |  | 2. ISIN Code
    ShareUnitName |  | s | 1..125 | @TEXT |  | 1 |  | 3. Name of the Share/Unit
    NumSharesUnits |  | n | 0..100000000000000 | @${t.quantity} |  |  |  | 4. No. of Shares/Units
    SalePricePerShareUnit |  | n | 0..100000000000000 | @${t.quantity} |  |  |  | 5. Sale-price per Share/Unit
    TotSaleValue |  | i | amt | ${p} |  |  |  | 6. Full Value of Consideration If shares/units are acquired on or before 31st January, 2018 (Total Sale Value) (4*5) or  If  shares/units are acquired after 31st January, 2018 - Please enter Full Value of Consideration
    CostAcqWithoutIndx |  | i | amt | ${p} |  |  |  | ${t.col7}
    AcquisitionCost |  | n | 0..100000000000000 | ${p} |  |  |  | 8. Cost of acquisition
    LTCGBeforelower6and11 |  | i | amt | ${p} |  |  |  | ${t.col9}
    FairMktValuePerShareunit |  | n | 0..100000000000000 | ${p} |  |  |  | 10. Fair Market Value per share/unit as on 31st January,2018
    TotFairMktValueCapAst |  | i | amt | ${p} |  |  |  | 11. Total Fair Market Value as on 31st January, 2018 of capital asset as per section 55(2)(ac)- (4*10)
    ExpExclCnctTransfer |  | n | ${t.expenseRange} | ${p} |  |  |  | 12. Expenditure wholly and exclusively in connection with transfer
    TotalDeductions |  | i | amt | ${p} |  |  |  | 13. Total deductions (7+12)
    Balance |  | i | samt |  |  |  |  | ${t.col14}
  SaleValue${t.suffix} |  | i | amt |  |  |  |  | 15. Total of each column: 6
  CostAcqWithoutIndx${t.suffix} |  | i | amt |  |  |  |  | 15. Total of each column: 7
  AcquisitionCost${t.suffix} |  | i | amt |  |  |  |  | 15. Total of each column: 8
  LTCGBeforelowerB1B2${t.suffix} |  | i | amt |  |  |  |  | 15. Total of each column: 9
  FairMktValueCapAst${t.suffix} |  | i | amt |  |  |  |  | 15. Total of each column: 11
  ExpExclCnctTransfer${t.suffix} |  | i | amt |  |  |  |  | 15. Total of each column: 12
  Deductions${t.suffix} |  | i | amt |  |  |  |  | 15. Total of each column: 13
  Balance${t.suffix} |  | i | samt |  |  |  |  | 15. Total of each column: 14
`;
}

export const TABLE_Schedule112A = scripTable({
  key: 'Schedule112A', suffix: '112A', label: 'Schedule 112A', url: 'schedule112a', categories: 'SHARE_ON_OR_BEFORE', quantity: 'QTY_112A',
  col7: '7. Cost of acquisition without indexation (higher of 8 or 9 )',
  col9: '9. If the long term capital asset was acquired before 01.02.2018, Lower of 6 & 11',
  col14: '14. Balance (6 − 13) -Item 4 (a) of LTCG Schedule of ITR3',
  expenseRange: '0..100000000000000', amountPattern: '',
});

export const TABLE_Schedule115AD = scripTable({
  key: 'Schedule115AD', suffix: '115AD', label: 'Schedule 115AD(1)(b)(iii) Proviso', url: 'schedule115ad', categories: 'SHARE_ON_OR_BEFORE_115AD',
  quantity: 'QTY_115AD',
  col7: '7.Cost of acquisition without indexation  (higher of 8 or 9)',
  col9: '9. If the long term capital asset was acquired before 01.02.2018, lower of B1 and B2 -Lower of 6 & 11',
  col14: '14. Balance (6 − 13) Item 7 (a) of LTCG Schedule of ITR3',
  expenseRange: '0..99999999999999', amountPattern: '@QTY_115AD',
});

export const TABLE_ScheduleVDA = `
ScheduleVDA |  | o |  |  |  |  | schedulevda | Schedule VDA
  ScheduleVDADtls |  | a |  |  |  |  | schedulevda-schedulevdadtls | Income from transfer of Virtual Digital Assets
    DateofAcquisition |  | s | 0..10 | @DATE |  |  |  | 2. Date of Acquisition
    DateofTransfer |  | s | 0..10 | @DATE |  |  |  | 3. Date of Transfer
    HeadUndIncTaxed |  | s |  |  | @VDA_HEAD |  |  | 4. Head under which income to be taxed (Business/Capital Gain)
    AcquisitionCost |  | i | amt |  |  |  |  | 5. Cost of Acquisition (In case of gift; a. Enter the amount on which tax is paid u/s 56(2)(x) if any b. In any other case cost to previous owner)
    ConsidReceived |  | i | amt |  |  |  |  | 6. Consideration Received
    IncomeFromVDA |  | i | amt |  |  |  |  | 7. Income from transfer of Virtual Digital Assets (enter nil in case of loss) (Col 6 − Col 5)
  TotIncBusiness |  | i | amt |  |  |  |  | A. Total (Sum of all Positive Incomes of Business Income in Col. 7)
  TotIncCapGain |  | i | amt |  |  |  |  | B. Total (Sum of all Positive Incomes of Capital Gain in Col. 7)
`;
