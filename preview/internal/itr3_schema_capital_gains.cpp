// Schedule CG of the ITR-3 record: short-term items A1 to A10, long-term items
// B1 to B13, the head totals C1 to C3, the deduction-claim tables of block D
// and the set-off and accrual tables E and F. Items of the same shape as
// ITR-2's come from the shared record types; ITR-3 adds the slump sales, the
// business-asset exemptions (54D, 54G, 54GA) and the deemed gain on
// depreciable assets.
#include "itr3_schema_blocks.h"
#include "shared_record_types.h"

namespace preview::itr3 {
namespace {

// ---- block A ------------------------------------------------------------------

// A1: one property sold within the short term.
const RecordType kShortTermProperty{"SaleofLandBuildDtls", {
    {"AquisitCost", Kind::Number},
    {"Balance", Kind::Number},
    {"CapgainonAssets", Kind::Number},
    {"ExpOnTrans", Kind::Number},
    {"FullConsideration", Kind::Number},
    {"FullConsideration50C", Kind::Number},
    {"ImproveCost", Kind::Number},
    {"PropertyValuation", Kind::Number},
    {"TotalDedn", Kind::Number},
    {"DateofPurchase", Kind::Text},
    {"DateofSale", Kind::Text},
    {"ExemptionOrDednUs54", Kind::Record, &shared::kCgExemptions},
    {"TrnsfImmblPrprty", Kind::Record, &shared::kCgBuyers},
}};

const RecordType kShortTermProperties{"SaleofLandBuild", {
    {"SaleofLandBuildDtls", Kind::List, &kShortTermProperty},
}};

// A2 and B2: an undertaking sold as a whole, valued by rule 11UAE.
const RecordType kShortTermSlumpSale{"SlumpSaleInStcg", {
    {"CapgainonAssets", Kind::Number},
    {"FMV11UAEii", Kind::Number},
    {"FMV11UAEiii", Kind::Number},
    {"FullConsideration", Kind::Number},
    {"NetWorthOfDivision", Kind::Number},
}};

// A6: other assets, with the deemed gain on depreciable assets and 54G/54GA.
const RecordType kOtherAssets{"SaleOnOtherAssets", {
    {"BalanceCG", Kind::Number},
    {"CapgainonAssets", Kind::Number},
    {"DeemedStcgOnAssets", Kind::Number},
    {"FairMrktValueUnqshr", Kind::Number},
    {"FullConsideration", Kind::Number},
    {"FullValueConsdOthUnqshr", Kind::Number},
    {"FullValueConsdRecvUnqshr", Kind::Number},
    {"FullValueConsdSec50CA", Kind::Number},
    {"LossSec94of7Or94of8", Kind::Number},
    {"DeductSec48", Kind::Record, &shared::kCgDeductSec48},
    {"ExemptionOrDednUs54", Kind::Record, &shared::kCgExemptions},
}};

const RecordType kShortTerm{"ShortTermCapGainFor23", {
    {"AmtDeemedStcg", Kind::Number},
    {"PassThrIncNatureSTCG", Kind::Number},
    {"PassThrIncNatureSTCG20Per", Kind::Number},
    {"PassThrIncNatureSTCG30Per", Kind::Number},
    {"PassThrIncNatureSTCGAppRate", Kind::Number},
    {"TotalAmtDeemedStcg", Kind::Number},
    {"TotalAmtNotTaxUsDTAAStcg", Kind::Number},
    {"TotalAmtTaxUsDTAAStcg", Kind::Number},
    {"TotalSTCG", Kind::Number},
    {"UnutilizedStcgFlag", Kind::Text},
    {"CapitalLossBuyBackShares", Kind::Record, &shared::kCgShortTermBuyBackLoss},
    {"EquityMFonSTT", Kind::List, &shared::kCgEquitySttRow},
    {"NRICgDTAA", Kind::Record, &shared::kCgTreatyRows},
    {"NRISecur115AD", Kind::Record, &shared::kCgSecuritiesSale},
    {"NRITransacSec48Dtl", Kind::Record, &shared::kCgNriShortTermGains},
    {"SaleOnOtherAssets", Kind::Record, &kOtherAssets},
    {"SaleofLandBuild", Kind::Record, &kShortTermProperties},
    {"SlumpSaleInStcg", Kind::Record, &kShortTermSlumpSale},
    {"UnutilizedCg", Kind::Record, &shared::kCgUnutilizedGains},
}};

// ---- block B ------------------------------------------------------------------

// B1: one property sold after the long term, with the indexed figures of the
// second proviso to section 112(1)(a).
const RecordType kLongTermProperty{"SaleofLandBuildDtls", {
    {"AquisitCost", Kind::Number},
    {"AquisitCostIndex", Kind::Number},
    {"Balance", Kind::Number},
    {"BalanceForEiB", Kind::Number},
    {"CapgainonAssets", Kind::Number},
    {"CapgainonAssets_1ea", Kind::Number},
    {"ExcessAmtSec1121a", Kind::Number},
    {"ExpOnTrans", Kind::Number},
    {"FullConsideration", Kind::Number},
    {"FullConsideration50C", Kind::Number},
    {"PropertyValuation", Kind::Number},
    {"TaxSec1121a", Kind::Number},
    {"TaxSec1121aiiB", Kind::Number},
    {"TotalDedn", Kind::Number},
    {"TotalDednForEiB", Kind::Number},
    {"DateofPurchase", Kind::Text},
    {"DateofSale", Kind::Text},
    {"CostOfImprovements", Kind::Record, &shared::kCgImprovements},
    {"ExemptionOrDednUs54", Kind::Record, &shared::kCgExemptions},
    {"TrnsfImmblPrprty", Kind::Record, &shared::kCgBuyers},
}};

const RecordType kLongTermProperties{"SaleofLandBuild", {
    {"TotalExcessTax", Kind::Number},
    {"TotalLTCGImmblPrprty", Kind::Number},
    {"SaleofLandBuildDtls", Kind::List, &kLongTermProperty},
}};

const RecordType kLongTermSlumpSale{"SlumpSaleInLtcg", {
    {"CapgainonAssets", Kind::Number},
    {"FMV11UAEii", Kind::Number},
    {"FMV11UAEiii", Kind::Number},
    {"FullConsideration", Kind::Number},
    {"NetWorthOfDivision", Kind::Number},
    {"SlumpBalance", Kind::Number},
    {"ExemptionOrDednUs54", Kind::Record, &shared::kCgExemptions},
}};

const RecordType kLongTermSlumpSales{"SlumpSaleInLtcgDtls", {
    {"SlumpSaleInLtcg", Kind::Record, &kLongTermSlumpSale},
}};

// B9: assets none of B1 to B8 covers, with the exemptions 54D to 54GA.
const RecordType kAssetNotCovered{"SaleofAssetNA", {
    {"BalanceCG", Kind::Number},
    {"CapgainonAssets", Kind::Number},
    {"FairMrktValueUnqshr", Kind::Number},
    {"FullConsideration", Kind::Number},
    {"FullValueConsdOthUnqshr", Kind::Number},
    {"FullValueConsdRecvUnqshr", Kind::Number},
    {"FullValueConsdSec50CA", Kind::Number},
    {"DeductSec48", Kind::Record, &shared::kCgDeductSec48},
    {"ExemptionOrDednUs54", Kind::Record, &shared::kCgExemptions},
}};

const RecordType kAssetsNotCovered{"SaleofAssetNADtls", {
    {"SaleofAssetNA", Kind::Record, &kAssetNotCovered},
}};

const RecordType kLongTerm{"LongTermCapGain23", {
    {"AmtDeemedLtcg", Kind::Number},
    {"PassThrIncNatureLTCG", Kind::Number},
    {"PassThrIncNatureLTCG12_5Per", Kind::Number},
    {"PassThrIncNatureLTCGUs112A12_5Per", Kind::Number},
    {"TotalAmtDeemedLtcg", Kind::Number},
    {"TotalAmtNotTaxUsDTAALtcg", Kind::Number},
    {"TotalAmtTaxUsDTAALtcg", Kind::Number},
    {"TotalLTCG", Kind::Number},
    {"UnutilizedLtcgFlag", Kind::Text},
    {"CapitalLossBuyBackShares", Kind::Record, &shared::kCgLongTermBuyBackLoss},
    {"NRICgDTAA", Kind::Record, &shared::kCgTreatyRows},
    {"NRIOnSec112and115", Kind::Record, &shared::kCgNriSecuritiesSales},
    {"NRIProvisoSec48", Kind::Record, &shared::kCgNriProviso48Gain},
    {"NRISaleOfEquityShareUs112A", Kind::Record, &shared::kCg112AGain},
    {"NRISaleofForeignAsset", Kind::Record, &shared::kCgForeignExchangeAsset},
    {"Proviso112Applicable", Kind::List, &shared::kCgProviso112Row},
    {"SaleOfEquityShareUs112A", Kind::Record, &shared::kCg112AGain},
    {"SaleofAssetNADtls", Kind::Record, &kAssetsNotCovered},
    {"SaleofLandBuild", Kind::Record, &kLongTermProperties},
    {"SlumpSaleInLtcgDtls", Kind::Record, &kLongTermSlumpSales},
    {"UnutilizedCg", Kind::Record, &shared::kCgUnutilizedGains},
}};

// ---- block D ------------------------------------------------------------------

// 54D: land or building of an industrial undertaking shifted.
const RecordType kIndustrialLandClaim{"DeducClaimDtlsUs54D", {
    {"AmtDeducted", Kind::Number},
    {"AmtDeposited", Kind::Number},
    {"CostofNewLandBuilding", Kind::Number},
    {"AccountNo", Kind::Text},
    {"DateofAcquisition", Kind::Text},
    {"DateofPurchase", Kind::Text},
    {"DepositDate", Kind::Text},
    {"IFSC", Kind::Text},
}};

// 54G and 54GA: an undertaking moved out of an urban area or into an SEZ.
const RecordType kShiftedUndertakingClaim{"DeducClaimDtlsUs54G", {
    {"AmtDeducted", Kind::Number},
    {"AmtDeposited", Kind::Number},
    {"CostofNewAsset", Kind::Number},
    {"AccountNo", Kind::Text},
    {"DateofPurchase", Kind::Text},
    {"DateofTransfer", Kind::Text},
    {"DepositDate", Kind::Text},
    {"IFSC", Kind::Text},
}};

const RecordType kDeductionClaims{"DeducClaimInfo", {
    {"TotDeductClaim", Kind::Number},
    {"DeducClaimDtlsUs115F", Kind::List, &shared::kCgInvestmentClaim},
    {"DeducClaimDtlsUs54", Kind::List, &shared::kCgHouseClaim},
    {"DeducClaimDtlsUs54B", Kind::List, &shared::kCgAgriLandClaim},
    {"DeducClaimDtlsUs54D", Kind::List, &kIndustrialLandClaim},
    {"DeducClaimDtlsUs54EC", Kind::List, &shared::kCgInvestmentClaim},
    {"DeducClaimDtlsUs54F", Kind::List, &shared::kCgHouseClaim},
    {"DeducClaimDtlsUs54G", Kind::List, &kShiftedUndertakingClaim},
    {"DeducClaimDtlsUs54GA", Kind::List, &kShiftedUndertakingClaim},
}};

}  // namespace

const RecordType kScheduleCGFor23{"ScheduleCGFor23", {
    {"IncmFromVDATrnsf", Kind::Number},
    {"SumOfCGIncm", Kind::Number},
    {"TotScheduleCGFor23", Kind::Number},
    {"EditAutopoulatedDetail", Kind::Text},
    {"AccruOrRecOfCG", Kind::Record, &shared::kCapitalGainsAccrual},
    {"CurrYrLosses", Kind::Record, &shared::kCapitalGainsSetOff},
    {"DeducClaimInfo", Kind::Record, &kDeductionClaims},
    {"LongTermCapGain23", Kind::Record, &kLongTerm},
    {"ShortTermCapGainFor23", Kind::Record, &kShortTerm},
}};

}  // namespace preview::itr3
