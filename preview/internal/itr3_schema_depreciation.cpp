// Schedules DPM and DOA of the ITR-3 record: every block of assets is one
// DepreciationDetail object below its asset class and rate. Plant and machinery
// blocks carry the 115BAC adjustment and the additional depreciation rows that
// the other assets lack (and the 45 % block its additions and half-rate rows);
// land has only its opening and closing values.
#include "itr3_schema_blocks.h"

namespace preview::itr3 {
namespace {

// The plant and machinery block has 21 numeric cells. The 15, 30 and 40 % rates all reach it
// through kPlantMachineryRate, so adding or dropping a cell here changes all three rates at once.
// It is the widest of the three DepreciationDetail shapes: the 45 % shape keeps 13 of these cells
// and the other-asset shape keeps 16.
const RecordType kPlantMachineryDetail{"DepreciationDetail", {
    {"AdditionsGrThan180Days", Kind::Number},
    {"AdditionsLessThan180Days", Kind::Number},
    {"AddlnDeprOnAssetLessThan180Days", Kind::Number},
    {"AddlnDeprOnGT180DayAdditions", Kind::Number},
    {"AddlnDeprOnLessThan180DayAdditions", Kind::Number},
    {"AdjustmentSec115BAC", Kind::Number},
    {"CapGainUs50", Kind::Number},
    {"DepDisAllowUs38_2", Kind::Number},
    {"DepreciationAtFullRate", Kind::Number},
    {"DepreciationAtHalfRate", Kind::Number},
    {"ExpdrOnTrforSaleAsset", Kind::Number},
    {"FullRateDeprAmt", Kind::Number},
    {"HalfRateDeprAmt", Kind::Number},
    {"NetAggregateDepreciation", Kind::Number},
    {"ProportionateAggDepreciation", Kind::Number},
    {"RealizationPeriodLessThan180days", Kind::Number},
    {"RealizationTotalPeriod", Kind::Number},
    {"Total", Kind::Number},
    {"TotalDepreciation", Kind::Number},
    {"WDVFirstDay", Kind::Number},
    {"WDVLastDay", Kind::Number},
}};

// The 45 % block: no additions, half-rate or additional depreciation rows.
const RecordType kPlantMachinery45Detail{"DepreciationDetail", {
    {"AdjustmentSec115BAC", Kind::Number},
    {"CapGainUs50", Kind::Number},
    {"DepDisAllowUs38_2", Kind::Number},
    {"DepreciationAtFullRate", Kind::Number},
    {"ExpdrOnTrforSaleAsset", Kind::Number},
    {"FullRateDeprAmt", Kind::Number},
    {"NetAggregateDepreciation", Kind::Number},
    {"ProportionateAggDepreciation", Kind::Number},
    {"RealizationTotalPeriod", Kind::Number},
    {"Total", Kind::Number},
    {"TotalDepreciation", Kind::Number},
    {"WDVFirstDay", Kind::Number},
    {"WDVLastDay", Kind::Number},
}};

// This is the plant block less its three additional-depreciation cells, the 115BAC adjustment and
// Total (21 - 5 = 16 cells). It is shared through kOtherAssetRate by every rate of buildings,
// furniture, intangibles and ships.
const RecordType kOtherAssetDetail{"DepreciationDetail", {
    {"AdditionsGrThan180Days", Kind::Number},
    {"AdditionsLessThan180Days", Kind::Number},
    {"CapGainUs50", Kind::Number},
    {"DepDisAllowUs38_2", Kind::Number},
    {"DepreciationAtFullRate", Kind::Number},
    {"DepreciationAtHalfRate", Kind::Number},
    {"ExpdrOnTrforSaleAsset", Kind::Number},
    {"FullRateDeprAmt", Kind::Number},
    {"HalfRateDeprAmt", Kind::Number},
    {"NetAggregateDepreciation", Kind::Number},
    {"ProportionateAggDepreciation", Kind::Number},
    {"RealizationPeriodLessThan180days", Kind::Number},
    {"RealizationTotalPeriod", Kind::Number},
    {"TotalDepreciation", Kind::Number},
    {"WDVFirstDay", Kind::Number},
    {"WDVLastDay", Kind::Number},
}};

// Land keeps only the two written-down values. Unlike the other classes it has no Rate level,
// because kLand holds this detail directly.
const RecordType kLandDetail{"DepreciationDetail", {
    {"WDVFirstDay", Kind::Number},
    {"WDVLastDay", Kind::Number},
}};

// The three Rate types differ only in the detail they point to. All of them carry the record name
// Rate, and their details all carry DepreciationDetail, so the pointer, not the name, decides
// which cells a block has.
const RecordType kPlantMachineryRate{"Rate", {
    {"DepreciationDetail", Kind::Record, &kPlantMachineryDetail},
}};

// Besides the rows named above its detail, the 45 % shape also lacks
// RealizationPeriodLessThan180days, so a Rate45 block has no under-180-days realisation cell.
const RecordType kPlantMachinery45Rate{"Rate", {
    {"DepreciationDetail", Kind::Record, &kPlantMachinery45Detail},
}};

// One object serves six rate blocks across four asset classes: the three building rates plus one
// each for furniture, intangibles and ships.
const RecordType kOtherAssetRate{"Rate", {
    {"DepreciationDetail", Kind::Record, &kOtherAssetDetail},
}};

const RecordType kLand{"Land", {
    {"DepreciationDetail", Kind::Record, &kLandDetail},
}};

// Each key names its rate in percent, and the four keys match DeprBlockTot15Percent to
// DeprBlockTot45Percent in kPlantMachinerySummary one for one.
const RecordType kPlantMachinery{"PlantMachinery", {
    {"Rate15", Kind::Record, &kPlantMachineryRate},
    {"Rate30", Kind::Record, &kPlantMachineryRate},
    {"Rate40", Kind::Record, &kPlantMachineryRate},
    {"Rate45", Kind::Record, &kPlantMachinery45Rate},
}};

// The three building rates map to DeprBlockTot10Percent, DeprBlockTot40Percent and
// DeprBlockTot5Percent of kBuildingSummary.
const RecordType kBuilding{"Building", {
    {"Rate10", Kind::Record, &kOtherAssetRate},
    {"Rate40", Kind::Record, &kOtherAssetRate},
    {"Rate5", Kind::Record, &kOtherAssetRate},
}};

// Furniture, intangibles and ships each have one rate. Their block total therefore appears in the
// summaries as a single number (FurnitureSummary, IntangibleAssetSummary, ShipsSummary) rather
// than as a nested record.
const RecordType kFurnitureFittings{"FurnitureFittings", {
    {"Rate10", Kind::Record, &kOtherAssetRate},
}};

const RecordType kIntangibleAssets{"IntangibleAssets", {
    {"Rate25", Kind::Record, &kOtherAssetRate},
}};

const RecordType kShips{"Ships", {
    {"Rate20", Kind::Record, &kOtherAssetRate},
}};

// Schedules DEP and DCG: per block the depreciation allowable, or the deemed
// capital gain of a block that ceased to exist, and their totals.
const RecordType kPlantMachinerySummary{"PlantMachinerySummary", {
    {"DeprBlockTot15Percent", Kind::Number},
    {"DeprBlockTot30Percent", Kind::Number},
    {"DeprBlockTot40Percent", Kind::Number},
    {"DeprBlockTot45Percent", Kind::Number},
    {"TotPlntMach", Kind::Number},
}};

// This type is shared by the DEP summary, under the key BuildingSummary, and by the DCG summary,
// under BuildingSummaryCG. The key changes while the type and its record name stay the same;
// kPlantMachinerySummary is shared the same way.
const RecordType kBuildingSummary{"BuildingSummary", {
    {"DeprBlockTot10Percent", Kind::Number},
    {"DeprBlockTot40Percent", Kind::Number},
    {"DeprBlockTot5Percent", Kind::Number},
    {"TotBuildng", Kind::Number},
}};

const RecordType kSummaryFromDeprSch{"SummaryFromDeprSch", {
    {"FurnitureSummary", Kind::Number},
    {"IntangibleAssetSummary", Kind::Number},
    {"ShipsSummary", Kind::Number},
    {"TotalDepreciation", Kind::Number},
    {"BuildingSummary", Kind::Record, &kBuildingSummary},
    {"PlantMachinerySummary", Kind::Record, &kPlantMachinerySummary},
}};

// This matches kSummaryFromDeprSch except for its record name and the CG suffix on its two nested
// keys. A cell appears in only one of the two summaries unless it is written into both.
const RecordType kSummaryFromDeprSchCG{"SummaryFromDeprSchCG", {
    {"FurnitureSummary", Kind::Number},
    {"IntangibleAssetSummary", Kind::Number},
    {"ShipsSummary", Kind::Number},
    {"TotalDepreciation", Kind::Number},
    {"BuildingSummaryCG", Kind::Record, &kBuildingSummary},
    {"PlantMachinerySummaryCG", Kind::Record, &kPlantMachinerySummary},
}};

// Schedule UD: per earlier year the unabsorbed depreciation and 35(4)
// allowance brought forward, set off and carried on.
const RecordType kUnabsorbedYear{"ScheduleUD", {
    {"AdjustAccTax115BACAmt", Kind::Number},
    {"AllowBalCFNY", Kind::Number},
    {"AmtAllowSOCY", Kind::Number},
    {"AmtBFUAllow", Kind::Number},
    {"AmtBFUD", Kind::Number},
    {"AmtDeprSOCY", Kind::Number},
    {"BalCFNY", Kind::Number},
    {"AssYr", Kind::Text},
}};

}  // namespace

const RecordType kScheduleDEP{"ScheduleDEP", {
    {"SummaryFromDeprSch", Kind::Record, &kSummaryFromDeprSch},
}};

const RecordType kScheduleDCG{"ScheduleDCG", {
    {"SummaryFromDeprSchCG", Kind::Record, &kSummaryFromDeprSchCG},
}};

const RecordType kScheduleDPM{"ScheduleDPM", {
    {"PlantMachinery", Kind::Record, &kPlantMachinery},
}};

const RecordType kScheduleDOA{"ScheduleDOA", {
    {"Building", Kind::Record, &kBuilding},
    {"FurnitureFittings", Kind::Record, &kFurnitureFittings},
    {"IntangibleAssets", Kind::Record, &kIntangibleAssets},
    {"Land", Kind::Record, &kLand},
    {"Ships", Kind::Record, &kShips},
}};

// Nine numeric totals and the current assessment year sit beside the ScheduleUD list of
// kUnabsorbedYear rows, whose record name equals this list key. Each row names its own year in
// AssYr, as text.
const RecordType kITR3ScheduleUD{"ITR3ScheduleUD", {
    {"CurAllowBalCFNY", Kind::Number},
    {"CurBalCFNY", Kind::Number},
    {"TotAdjustAccTax115BACAmt", Kind::Number},
    {"TotBFUAllowAmt", Kind::Number},
    {"TotBFUDepritAmt", Kind::Number},
    {"TotCurYrAllowSetoffInc", Kind::Number},
    {"TotCurYrdepritSetoffInc", Kind::Number},
    {"TotDepritBalCFNY", Kind::Number},
    {"TotalBalCFNY", Kind::Number},
    {"CurrAssYr", Kind::Text},
    {"ScheduleUD", Kind::List, &kUnabsorbedYear},
}};

}  // namespace preview::itr3
