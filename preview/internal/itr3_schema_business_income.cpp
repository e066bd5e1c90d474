// Schedule BP of the ITR-3 record: section A line by line (the profit before
// tax adjusted for other heads, exempt income, depreciation, disallowances,
// deemed profits and the agricultural rules), the speculative and specified
// businesses, the head total and the intra-head set-off.
#include "itr3_schema_blocks.h"

namespace preview::itr3 {
namespace {

// Line 3: income credited to the P&L account that belongs to other heads.
const RecordType kIncomeOfOtherHeads{"IncRecCredPLOthHeadDtls", {
    {"CapitalGains", Kind::Number},
    {"Dividend", Kind::Number},
    {"HouseProperty", Kind::Number},
    {"OtherSources", Kind::Number},
    {"OtherThanDividend", Kind::Number},
    {"P115BBH", Kind::Number, nullptr, "115BBH"},
    {"Salary", Kind::Number},
    {"Us115BBF", Kind::Number},
    {"Us115BBG", Kind::Number},
}};

// Line 7: expenses debited to the P&L account that belong to other heads.
const RecordType kExpensesOfOtherHeads{"ExpDebToPLOthHeadDtls", {
    {"CapitalGains", Kind::Number},
    {"HouseProperty", Kind::Number},
    {"OtherSources", Kind::Number},
    {"P115BBH", Kind::Number, nullptr, "115BBH"},
    {"Salary", Kind::Number},
    {"Us115BBF", Kind::Number},
    {"Us115BBG", Kind::Number},
}};

// Line 4a: profit included in line 1 under each presumptive or non-resident section.
const RecordType kProfitOfReferredSections{"ProfitLossInclRefrdSec", {
    {"ProfitLossUs44AD", Kind::Number},
    {"ProfitLossUs44ADA", Kind::Number},
    {"ProfitLossUs44AE", Kind::Number},
    {"ProfitLossUs44B", Kind::Number},
    {"ProfitLossUs44BB", Kind::Number},
    {"ProfitLossUs44BBA", Kind::Number},
    {"ProfitLossUs44BBC", Kind::Number},
    {"ProfitLossUs44BBD", Kind::Number},
    {"ProfitLossUs44DA", Kind::Number},
}};

// Line 4b: profit from activities covered by rules 7, 7A, 7B(1), 7B(1A) and 8.
const RecordType kProfitOfRuleActivities{"ProfitFrmActCvrd", {
    {"ProfitFrmActCvrdUndrRule7", Kind::Number},
    {"ProfitFrmActCvrdUndrRule7A", Kind::Number},
    {"ProfitFrmActCvrdUndrRule7B1", Kind::Number},
    {"ProfitFrmActCvrdUndrRule7B1A", Kind::Number},
    {"ProfitFrmActCvrdUndrRule8", Kind::Number},
}};

// One further exempt-income row: an amount and its name. Rows of this type sit in the
// OtherExmptIncDtls list below, so there may be none at all; the dividend entry is never one of
// them, since it has its own fixed pair of keys in the enclosing record.
const RecordType kOtherExemptIncomeRow{"OtherExmptIncDtls", {
    {"OperatingRevenueAmt", Kind::Number},
    {"OperatingRevenueName", Kind::Text},
}};

// Line 5c: the fixed dividend row, then any further rows.
const RecordType kOtherExemptIncome{"OtherExmptIncDtl", {
    {"OperatingDividendAmt", Kind::Number},
    {"OperatingDividendName", Kind::Text},
    {"OtherExmptIncDtls", Kind::List, &kOtherExemptIncomeRow},
}};

const RecordType kExemptIncomeCredited{"IncCredPL", {
    {"AOPBOISharInc", Kind::Number},
    {"FirmShareInc", Kind::Number},
    {"OthExempInc", Kind::Number},
    {"TotExempIncPL", Kind::Number},
    {"OtherExmptIncDtl", Kind::Record, &kOtherExemptIncome},
}};

// Depreciation allowable under section 32: one amount each for clauses 32(1)(i) and 32(1)(ii),
// plus TotDeprAllowITAct. The total is a stored field like the other two; nothing in this type
// computes it from the clause amounts.
const RecordType kDepreciationAllowable{"DepreciationAllowITAct32", {
    {"DepreciationAllowUs32_1_i", Kind::Number},
    {"DepreciationAllowUs32_1_ii", Kind::Number},
    {"TotDeprAllowITAct", Kind::Number},
}};

// Line 35: profits deemed under the presumptive and non-resident sections.
const RecordType kDeemedProfits{"DeemedProfitBusUs", {
    {"Section44AD", Kind::Number},
    {"Section44ADA", Kind::Number},
    {"Section44AE", Kind::Number},
    {"Section44B", Kind::Number},
    {"Section44BB", Kind::Number},
    {"Section44BBA", Kind::Number},
    {"Section44BBC", Kind::Number},
    {"Section44BBD", Kind::Number},
    {"Section44DA", Kind::Number},
    {"TotDeemedProfitBusUs", Kind::Number},
}};

const RecordType kOtherThanSpeculative{"BusinessIncOthThanSpec", {
    {"AdjustPLAfterDeprOthSpecInc", Kind::Number},
    {"AdjustedPLOthThanSpecBus", Kind::Number},
    {"AmtDebPLDisallowUs36", Kind::Number},
    {"AmtDebPLDisallowUs37", Kind::Number},
    {"AmtDebPLDisallowUs40", Kind::Number},
    {"AmtDebPLDisallowUs40A", Kind::Number},
    {"AmtDebPLDisallowUs43B", Kind::Number},
    {"AmtDisallUs40NowAllow", Kind::Number},
    {"AmtDisallUs43BNowAllow", Kind::Number},
    {"AnyOthAmtAllDeduct", Kind::Number},
    {"AnyOthIncNotInclInBonus", Kind::Number},
    {"AnyOthIncNotInclInCommission", Kind::Number},
    {"AnyOthIncNotInclInExpDisallowPL", Kind::Number},
    {"AnyOthIncNotInclInInterest", Kind::Number},
    {"AnyOthIncNotInclInOthers", Kind::Number},
    {"AnyOthIncNotInclInSalary", Kind::Number},
    {"BalIncDeemedFrmAgri", Kind::Number},
    {"BalancePLOthThanSpecBus", Kind::Number},
    {"ChrgblIncUndrRule7", Kind::Number},
    {"DebPLUs35ExcessAmt", Kind::Number},
    {"DecProfIncLossAccICDSAdj", Kind::Number},
    {"DeductUs32_1_iii", Kind::Number},
    {"DeemIncUs32AD", Kind::Number},
    {"DeemIncUs3380HHD80IA", Kind::Number},
    {"DeemIncUs33AB", Kind::Number},
    {"DeemIncUs33ABA", Kind::Number},
    {"DeemIncUs35ABA", Kind::Number},
    {"DeemIncUs35ABB", Kind::Number},
    {"DeemIncUs40A3A", Kind::Number},
    {"DeemIncUs41", Kind::Number},
    {"DeemIncUs43CA", Kind::Number},
    {"DeemIncUs72A", Kind::Number},
    {"DeemIncUs80HHD", Kind::Number},
    {"DeemIncUs80IA", Kind::Number},
    {"DeemedChrgblIncUndrRule7A", Kind::Number},
    {"DeemedChrgblIncUndrRule7B1", Kind::Number},
    {"DeemedChrgblIncUndrRule7B1A", Kind::Number},
    {"DeemedChrgblIncUndrRule8", Kind::Number},
    {"DepreciationDebPLCosAct", Kind::Number},
    {"ExpDebToPLExemptInc", Kind::Number},
    {"ExpDebToPLExemptIncDisAllwUs14A", Kind::Number},
    {"IncCredPLNotChargable", Kind::Number},
    {"IncProfDecLossAccICDSAdj", Kind::Number},
    {"IncomeOtherThanRule", Kind::Number},
    {"InterestDisAllowUs23SMEAct", Kind::Number},
    {"NetPLAftAdjBusOthThanSpec", Kind::Number},
    {"NetPLBusOthThanSpec7A7B7C", Kind::Number},
    {"NetPLFromSpecBus", Kind::Number},
    {"NetPLFromSpecifiedBus", Kind::Number},
    {"OthItemDisallowUs28To44DA", Kind::Number},
    {"PLAftAdjDedBusOthThanSpec", Kind::Number},
    {"PLUs44sChapXIIG", Kind::Number},
    {"ProfBfrTaxPL", Kind::Number},
    {"TotAfterAddToPLDeprOthSpecInc", Kind::Number},
    {"TotDeductionAmts", Kind::Number},
    {"TotExpDebPL", Kind::Number},
    {"TotalProfitFrmActCvrd", Kind::Number},
    {"DeemedProfitBusUs", Kind::Record, &kDeemedProfits},
    {"DepreciationAllowITAct32", Kind::Record, &kDepreciationAllowable},
    {"ExpDebToPLOthHeadDtls", Kind::Record, &kExpensesOfOtherHeads},
    {"IncCredPL", Kind::Record, &kExemptIncomeCredited},
    {"IncRecCredPLOthHeadDtls", Kind::Record, &kIncomeOfOtherHeads},
    {"ProfitFrmActCvrd", Kind::Record, &kProfitOfRuleActivities},
    {"ProfitLossInclRefrdSec", Kind::Record, &kProfitOfReferredSections},
}};

// Section B, speculative business: the adjusted profit, the additions and deductions under
// sections 28 to 44DA, and the net result in NetPLFrmSpecBus.
const RecordType kSpeculative{"SpecBusinessInc", {
    {"AdditionUs28to44DA", Kind::Number},
    {"AdjustedPLFrmSpecuBus", Kind::Number},
    {"DeductUs28to44DA", Kind::Number},
    {"NetPLFrmSpecBus", Kind::Number},
}};

// One row per section 35AD(5) clause entered. The clause is held as text rather than as a number,
// and the row carries no amount of its own.
const RecordType kSection35ADClause{"DedUs35ADSubSec5Dtls", {
    {"DedUs35ADSubSec5", Kind::Text},
}};

// Section C, specified business: the profit from it, the additions and other deductions under 28
// to 44DA, the 35AD deduction itself and the net result. It ends with the list of 35AD(5) clause
// rows, which may be empty.
const RecordType kSpecified{"SpecifiedBusinessInc", {
    {"AddSec28to44DA", Kind::Number},
    {"DedSec28to44DAOTDedSec35AD", Kind::Number},
    {"DeductionUs35AD", Kind::Number},
    {"NetPLFrmSpecifiedBus", Kind::Number},
    {"PLFrmSpecifiedBus", Kind::Number},
    {"ProfitLossSpecifiedBusiness", Kind::Number},
    {"DedUs35ADSubSec5Dtls", Kind::List, &kSection35ADClause},
}};

// Section E: one row per kind of business income the loss is set off against.
const RecordType kSetOffRow{"SpecifiedInc", {
    {"BusLossSetoff", Kind::Number},
    {"IncOfCurYrAfterSetOff", Kind::Number},
    {"IncOfCurYrUnderThatHead", Kind::Number},
}};

// Intra-head set-off of the current-year business loss: the amounts set off and remaining, with
// their total, then one set-off row for specified income and one for speculative income. Both keys
// point to the same kSetOffRow type, so a field added to it shows up in both rows.
const RecordType kIntraHeadSetOff{"BusSetoffCurrYr", {
    {"LossRemainSetOffOnBus", Kind::Number},
    {"LossSetOffOnBusLoss", Kind::Number},
    {"TotLossSetOffOnBus", Kind::Number},
    {"SpecifiedInc", Kind::Record, &kSetOffRow},
    {"SpeculativeInc", Kind::Record, &kSetOffRow},
}};

}  // namespace

// The one object of this file with external linkage, declared extern in the blocks header. Its
// only number is the income chargeable under the head, followed by sections A to C and the set-off
// record. The nested types sit in the unnamed namespace, so other files reach them only through
// this object. They have static storage duration, so their addresses stay valid for the whole run.
const RecordType kITR3ScheduleBP{"ITR3ScheduleBP", {
    {"IncChrgUnHdProftGain", Kind::Number},
    {"BusSetoffCurrYr", Kind::Record, &kIntraHeadSetOff},
    {"BusinessIncOthThanSpec", Kind::Record, &kOtherThanSpeculative},
    {"SpecBusinessInc", Kind::Record, &kSpeculative},
    {"SpecifiedBusinessInc", Kind::Record, &kSpecified},
}};

}  // namespace preview::itr3
