// The ITR-3 return as the preview decodes it: ITR > ITR3 > the return's
// top-level blocks, mirroring the statutory JSON. Leaves come before nested
// records and lists, each group alphabetically; records of the same shape (the
// four donee lists, the five ESOP years, ...) share one type.
#include "itr3_schema.h"
#include "shared_record_types.h"

#include "itr3_schema_blocks.h"

namespace preview {
namespace {

// Each of the six members is a text leaf, version and date keys included. Like every type down to
// kITR, it sits in the unnamed namespace, so outside code reaches it only through ITR3Schema.
const RecordType kITR3_CreationInfo{"CreationInfo", {
    {"Digest", Kind::Text},
    {"IntermediaryCity", Kind::Text},
    {"JSONCreatedBy", Kind::Text},
    {"JSONCreationDate", Kind::Text},
    {"SWCreatedBy", Kind::Text},
    {"SWVersionNo", Kind::Text},
}};

// AssessmentYear, FormVer and SchemaVer are declared as text leaves, so year and version values
// stay strings in this description. Nothing nests below this block.
const RecordType kITR3_Form_ITR3{"Form_ITR3", {
    {"AssessmentYear", Kind::Text},
    {"Description", Kind::Text},
    {"FormName", Kind::Text},
    {"FormVer", Kind::Text},
    {"SchemaVer", Kind::Text},
}};

// Rows whose members the preview does not print.
const RecordType kManufacturingAccount_ClosingStock{"ClosingStock", {
    {"ClsngStckRawMaterial", Kind::Number},
    {"ClsngStckTotal", Kind::Number},
    {"ClsngStckWrkInPrgrs", Kind::Number},
}};

// Holds seventeen number leaves and nothing nested. It is defined before
// kITR3_ManufacturingAccount so that record can take its address without a forward declaration.
const RecordType kManufacturingAccount_OpeningInventory{"OpeningInventory", {
    {"CarriageInward", Kind::Number},
    {"DeprctnOfFactoryMachinery", Kind::Number},
    {"DirectExpenses", Kind::Number},
    {"DirectWages", Kind::Number},
    {"FactoryFuelAndPower", Kind::Number},
    {"FactoryGeneralExpenses", Kind::Number},
    {"FactoryInsurance", Kind::Number},
    {"FactoryRentAndRates", Kind::Number},
    {"IndirectWages", Kind::Number},
    {"OpngInvntryTotal", Kind::Number},
    {"OpngStckRawMat", Kind::Number},
    {"OpngStckWrkinPrgrs", Kind::Number},
    {"OthDirectExpenses", Kind::Number},
    {"PowerAndFuel", Kind::Number},
    {"Purchases", Kind::Number},
    {"TotalDebtsManfctrngAcc", Kind::Number},
    {"TotalFactoryOverheads", Kind::Number},
}};

// One number leaf comes first, then two nested records. CostOfGoodsPrdcd is declared first because
// leaves precede records, even though ClosingStock sorts before it ('l' precedes 'o').
const RecordType kITR3_ManufacturingAccount{"ManufacturingAccount", {
    {"CostOfGoodsPrdcd", Kind::Number},
    {"ClosingStock", Kind::Record, &kManufacturingAccount_ClosingStock},
    {"OpeningInventory", Kind::Record, &kManufacturingAccount_OpeningInventory},
}};

// Full path: ITR > ITR3 > PARTA_BS > FundApply > CurrAssetLoanAdv > CurrAsset > CashOrBankBal. Its
// three numbers are the leaves at the bottom of that chain.
const RecordType kCurrAsset_CashOrBankBal{"CashOrBankBal", {
    {"BankBal", Kind::Number},
    {"CashinHand", Kind::Number},
    {"TotCashOrBankBal", Kind::Number},
}};

// The five number leaves are in byte order. StkInProcess comes before StoresConsumables because
// 'k' (107) precedes 'o' (111).
const RecordType kCurrAsset_Inventories{"Inventories", {
    {"FinOrTradGood", Kind::Number},
    {"RawMatl", Kind::Number},
    {"StkInProcess", Kind::Number},
    {"StoresConsumables", Kind::Number},
    {"TotInventries", Kind::Number},
}};

// Three number leaves come before two nested records. The records are referenced by address, so
// CashOrBankBal and Inventories must be defined above this line.
const RecordType kCurrAssetLoanAdv_CurrAsset{"CurrAsset", {
    {"OthCurrAsset", Kind::Number},
    {"SndryDebtors", Kind::Number},
    {"TotCurrAsset", Kind::Number},
    {"CashOrBankBal", Kind::Record, &kCurrAsset_CashOrBankBal},
    {"Inventories", Kind::Record, &kCurrAsset_Inventories},
}};

// Five number leaves. AccrIntNotDue precedes AccrIntonLeasedAsset because upper-case 'N' (78)
// sorts before lower-case 'o' (111).
const RecordType kCurrLiabilitiesProv_CurrLiabilities{"CurrLiabilities", {
    {"AccrIntNotDue", Kind::Number},
    {"AccrIntonLeasedAsset", Kind::Number},
    {"LiabForLeasedAsset", Kind::Number},
    {"SundryCred", Kind::Number},
    {"TotCurrLiabilities", Kind::Number},
}};

// Four number leaves, one level below CurrLiabilitiesProv. ELSuperAnnGratProvision sorts before
// ITProvision ('E' before 'I').
const RecordType kCurrLiabilitiesProv_Provisions{"Provisions", {
    {"ELSuperAnnGratProvision", Kind::Number},
    {"ITProvision", Kind::Number},
    {"OthProvision", Kind::Number},
    {"TotProvisions", Kind::Number},
}};

// Puts the two records above under one total leaf. It is itself a child of
// kFundApply_CurrAssetLoanAdv, so the definitions run from the innermost record outward.
const RecordType kCurrAssetLoanAdv_CurrLiabilitiesProv{"CurrLiabilitiesProv", {
    {"TotCurrLiabilitiesProvision", Kind::Number},
    {"CurrLiabilities", Kind::Record, &kCurrLiabilitiesProv_CurrLiabilities},
    {"Provisions", Kind::Record, &kCurrLiabilitiesProv_Provisions},
}};

// Third child of CurrAssetLoanAdv: four number leaves and no nested records.
const RecordType kCurrAssetLoanAdv_LoanAdv{"LoanAdv", {
    {"AdvRecoverable", Kind::Number},
    {"BalWithRevAuth", Kind::Number},
    {"Deposits", Kind::Number},
    {"TotLoanAdv", Kind::Number},
}};

// Gathers CurrAsset, CurrLiabilitiesProv and LoanAdv under two number leaves. From PARTA_BS the
// chain through here reaches four records deep, down to CashOrBankBal.
const RecordType kFundApply_CurrAssetLoanAdv{"CurrAssetLoanAdv", {
    {"NetCurrAsset", Kind::Number},
    {"TotCurrAssetLoanAdv", Kind::Number},
    {"CurrAsset", Kind::Record, &kCurrAssetLoanAdv_CurrAsset},
    {"CurrLiabilitiesProv", Kind::Record, &kCurrAssetLoanAdv_CurrLiabilitiesProv},
    {"LoanAdv", Kind::Record, &kCurrAssetLoanAdv_LoanAdv},
}};

// Five number leaves and no nested records. FundApply lists it between CurrAssetLoanAdv and
// Investments.
const RecordType kFundApply_FixedAsset{"FixedAsset", {
    {"CapWrkProg", Kind::Number},
    {"Depreciation", Kind::Number},
    {"GrossBlock", Kind::Number},
    {"NetBlock", Kind::Number},
    {"TotFixedAsset", Kind::Number},
}};

// GovOthSecUnQoted precedes GovtOthSecQuoted because 'O' (79) sorts before 't' (116). The total
// key is last here only because 'T' sorts after 'G'.
const RecordType kInvestments_LongTermInv{"LongTermInv", {
    {"GovOthSecUnQoted", Kind::Number},
    {"GovtOthSecQuoted", Kind::Number},
    {"TotLongTermInv", Kind::Number},
}};

// Four number leaves, the sibling of LongTermInv under Investments.
const RecordType kInvestments_TradeInv{"TradeInv", {
    {"Debenture", Kind::Number},
    {"EquityShares", Kind::Number},
    {"PreferShares", Kind::Number},
    {"TotTradeInv", Kind::Number},
}};

// A total leaf plus the two investment records defined just above it.
const RecordType kFundApply_Investments{"Investments", {
    {"TotInvestments", Kind::Number},
    {"LongTermInv", Kind::Record, &kInvestments_LongTermInv},
    {"TradeInv", Kind::Record, &kInvestments_TradeInv},
}};

// Four number leaves. It is the last of the four children that FundApply lists.
const RecordType kFundApply_MiscAdjust{"MiscAdjust", {
    {"AccumaltedLosses", Kind::Number},
    {"DefTaxAsset", Kind::Number},
    {"MiscExpndr", Kind::Number},
    {"TotMiscAdjust", Kind::Number},
}};

// One side of PARTA_BS: a total leaf and four nested records, each defined earlier in this file.
const RecordType kPARTA_BS_FundApply{"FundApply", {
    {"TotFundApply", Kind::Number},
    {"CurrAssetLoanAdv", Kind::Record, &kFundApply_CurrAssetLoanAdv},
    {"FixedAsset", Kind::Record, &kFundApply_FixedAsset},
    {"Investments", Kind::Record, &kFundApply_Investments},
    {"MiscAdjust", Kind::Record, &kFundApply_MiscAdjust},
}};

// Three number leaves. FromOthers comes before FromPrsn because 'O' precedes 'P'.
const RecordType kFundSrc_Advances{"Advances", {
    {"FromOthers", Kind::Number},
    {"FromPrsn", Kind::Number},
    {"TotalAdvances", Kind::Number},
}};

// Innermost record of the chain FundSrc > LoanFunds > SecrLoan > RupeeLoan.
const RecordType kSecrLoan_RupeeLoan{"RupeeLoan", {
    {"FrmBank", Kind::Number},
    {"FrmOthrs", Kind::Number},
    {"TotRupeeLoan", Kind::Number},
}};

// Two number leaves, then the RupeeLoan record. ForeignCurrLoan is a plain leaf here, not a record
// with its own children.
const RecordType kLoanFunds_SecrLoan{"SecrLoan", {
    {"ForeignCurrLoan", Kind::Number},
    {"TotSecrLoan", Kind::Number},
    {"RupeeLoan", Kind::Record, &kSecrLoan_RupeeLoan},
}};

// Has the same FrmBank and FrmOthrs keys as RupeeLoan, but its total key is TotUnSecrLoan. It
// therefore needs its own type and cannot reuse kSecrLoan_RupeeLoan.
const RecordType kLoanFunds_UnsecrLoan{"UnsecrLoan", {
    {"FrmBank", Kind::Number},
    {"FrmOthrs", Kind::Number},
    {"TotUnSecrLoan", Kind::Number},
}};

// A total leaf plus the secured and unsecured loan records.
const RecordType kFundSrc_LoanFunds{"LoanFunds", {
    {"TotLoanFund", Kind::Number},
    {"SecrLoan", Kind::Record, &kLoanFunds_SecrLoan},
    {"UnsecrLoan", Kind::Record, &kLoanFunds_UnsecrLoan},
}};

// Five number leaves, nested under PropFund.
const RecordType kPropFund_ResrNSurp{"ResrNSurp", {
    {"CapResr", Kind::Number},
    {"OthResr", Kind::Number},
    {"RevResr", Kind::Number},
    {"StatResr", Kind::Number},
    {"TotResrNSurp", Kind::Number},
}};

// PropCap and TotPropFund are leaves, and ResrNSurp is the nested record.
const RecordType kFundSrc_PropFund{"PropFund", {
    {"PropCap", Kind::Number},
    {"TotPropFund", Kind::Number},
    {"ResrNSurp", Kind::Record, &kPropFund_ResrNSurp},
}};

// The other side of PARTA_BS: two leaves and three nested records. DeferredTax is a plain number
// here rather than a record.
const RecordType kPARTA_BS_FundSrc{"FundSrc", {
    {"DeferredTax", Kind::Number},
    {"TotFundSrc", Kind::Number},
    {"Advances", Kind::Record, &kFundSrc_Advances},
    {"LoanFunds", Kind::Record, &kFundSrc_LoanFunds},
    {"PropFund", Kind::Record, &kFundSrc_PropFund},
}};

// Item 6: the balances of a business that keeps no regular books.
const RecordType kPARTA_BS_NoBooksOfAccBS{"NoBooksOfAccBS", {
    {"CashBalAmt", Kind::Number},
    {"TotStkInTradAmt", Kind::Number},
    {"TotSundryCrdAmt", Kind::Number},
    {"TotSundryDbtAmt", Kind::Number},
}};

// Holds only nested records and no leaves: the balances kept without regular books, plus the two
// fund sides.
const RecordType kITR3_PARTA_BS{"PARTA_BS", {
    {"NoBooksOfAccBS", Kind::Record, &kPARTA_BS_NoBooksOfAccBS},
    {"FundApply", Kind::Record, &kPARTA_BS_FundApply},
    {"FundSrc", Kind::Record, &kPARTA_BS_FundSrc},
}};


// Nineteen number leaves with no nesting. The total TotAmtDisallUs36 stands in byte order before
// ZeroCoupBondDisc rather than at the end, so a total need not be the last member.
const RecordType kPARTA_OI_AmtDisallUs36{"AmtDisallUs36", {
    {"AppGratFundAmt", Kind::Number},
    {"AppSuperAnnFundAmt", Kind::Number},
    {"BadDebtDoubtAmt", Kind::Number},
    {"BadDebtDoubtProvn", Kind::Number},
    {"EmpBonusCommSum", Kind::Number},
    {"EmpContributionCredits", Kind::Number},
    {"EmpHealthInsurPrem", Kind::Number},
    {"FamPlanPromoExp", Kind::Number},
    {"IntOnBorrCap", Kind::Number},
    {"MrktLossOthExpLossICDS", Kind::Number},
    {"OthDisallowances", Kind::Number},
    {"OthFundAmt", Kind::Number},
    {"PensionSchemeSec80CCD", Kind::Number},
    {"RecogPFContribAmt", Kind::Number},
    {"SecuritiesPaidAmt", Kind::Number},
    {"SpecResrvTranfr", Kind::Number},
    {"StkInsurPrem", Kind::Number},
    {"TotAmtDisallUs36", Kind::Number},
    {"ZeroCoupBondDisc", Kind::Number},
}};

// Ten number leaves. Each disallowance block under PARTA_OI carries its own total key, so the
// blocks cannot share one type.
const RecordType kPARTA_OI_AmtDisallUs37{"AmtDisallUs37", {
    {"BusOrProfessnExp", Kind::Number},
    {"CapitalNatureExp", Kind::Number},
    {"ContigentLiability", Kind::Number},
    {"LawVoilatPenalExp", Kind::Number},
    {"OffenceExp", Kind::Number},
    {"OthAmtNotAllowUs37", Kind::Number},
    {"OthPenalFineExp", Kind::Number},
    {"PersonalExp", Kind::Number},
    {"PoliticPartyExp", Kind::Number},
    {"TotAmtDisallUs37", Kind::Number},
}};

// Eleven number leaves. NonComp40aiiChapXVIIBAmt precedes NonComp40aiiiChapXVIIBAmt because 'C'
// (67) sorts before 'i' (105), and the 40a keys precede NonCompChapXVIIBAmt because '4' sorts
// before 'C'.
const RecordType kPARTA_OI_AmtDisallUs40{"AmtDisallUs40", {
    {"AmtDisallUs40PyNowAll", Kind::Number},
    {"IntSalBonPartner", Kind::Number},
    {"NonComp40aibChapXVIIBAmt", Kind::Number},
    {"NonComp40aiiChapXVIIBAmt", Kind::Number},
    {"NonComp40aiiiChapXVIIBAmt", Kind::Number},
    {"NonCompChapXVIIBAmt", Kind::Number},
    {"OthDisallow", Kind::Number},
    {"RolyatyOrServiceFee", Kind::Number},
    {"TaxAmtOnProfits", Kind::Number},
    {"TotAmtDisallUs40", Kind::Number},
    {"WTAmt", Kind::Number},
}};

// Six number leaves. OthDisallow also appears in AmtDisallUs40, but the two are members of
// different record types.
const RecordType kPARTA_OI_AmtDisallUs40A{"AmtDisallUs40A", {
    {"AmtGT20kCash", Kind::Number},
    {"AmtPaidUs40A2b", Kind::Number},
    {"ContToSetupTrust", Kind::Number},
    {"OthDisallow", Kind::Number},
    {"ProvPmtGrat", Kind::Number},
    {"TotAmtDisallUs40A", Kind::Number},
}};

// Both AmtDisallUs43BPyNowAll and AmtDisall43B point to this one type, so a key added here appears
// under both blocks.
const RecordType kAmtDisallUs43BPyNowAll_AmtUs43B{"AmtUs43B", {
    {"ContToEmpPFSFGF", Kind::Number},
    {"EmpBonusComm", Kind::Number},
    {"IntPayaleToFI", Kind::Number},
    {"IntPayaleToFISchBank", Kind::Number},
    {"LeaveEncashPayable", Kind::Number},
    {"MSEPayable", Kind::Number},
    {"RailwayAssetsPayable", Kind::Number},
    {"SumPayaleLoanBrToFinComp", Kind::Number},
    {"TaxDutyCesAmt", Kind::Number},
    {"TotAmtUs43b", Kind::Number},
}};

// A wrapper whose single member is the AmtUs43B record. The sums sit one level further down, not
// directly on this block.
const RecordType kPARTA_OI_AmtDisallUs43BPyNowAll{"AmtDisallUs43BPyNowAll", {
    {"AmtUs43B", Kind::Record, &kAmtDisallUs43BPyNowAll_AmtUs43B},
}};

// Item 11 lists the same sums as item 10, disallowed this year.
const RecordType kPARTA_OI_AmtDisall43B{"AmtDisall43B", {
    {"AmtUs43B", Kind::Record, &kAmtDisallUs43BPyNowAll_AmtUs43B},
}};

// Duties and taxes received on goods and services sold (item 4C of the trading account).
const RecordType kTradingAccount_ExciseCustomsVAT{"ExciseCustomsVAT", {
    {"CentralGoodServiceTax", Kind::Number},
    {"IntegratedGoodServiceTax", Kind::Number},
    {"OthDutyTaxCess", Kind::Number},
    {"ServiceTax", Kind::Number},
    {"StateGoodServiceTax", Kind::Number},
    {"TotExciseCustomsVAT", Kind::Number},
    {"UnionExciseDuty", Kind::Number},
    {"UnionTerrGoodServiceTax", Kind::Number},
    {"VATorSaleTax", Kind::Number},
}};

// Its ExciseCustomsVAT member points to itr3::kDutiesAndTaxes from itr3_schema_blocks.h, not to
// either ExciseCustomsVAT type defined in this file.
const RecordType kPARTA_OI_AmtExciseCustomsVATOutstanding{"AmtExciseCustomsVATOutstanding", {
    {"ExciseCustomsVAT", Kind::Record, &itr3::kDutiesAndTaxes},
}};

// Two number leaves, then three text leaves. The change flag and both valuation keys are text,
// while the amounts beside them are numbers.
const RecordType kPARTA_OI_MethodOfValClgStk{"MethodOfValClgStk", {
    {"DecProOrIncLossUs145_A", Kind::Number},
    {"EffectOnPL", Kind::Number},
    {"ChngStockValMetFlg", Kind::Text},
    {"ValFinishedGoods", Kind::Text},
    {"ValRawMaterial", Kind::Text},
}};

// Six number leaves. It is defined just before kITR3_PARTA_OI, whose last child it is.
const RecordType kPARTA_OI_NoCredToPLAmt{"NoCredToPLAmt", {
    {"CapReceipt", Kind::Number},
    {"OthItemInc", Kind::Number},
    {"PrevYrEscalClaim", Kind::Number},
    {"ProformaCreditsDue", Kind::Number},
    {"Section28Items", Kind::Number},
    {"TotNoCredToPLAmt", Kind::Number},
}};

// Nine number leaves, three text leaves and nine nested records, each group in byte order.
// DeemedProfUs33ABA precedes DeemedProfUs33ABs ('A' before 's'), and AmtDisall43B precedes
// AmtDisallUs36 ('4' before 'U').
const RecordType kITR3_PARTA_OI{"PARTA_OI", {
    {"AmountOfExpDisAllwUs14A", Kind::Number},
    {"DecProOrIncLossUs145_2", Kind::Number},
    {"DeemedProfUs33AB", Kind::Number},
    {"DeemedProfUs33ABA", Kind::Number},
    {"DeemedProfUs33ABs", Kind::Number},
    {"InterestDisAllowUs23SMEAct", Kind::Number},
    {"PriorAmtIncCrDrPL", Kind::Number},
    {"ProfDeviatDueAcctMeth", Kind::Number},
    {"ProfTaxAmtUs41", Kind::Number},
    {"ChangeInAcctMethFlg", Kind::Text},
    {"MethodOfAcct", Kind::Text},
    {"ScheduleTPSAFlg", Kind::Text},
    {"AmtDisall43B", Kind::Record, &kPARTA_OI_AmtDisall43B},
    {"AmtDisallUs36", Kind::Record, &kPARTA_OI_AmtDisallUs36},
    {"AmtDisallUs37", Kind::Record, &kPARTA_OI_AmtDisallUs37},
    {"AmtDisallUs40", Kind::Record, &kPARTA_OI_AmtDisallUs40},
    {"AmtDisallUs40A", Kind::Record, &kPARTA_OI_AmtDisallUs40A},
    {"AmtDisallUs43BPyNowAll", Kind::Record, &kPARTA_OI_AmtDisallUs43BPyNowAll},
    {"AmtExciseCustomsVATOutstanding", Kind::Record, &kPARTA_OI_AmtExciseCustomsVATOutstanding},
    {"MethodOfValClgStk", Kind::Record, &kPARTA_OI_MethodOfValClgStk},
    {"NoCredToPLAmt", Kind::Record, &kPARTA_OI_NoCredToPLAmt},
}};

// Part A-QD: quantities of goods traded, raw materials consumed and products made.
const RecordType kTradedGoods{"QuantitDet", {
    {"AnyShortExces", Kind::Number},
    {"ClgStock", Kind::Number},
    {"OpeningStock", Kind::Number},
    {"PurchaseQty", Kind::Number},
    {"SaleQty", Kind::Number},
    {"ItemName", Kind::Text},
    {"UnitOfMeasure", Kind::Text},
}};

// Shares the type name "QuantitDet" with kTradedGoods and kFinishedProducts but adds PercentYld,
// PrevYrConsum and YldFinisProd. Each list therefore keeps its own type under one name.
// YldFinisProd is the only member here with a fourth string, which spells its name with a
// lower-case initial.
const RecordType kRawMaterials{"QuantitDet", {
    {"AnyShortExces", Kind::Number},
    {"ClgStock", Kind::Number},
    {"OpeningStock", Kind::Number},
    {"PercentYld", Kind::Number},
    {"PrevYrConsum", Kind::Number},
    {"PurchaseQty", Kind::Number},
    {"SaleQty", Kind::Number},
    {"YldFinisProd", Kind::Number, nullptr, "yldFinisProd"},
    {"ItemName", Kind::Text},
    {"UnitOfMeasure", Kind::Text},
}};

// Differs from kTradedGoods only by PrevyrManfact. Because the types are separate, adding a key to
// one quantity list does not add it to the others.
const RecordType kFinishedProducts{"QuantitDet", {
    {"AnyShortExces", Kind::Number},
    {"ClgStock", Kind::Number},
    {"OpeningStock", Kind::Number},
    {"PrevyrManfact", Kind::Number},
    {"PurchaseQty", Kind::Number},
    {"SaleQty", Kind::Number},
    {"ItemName", Kind::Text},
    {"UnitOfMeasure", Kind::Text},
}};

// A wrapper record whose only member is the QuantitDet list of traded goods.
const RecordType kQD_TradingConcern{"TradingConcern", {
    {"QuantitDet", Kind::List, &kTradedGoods},
}};

// Same wrapper shape as TradingConcern, but its list points to kRawMaterials. The key QuantitDet
// is the same in all three wrappers; only the element type differs.
const RecordType kQD_RawMaterial{"RawMaterial", {
    {"QuantitDet", Kind::List, &kRawMaterials},
}};

// Wrapper for the finished-product QuantitDet list.
const RecordType kQD_FinishrByProd{"FinishrByProd", {
    {"QuantitDet", Kind::List, &kFinishedProducts},
}};

// Groups the finished-product and raw-material wrappers. TradingConcern is not under it; it sits
// beside it in PARTA_QD.
const RecordType kPARTA_QD_ManfactrConcern{"ManfactrConcern", {
    {"FinishrByProd", Kind::Record, &kQD_FinishrByProd},
    {"RawMaterial", Kind::Record, &kQD_RawMaterial},
}};

// Two nested records and no leaves. The path to a raw-material row is PARTA_QD > ManfactrConcern >
// RawMaterial > QuantitDet.
const RecordType kITR3_PARTA_QD{"PARTA_QD", {
    {"ManfactrConcern", Kind::Record, &kPARTA_QD_ManfactrConcern},
    {"TradingConcern", Kind::Record, &kQD_TradingConcern},
}};

// Both mobile keys are numbers, while the Aadhaar, PAN, e-mail, capacity, name and address keys
// are text.
const RecordType kFilingStatus_AssesseeRep{"AssesseeRep", {
    {"CountryCodeRepMobileNo", Kind::Number},
    {"RepMobileNo", Kind::Number},
    {"RepAadhaar", Kind::Text},
    {"RepEmailID", Kind::Text},
    {"RepCapacity", Kind::Text},
    {"RepName", Kind::Text},
    {"RepPAN", Kind::Text},
    {"RepResidentialAddress", Kind::Text},
}};

// Element type of a list: one row per company, made of five text leaves.
const RecordType kCompDirectorPrvYr_CompDirectorPrvYrDtls{"CompDirectorPrvYrDtls", {
    {"CompanyType", Kind::Text},
    {"DIN", Kind::Text},
    {"NameOfCompany", Kind::Text},
    {"PAN", Kind::Text},
    {"SharesTypes", Kind::Text},
}};

// Holds only the list. FilingStatus reaches a row through CompDirectorPrvYr >
// CompDirectorPrvYrDtls.
const RecordType kFilingStatus_CompDirectorPrvYr{"CompDirectorPrvYr", {
    {"CompDirectorPrvYrDtls", Kind::List, &kCompDirectorPrvYr_CompDirectorPrvYrDtls},
}};

// Has the CompanyType, NameOfCompany and PAN keys of CompDirectorPrvYrDtls but not DIN or
// SharesTypes, so it is a type of its own.
const RecordType kHeldUnlistedEqShrPrYr_HeldUnlistedEqShrPrYrDtls{"HeldUnlistedEqShrPrYrDtls", {
    {"CompanyType", Kind::Text},
    {"NameOfCompany", Kind::Text},
    {"PAN", Kind::Text},
}};

// List wrapper, following the same pattern as CompDirectorPrvYr.
const RecordType kFilingStatus_HeldUnlistedEqShrPrYr{"HeldUnlistedEqShrPrYr", {
    {"HeldUnlistedEqShrPrYrDtls", Kind::List, &kHeldUnlistedEqShrPrYr_HeldUnlistedEqShrPrYrDtls},
}};

// Element of the JurisdictionResPrevYr list; both members are text.
const RecordType kJurisdictionResPrevYr_JurisdictionResPrevYrDtls{"JurisdictionResPrevYrDtls", {
    {"JurisdictionResidence", Kind::Text},
    {"TIN", Kind::Text},
}};

// List wrapper for the jurisdiction rows.
const RecordType kFilingStatus_JurisdictionResPrevYr{"JurisdictionResPrevYr", {
    {"JurisdictionResPrevYrDtls", Kind::List, &kJurisdictionResPrevYr_JurisdictionResPrevYrDtls},
}};

// Element of the PartnerInFirm list: two text leaves.
const RecordType kPartnerInFirm_PartnerInFirmDtls{"PartnerInFirmDtls", {
    {"NameOfFirm", Kind::Text},
    {"PAN", Kind::Text},
}};

// List wrapper. The text leaf PartnerInFirmFlg in FilingStatus sits beside this record.
const RecordType kFilingStatus_PartnerInFirm{"PartnerInFirm", {
    {"PartnerInFirmDtls", Kind::List, &kPartnerInFirm_PartnerInFirmDtls},
}};

// Both members carry a fourth string that spells the name with a lower-case initial. The
// FilingStatus member that lists this record, and its Clauseiv7provisio139i text leaf, follow the
// same spelling.
const RecordType kFilingStatus_Clauseiv7provisio139iDtls{"Clauseiv7provisio139iDtls", {
    {"Clauseiv7provisio139iAmount", Kind::Number, nullptr, "clauseiv7provisio139iAmount"},
    {"Clauseiv7provisio139iNature", Kind::Text, nullptr, "clauseiv7provisio139iNature"},
}};

// A single record, not a list. Both the number and the validity date are text.
const RecordType kFilingStatus_LEIDtls{"LEIDtls", {
    {"LEINumber", Kind::Text},
    {"ValidUptoDate", Kind::Text},
}};

// Holds twelve number leaves, thirty-three text leaves, six nested records and one list, in that
// order. Byte order explains placements such as AssYrF10IEANewTaxReg before AsseseeRepFlg ('Y'
// precedes 'e'), the F10IEA keys before FiiFpiFlag ('1' precedes 'i'), and FiiFpiFlag before
// ForeignExchangeFlag.
const RecordType kPartA_GEN1_FilingStatus{"FilingStatus", {
    {"AggrPaymentTransac", Kind::Number},
    {"AmtSeventhProvisio139i", Kind::Number},
    {"AmtSeventhProvisio139ii", Kind::Number},
    {"AmtSeventhProvisio139iii", Kind::Number},
    {"F10IEAAckNoCurrAYNewTax", Kind::Number},
    {"F10IEAAckNoCurrAYOldTax", Kind::Number},
    {"Form10IEAEarlierAYAckNewRegime", Kind::Number},
    {"Form10IEAEarlierAYAckOldRegime", Kind::Number},
    {"NumberOfUsers", Kind::Number},
    {"ReturnFileSec", Kind::Number},
    {"TotalPrStayIndia4PrecYr", Kind::Number},
    {"TotalPrStayIndiaPrevYr", Kind::Number},
    {"AssYrF10IEANewTaxReg", Kind::Text},
    {"AsseseeRepFlg", Kind::Text},
    {"BenefitUs115HFlg", Kind::Text},
    {"Clauseiv7provisio139i", Kind::Text, nullptr, "clauseiv7provisio139i"},
    {"CompDirectorPrvYrFlg", Kind::Text},
    {"ConditionsResStatus", Kind::Text},
    {"DepAmtAggAmtExcd1CrPrYrFlg", Kind::Text},
    {"F10IEACurrAYNewRegime", Kind::Text},
    {"F10IEACurrAYOldRegime", Kind::Text},
    {"F10IEADateCurrAYNewTax", Kind::Text},
    {"F10IEADateCurrAYOldTax", Kind::Text},
    {"F10IEAEarlierAYNewRegime", Kind::Text},
    {"FiiFpiFlag", Kind::Text},
    {"ForeignExchangeFlag", Kind::Text},
    {"Form10IEAAssYear", Kind::Text},
    {"Form10IEAEarlierAYOldRegime", Kind::Text},
    {"HeldUnlistedEqShrPrYrFlg", Kind::Text},
    {"IncFrmBusOrProf", Kind::Text},
    {"IncrExpAggAmt1LkElctrctyPrYrFlg", Kind::Text},
    {"IncrExpAggAmt2LkTrvFrgnCntryFlg", Kind::Text},
    {"ItrFilingDueDate", Kind::Text},
    {"NoticeDate", Kind::Text},
    {"NoticeNo", Kind::Text},
    {"NriPEinIndia", Kind::Text},
    {"NriSEPinIndia", Kind::Text},
    {"OptOldRegimeCurrAY", Kind::Text},
    {"OrigRetFiledDate", Kind::Text},
    {"PartnerInFirmFlg", Kind::Text},
    {"PortugeseCC5A", Kind::Text},
    {"ReceiptNo", Kind::Text},
    {"ResidentialStatus", Kind::Text},
    {"SebiRegnNo", Kind::Text},
    {"SeventhProvisio139", Kind::Text},
    {"AssesseeRep", Kind::Record, &kFilingStatus_AssesseeRep},
    {"CompDirectorPrvYr", Kind::Record, &kFilingStatus_CompDirectorPrvYr},
    {"HeldUnlistedEqShrPrYr", Kind::Record, &kFilingStatus_HeldUnlistedEqShrPrYr},
    {"JurisdictionResPrevYr", Kind::Record, &kFilingStatus_JurisdictionResPrevYr},
    {"LEIDtls", Kind::Record, &kFilingStatus_LEIDtls},
    {"PartnerInFirm", Kind::Record, &kFilingStatus_PartnerInFirm},
    {"Clauseiv7provisio139iDtls", Kind::List, &kFilingStatus_Clauseiv7provisio139iDtls, "clauseiv7provisio139iDtls"},
}};

// STDcode is a number and PhoneNo is text. The number leaf is declared first even though "Ph"
// sorts before "ST".
const RecordType kAddress_Phone{"Phone", {
    {"STDcode", Kind::Number},
    {"PhoneNo", Kind::Text},
}};

// Five number leaves (the mobile, country-code and PinCode keys) come before ten text leaves.
// ZipCode is text while PinCode is a number. Phone is the only nested record.
const RecordType kPersonalInfo_Address{"Address", {
    {"CountryCodeMobile", Kind::Number},
    {"CountryCodeMobileNoSec", Kind::Number},
    {"MobileNo", Kind::Number},
    {"MobileNoSec", Kind::Number},
    {"PinCode", Kind::Number},
    {"CityOrTownOrDistrict", Kind::Text},
    {"CountryCode", Kind::Text},
    {"EmailAddress", Kind::Text},
    {"EmailAddressSec", Kind::Text},
    {"LocalityOrArea", Kind::Text},
    {"ResidenceName", Kind::Text},
    {"ResidenceNo", Kind::Text},
    {"RoadOrStreet", Kind::Text},
    {"StateCode", Kind::Text},
    {"ZipCode", Kind::Text},
    {"Phone", Kind::Record, &kAddress_Phone},
}};

// Three text leaves and no nesting.
const RecordType kPersonalInfo_AssesseeName{"AssesseeName", {
    {"FirstName", Kind::Text},
    {"MiddleName", Kind::Text},
    {"SurNameOrOrgName", Kind::Text},
}};

// Six text leaves, DOB and DateofBusCommencement included, then three records. AlternateAddress
// reuses shared::kAlternateAddress, the same type both AddressAL members of ScheduleAL point to,
// so a change there shows in all three places.
const RecordType kPartA_GEN1_PersonalInfo{"PersonalInfo", {
    {"AadhaarCardNo", Kind::Text},
    {"DOB", Kind::Text},
    {"DateofBusCommencement", Kind::Text},
    {"PAN", Kind::Text},
    {"SecondaryAdd", Kind::Text},
    {"Status", Kind::Text},
    {"Address", Kind::Record, &kPersonalInfo_Address},
    {"AlternateAddress", Kind::Record, &shared::kAlternateAddress},
    {"AssesseeName", Kind::Record, &kPersonalInfo_AssesseeName},
}};

// Holds only two nested records, both defined directly above with their own children.
const RecordType kITR3_PartA_GEN1{"PartA_GEN1", {
    {"FilingStatus", Kind::Record, &kPartA_GEN1_FilingStatus},
    {"PersonalInfo", Kind::Record, &kPartA_GEN1_PersonalInfo},
}};

// Each member's fourth string drops the leading 'B' of its name, giving a string that begins with
// a digit, such as "44AD" for B44AD.
const RecordType kAuditInfo_BiiDetails{"BiiDetails", {
    {"B44AD", Kind::Text, nullptr, "44AD"},
    {"B44ADA", Kind::Text, nullptr, "44ADA"},
    {"B44AE", Kind::Text, nullptr, "44AE"},
    {"B44BB", Kind::Text, nullptr, "44BB"},
}};

// Element type of the AuditDetails list in AuditInfo. AckNumOth is its only number.
const RecordType kAuditInfo_AuditDetails{"AuditDetails", {
    {"AckNumOth", Kind::Number},
    {"AuditFlag", Kind::Text},
    {"AuditedSection", Kind::Text},
    {"DateOfAudit", Kind::Text},
    {"OthAuditDtls", Kind::Text},
}};

// A single record, unlike AuditDetails, which AuditInfo holds as a list.
const RecordType kAuditInfo_AuditDetails92E{"AuditDetails92E", {
    {"AckNum92E", Kind::Number},
    {"DateOfAudit", Kind::Text},
}};

// Element of the AuditReportDetails list: five text leaves. It shares the names DateOfAudit and
// AuditedSection with AuditDetails but is a separate type.
const RecordType kAuditInfo_AuditReportDetails{"AuditReportDetails", {
    {"AuditReportAct", Kind::Text},
    {"AuditReportActOthers", Kind::Text},
    {"AuditedSection", Kind::Text},
    {"DateOfAudit", Kind::Text},
    {"OtherITActFlag", Kind::Text},
}};

// One number leaf, fourteen text leaves, two single records, then two lists. AudFrmPAN precedes
// AuditAccountantFlg because 'F' sorts before 'i', and AgrOFAllPayMade precedes AudFrmAadhaar
// because 'g' sorts before 'u'.
const RecordType kPartA_GEN2_AuditInfo{"AuditInfo", {
    {"AckNum44AB", Kind::Number},
    {"AccountAuditFlag", Kind::Text},
    {"AgrOFAllAmtsRcvd", Kind::Text},
    {"AgrOFAllPayMade", Kind::Text},
    {"AudFrmAadhaar", Kind::Text},
    {"AudFrmName", Kind::Text},
    {"AudFrmPAN", Kind::Text},
    {"AuditAccountantFlg", Kind::Text},
    {"AuditReportFurnishDate", Kind::Text},
    {"Cndnfor44AB", Kind::Text},
    {"IncDclrdUs", Kind::Text},
    {"LiableSec44AAflg", Kind::Text},
    {"LiableSec44ABflg", Kind::Text},
    {"LiableSec92Eflg", Kind::Text},
    {"TotalSalesExcOneCr", Kind::Text},
    {"AuditDetails92E", Kind::Record, &kAuditInfo_AuditDetails92E},
    {"BiiDetails", Kind::Record, &kAuditInfo_BiiDetails},
    {"AuditDetails", Kind::List, &kAuditInfo_AuditDetails},
    {"AuditReportDetails", Kind::List, &kAuditInfo_AuditReportDetails},
}};

// Element of the NatOfBus list. Code, Description and TradeName1 are all text.
const RecordType kNatOfBus_NatureOfBusiness{"NatureOfBusiness", {
    {"Code", Kind::Text},
    {"Description", Kind::Text},
    {"TradeName1", Kind::Text},
}};

// List wrapper. The path to a business entry is PartA_GEN2 > NatOfBus > NatureOfBusiness.
const RecordType kPartA_GEN2_NatOfBus{"NatOfBus", {
    {"NatureOfBusiness", Kind::List, &kNatOfBus_NatureOfBusiness},
}};

// Two nested records and no leaves.
const RecordType kITR3_PartA_GEN2{"PartA_GEN2", {
    {"AuditInfo", Kind::Record, &kPartA_GEN2_AuditInfo},
    {"NatOfBus", Kind::Record, &kPartA_GEN2_NatOfBus},
}};

// LongTerm12_5Per sorts before LongTermSplRateDTAA because '1' precedes 'S'.
const RecordType kCapGain_LongTerm{"LongTerm", {
    {"LongTerm12_5Per", Kind::Number},
    {"LongTermSplRateDTAA", Kind::Number},
    {"TotalLongTerm", Kind::Number},
}};

// Five number leaves. ShortTerm20Per and ShortTerm30Per sort by their digits.
const RecordType kCapGain_ShortTerm{"ShortTerm", {
    {"ShortTerm20Per", Kind::Number},
    {"ShortTerm30Per", Kind::Number},
    {"ShortTermAppRate", Kind::Number},
    {"ShortTermSplRateDTAA", Kind::Number},
    {"TotalShortTerm", Kind::Number},
}};

// Three number leaves, then the LongTerm and ShortTerm records.
const RecordType kPartB_TI_CapGain{"CapGain", {
    {"CapGains30Per115BBH", Kind::Number},
    {"ShortTermLongTermTotal", Kind::Number},
    {"TotalCapGains", Kind::Number},
    {"LongTerm", Kind::Record, &kCapGain_LongTerm},
    {"ShortTerm", Kind::Record, &kCapGain_ShortTerm},
}};

// Four number leaves, kept as an object of its own inside PartB_TI.
const RecordType kPartB_TI_IncFromOS{"IncFromOS", {
    {"FromOwnRaceHorse", Kind::Number},
    {"IncChargblSplRate", Kind::Number},
    {"OtherSrcThanOwnRaceHorse", Kind::Number},
    {"TotIncFromOS", Kind::Number},
}};

// ProfGainSpecBus precedes ProfGainSpecifiedBus because 'B' (66) sorts before 'i' (105).
const RecordType kPartB_TI_ProfBusGain{"ProfBusGain", {
    {"ProfGainNoSpecBus", Kind::Number},
    {"ProfGainSpecBus", Kind::Number},
    {"ProfGainSpecifiedBus", Kind::Number},
    {"ProfIncome115BBF", Kind::Number},
    {"TotProfBusGain", Kind::Number},
}};

// Three number leaves. PartBchapterVIA precedes PartCchapterVIA.
const RecordType kPartB_TI_DeductionsUndSchVIADtl{"DeductionsUndSchVIADtl", {
    {"PartBchapterVIA", Kind::Number},
    {"PartCchapterVIA", Kind::Number},
    {"TotDeductUndSchVIA", Kind::Number},
}};

// Lines 1 to 19 of the computation of total income; the head and deduction
// groups are objects of the return.
const RecordType kITR3_PartB_TI{"PartB_TI", {
    {"AggregateIncome", Kind::Number},
    {"BalanceAfterSetoffLosses", Kind::Number},
    {"BroughtFwdLossesSetoff", Kind::Number},
    {"CurrentYearLoss", Kind::Number},
    {"DeductionsUnder10Aor10AA", Kind::Number},
    {"DeemedIncomeUs115JC", Kind::Number},
    {"GrossTotalIncome", Kind::Number},
    {"IncChargeTaxSplRate111A112", Kind::Number},
    {"IncChargeableTaxSplRates", Kind::Number},
    {"IncomeFromHP", Kind::Number},
    {"LossesOfCurrentYearCarriedFwd", Kind::Number},
    {"NetAgricultureIncomeOrOtherIncomeForRate", Kind::Number},
    {"Salaries", Kind::Number},
    {"TotalIncome", Kind::Number},
    {"TotalTI", Kind::Number},
    {"CapGain", Kind::Record, &kPartB_TI_CapGain},
    {"DeductionsUndSchVIADtl", Kind::Record, &kPartB_TI_DeductionsUndSchVIADtl},
    {"IncFromOS", Kind::Record, &kPartB_TI_IncFromOS},
    {"ProfBusGain", Kind::Record, &kPartB_TI_ProfBusGain},
}};

// Three number leaves. TaxDeferred17 precedes TaxDeferredPayableCY because '1' sorts before 'P'.
const RecordType kComputationOfTaxLiability_GrossTaxPay{"GrossTaxPay", {
    {"TaxDeferred17", Kind::Number},
    {"TaxDeferredPayableCY", Kind::Number},
    {"TaxInc17", Kind::Number},
}};

// Six number leaves and no nesting.
const RecordType kComputationOfTaxLiability_IntrstPay{"IntrstPay", {
    {"FeeFurnish234I", Kind::Number},
    {"IntrstPayUs234A", Kind::Number},
    {"IntrstPayUs234B", Kind::Number},
    {"IntrstPayUs234C", Kind::Number},
    {"LateFilingFee234F", Kind::Number},
    {"TotalIntrstPay", Kind::Number},
}};

// EducationCess and SurchargeOnAboveCrore also appear in TaxPayableOnTI, but the other keys
// differ, so the two are separate types.
const RecordType kComputationOfTaxLiability_TaxPayableOnDeemedTI{"TaxPayableOnDeemedTI", {
    {"EducationCess", Kind::Number},
    {"SurchargeOnAboveCrore", Kind::Number},
    {"TaxDeemedTISec115JC", Kind::Number},
    {"TotalTax", Kind::Number},
}};

// Thirteen number leaves. Each Surcharge key comes right before its BeforeMarginal variant because
// a name sorts before any longer name it begins.
const RecordType kComputationOfTaxLiability_TaxPayableOnTI{"TaxPayableOnTI", {
    {"EducationCess", Kind::Number},
    {"GrossTaxLiability", Kind::Number},
    {"Rebate87A", Kind::Number},
    {"RebateOnAgriInc", Kind::Number},
    {"Surcharge25ofSI", Kind::Number},
    {"Surcharge25ofSIBeforeMarginal", Kind::Number},
    {"SurchargeOnAboveCrore", Kind::Number},
    {"SurchargeOnAboveCroreBeforeMarginal", Kind::Number},
    {"TaxAtNormalRatesOnAggrInc", Kind::Number},
    {"TaxAtSpecialRates", Kind::Number},
    {"TaxPayableOnRebate", Kind::Number},
    {"TaxPayableOnTotInc", Kind::Number},
    {"TotalSurcharge", Kind::Number},
}};

// Four number leaves.
const RecordType kComputationOfTaxLiability_TaxRelief{"TaxRelief", {
    {"Section89", Kind::Number},
    {"Section90", Kind::Number},
    {"Section91", Kind::Number},
    {"TotTaxRelief", Kind::Number},
}};

// Five number leaves, then five records, each defined just above it.
const RecordType kPartB_TTI_ComputationOfTaxLiability{"ComputationOfTaxLiability", {
    {"AggregateTaxInterestLiability", Kind::Number},
    {"CreditUS115JD", Kind::Number},
    {"GrossTaxPayable", Kind::Number},
    {"NetTaxLiability", Kind::Number},
    {"TaxPayAfterCreditUs115JD", Kind::Number},
    {"GrossTaxPay", Kind::Record, &kComputationOfTaxLiability_GrossTaxPay},
    {"IntrstPay", Kind::Record, &kComputationOfTaxLiability_IntrstPay},
    {"TaxPayableOnDeemedTI", Kind::Record, &kComputationOfTaxLiability_TaxPayableOnDeemedTI},
    {"TaxPayableOnTI", Kind::Record, &kComputationOfTaxLiability_TaxPayableOnTI},
    {"TaxRelief", Kind::Record, &kComputationOfTaxLiability_TaxRelief},
}};

// RefundDue is a leaf, and BankAccountDtls reuses shared::kBankAccountDtls.
const RecordType kPartB_TTI_Refund{"Refund", {
    {"RefundDue", Kind::Number},
    {"BankAccountDtls", Kind::Record, &shared::kBankAccountDtls},
}};

// BalTaxPayable is a leaf, and TaxesPaid reuses shared::kTaxesPaid.
const RecordType kPartB_TTI_TaxPaid{"TaxPaid", {
    {"BalTaxPayable", Kind::Number},
    {"TaxesPaid", Kind::Record, &shared::kTaxesPaid},
}};

// AssetOutIndiaFlag is the only leaf; three records follow it.
const RecordType kITR3_PartB_TTI{"PartB_TTI", {
    {"AssetOutIndiaFlag", Kind::Text},
    {"ComputationOfTaxLiability", Kind::Record, &kPartB_TTI_ComputationOfTaxLiability},
    {"Refund", Kind::Record, &kPartB_TTI_Refund},
    {"TaxPaid", Kind::Record, &kPartB_TTI_TaxPaid},
}};

// Element type of the year list: AssmtYrUnit is text and DedUs10Sub is a number.
const RecordType kUndertaking_DedFromUndertakingWithAy{"DedFromUndertakingWithAy", {
    {"AssmtYrUnit", Kind::Text},
    {"DedUs10Sub", Kind::Number},
}};

// Holds the year list. A single undertaking is one object, and only its years repeat.
const RecordType kDedUs10Detail_Undertaking{"Undertaking", {
    {"DedFromUndertakingWithAy", Kind::List, &kUndertaking_DedFromUndertakingWithAy},
}};

// One deduction block, one undertaking: objects, not lists; the years are the list.
const RecordType kDeductSEZ_DedUs10Detail{"DedUs10Detail", {
    {"TotalDedUs10Sub", Kind::Number},
    {"Undertaking", Kind::Record, &kDedUs10Detail_Undertaking},
}};

// Wrapper whose single member is the DedUs10Detail object.
const RecordType kSchedule10AA_DeductSEZ{"DeductSEZ", {
    {"DedUs10Detail", Kind::Record, &kDeductSEZ_DedUs10Detail},
}};

// The path to a year row is Schedule10AA > DeductSEZ > DedUs10Detail > Undertaking >
// DedFromUndertakingWithAy.
const RecordType kITR3_Schedule10AA{"Schedule10AA", {
    {"DeductSEZ", Kind::Record, &kSchedule10AA_DeductSEZ},
}};

// Row type of the Schedule112A list: eleven number leaves, then three text leaves. TotSaleValue
// precedes TotalDeductions because 'S' sorts before 'a'.
const RecordType kSchedule112A_Schedule112ADtls{"Schedule112ADtls", {
    {"AcquisitionCost", Kind::Number},
    {"Balance", Kind::Number},
    {"CostAcqWithoutIndx", Kind::Number},
    {"ExpExclCnctTransfer", Kind::Number},
    {"FairMktValuePerShareunit", Kind::Number},
    {"LTCGBeforelower6and11", Kind::Number},
    {"NumSharesUnits", Kind::Number},
    {"SalePricePerShareUnit", Kind::Number},
    {"TotFairMktValueCapAst", Kind::Number},
    {"TotSaleValue", Kind::Number},
    {"TotalDeductions", Kind::Number},
    {"ISINCode", Kind::Text},
    {"ShareOnOrBefore", Kind::Text},
    {"ShareUnitName", Kind::Text},
}};

// Eight total leaves, each ending in 112A, then the row list.
const RecordType kITR3_Schedule112A{"Schedule112A", {
    {"AcquisitionCost112A", Kind::Number},
    {"Balance112A", Kind::Number},
    {"CostAcqWithoutIndx112A", Kind::Number},
    {"Deductions112A", Kind::Number},
    {"ExpExclCnctTransfer112A", Kind::Number},
    {"FairMktValueCapAst112A", Kind::Number},
    {"LTCGBeforelowerB1B2112A", Kind::Number},
    {"SaleValue112A", Kind::Number},
    {"Schedule112ADtls", Kind::List, &kSchedule112A_Schedule112ADtls},
}};

// Has the same fourteen keys as Schedule112ADtls but its own type object, so a key added to one
// table is not added to the other.
const RecordType kSchedule115AD_Schedule115ADDtls{"Schedule115ADDtls", {
    {"AcquisitionCost", Kind::Number},
    {"Balance", Kind::Number},
    {"CostAcqWithoutIndx", Kind::Number},
    {"ExpExclCnctTransfer", Kind::Number},
    {"FairMktValuePerShareunit", Kind::Number},
    {"LTCGBeforelower6and11", Kind::Number},
    {"NumSharesUnits", Kind::Number},
    {"SalePricePerShareUnit", Kind::Number},
    {"TotFairMktValueCapAst", Kind::Number},
    {"TotSaleValue", Kind::Number},
    {"TotalDeductions", Kind::Number},
    {"ISINCode", Kind::Text},
    {"ShareOnOrBefore", Kind::Text},
    {"ShareUnitName", Kind::Text},
}};

// Totals ending in 115AD, then the row list.
const RecordType kITR3_Schedule115AD{"Schedule115AD", {
    {"AcquisitionCost115AD", Kind::Number},
    {"Balance115AD", Kind::Number},
    {"CostAcqWithoutIndx115AD", Kind::Number},
    {"Deductions115AD", Kind::Number},
    {"ExpExclCnctTransfer115AD", Kind::Number},
    {"FairMktValueCapAst115AD", Kind::Number},
    {"LTCGBeforelowerB1B2115AD", Kind::Number},
    {"SaleValue115AD", Kind::Number},
    {"Schedule115ADDtls", Kind::List, &kSchedule115AD_Schedule115ADDtls},
}};

// A head of income of Schedule 5A, or their total.
const RecordType kSchedule5A2014_TotalHeadIncome{"HeadIncome", {
    {"AmtApprndOfSpouse", Kind::Number},
    {"AmtTDSDeducted", Kind::Number},
    {"IncRecvdUndHead", Kind::Number},
    {"TDSApprndOfSpouse", Kind::Number},
}};

// Five text leaves, then five records that all point to kSchedule5A2014_TotalHeadIncome. That
// type's name, "HeadIncome", matches none of the five keys.
const RecordType kITR3_Schedule5A2014{"Schedule5A2014", {
    {"AadhaarOfSpouse", Kind::Text},
    {"BooksSpouse44ABFlg", Kind::Text},
    {"BooksSpouse92EFlg", Kind::Text},
    {"NameOfSpouse", Kind::Text},
    {"PANOfSpouse", Kind::Text},
    {"BusHeadIncome", Kind::Record, &kSchedule5A2014_TotalHeadIncome},
    {"CapGainHeadIncome", Kind::Record, &kSchedule5A2014_TotalHeadIncome},
    {"HPHeadIncome", Kind::Record, &kSchedule5A2014_TotalHeadIncome},
    {"OtherSourcesHeadIncome", Kind::Record, &kSchedule5A2014_TotalHeadIncome},
    {"TotalHeadIncome", Kind::Record, &kSchedule5A2014_TotalHeadIncome},
}};

// Row of the Schedule80C list: an amount and a text identification number.
const RecordType kSchedule80C_Schedule80CDtls{"Schedule80CDtls", {
    {"Amount", Kind::Number},
    {"IdentificationNo", Kind::Text},
}};

// The TotalAmt leaf, then the row list.
const RecordType kITR3_Schedule80C{"Schedule80C", {
    {"TotalAmt", Kind::Number},
    {"Schedule80CDtls", Kind::List, &kSchedule80C_Schedule80CDtls},
}};

// Eight number leaves and no nesting.
const RecordType kScheduleAL_MovableAsset{"MovableAsset", {
    {"ArchCollDrawPaintSulpArt", Kind::Number},
    {"CashInHand", Kind::Number},
    {"DepositsInBank", Kind::Number},
    {"InsurancePolicies", Kind::Number},
    {"JewelleryBullionEtc", Kind::Number},
    {"LoansAndAdvancesGiven", Kind::Number},
    {"SharesAndSecurities", Kind::Number},
    {"VehiclYachtsBoatsAircrafts", Kind::Number},
}};

// Row of a ScheduleAL list: one number, one text leaf and the shared address record under the key
// AddressAL.
const RecordType kScheduleAL_ImmovableDetails{"ImmovableDetails", {
    {"Amount", Kind::Number},
    {"Description", Kind::Text},
    {"AddressAL", Kind::Record, &shared::kAlternateAddress},
}};

// Also uses the key AddressAL with shared::kAlternateAddress; three leaves come before it.
const RecordType kScheduleAL_InterestHeldInaAsset{"InterestHeldInaAsset", {
    {"AssesseInvestment", Kind::Number},
    {"NameOfFirm", Kind::Text},
    {"PanOfFirm", Kind::Text},
    {"AddressAL", Kind::Record, &shared::kAlternateAddress},
}};

// One number leaf, one text leaf, one record, then two lists whose rows are the types defined just
// above.
const RecordType kITR3_ScheduleAL{"ScheduleAL", {
    {"LiabilityInRelatAssets", Kind::Number},
    {"InterstAOPFlag", Kind::Text},
    {"MovableAsset", Kind::Record, &kScheduleAL_MovableAsset},
    {"ImmovableDetails", Kind::List, &kScheduleAL_ImmovableDetails},
    {"InterestHeldInaAsset", Kind::List, &kScheduleAL_InterestHeldInaAsset},
}};

// Four number leaves. DeductClaimSec10AA, DeductClaimSec35AD and DeductClaimSec6A follow byte
// order of their first digits, '1' < '3' < '6'.
const RecordType kScheduleAMT_AdjustmentSec115JC{"AdjustmentSec115JC", {
    {"DeductClaimSec10AA", Kind::Number},
    {"DeductClaimSec35AD", Kind::Number},
    {"DeductClaimSec6A", Kind::Number},
    {"Total", Kind::Number},
}};

// Five number leaves. AdjustedUnderSec115JC precedes its IFSC and Other variants because it is
// their prefix.
const RecordType kITR3_ScheduleAMT{"ScheduleAMT", {
    {"AdjustedUnderSec115JC", Kind::Number},
    {"AdjustedUnderSec115JCIFSC", Kind::Number},
    {"AdjustedUnderSec115JCOther", Kind::Number},
    {"TaxPayableUnderSec115JC", Kind::Number},
    {"TotalIncItem11", Kind::Number},
    {"AdjustmentSec115JC", Kind::Record, &kScheduleAMT_AdjustmentSec115JC},
}};

// Row of the ScheduleAMTC list: five amounts and the text AssYr.
const RecordType kScheduleAMTC_ScheduleAMTCDtls{"ScheduleAMTCDtls", {
    {"AmtCreditBalBroughtFwd", Kind::Number},
    {"AmtCreditFwd", Kind::Number},
    {"AmtCreditSetOfEy", Kind::Number},
    {"AmtCreditUtilized", Kind::Number},
    {"BalAmtCreditCarryFwd", Kind::Number},
    {"AssYr", Kind::Text},
}};

// Twelve number leaves, the text CurrAssYr, then the row list. TotAMTGross precedes
// TotAmtCreditUtilisedCY because upper-case 'M' sorts before lower-case 'm'.
const RecordType kITR3_ScheduleAMTC{"ScheduleAMTC", {
    {"AmtLiabilityAvailable", Kind::Number},
    {"AmtTaxCreditAvailable", Kind::Number},
    {"CurrYrAmtCreditFwd", Kind::Number},
    {"CurrYrCreditCarryFwd", Kind::Number},
    {"TaxOthProvisions", Kind::Number},
    {"TaxSection115JC", Kind::Number},
    {"TaxSection115JD", Kind::Number},
    {"TotAMTGross", Kind::Number},
    {"TotAmtCreditUtilisedCY", Kind::Number},
    {"TotBalAMTCreditCF", Kind::Number},
    {"TotBalBF", Kind::Number},
    {"TotSetOffEys", Kind::Number},
    {"CurrAssYr", Kind::Text},
    {"ScheduleAMTCDtls", Kind::List, &kScheduleAMTC_ScheduleAMTCDtls},
}};

// Row type: MeasurementOfLand and PinCode are numbers, while the two flags and the district name
// are text.
const RecordType kExcNetAgriInc_ExcNetAgriIncDtls{"ExcNetAgriIncDtls", {
    {"MeasurementOfLand", Kind::Number},
    {"PinCode", Kind::Number},
    {"AgriLandIrrigatedFlag", Kind::Text},
    {"AgriLandOwnedFlag", Kind::Text},
    {"NameOfDistrict", Kind::Text},
}};

// List wrapper holding the agricultural land rows.
const RecordType kScheduleEI_ExcNetAgriInc{"ExcNetAgriInc", {
    {"ExcNetAgriIncDtls", Kind::List, &kExcNetAgriInc_ExcNetAgriIncDtls},
}};

// One number leaf and six text leaves per row.
const RecordType kIncNotChrgblAsPerDTAA_IncNotChrgblAsPerDTAADtls{"IncNotChrgblAsPerDTAADtls", {
    {"AmountOfIncome", Kind::Number},
    {"ArticleOfDTAA", Kind::Text},
    {"CountryCodeExcludingIndia", Kind::Text},
    {"CountryName", Kind::Text},
    {"HeadOfIncome", Kind::Text},
    {"NatureOfIncome", Kind::Text},
    {"TRCFlag", Kind::Text},
}};

// List wrapper holding the income rows of this group.
const RecordType kScheduleEI_IncNotChrgblAsPerDTAA{"IncNotChrgblAsPerDTAA", {
    {"IncNotChrgblAsPerDTAADtls", Kind::List, &kIncNotChrgblAsPerDTAA_IncNotChrgblAsPerDTAADtls},
}};

// kNatureOfPerquisites_OthersIncDtls uses the same type name and key but has different members, so
// the two are distinct types.
const RecordType kOthersInc_OthersIncDtls{"OthersIncDtls", {
    {"OthAmount", Kind::Number},
    {"Category", Kind::Text},
    {"Description", Kind::Text},
    {"SubCategory", Kind::Text},
}};

// List wrapper holding the OthersIncDtls rows.
const RecordType kScheduleEI_OthersInc{"OthersInc", {
    {"OthersIncDtls", Kind::List, &kOthersInc_OthersIncDtls},
}};

// Ten number leaves, then three wrapper records, each holding one list.
const RecordType kITR3_ScheduleEI{"ScheduleEI", {
    {"AgriIncRule7and8", Kind::Number},
    {"ExpIncAgri", Kind::Number},
    {"GrossAgriRecpt", Kind::Number},
    {"IncChrgblAsPerDTAA", Kind::Number},
    {"InterestInc", Kind::Number},
    {"NetAgriIncOrOthrIncRule7", Kind::Number},
    {"Others", Kind::Number},
    {"PassThrIncNotChrgblTax", Kind::Number},
    {"TotalExemptInc", Kind::Number},
    {"UnabAgriLossPrev8", Kind::Number},
    {"ExcNetAgriInc", Kind::Record, &kScheduleEI_ExcNetAgriInc},
    {"IncNotChrgblAsPerDTAA", Kind::Record, &kScheduleEI_IncNotChrgblAsPerDTAA},
    {"OthersInc", Kind::Record, &kScheduleEI_OthersInc},
}};

// Row type: the amount is a number and GSTINNo is text.
const RecordType kScheduleGST_TurnoverGrsRcptForGSTIN{"TurnoverGrsRcptForGSTIN", {
    {"AmtTurnGrossRcptGSTIN", Kind::Number},
    {"GSTINNo", Kind::Text},
}};

// Holds the list directly, with no wrapper record in between.
const RecordType kITR3_ScheduleGST{"ScheduleGST", {
    {"TurnoverGrsRcptForGSTIN", Kind::List, &kScheduleGST_TurnoverGrsRcptForGSTIN},
}};

// Takes four members from shared types: two records and two lists. IfLetOut carries a fourth
// string with a lower-case initial.
const RecordType kScheduleHP_PropertyDetails{"PropertyDetails", {
    {"AsseseeShareProperty", Kind::Number},
    {"HPSNo", Kind::Number},
    {"IfLetOut", Kind::Text, nullptr, "ifLetOut"},
    {"PropCoOwnedFlg", Kind::Text},
    {"PropertyOwner", Kind::Text},
    {"PropertyOwnerOther", Kind::Text},
    {"AddressDetailWithZipCode", Kind::Record, &shared::kAddressWithZipCode},
    {"Rentdetails", Kind::Record, &shared::kRentdetails},
    {"CoOwners", Kind::List, &shared::kCoOwners},
    {"TenantDetails", Kind::List, &shared::kTenantDetails},
}};

// Two number leaves, then the property list.
const RecordType kITR3_ScheduleHP{"ScheduleHP", {
    {"PassThroghIncome", Kind::Number},
    {"TotalIncomeChargeableUnHP", Kind::Number},
    {"PropertyDetails", Kind::List, &kScheduleHP_PropertyDetails},
}};

// Five number leaves and four text leaves. IsLiableToAudit and Sec92EFirmFlag are text.
const RecordType kScheduleIF_PartnerFirmDetails{"PartnerFirmDetails", {
    {"FirmCapBalOn31Mar", Kind::Number},
    {"IntrstAmtDueOrRecv", Kind::Number},
    {"ProfitShareAmt", Kind::Number},
    {"ProfitSharePercent", Kind::Number},
    {"RemunernAmtDueOrRecv", Kind::Number},
    {"FirmName", Kind::Text},
    {"FirmPAN", Kind::Text},
    {"IsLiableToAudit", Kind::Text},
    {"Sec92EFirmFlag", Kind::Text},
}};

// Four total leaves, then the firm list.
const RecordType kITR3_ScheduleIF{"ScheduleIF", {
    {"TotalFirmCapBalOn31Mar", Kind::Number},
    {"TotalIntrstAmtDueOrRecv", Kind::Number},
    {"TotalProfitShareAmt", Kind::Number},
    {"TotalRemunernAmtDueOrRecv", Kind::Number},
    {"PartnerFirmDetails", Kind::List, &kScheduleIF_PartnerFirmDetails},
}};

// A total leaf plus a list of shared::kTaxPayment rows.
const RecordType kITR3_ScheduleIT{"ScheduleIT", {
    {"TotalTaxPayments", Kind::Number},
    {"TaxPayment", Kind::List, &shared::kTaxPayment},
}};

// Row type: an amount, then two text leaves.
const RecordType kAllwncExemptUs10_AllwncExemptUs10Dtls{"AllwncExemptUs10Dtls", {
    {"SalOthAmount", Kind::Number},
    {"SalNatureDesc", Kind::Text},
    {"SalOthNatOfInc", Kind::Text},
}};

// A total leaf, then the row list.
const RecordType kScheduleS_AllwncExemptUs10{"AllwncExemptUs10", {
    {"TotalAllwncExemptUs10", Kind::Number},
    {"AllwncExemptUs10Dtls", Kind::List, &kAllwncExemptUs10_AllwncExemptUs10Dtls},
}};

// Six number leaves, then Placeofwork as text.
const RecordType kScheduleS_Section10_13A{"Section10_13A", {
    {"ActlHRARecv", Kind::Number},
    {"ActlRentPaid", Kind::Number},
    {"ActlRentPaid10Per", Kind::Number},
    {"DtlsSalUsSec171", Kind::Number},
    {"EligbleExmpAllwncUs13A", Kind::Number},
    {"Sal40Or50Per", Kind::Number},
    {"Placeofwork", Kind::Text},
}};

// PinCode is a number and ZipCode is text, the same split as in the personal Address record.
const RecordType kSalaries_AddressDetail{"AddressDetail", {
    {"PinCode", Kind::Number},
    {"AddrDetail", Kind::Text},
    {"CityOrTownOrDistrict", Kind::Text},
    {"StateCode", Kind::Text},
    {"ZipCode", Kind::Text},
}};

// A salary, perquisite or profit-in-lieu item: its nature, the description of
// an item of nature "OTH", and the amount.
const RecordType kNatureOfPerquisites_OthersIncDtls{"OthersIncDtls", {
    {"OthAmount", Kind::Number},
    {"NatureDesc", Kind::Text},
    {"OthNatOfInc", Kind::Text},
}};

// One type used for three members of Salarys, so the perquisite, profit-in-lieu and salary lists
// share one row shape.
const RecordType kSalarys_NatureOfPerquisites{"NatureOfPerquisites", {
    {"OthersIncDtls", Kind::List, &kNatureOfPerquisites_OthersIncDtls},
}};

// Row type of a list in Salarys: a number and a text country code.
const RecordType kSalarys_IncomeNotified89AType{"IncomeNotified89AType", {
    {"NOT89AAmount", Kind::Number},
    {"NOT89ACountrycode", Kind::Text},
}};

// Seven number leaves, three records of one type and a list. Salarys is held as a single record,
// not a list, inside each Salaries row.
const RecordType kSalaries_Salarys{"Salarys", {
    {"GrossSalary", Kind::Number},
    {"IncomeNotified89A", Kind::Number},
    {"IncomeNotifiedOther89A", Kind::Number},
    {"IncomeNotifiedPrYr89A", Kind::Number},
    {"ProfitsinLieuOfSalary", Kind::Number},
    {"Salary", Kind::Number},
    {"ValueOfPerquisites", Kind::Number},
    {"NatureOfPerquisites", Kind::Record, &kSalarys_NatureOfPerquisites},
    {"NatureOfProfitInLieuOfSalary", Kind::Record, &kSalarys_NatureOfPerquisites},
    {"NatureOfSalary", Kind::Record, &kSalarys_NatureOfPerquisites},
    {"IncomeNotified89AType", Kind::List, &kSalarys_IncomeNotified89AType},
}};

// Row type of the ScheduleS list: employer text leaves, then the AddressDetail and Salarys
// records.
const RecordType kScheduleS_Salaries{"Salaries", {
    {"NameOfEmployer", Kind::Text},
    {"NatureOfEmployment", Kind::Text},
    {"TANofEmployer", Kind::Text},
    {"AddressDetail", Kind::Record, &kSalaries_AddressDetail},
    {"Salarys", Kind::Record, &kSalaries_Salarys},
}};

// Nine number leaves, two records and one list. TotIncUnderHeadSalaries comes before
// TotalGrossSalary because 'I' sorts before 'a', and DeductionUS16 before
// DeductionUnderSection16ia because 'S' sorts before 'n'.
const RecordType kITR3_ScheduleS{"ScheduleS", {
    {"AllwncExtentExemptUs10", Kind::Number},
    {"DeductionUS16", Kind::Number},
    {"DeductionUnderSection16ia", Kind::Number},
    {"EntertainmntalwncUs16ii", Kind::Number},
    {"Increliefus89A", Kind::Number},
    {"NetSalary", Kind::Number},
    {"ProfessionalTaxUs16iii", Kind::Number},
    {"TotIncUnderHeadSalaries", Kind::Number},
    {"TotalGrossSalary", Kind::Number},
    {"AllwncExemptUs10", Kind::Record, &kScheduleS_AllwncExemptUs10},
    {"Section10_13A", Kind::Record, &kScheduleS_Section10_13A},
    {"Salaries", Kind::List, &kScheduleS_Salaries},
}};

// Row type: four numbers and the text SecCode.
const RecordType kScheduleSI_SplCodeRateTax{"SplCodeRateTax", {
    {"ScheduleSI_TE2", Kind::Number},
    {"SplRateInc", Kind::Number},
    {"SplRateIncTax", Kind::Number},
    {"SplRatePercent", Kind::Number},
    {"SecCode", Kind::Text},
}};

// Three number leaves and one text leaf, then the row list.
const RecordType kITR3_ScheduleSI{"ScheduleSI", {
    {"ScheduleSI_TE3", Kind::Number},
    {"TotSplRateInc", Kind::Number},
    {"TotSplRateIncTax", Kind::Number},
    {"EditAutopoulatedDetail", Kind::Text},
    {"SplCodeRateTax", Kind::List, &kScheduleSI_SplCodeRateTax},
}};

// Row type in which AmtIncluded is the only number.
const RecordType kScheduleSPI_SpecifiedPerson{"SpecifiedPerson", {
    {"AmtIncluded", Kind::Number},
    {"AaadhaarOfSpecPerson", Kind::Text},
    {"HeadIncIncluded", Kind::Text},
    {"PANofSpecPerson", Kind::Text},
    {"ReltnShip", Kind::Text},
    {"SpecifiedPersonName", Kind::Text},
}};

// Holds only the list, with no total leaf.
const RecordType kITR3_ScheduleSPI{"ScheduleSPI", {
    {"SpecifiedPerson", Kind::List, &kScheduleSPI_SpecifiedPerson},
}};

// Two number leaves and two text leaves. The TCSAmt keys appear again in TCSCurrFYDtls.
const RecordType kTCS_TCSClaimedThisYearDtls{"TCSClaimedThisYearDtls", {
    {"TCSAmtCollOwnHand", Kind::Number},
    {"TCSAmtCollSpouseOrOthrHand", Kind::Number},
    {"AadhaarOfSpouseOrOthrPrsn", Kind::Text},
    {"PANOfSpouseOrOthrPrsn", Kind::Text},
}};

// Has the same two amount keys as TCSClaimedThisYearDtls but not the identity keys, so it is a
// separate type.
const RecordType kTCS_TCSCurrFYDtls{"TCSCurrFYDtls", {
    {"TCSAmtCollOwnHand", Kind::Number},
    {"TCSAmtCollSpouseOrOthrHand", Kind::Number},
}};

// Row of the ScheduleTCS list: three numbers, three text leaves and two records.
const RecordType kScheduleTCS_TCS{"TCS", {
    {"AmtCarriedFwd", Kind::Number},
    {"BroughtFwdTDSAmt", Kind::Number},
    {"DeductedYr", Kind::Number},
    {"EmployerOrDeductorOrCollectTAN", Kind::Text},
    {"EmployerOrDeductorOrCollecterName", Kind::Text},
    {"TCSCreditOwner", Kind::Text},
    {"TCSClaimedThisYearDtls", Kind::Record, &kTCS_TCSClaimedThisYearDtls},
    {"TCSCurrFYDtls", Kind::Record, &kTCS_TCSCurrFYDtls},
}};

// TotalSchTCS, then the TCS row list.
const RecordType kITR3_ScheduleTCS{"ScheduleTCS", {
    {"TotalSchTCS", Kind::Number},
    {"TCS", Kind::List, &kScheduleTCS_TCS},
}};

// A total plus a list of shared::kTDSonSalary rows.
const RecordType kITR3_ScheduleTDS1{"ScheduleTDS1", {
    {"TotalTDSonSalaries", Kind::Number},
    {"TDSonSalary", Kind::List, &shared::kTDSonSalary},
}};

// A total plus a list of shared::kTDSOthThanSalaryDtls rows.
const RecordType kITR3_ScheduleTDS2{"ScheduleTDS2", {
    {"TotalTDSonOthThanSals", Kind::Number},
    {"TDSOthThanSalaryDtls", Kind::List, &shared::kTDSOthThanSalaryDtls},
}};

// A total plus a list of shared::kTDS3onOthThanSalDtls rows.
const RecordType kITR3_ScheduleTDS3{"ScheduleTDS3", {
    {"TotalTDS3OnOthThanSal", Kind::Number},
    {"TDS3onOthThanSalDtls", Kind::List, &shared::kTDS3onOthThanSalDtls},
}};

// Row type: the two dates are text and the amounts are numbers.
const RecordType kScheduleVDA_ScheduleVDADtls{"ScheduleVDADtls", {
    {"AcquisitionCost", Kind::Number},
    {"ConsidReceived", Kind::Number},
    {"IncomeFromVDA", Kind::Number},
    {"DateofAcquisition", Kind::Text},
    {"DateofTransfer", Kind::Text},
    {"HeadUndIncTaxed", Kind::Text},
}};

// Two totals, then the row list.
const RecordType kITR3_ScheduleVDA{"ScheduleVDA", {
    {"TotIncBusiness", Kind::Number},
    {"TotIncCapGain", Kind::Number},
    {"ScheduleVDADtls", Kind::List, &kScheduleVDA_ScheduleVDADtls},
}};

// ReImbFrmGov is the only number.
const RecordType kITR3_TaxReturnPreparer{"TaxReturnPreparer", {
    {"ReImbFrmGov", Kind::Number},
    {"IdentificationNoOfTRP", Kind::Text},
    {"NameOfTRP", Kind::Text},
}};

// Twelve number leaves. It holds every key of kTradingAccount_ExciseCustomsVAT plus
// CounterVailDuty, CustomDuty and SplAddDuty, so it is a separate type under the same name.
const RecordType kDutyTaxPay_ExciseCustomsVAT{"ExciseCustomsVAT", {
    {"CentralGoodServiceTax", Kind::Number},
    {"CounterVailDuty", Kind::Number},
    {"CustomDuty", Kind::Number},
    {"IntegratedGoodServiceTax", Kind::Number},
    {"OthDutyTaxCess", Kind::Number},
    {"ServiceTax", Kind::Number},
    {"SplAddDuty", Kind::Number},
    {"StateGoodServiceTax", Kind::Number},
    {"TotExciseCustomsVAT", Kind::Number},
    {"UnionExciseDuty", Kind::Number},
    {"UnionTerrGoodServiceTax", Kind::Number},
    {"VATorSaleTax", Kind::Number},
}};

// Wrapper whose single member is the twelve-key ExciseCustomsVAT record.
const RecordType kTradingAccount_DutyTaxPay{"DutyTaxPay", {
    {"ExciseCustomsVAT", Kind::Record, &kDutyTaxPay_ExciseCustomsVAT},
}};

// Row type: a number amount and a text name.
const RecordType kTradingAccount_OtherOperatingRevenueDtls{"OtherOperatingRevenueDtls", {
    {"OperatingRevenueAmt", Kind::Number},
    {"OperatingRevenueName", Kind::Text},
}};

// Twenty number leaves, two records and two lists. Its own ExciseCustomsVAT points to the nine-key
// type, DutyTaxPay reaches the twelve-key one, and OtherIncDtls uses itr3::kNatureAndAmount.
// OperatingRevenueTotal precedes OpngStckOfFinishedStcks because 'e' sorts before 'n'.
const RecordType kITR3_TradingAccount{"TradingAccount", {
    {"CarriageInward", Kind::Number},
    {"ClsngStckOfFinishedStcks", Kind::Number},
    {"DirectExpenses", Kind::Number},
    {"DirectExpensesTotal", Kind::Number},
    {"GoodsCostPrdcdFrmMA", Kind::Number},
    {"GrossProfitFrmBusProf", Kind::Number},
    {"GrossRcptFromProfession", Kind::Number},
    {"IncomeFutureTrd", Kind::Number},
    {"IncomeIntradayTrd", Kind::Number},
    {"OperatingRevenueTotal", Kind::Number},
    {"OpngStckOfFinishedStcks", Kind::Number},
    {"PowerAndFuel", Kind::Number},
    {"Purchases", Kind::Number},
    {"SaleOfGoods", Kind::Number},
    {"SaleOfServices", Kind::Number},
    {"SalesGrossReceiptsTotal", Kind::Number},
    {"TardingAccTotCred", Kind::Number},
    {"TotRevenueFrmOperations", Kind::Number},
    {"TurnoverFutureTrd", Kind::Number},
    {"TurnoverIntradayTrd", Kind::Number},
    {"DutyTaxPay", Kind::Record, &kTradingAccount_DutyTaxPay},
    {"ExciseCustomsVAT", Kind::Record, &kTradingAccount_ExciseCustomsVAT},
    {"OtherIncDtls", Kind::List, &itr3::kNatureAndAmount},
    {"OtherOperatingRevenueDtls", Kind::List, &kTradingAccount_OtherOperatingRevenueDtls},
}};

// Three text leaves.
const RecordType kVerification_Declaration{"Declaration", {
    {"AssesseeVerName", Kind::Text},
    {"AssesseeVerPAN", Kind::Text},
    {"FatherName", Kind::Text},
}};

// Three text leaves, Date included, then the Declaration record.
const RecordType kITR3_Verification{"Verification", {
    {"Capacity", Kind::Text},
    {"Date", Kind::Text},
    {"Place", Kind::Text},
    {"Declaration", Kind::Record, &kVerification_Declaration},
}};

// Every top-level block here is a record, pointing at a type from this file, shared:: or itr3::;
// this level has no leaves and no lists. PartB_TI alone carries a fourth string, spelled with a
// hyphen. Schedule80U precedes Schedule80_IA because 'U' (85) sorts before '_' (95).
const RecordType kITR3{"ITR3", {
    {"CreationInfo", Kind::Record, &kITR3_CreationInfo},
    {"Form_ITR3", Kind::Record, &kITR3_Form_ITR3},
    {"ITR3ScheduleBP", Kind::Record, &itr3::kITR3ScheduleBP},
    {"ITR3ScheduleUD", Kind::Record, &itr3::kITR3ScheduleUD},
    {"ManufacturingAccount", Kind::Record, &kITR3_ManufacturingAccount},
    {"PARTA_BS", Kind::Record, &kITR3_PARTA_BS},
    {"PARTA_OI", Kind::Record, &kITR3_PARTA_OI},
    {"PARTA_PL", Kind::Record, &itr3::kPARTA_PL},
    {"PARTA_QD", Kind::Record, &kITR3_PARTA_QD},
    {"PartA_GEN1", Kind::Record, &kITR3_PartA_GEN1},
    {"PartA_GEN2", Kind::Record, &kITR3_PartA_GEN2},
    {"PartB_TI", Kind::Record, &kITR3_PartB_TI, "PartB-TI"},
    {"PartB_TTI", Kind::Record, &kITR3_PartB_TTI},
    {"Schedule10AA", Kind::Record, &kITR3_Schedule10AA},
    {"Schedule112A", Kind::Record, &kITR3_Schedule112A},
    {"Schedule115AD", Kind::Record, &kITR3_Schedule115AD},
    {"Schedule5A2014", Kind::Record, &kITR3_Schedule5A2014},
    {"Schedule80C", Kind::Record, &kITR3_Schedule80C},
    {"Schedule80D", Kind::Record, &shared::kSchedule80D},
    {"Schedule80DD", Kind::Record, &shared::kSchedule80DD},
    {"Schedule80E", Kind::Record, &shared::kSchedule80E},
    {"Schedule80EE", Kind::Record, &shared::kSchedule80EE},
    {"Schedule80EEA", Kind::Record, &shared::kSchedule80EEA},
    {"Schedule80EEB", Kind::Record, &shared::kSchedule80EEB},
    {"Schedule80G", Kind::Record, &shared::kSchedule80G},
    {"Schedule80GGA", Kind::Record, &shared::kSchedule80GGA},
    {"Schedule80GGC", Kind::Record, &shared::kSchedule80GGC},
    {"Schedule80RA", Kind::Record, &itr3::kSchedule80RA},
    {"Schedule80U", Kind::Record, &shared::kSchedule80U},
    {"Schedule80_IA", Kind::Record, &itr3::kSchedule80_IA},
    {"Schedule80_IB", Kind::Record, &itr3::kSchedule80_IB},
    {"Schedule80_IC", Kind::Record, &itr3::kSchedule80_IC},
    {"ScheduleAL", Kind::Record, &kITR3_ScheduleAL},
    {"ScheduleAMT", Kind::Record, &kITR3_ScheduleAMT},
    {"ScheduleAMTC", Kind::Record, &kITR3_ScheduleAMTC},
    {"ScheduleBFLA", Kind::Record, &itr3::kScheduleBFLA},
    {"ScheduleCFL", Kind::Record, &itr3::kScheduleCFL},
    {"ScheduleCGFor23", Kind::Record, &itr3::kScheduleCGFor23},
    {"ScheduleCYLA", Kind::Record, &itr3::kScheduleCYLA},
    {"ScheduleDCG", Kind::Record, &itr3::kScheduleDCG},
    {"ScheduleDEP", Kind::Record, &itr3::kScheduleDEP},
    {"ScheduleDOA", Kind::Record, &itr3::kScheduleDOA},
    {"ScheduleDPM", Kind::Record, &itr3::kScheduleDPM},
    {"ScheduleEI", Kind::Record, &kITR3_ScheduleEI},
    {"ScheduleESOP", Kind::Record, &itr3::kScheduleESOP},
    {"ScheduleESR", Kind::Record, &itr3::kScheduleESR},
    {"ScheduleFA", Kind::Record, &shared::kScheduleFA},
    {"ScheduleFSI", Kind::Record, &itr3::kScheduleFSI},
    {"ScheduleGST", Kind::Record, &kITR3_ScheduleGST},
    {"ScheduleHP", Kind::Record, &kITR3_ScheduleHP},
    {"ScheduleICDS", Kind::Record, &itr3::kScheduleICDS},
    {"ScheduleIF", Kind::Record, &kITR3_ScheduleIF},
    {"ScheduleIT", Kind::Record, &kITR3_ScheduleIT},
    {"ScheduleOS", Kind::Record, &itr3::kScheduleOS},
    {"SchedulePTI", Kind::Record, &itr3::kSchedulePTI},
    {"ScheduleS", Kind::Record, &kITR3_ScheduleS},
    {"ScheduleSI", Kind::Record, &kITR3_ScheduleSI},
    {"ScheduleSPI", Kind::Record, &kITR3_ScheduleSPI},
    {"ScheduleTCS", Kind::Record, &kITR3_ScheduleTCS},
    {"ScheduleTDS1", Kind::Record, &kITR3_ScheduleTDS1},
    {"ScheduleTDS2", Kind::Record, &kITR3_ScheduleTDS2},
    {"ScheduleTDS3", Kind::Record, &kITR3_ScheduleTDS3},
    {"ScheduleTPSA", Kind::Record, &itr3::kScheduleTPSA},
    {"ScheduleTR1", Kind::Record, &shared::kScheduleTR1},
    {"ScheduleVDA", Kind::Record, &kITR3_ScheduleVDA},
    {"ScheduleVIA", Kind::Record, &itr3::kScheduleVIA},
    {"TaxReturnPreparer", Kind::Record, &kITR3_TaxReturnPreparer},
    {"TradingAccount", Kind::Record, &kITR3_TradingAccount},
    {"Verification", Kind::Record, &kITR3_Verification},
}};

// The single-member level between ITR3Schema and kITR3, giving the ITR > ITR3 path.
const RecordType kITR{"ITR", {
    {"ITR3", Kind::Record, &kITR3},
}};

}  // namespace

// The only object here outside the unnamed namespace, so other translation units reach every type
// above only through it. Its own name "ITR3Schema" is not a key; its one member, ITR, is the root
// of the path.
const RecordType ITR3Schema{"ITR3Schema", {
    {"ITR", Kind::Record, &kITR},
}};

}  // namespace preview
