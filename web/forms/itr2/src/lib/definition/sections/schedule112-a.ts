// Schedule112A: long-term gains on listed equity, scrip by scrip.
export const TABLE_Schedule112A = `
Schedule112A |  | o |  |  |  |  | schedule112a | Schedule 112A
  Schedule112ADtls |  | a |  |  |  |  | schedule112a-schedule112adtls |
    ShareOnOrBefore |  | s |  |  | @SHARE_ON_OR_BEFORE |  |  | Share/Unit acquired (On or before / after 31st Jan 2018)(1a)
    ISINCode |  | s |  | @ISIN |  |  |  | ISIN Code(2)
    ShareUnitName |  | s |  | @TEXT |  | 1 |  | Name of the Share/Unit(3)
    NumSharesUnits |  | n | 0.. | @QTY_112A |  |  |  | No. of Shares/Units(4)
    SalePricePerShareUnit |  | n | 0.. | @QTY_112A |  |  |  | Sale-price per Share/Unit(5)
    TotSaleValue |  | i | amt |  |  |  |  | Full Value of Consideration If shares/units are acquired on or before 31st January, 2018 (Total Sale Value) (4*5) or \u00a0If \u00a0shares/units are acquired after 31st January, 2018 - Please enter Full Value of Consideration (6) = 4 * 5
    CostAcqWithoutIndx |  | i | amt |  |  |  |  | Cost of acquisition without indexation (higher of 8 or 9)(7)
    AcquisitionCost |  | i | amt |  |  |  |  | Cost of acquisition(8)
    LTCGBeforelowerB1B2 |  | i | samt |  |  |  |  | If the long term capital asset was acquired before 01.02.2018, Lower of 6 & 11(9)
    FairMktValuePerShareunit |  | n | 0.. | @QTY_112A |  |  |  | Fair Market Value per share/unit as on 31st January,2018(10)
    TotFairMktValueCapAst |  | i | amt |  |  |  |  | Total Fair Market Value as on 31st January, 2018 of capital asset as per section 55(2)(ac)- (4*10)(11)
    ExpExclCnctTransfer |  | i | amt |  |  |  |  | Expenditure wholly and exclusively in connection with transfer(12)
    TotalDeductions |  | i | amt |  |  |  |  | Total deductions(13) = 7 + 12
    Balance |  | i | samt |  |  |  |  | Balance(14) = 6 - 13
  SaleValue112A |  | i | amt |  |  |  |  | 15. Total of column 6
  CostAcqWithoutIndx112A |  | i | amt |  |  |  |  | 15. Total of column 7
  AcquisitionCost112A |  | i | amt |  |  |  |  | 15. Total of column 8
  LTCGBeforelowerB1B2112A |  | i | samt |  |  |  |  | 15. Total of column 9
  FairMktValueCapAst112A |  | i | amt |  |  |  |  | 15. Total of column 11
  ExpExclCnctTransfer112A |  | i | amt |  |  |  |  | 15. Total of column 12
  Deductions112A |  | i | amt |  |  |  |  | 15. Total of column 13
  Balance112A |  | i | samt |  |  |  |  | 15. Total of column 14
  TotalBalance112A |  | i | samt |  |  |  |  | Total balance (column 14), carried to Schedule CG
`;
