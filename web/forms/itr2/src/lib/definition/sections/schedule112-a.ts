// Schedule112A: long-term gains on listed equity, scrip by scrip.
export const TABLE_Schedule112A = `
Schedule112A |  | o |  |  |  |  | schedule112a | Schedule 112A
  AcquisitionCost112A |  | i | amt |  |  |  |  | Acquisition Cost 112A
  Balance112A |  | i | samt |  |  |  |  | Balance 112A
  CostAcqWithoutIndx112A |  | i | amt |  |  |  |  | Cost Acquisition Without Indexation 112A
  Deductions112A |  | i | amt |  |  |  |  | Deductions 112A
  ExpExclCnctTransfer112A |  | i | amt |  |  |  |  | Expenditure Excluding Connection Transfer 112A
  FairMktValueCapAst112A |  | i | amt |  |  |  |  | Fair Market Value Capital Ast 112A
  LTCGBeforelowerB1B2112A |  | i | samt |  |  |  |  | LTCG Beforelower B 1B 2112A
  SaleValue112A |  | i | amt |  |  |  |  | Sale Value 112A
  TotalBalance112A |  | i | samt |  |  |  |  | Total Balance 112A
  Schedule112ADtls |  | a |  |  |  |  | schedule112a-schedule112adtls | Schedule 112A Details
    AcquisitionCost |  | i | amt |  |  |  |  | Acquisition Cost
    Balance |  | i | samt |  |  |  |  | Balance
    CostAcqWithoutIndx |  | i | amt |  |  |  |  | Cost Acquisition Without Indexation
    ExpExclCnctTransfer |  | i | amt |  |  |  |  | Expenditure Excluding Connection Transfer
    FairMktValuePerShareunit |  | n | 0.. | @QTY_112A |  |  |  | Fair Market Value Per Shareunit
    LTCGBeforelowerB1B2 |  | i | samt |  |  |  |  | LTCG Beforelower B 1B 2
    NumSharesUnits |  | n | 0.. | @QTY_112A |  |  |  | Number Shares Units
    SalePricePerShareUnit |  | n | 0.. | @QTY_112A |  |  |  | Sale Price Per Share Unit
    TotFairMktValueCapAst |  | i | amt |  |  |  |  | Total Fair Market Value Capital Ast
    TotSaleValue |  | i | amt |  |  |  |  | Total Sale Value
    TotalDeductions |  | i | amt |  |  |  |  | Total Deductions
    ISINCode |  | s |  | @ISIN |  |  |  | ISIN Code
    ShareOnOrBefore |  | s |  |  | @SHARE_ON_OR_BEFORE |  |  | Share On Or Before
    ShareUnitName |  | s |  | @TEXT |  | 1 |  | Share Unit Name
`;
