// Schedule FSI of the ITR-3 record: per country and identification number the
// foreign income of each head with the tax paid abroad, the Indian tax on it
// and the relief, and the country's totals.
#include "itr3_schema_blocks.h"

namespace preview::itr3 {
namespace {

const RecordType kHeadForeignIncome{"ForeignHeadIncome", {
    {"IncFrmOutsideInd", Kind::Number},
    {"TaxPaidOutsideInd", Kind::Number},
    {"TaxPayableinInd", Kind::Number},
    {"TaxReliefinInd", Kind::Number},
    {"DTAAReliefUs90or90A", Kind::Text},
}};

const RecordType kTotalCountryWise{"TotalCountryWise", {
    {"IncFrmOutsideInd", Kind::Number},
    {"TaxPaidOutsideInd", Kind::Number},
    {"TaxPayableinInd", Kind::Number},
    {"TaxReliefinInd", Kind::Number},
}};

const RecordType kScheduleFSIDtls{"ScheduleFSIDtls", {
    {"CountryCodeExcludingIndia", Kind::Text},
    {"CountryName", Kind::Text},
    {"TaxIdentificationNo", Kind::Text},
    {"IncCapGain", Kind::Record, &kHeadForeignIncome},
    {"IncFromBusiness", Kind::Record, &kHeadForeignIncome},
    {"IncFromHP", Kind::Record, &kHeadForeignIncome},
    {"IncFromSal", Kind::Record, &kHeadForeignIncome},
    {"IncOthSrc", Kind::Record, &kHeadForeignIncome},
    {"TotalCountryWise", Kind::Record, &kTotalCountryWise},
}};

}  // namespace

const RecordType kScheduleFSI{"ScheduleFSI", {
    {"ScheduleFSIDtls", Kind::List, &kScheduleFSIDtls},
}};

}  // namespace preview::itr3
