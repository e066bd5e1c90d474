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
  Schedule115ADDtls |  | a |  |  |  |  | schedule115ad-schedule115addtls | Schedule 115AD Details
    AcquisitionCost |  | i | amt |  |  |  |  | Acquisition Cost
    Balance |  | i | samt |  |  |  |  | Balance
    CostAcqWithoutIndx |  | i | amt |  |  |  |  | Cost Acquisition Without Indexation
    ExpExclCnctTransfer |  | i | amt |  |  |  |  | Expenditure Excluding Connection Transfer
    FairMktValuePerShareunit |  | n | 0.. | @QTY_115AD |  |  |  | Fair Market Value Per Shareunit
    LTCGBeforelowerB1B2 |  | i | samt |  |  |  |  | LTCG Beforelower B 1B 2
    NumSharesUnits |  | n | 0.. | @QTY_115AD |  |  |  | Number Shares Units
    SalePricePerShareUnit |  | n | 0.. | @QTY_115AD |  |  |  | Sale Price Per Share Unit
    TotFairMktValueCapAst |  | i | amt |  |  |  |  | Total Fair Market Value Capital Ast
    TotSaleValue |  | i | amt |  |  |  |  | Total Sale Value
    TotalDeductions |  | i | amt |  |  |  |  | Total Deductions
    ISINCode |  | s |  | @ISIN |  |  |  | ISIN Code
    ShareOnOrBefore |  | s |  |  | @SHARE_ON_OR_BEFORE |  |  | Share On Or Before
    ShareUnitName |  | s |  | @TEXT |  | 1 |  | Share Unit Name
`;
