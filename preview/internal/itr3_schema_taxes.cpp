// Schedule TPSA of the ITR-3 record: the additional tax on a secondary
// adjustment under section 92CE(2A) and the challans that paid it.
#include "itr3_schema_blocks.h"

namespace preview::itr3 {
namespace {

const RecordType kDtlsTaxesPaid{"DtlsTaxesPaid", {
    {"Amount", Kind::Number},
    {"SrlNoOfChaln", Kind::Number},
    {"BSRCode", Kind::Text},
    {"BankBranchName", Kind::Text},
    {"DateDep", Kind::Text},
}};

}  // namespace

const RecordType kScheduleTPSA{"ScheduleTPSA", {
    {"AdditionalIncTax18PercAbove", Kind::Number},
    {"AmtPrimaryAdjUs92CE_2A", Kind::Number},
    {"HealthEducationCess", Kind::Number},
    {"NetTaxPayable", Kind::Number},
    {"Surcharge12Perc", Kind::Number},
    {"TaxesPaid", Kind::Number},
    {"TotalAdditionalTax", Kind::Number},
    {"TotalAmountDeposited", Kind::Number},
    {"DtlsTaxesPaid", Kind::List, &kDtlsTaxesPaid},
}};

}  // namespace preview::itr3
