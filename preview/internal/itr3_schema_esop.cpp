// Schedule ESOP of the ITR-3 record: the start-up employer, one block per year
// in which tax was deferred (what happened to the shares, the sales with the
// tax attributed to each, the tax now payable and the balance carried on) and
// the current year's deferred tax.
#include "itr3_schema_blocks.h"

namespace preview::itr3 {
namespace {

const RecordType kSale{"ScheduleESOPEventDtlsType", {
    {"TaxAttributedAmt", Kind::Number},
    {"Date", Kind::Text},
}};

const RecordType kEvent{"ScheduleESOPEventDtls", {
    {"CeasedEmployee", Kind::Text},
    {"DateOfCeasing", Kind::Text},
    {"SecurityType", Kind::Text},
    {"ScheduleESOPEventDtlsType", Kind::List, &kSale},
}};

// The blocks differ only in the name of their total: 21 for 2021-22, 22 for
// 2022-23 to 2024-25 and 25 for 2025-26.
const RecordType kYear21{"ScheduleESOPYear", {
    {"BalanceTaxCF", Kind::Number},
    {"TaxDeferredBFEarlierAY", Kind::Number},
    {"TaxPayableCurrentAY", Kind::Number},
    {"TotalTaxAttributedAmt21", Kind::Number},
    {"AssessmentYear", Kind::Text},
    {"ScheduleESOPEventDtls", Kind::Record, &kEvent},
}};

const RecordType kYear22{"ScheduleESOPYear", {
    {"BalanceTaxCF", Kind::Number},
    {"TaxDeferredBFEarlierAY", Kind::Number},
    {"TaxPayableCurrentAY", Kind::Number},
    {"TotalTaxAttributedAmt22", Kind::Number},
    {"AssessmentYear", Kind::Text},
    {"ScheduleESOPEventDtls", Kind::Record, &kEvent},
}};

const RecordType kYear25{"ScheduleESOPYear", {
    {"BalanceTaxCF", Kind::Number},
    {"TaxDeferredBFEarlierAY", Kind::Number},
    {"TaxPayableCurrentAY", Kind::Number},
    {"TotalTaxAttributedAmt25", Kind::Number},
    {"AssessmentYear", Kind::Text},
    {"ScheduleESOPEventDtls", Kind::Record, &kEvent},
}};

const RecordType kCurrentYear{"ScheduleESOP2627_Type", {
    {"BalanceTaxCF", Kind::Number},
    {"AssessmentYear", Kind::Text},
}};

}  // namespace

const RecordType kScheduleESOP{"ScheduleESOP", {
    {"TotalTaxAttributedAmt", Kind::Number},
    {"DPIITRegNo", Kind::Text},
    {"PanofStartUp", Kind::Text},
    {"ScheduleESOP2122_Type", Kind::Record, &kYear21},
    {"ScheduleESOP2223_Type", Kind::Record, &kYear22},
    {"ScheduleESOP2324_Type", Kind::Record, &kYear22},
    {"ScheduleESOP2425_Type", Kind::Record, &kYear22},
    {"ScheduleESOP2526_Type", Kind::Record, &kYear25},
    {"ScheduleESOP2627_Type", Kind::Record, &kCurrentYear},
}};

}  // namespace preview::itr3
