// The business accounts' pre-fill copies: the audit report's trading figures,
// other information and quantities, the last return's opening stocks, methods,
// presumptive business lists and goods carriages (without their incomes).
import type { CopyLine } from 'orvane-shared/lib/form-kit/prefill-kit';

/** The plain copies into Trading and manufacturing accounts, P&L, other information and quantitative details. */
export const ACCOUNTS_LINES: readonly CopyLine[] = [
  { to: 'TradingAccount', from: 'form3CD.TradingAccount', same: ['SaleOfGoods', 'ClsngStckOfFinishedStcks', 'OpngStckOfFinishedStcks'] },
  { to: 'ManufacturingAccount.OpeningInventory', from: 'lastFiledITR.manufacturingAccount.openingInventory', same: ['OpngStckRawMat', 'OpngStckWrkinPrgrs'] },
  { to: 'PARTA_PL.NatOfBus44AD', from: 'lastFiledITR.natOfBus44AD', rows: true, lower: ['Description', 'NameOfBusiness', 'CodeAD'] },
  { to: 'PARTA_PL.NatOfBus44ADA', from: 'lastFiledITR.natOfBus44ADA', rows: true, lower: ['CodeADA', 'Description', 'NameOfBusiness'] },
  { to: 'PARTA_PL.NatOfBus44AE', from: 'lastFiledITR.natOfBus44AE', rows: true, lower: ['Description', 'NameOfBusiness', 'CodeAE'] },
  {
    to: 'PARTA_PL.GoodsDtlsUs44AE', from: 'lastFiledITR.goodsDtlsUs44AE', rows: true,
    lower: ['TonnageCapacity', 'HoldingPeriod', 'OwnedLeasedHiredFlag', 'RegNumberGoodsCarriage'],
  },
  {
    to: 'PARTA_OI.AmtDisallUs37', from: 'form3CD.PartAOI.AmtDisallUs37',
    same: ['PoliticPartyExp', 'CapitalNatureExp', 'OffenceExp', 'ContigentLiability', 'OthAmtNotAllowUs37', 'OthPenalFineExp', 'PersonalExp'],
  },
  {
    to: 'PARTA_OI', from: 'form3CD.PartAOI',
    same: ['PriorAmtIncCrDrPL', 'ScheduleTPSAFlg', 'DeemedProfUs33AB', 'ProfTaxAmtUs41', 'DeemedProfUs33ABA', 'AmountOfExpDisAllwUs14A'],
    lower: ['InterestDisAllowUs23SMEAct'],
  },
  {
    to: 'PARTA_OI.AmtDisallUs40', from: 'form3CD.PartAOI.AmtDisallUs40',
    same: ['IntSalBonPartner', 'NonCompChapXVIIBAmt', 'RolyatyOrServiceFee'],
    named: {
      WTAmt: 'Wtamt', NonComp40aibChapXVIIBAmt: 'NonComp40AibChapXVIIBAmt', NonComp40aiiChapXVIIBAmt: 'NonComp40AiiChapXVIIBAmt',
      NonComp40aiiiChapXVIIBAmt: 'NonComp40AiiiChapXVIIBAmt',
    },
  },
  { to: 'PARTA_OI', from: 'lastFiledITR.partAOI', same: ['MethodOfAcct'] },
  {
    to: 'PARTA_OI.NoCredToPLAmt', from: 'form3CD.PartAOI.NoCredToPLAmt',
    same: ['Section28Items', 'CapReceipt', 'OthItemInc', 'PrevYrEscalClaim', 'ProformaCreditsDue'],
  },
  {
    to: 'PARTA_OI.AmtDisall43B.AmtUs43B', from: 'form3CD.PartAOI.AmtDisall43B.AmtUs43B',
    same: ['ContToEmpPFSFGF', 'EmpBonusComm', 'IntPayaleToFI', 'LeaveEncashPayable', 'RailwayAssetsPayable', 'TaxDutyCesAmt', 'IntPayaleToFISchBank'],
    named: { SumPayaleLoanBrToFinComp: 'IntPayaleToFINBFC', MSEPayable: 'Msepayable' },
  },
  {
    to: 'PARTA_OI.MethodOfValClgStk', from: 'form3CD.PartAOI.MethodOfValClgStk',
    same: ['EffectOnPL', 'ChngStockValMetFlg'],
    named: { DecProOrIncLossUs145_A: 'DecProOrIncLossUs145A' },
  },
  { to: 'PARTA_OI.MethodOfValClgStk', from: 'lastFiledITR.partAOI.MethodOfValClgStk', same: ['ValFinishedGoods', 'ValRawMaterial'] },
  { to: 'PARTA_OI.AmtDisallUs36', from: 'form3CD.PartAOI.AmtDisallUs36', same: ['EmpBonusCommSum', 'EmpContributionCredits', 'IntOnBorrCap'] },
  {
    to: 'PARTA_OI.AmtDisallUs40A', from: 'form3CD.PartAOI.AmtDisallUs40A',
    same: ['ProvPmtGrat', 'ContToSetupTrust'],
    named: { AmtGT20kCash: 'AmtPaidUs40A3' },
  },
  {
    to: 'PARTA_OI.AmtDisallUs43BPyNowAll.AmtUs43B', from: 'form3CD.PartAOI.AmtDisallUs43BPyNowAll.AmtUs43B',
    same: ['ContToEmpPFSFGF', 'EmpBonusComm', 'LeaveEncashPayable', 'RailwayAssetsPayable', 'IntPayaleToFI', 'IntPayaleToFISchBank', 'TaxDutyCesAmt'],
    named: { SumPayaleLoanBrToFinComp: 'IntPayaleToFINBFC' },
  },
  {
    to: 'PARTA_QD.ManfactrConcern.FinishrByProd.QuantitDet', from: 'form3CD.PartAQD.ManfactrConcern.FinishrByProd.QuantitDet', rows: true,
    same: ['OpeningStock', 'PrevyrManfact', 'PurchaseQty', 'SaleQty', 'UnitOfMeasure', 'AnyShortExces', 'ClgStock', 'ItemName'],
  },
  {
    to: 'PARTA_QD.ManfactrConcern.RawMaterial.QuantitDet', from: 'form3CD.PartAQD.ManfactrConcern.RawMaterial.QuantitDet', rows: true,
    same: ['YldFinisProd', 'OpeningStock', 'PercentYld', 'SaleQty', 'UnitOfMeasure', 'AnyShortExces', 'ClgStock', 'ItemName', 'PrevYrConsum', 'PurchaseQty'],
  },
  {
    to: 'PARTA_QD.TradingConcern.QuantitDet', from: 'form3CD.PartAQD.TradingConcern.QuantitDet', rows: true,
    same: ['ClgStock', 'ItemName', 'OpeningStock', 'PurchaseQty', 'SaleQty', 'UnitOfMeasure', 'AnyShortExces'],
  },
];
