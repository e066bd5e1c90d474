// Schedule ICDS of the ITR-3 record: per disclosure standard the increase and
// decrease in profit and their net effect; the total has no net effect.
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

}  // namespace preview::itr3
