// Schedules CYLA, BFLA and CFL of the ITR-3 record: one object per head or
// source of income (CYLA, BFLA) or per assessment year (CFL) holding its row of
// the grid. A row has only the cells the printed form gives it (no set-off of a
// loss against its own head), so rows of one shape share one type.
#include "itr3_schema_blocks.h"

namespace preview::itr3 {
namespace {

// ---- Schedule CYLA: current-year losses set off -------------------------------
// Columns: 1 income of the head, 2 house-property loss, 3 business loss,
// 4 other-sources loss set off, 5 income left.
const RecordType kIncCYLAAll{"IncCYLA", {
    {"BusLossSetoff", Kind::Number},
    {"HPlossCurYrSetoff", Kind::Number},
    {"IncOfCurYrAfterSetOff", Kind::Number},
    {"IncOfCurYrUnderThatHead", Kind::Number},
    {"OthSrcLossNoRaceHorseSetoff", Kind::Number},
}};
// Salary and the business rows: no business loss.
const RecordType kIncCYLANoBusLoss{"IncCYLA", {
    {"HPlossCurYrSetoff", Kind::Number},
    {"IncOfCurYrAfterSetOff", Kind::Number},
    {"IncOfCurYrUnderThatHead", Kind::Number},
    {"OthSrcLossNoRaceHorseSetoff", Kind::Number},
}};
// House property: no house-property loss.
const RecordType kIncCYLANoHPLoss{"IncCYLA", {
    {"BusLossSetoff", Kind::Number},
    {"IncOfCurYrAfterSetOff", Kind::Number},
    {"IncOfCurYrUnderThatHead", Kind::Number},
    {"OthSrcLossNoRaceHorseSetoff", Kind::Number},
}};
// Other sources at normal rates: no other-sources loss.
const RecordType kIncCYLANoOthSrcLoss{"IncCYLA", {
    {"BusLossSetoff", Kind::Number},
    {"HPlossCurYrSetoff", Kind::Number},
    {"IncOfCurYrAfterSetOff", Kind::Number},
    {"IncOfCurYrUnderThatHead", Kind::Number},
}};

const RecordType kCYLARowAll{"CYLARow", {{"IncCYLA", Kind::Record, &kIncCYLAAll}}};
const RecordType kCYLARowNoBusLoss{"CYLARow", {{"IncCYLA", Kind::Record, &kIncCYLANoBusLoss}}};
const RecordType kCYLARowNoHPLoss{"CYLARow", {{"IncCYLA", Kind::Record, &kIncCYLANoHPLoss}}};
const RecordType kCYLARowNoOthSrcLoss{"CYLARow", {{"IncCYLA", Kind::Record, &kIncCYLANoOthSrcLoss}}};

const RecordType kCYLATotalCurYr{"TotalCurYr", {
    {"TotBusLoss", Kind::Number},
    {"TotHPlossCurYr", Kind::Number},
    {"TotOthSrcLossNoRaceHorse", Kind::Number},
}};

const RecordType kCYLATotalLossSetOff{"TotalLossSetOff", {
    {"TotBusLossSetoff", Kind::Number},
    {"TotHPlossCurYrSetoff", Kind::Number},
    {"TotOthSrcLossNoRaceHorseSetoff", Kind::Number},
}};

const RecordType kCYLALossRemAftSetOff{"LossRemAftSetOff", {
    {"BalBusLossAftSetoff", Kind::Number},
    {"BalHPlossCurYrAftSetoff", Kind::Number},
    {"BalOthSrcLossNoRaceHorseAftSetoff", Kind::Number},
}};

// ---- Schedule BFLA: brought-forward losses set off ----------------------------
// Columns: 1 income after CYLA, 2 brought-forward loss, 3 depreciation,
// 4 35(4) allowance set off, 5 income left.
const RecordType kIncBFLAAll{"IncBFLA", {
    {"BFAllUs35Cl4Setoff", Kind::Number},
    {"BFUnabsorbedDeprSetoff", Kind::Number},
    {"BFlossPrevYrUndSameHeadSetoff", Kind::Number},
    {"IncOfCurYrAfterSetOffBFLosses", Kind::Number},
    {"IncOfCurYrUndHeadFromCYLA", Kind::Number},
}};
// Other sources at normal rates and at treaty rates: no brought-forward loss.
const RecordType kIncBFLANoLoss{"IncBFLA", {
    {"BFAllUs35Cl4Setoff", Kind::Number},
    {"BFUnabsorbedDeprSetoff", Kind::Number},
    {"IncOfCurYrAfterSetOffBFLosses", Kind::Number},
    {"IncOfCurYrUndHeadFromCYLA", Kind::Number},
}};
// Salary: nothing is set off.
const RecordType kIncBFLASalary{"IncBFLA", {
    {"IncOfCurYrAfterSetOffBFLosses", Kind::Number},
    {"IncOfCurYrUndHeadFromCYLA", Kind::Number},
}};

const RecordType kBFLARowAll{"BFLARow", {{"IncBFLA", Kind::Record, &kIncBFLAAll}}};
const RecordType kBFLARowNoLoss{"BFLARow", {{"IncBFLA", Kind::Record, &kIncBFLANoLoss}}};
const RecordType kBFLARowSalary{"BFLARow", {{"IncBFLA", Kind::Record, &kIncBFLASalary}}};

const RecordType kBFLATotalBFLossSetOff{"TotalBFLossSetOff", {
    {"TotAllUs35cl4Setoff", Kind::Number},
    {"TotBFLossSetoff", Kind::Number},
    {"TotUnabsorbedDeprSetoff", Kind::Number},
}};

// ---- Schedule CFL: losses carried forward -------------------------------------
// 2010-11 to 2017-18: only the specified-business loss is still carried.
const RecordType kCFLDetailSpecifiedOnly{"CarryFwdLossDetail", {
    {"DateOfFiling", Kind::Text},
    {"LossFrmSpecifiedBusCF", Kind::Number},
}};
// 2018-19 to 2021-22: speculation and race-horse losses have lapsed.
const RecordType kCFLDetailEightYears{"CarryFwdLossDetail", {
    {"AdjustAccTax115BACAmt", Kind::Number},
    {"BrtFwdBusLoss", Kind::Number},
    {"BusLossOthThanSpecLossCF", Kind::Number},
    {"DateOfFiling", Kind::Text},
    {"LossFrmSpecifiedBusCF", Kind::Number},
    {"TotalHPPTILossCF", Kind::Number},
    {"TotalLTCGPTILossCF", Kind::Number},
    {"TotalSTCGPTILossCF", Kind::Number},
}};
// 2022-23 to 2025-26: every kind of loss.
const RecordType kCFLDetailFourYears{"CarryFwdLossDetail", {
    {"AdjustAccTax115BACAmt", Kind::Number},
    {"BrtFwdBusLoss", Kind::Number},
    {"BusLossOthThanSpecLossCF", Kind::Number},
    {"DateOfFiling", Kind::Text},
    {"LossFrmSpecBusCF", Kind::Number},
    {"LossFrmSpecifiedBusCF", Kind::Number},
    {"OthSrcLossRaceHorseCF", Kind::Number},
    {"TotalHPPTILossCF", Kind::Number},
    {"TotalLTCGPTILossCF", Kind::Number},
    {"TotalSTCGPTILossCF", Kind::Number},
}};
// The totals, the BFLA adjustment and the current year's losses.
const RecordType kCFLLossSummaryDetail{"LossSummaryDetail", {
    {"BusLossOthThanSpecLossCF", Kind::Number},
    {"LossFrmSpecBusCF", Kind::Number},
    {"LossFrmSpecifiedBusCF", Kind::Number},
    {"OthSrcLossRaceHorseCF", Kind::Number},
    {"TotalHPPTILossCF", Kind::Number},
    {"TotalLTCGPTILossCF", Kind::Number},
    {"TotalSTCGPTILossCF", Kind::Number},
}};

const RecordType kCFLYearSpecifiedOnly{"CFLYear", {{"CarryFwdLossDetail", Kind::Record, &kCFLDetailSpecifiedOnly}}};
const RecordType kCFLYearEightYears{"CFLYear", {{"CarryFwdLossDetail", Kind::Record, &kCFLDetailEightYears}}};
const RecordType kCFLYearFourYears{"CFLYear", {{"CarryFwdLossDetail", Kind::Record, &kCFLDetailFourYears}}};
const RecordType kCFLSummary{"CFLSummary", {{"LossSummaryDetail", Kind::Record, &kCFLLossSummaryDetail}}};

}  // namespace

const RecordType kScheduleCYLA{"ScheduleCYLA", {
    {"EditAutopoulatedDetail", Kind::Text},
    {"BusProfExclSpecProf", Kind::Record, &kCYLARowNoBusLoss},
    {"HP", Kind::Record, &kCYLARowNoHPLoss},
    {"IncOSDTAA", Kind::Record, &kCYLARowAll},
    {"LTCG12_5Per", Kind::Record, &kCYLARowAll},
    {"LTCGDTAARate", Kind::Record, &kCYLARowAll},
    {"LossRemAftSetOff", Kind::Record, &kCYLALossRemAftSetOff},
    {"OthSrcExclRaceHorse", Kind::Record, &kCYLARowNoOthSrcLoss},
    {"OthSrcRaceHorse", Kind::Record, &kCYLARowAll},
    {"STCG20Per", Kind::Record, &kCYLARowAll},
    {"STCG30Per", Kind::Record, &kCYLARowAll},
    {"STCGAppRate", Kind::Record, &kCYLARowAll},
    {"STCGDTAARate", Kind::Record, &kCYLARowAll},
    {"Salary", Kind::Record, &kCYLARowNoBusLoss},
    {"SpecifiedInc", Kind::Record, &kCYLARowNoBusLoss},
    {"SpeculativeInc", Kind::Record, &kCYLARowNoBusLoss},
    {"TotalCurYr", Kind::Record, &kCYLATotalCurYr},
    {"TotalLossSetOff", Kind::Record, &kCYLATotalLossSetOff},
}};

const RecordType kScheduleBFLA{"ScheduleBFLA", {
    {"EditAutopoulatedDetail", Kind::Text},
    {"IncomeOfCurrYrAftCYLABFLA", Kind::Number},
    {"BusProfExclSpecProf", Kind::Record, &kBFLARowAll},
    {"HP", Kind::Record, &kBFLARowAll},
    {"IncOSDTAA", Kind::Record, &kBFLARowNoLoss},
    {"LTCG12_5Per", Kind::Record, &kBFLARowAll},
    {"LTCGDTAARate", Kind::Record, &kBFLARowAll},
    {"OthSrcExclRaceHorse", Kind::Record, &kBFLARowNoLoss},
    {"OthSrcRaceHorse", Kind::Record, &kBFLARowAll},
    {"STCG20Per", Kind::Record, &kBFLARowAll},
    {"STCG30Per", Kind::Record, &kBFLARowAll},
    {"STCGAppRate", Kind::Record, &kBFLARowAll},
    {"STCGDTAARate", Kind::Record, &kBFLARowAll},
    {"Salary", Kind::Record, &kBFLARowSalary},
    {"SpecifiedInc", Kind::Record, &kBFLARowAll},
    {"SpeculativeInc", Kind::Record, &kBFLARowAll},
    {"TotalBFLossSetOff", Kind::Record, &kBFLATotalBFLossSetOff},
}};

const RecordType kScheduleCFL{"ScheduleCFL", {
    {"AdjTotBFLossInBFLA", Kind::Record, &kCFLSummary},
    {"CurrentAYloss", Kind::Record, &kCFLSummary},
    {"LossCFCurrentAssmntYear", Kind::Record, &kCFLYearEightYears},
    {"LossCFCurrentAssmntYear2021", Kind::Record, &kCFLYearEightYears},
    {"LossCFCurrentAssmntYear2022", Kind::Record, &kCFLYearEightYears},
    {"LossCFCurrentAssmntYear2023", Kind::Record, &kCFLYearFourYears},
    {"LossCFCurrentAssmntYear2024", Kind::Record, &kCFLYearFourYears},
    {"LossCFCurrentAssmntYear2025", Kind::Record, &kCFLYearFourYears},
    {"LossCFCurrentAssmntYear2026", Kind::Record, &kCFLYearFourYears},
    {"LossCFFromPrev2ndYearFromAY", Kind::Record, &kCFLYearSpecifiedOnly},
    {"LossCFFromPrev3rdYearFromAY", Kind::Record, &kCFLYearSpecifiedOnly},
    {"LossCFFromPrev4thYearFromAY", Kind::Record, &kCFLYearSpecifiedOnly},
    {"LossCFFromPrev5thYearFromAY", Kind::Record, &kCFLYearSpecifiedOnly},
    {"LossCFFromPrev6thYearFromAY", Kind::Record, &kCFLYearSpecifiedOnly},
    {"LossCFFromPrev7thYearFromAY", Kind::Record, &kCFLYearSpecifiedOnly},
    {"LossCFFromPrev8thYearFromAY", Kind::Record, &kCFLYearSpecifiedOnly},
    {"LossCFFromPrev9thYearFromAY", Kind::Record, &kCFLYearSpecifiedOnly},
    {"LossCFFromPrevYrToAY", Kind::Record, &kCFLYearEightYears},
    {"TotalLossCFSummary", Kind::Record, &kCFLSummary},
    {"TotalOfBFLossesEarlierYrs", Kind::Record, &kCFLSummary},
}};

}  // namespace preview::itr3
