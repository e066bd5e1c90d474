// Schedules ICDS and ESR of the ITR-3 record: per disclosure standard the
// increase and decrease in profit and their net effect (the total has no net
// effect); per section of scientific-research expenditure the amount debited,
// the deduction allowable and the excess.
#include "itr3_schema_blocks.h"

namespace preview::itr3 {
namespace {

const RecordType kIcdsItem{"IcdsItem", {
    {"DecreaseInProfit", Kind::Number},
    {"IncreaseInProfit", Kind::Number},
    {"NetEffect", Kind::Number},
}};

const RecordType kIcdsTotal{"TotalNetAmtDetl", {
    {"DecreaseInProfit", Kind::Number},
    {"IncreaseInProfit", Kind::Number},
}};

const RecordType kDeductUs35{"DeductUs35", {
    {"AmtDebPL", Kind::Number},
    {"AmtUs35Allowable", Kind::Number},
    {"ExcessAmtOverDebPL", Kind::Number},
}};

const RecordType kResearchRow{"ResearchRow", {
    {"DeductUs35", Kind::Record, &kDeductUs35},
}};

const RecordType kDeductionUs35{"DeductionUs35", {
    {"Section35_1_i", Kind::Record, &kResearchRow},
    {"Section35_1_ii", Kind::Record, &kResearchRow},
    {"Section35_1_iia", Kind::Record, &kResearchRow},
    {"Section35_1_iii", Kind::Record, &kResearchRow},
    {"Section35_1_iv", Kind::Record, &kResearchRow},
    {"Section35_2AA", Kind::Record, &kResearchRow},
    {"Section35_2AB", Kind::Record, &kResearchRow},
    {"Section35_CCC", Kind::Record, &kResearchRow},
    {"Section35_CCD", Kind::Record, &kResearchRow},
    {"TotUs35", Kind::Record, &kResearchRow},
}};

}  // namespace

const RecordType kScheduleICDS{"ScheduleICDS", {
    {"AccPolicyAmtDetl", Kind::Record, &kIcdsItem},
    {"BorrowingCostsDetl", Kind::Record, &kIcdsItem},
    {"ConstContractsAmtDetl", Kind::Record, &kIcdsItem},
    {"ForeignExgRatesDetl", Kind::Record, &kIcdsItem},
    {"GovtGrantsDetl", Kind::Record, &kIcdsItem},
    {"InventoriesValueDetl", Kind::Record, &kIcdsItem},
    {"ProvAssetsDetl", Kind::Record, &kIcdsItem},
    {"RevenueRcgAmtDetl", Kind::Record, &kIcdsItem},
    {"SecuritiesDetl", Kind::Record, &kIcdsItem},
    {"TangibleFixedAssetDetl", Kind::Record, &kIcdsItem},
    {"TotalNetAmtDetl", Kind::Record, &kIcdsTotal},
}};

const RecordType kScheduleESR{"ScheduleESR", {
    {"DeductionUs35", Kind::Record, &kDeductionUs35},
}};

}  // namespace preview::itr3
