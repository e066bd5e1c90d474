// Schedule PTI of the ITR-3 record: per business trust or investment fund the
// income passed through under each head and the income claimed exempt, each
// block with its current-year income, the fund's loss share, the net and TDS.
#include "itr3_schema_blocks.h"

namespace preview::itr3 {
namespace {

// Blocks with the fund's share of loss (house property, capital gains, the
// exempt blocks b and c).
const RecordType kWithLoss{"PassThroughBlock", {
    {"AmountOfInc", Kind::Number},
    {"CurrYrLossShareByInvstFund", Kind::Number},
    {"NetIncomeLoss", Kind::Number},
    {"TDSAmount", Kind::Number},
}};

// Blocks without it (other sources, exempt under 10(23FBB), the exempt total).
const RecordType kWithoutLoss{"PassThroughBlock", {
    {"AmountOfInc", Kind::Number},
    {"NetIncomeLoss", Kind::Number},
    {"TDSAmount", Kind::Number},
}};

const RecordType kCapitalGainsPTI{"CapitalGainsPTI", {
    {"LTCG_Others", Kind::Record, &kWithLoss},
    {"LTCG_Sec112A", Kind::Record, &kWithLoss},
    {"LongTermCG", Kind::Record, &kWithLoss},
    {"STCG_Others", Kind::Record, &kWithLoss},
    {"STCG_Sec111A", Kind::Record, &kWithLoss},
    {"ShortTermCG", Kind::Record, &kWithLoss},
}};

const RecordType kExemptUnderSection{"SecIncExmptDtl", {
    {"SectionCode", Kind::Text},
    {"SecBCIncExmptDtl", Kind::Record, &kWithLoss},
}};

const RecordType kIncClmdPTI{"IncClmdPTI", {
    {"Sec23FBB", Kind::Record, &kWithoutLoss},
    {"SecBIncExmptDtl", Kind::Record, &kExemptUnderSection},
    {"SecCIncExmptDtl", Kind::Record, &kExemptUnderSection},
    {"TotalSec23FBB", Kind::Record, &kWithoutLoss},
}};

const RecordType kSchedulePTIDtls{"SchedulePTIDtls", {
    {"BusinessName", Kind::Text},
    {"BusinessPAN", Kind::Text},
    {"InvstmntCvrdUs115UA115UB", Kind::Text},
    {"CapitalGainsPTI", Kind::Record, &kCapitalGainsPTI},
    {"IncClmdPTI", Kind::Record, &kIncClmdPTI},
    {"IncFromHP", Kind::Record, &kWithLoss},
    {"IncOthSrc", Kind::Record, &kWithoutLoss},
    {"OS_Dividend", Kind::Record, &kWithoutLoss},
    {"OS_Others", Kind::Record, &kWithoutLoss},
}};

}  // namespace

const RecordType kSchedulePTI{"SchedulePTI", {
    {"SchedulePTIDtls", Kind::List, &kSchedulePTIDtls},
}};

}  // namespace preview::itr3
