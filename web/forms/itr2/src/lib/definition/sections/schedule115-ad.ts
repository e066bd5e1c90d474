// Schedule115AD: the same for foreign institutional investors.
export const TABLE_Schedule115AD = `
Schedule115AD |  | o |  |  |  |  | schedule115ad | Schedule 115AD(1)(iii) proviso
  Schedule115ADDtls |  | a |  |  |  |  | schedule115ad-schedule115addtls |
    ShareOnOrBefore |  | s |  |  | @SHARE_ON_OR_BEFORE |  |  | Share/Unit acquired(1a)
    ISINCode |  | s |  | @ISIN |  |  |  | ISIN Code(2)
    ShareUnitName |  | s |  | @TEXT |  | 1 |  | Name of the Share/Unit(3)
    NumSharesUnits |  | n | 0.. | @QTY_115AD |  |  |  | No. of Shares/Units(4)
    SalePricePerShareUnit |  | n | 0.. | @QTY_115AD |  |  |  | Sale-price per Share/Unit(5)
    TotSaleValue |  | i | amt |  |  |  |  | Full Value of Consideration(Total Sale Value)(6) = 4 * 5
    CostAcqWithoutIndx |  | i | amt |  |  |  |  | Cost of acquisition without indexation(7)
    AcquisitionCost |  | i | amt |  |  |  |  | Cost of acquisition(8)
    LTCGBeforelowerB1B2 |  | i | samt |  |  |  |  | If the long term capital asset was acquired before 01.02.2018(9)
    FairMktValuePerShareunit |  | n | 0.. | @QTY_115AD |  |  |  | Fair Market Value per share/unit as on 31st January,2018(10)
    TotFairMktValueCapAst |  | i | amt |  |  |  |  | Total Fair Market Value of capital asset as per section 55(2)(ac)(11) = 4 * 10
    ExpExclCnctTransfer |  | i | amt |  |  |  |  | Expenditure wholly and exclusively in connection with transfer(12)
    TotalDeductions |  | i | amt |  |  |  |  | Total deductions(13) = 7 + 12
    Balance |  | i | samt |  |  |  |  | Balance(14) = 6 - 13
  SaleValue115AD |  | i | amt |  |  |  |  | 15. Total of column 6
  CostAcqWithoutIndx115AD |  | i | amt |  |  |  |  | 15. Total of column 7
  AcquisitionCost115AD |  | i | amt |  |  |  |  | 15. Total of column 8
  LTCGBeforelowerB1B2115AD |  | i | samt |  |  |  |  | 15. Total of column 9
  FairMktValueCapAst115AD |  | i | amt |  |  |  |  | 15. Total of column 11
  ExpExclCnctTransfer115AD |  | i | amt |  |  |  |  | 15. Total of column 12
  Deductions115AD |  | i | amt |  |  |  |  | 15. Total of column 13
  Balance115AD |  | i | samt |  |  |  |  | 15. Total of column 14
  TotalBalance115AD |  | i | samt |  |  |  |  | Total balance (column 14), carried to Schedule CG
`;
