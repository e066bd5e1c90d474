// Schedule115AD: the same for foreign institutional investors.
export const TABLE_Schedule115AD = `
Schedule115AD |  | o |  |  |  |  | schedule115ad | Schedule 115AD(1)(iii) proviso
  AcquisitionCost115AD |  | i | amt |  |  |  |  | Acquisition Cost 115AD
  Balance115AD |  | i | samt |  |  |  |  | Balance 115AD
  CostAcqWithoutIndx115AD |  | i | amt |  |  |  |  | Cost Acquisition Without Indexation 115AD
  Deductions115AD |  | i | amt |  |  |  |  | Deductions 115AD
  ExpExclCnctTransfer115AD |  | i | amt |  |  |  |  | Expenditure Excluding Connection Transfer 115AD
  FairMktValueCapAst115AD |  | i | amt |  |  |  |  | Fair Market Value Capital Ast 115AD
  LTCGBeforelowerB1B2115AD |  | i | samt |  |  |  |  | LTCG Beforelower B 1B 2115AD
  SaleValue115AD |  | i | amt |  |  |  |  | Sale Value 115AD
  TotalBalance115AD |  | i | samt |  |  |  |  | Total Balance 115AD
  Schedule115ADDtls |  | a |  |  |  |  | schedule115ad-schedule115addtls |
    AcquisitionCost |  | i | amt |  |  |  |  | Cost of acquisition(8)
    Balance |  | i | samt |  |  |  |  | Balance(14) = 6 - 13
    CostAcqWithoutIndx |  | i | amt |  |  |  |  | Cost of acquisition without indexation(7)
    ExpExclCnctTransfer |  | i | amt |  |  |  |  | Expenditure wholly and exclusively in connection with transfer(12)
    FairMktValuePerShareunit |  | n | 0.. | @QTY_115AD |  |  |  | Fair Market Value per share/unit as on 31st January,2018(10)
    LTCGBeforelowerB1B2 |  | i | samt |  |  |  |  | If the long term capital asset was acquired before 01.02.2018(9)
    NumSharesUnits |  | n | 0.. | @QTY_115AD |  |  |  | No. of Shares/Units(4)
    SalePricePerShareUnit |  | n | 0.. | @QTY_115AD |  |  |  | Sale-price per Share/Unit(5)
    TotFairMktValueCapAst |  | i | amt |  |  |  |  | Total Fair Market Value of capital asset as per section 55(2)(ac)(11) = 4 * 10
    TotSaleValue |  | i | amt |  |  |  |  | Full Value of Consideration(Total Sale Value)(6) = 4 * 5
    TotalDeductions |  | i | amt |  |  |  |  | Total deductions(13) = 7 + 12
    ISINCode |  | s |  | @ISIN |  |  |  | ISIN Code(2)
    ShareOnOrBefore |  | s |  |  | @SHARE_ON_OR_BEFORE |  |  | Share/Unit acquired(1a)
    ShareUnitName |  | s |  | @TEXT |  | 1 |  | Name of the Share/Unit(3)
`;
