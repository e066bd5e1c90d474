// Schedule OS of the ITR-3 record: income at normal rates (item 1), at special
// rates with the treaty rows (item 2), the section 57 deductions (item 3), the
// race-horse block (item 8) and the eleven rows of the accrual table (item 10),
// each splitting its income over the five periods of the year.
#include "itr3_schema_blocks.h"

namespace preview::itr3 {
namespace {

// This is one entry of the IncomeNotified89ATypeOS list in kIncOthThanOwnRaceHorse: an amount
// together with a country code kept as text.
const RecordType kIncomeNotified89ATypeOS{"IncomeNotified89ATypeOS", {
    {"NOT89AAmount", Kind::Number},
    {"NOT89ACountrycode", Kind::Text},
}};

// Each entry is free-form other income, an amount with its nature in words. kOthersInc only wraps
// the list so that the income block can hold it as a record.
const RecordType kOthersIncDtls{"OthersIncDtls", {
    {"OthAmount", Kind::Number},
    {"OthNatOfInc", Kind::Text},
}};

const RecordType kOthersInc{"OthersInc", {
    {"OthersIncDtls", Kind::List, &kOthersIncDtls},
}};

// These are the deductions held by kIncOthThanOwnRaceHorse under Deductions. The race-horse block
// has no such record and uses its own DeductSec57 cell instead.
const RecordType kDeductions{"Deductions", {
    {"DeductionUs57iia", Kind::Number},
    {"Depreciation", Kind::Number},
    {"Expenses", Kind::Number},
    {"IntExp57", Kind::Number},
    {"TotDeductions", Kind::Number},
    {"UsrIntExp57", Kind::Number},
}};

// Each entry is one assessment year of the TaxAccumulatedBalRecPF table, with its income benefit
// and tax benefit. The parent record holds the two totals beside these rows.
const RecordType kTaxAccmltdBalRecPFDtls{"TaxAccmltdBalRecPFDtls", {
    {"IncomeBenefit", Kind::Number},
    {"TaxBenefit", Kind::Number},
    {"AssessmentYear", Kind::Text},
}};

const RecordType kTaxAccumulatedBalRecPF{"TaxAccumulatedBalRecPF", {
    {"TotalIncomeBenefit", Kind::Number},
    {"TotalTaxBenefit", Kind::Number},
    {"TaxAccmltdBalRecPFDtls", Kind::List, &kTaxAccmltdBalRecPFDtls},
}};

// A special-rate income by section code (2d), or a pass-through one (2e).
const RecordType kOthersGrossDtls{"OthersGrossDtls", {
    {"SourceAmount", Kind::Number},
    {"SourceDescription", Kind::Text},
}};

// Each entry is one treaty row. The rate under the Act, the treaty rate, the applied rate and the
// amount are numbers. The country, DTAAarticle, ItemNoincl, nature of income and
// TaxRescertifiedFlag are text.
const RecordType kNRIDTAADtlsSchOS{"NRIDTAADtlsSchOS", {
    {"ApplicableRate", Kind::Number},
    {"DTAAamt", Kind::Number},
    {"RateAsPerITAct", Kind::Number},
    {"RateAsPerTreaty", Kind::Number},
    {"CountryCodeExcludingIndia", Kind::Text},
    {"CountryName", Kind::Text},
    {"DTAAarticle", Kind::Text},
    {"ItemNoincl", Kind::Text},
    {"NatureOfIncome", Kind::Text},
    {"TaxRescertifiedFlag", Kind::Text},
}};

const RecordType kNRIOsDTAA{"NRIOsDTAA", {
    {"NRIDTAADtlsSchOS", Kind::List, &kNRIDTAADtlsSchOS},
}};

// The treaty rows sit two levels down, reached by IncChargblSplRateOS -> NRIOsDTAA ->
// NRIDTAADtlsSchOS, with TotalAmtTaxUsDTAASchOs beside the wrapper.
const RecordType kIncChargblSplRateOS{"IncChargblSplRateOS", {
    {"TotalAmtTaxUsDTAASchOs", Kind::Number},
    {"NRIOsDTAA", Kind::Record, &kNRIOsDTAA},
}};

// This block has 45 numeric cells, four nested records and three lists. kOthersGrossDtls serves
// both OthersGrossDtls and PTIOthersGrossDtls, so a field added to that type appears in both
// lists.
const RecordType kIncOthThanOwnRaceHorse{"IncOthThanOwnRaceHorse", {
    {"Aggrtvaluewithoutcons562x", Kind::Number},
    {"AmtBrwdRepaidOnHundiUs69D", Kind::Number},
    {"AmtNotDeductibleUs58", Kind::Number},
    {"AnyOtherIncome", Kind::Number},
    {"Anyotherpropinadeqcons562x", Kind::Number},
    {"Anyotherpropwithoutcons562x", Kind::Number},
    {"BalanceNoRaceHorse", Kind::Number},
    {"CashCreditsUs68", Kind::Number},
    {"Dividend22e", Kind::Number},
    {"Dividend22f", Kind::Number},
    {"DividendGross", Kind::Number},
    {"DividendOthThan22e", Kind::Number},
    {"FamilyPension", Kind::Number},
    {"GrossIncChrgblTaxAtAppRate", Kind::Number},
    {"Immovpropinadeqcons562x", Kind::Number},
    {"Immovpropwithoutcons562x", Kind::Number},
    {"IncChargeableSpecialRates", Kind::Number},
    {"IncChrgblUs115BBE", Kind::Number},
    {"IncChrgblUs115BBJ", Kind::Number},
    {"IncomeNotified89AOS", Kind::Number},
    {"IncomeNotifiedOther89AOS", Kind::Number},
    {"IncomeNotifiedPrYr89AOS", Kind::Number},
    {"Increliefus89AOS", Kind::Number},
    {"InterestGross", Kind::Number},
    {"IntrstFrmIncmTaxRefund", Kind::Number},
    {"IntrstFrmOthers", Kind::Number},
    {"IntrstFrmSavingBank", Kind::Number},
    {"IntrstFrmTermDeposit", Kind::Number},
    {"IntrstSec10XIFirstProviso", Kind::Number},
    {"IntrstSec10XIIFirstProviso", Kind::Number},
    {"IntrstSec10XISecondProviso", Kind::Number},
    {"IntrstSec10XIISecondProviso", Kind::Number},
    {"LtryPzzlChrgblUs115BB", Kind::Number},
    {"NatofPassThrghIncome", Kind::Number},
    {"OthersGross", Kind::Number},
    {"PassThrIncOSChrgblSplRate", Kind::Number},
    {"ProfitChargTaxUs59", Kind::Number},
    {"RentFromMachPlantBldgs", Kind::Number},
    {"SumRecdPrYrBusTRU562xii", Kind::Number},
    {"SumRecdPrYrLifIns562xiii", Kind::Number},
    {"Tot562x", Kind::Number},
    {"UnDsclsdInvstmntsUs69B", Kind::Number},
    {"UnExplndExpndtrUs69C", Kind::Number},
    {"UnExplndInvstmntsUs69", Kind::Number},
    {"UnExplndMoneyUs69A", Kind::Number},
    {"Deductions", Kind::Record, &kDeductions},
    {"IncChargblSplRateOS", Kind::Record, &kIncChargblSplRateOS},
    {"OthersInc", Kind::Record, &kOthersInc},
    {"TaxAccumulatedBalRecPF", Kind::Record, &kTaxAccumulatedBalRecPF},
    {"IncomeNotified89ATypeOS", Kind::List, &kIncomeNotified89ATypeOS},
    {"OthersGrossDtls", Kind::List, &kOthersGrossDtls},
    {"PTIOthersGrossDtls", Kind::List, &kOthersGrossDtls},
}};

// Unlike the block above, this one has no nested records: its section 57 deduction and its amounts
// under sections 58 and 59 are plain cells.
const RecordType kIncFromOwnHorse{"IncFromOwnHorse", {
    {"AmtNotDeductibleUs58", Kind::Number},
    {"BalanceOwnRaceHorse", Kind::Number},
    {"DeductSec57", Kind::Number},
    {"ProfitChargTaxUs59", Kind::Number},
    {"Receipts", Kind::Number},
}};

// Item 10: the five periods of the year; two rows name the second one Upto15Of9.
const RecordType kDateRange{"DateRange", {
    {"Up16Of12To15Of3", Kind::Number},
    {"Up16Of3To31Of3", Kind::Number},
    {"Up16Of6To15Of9", Kind::Number},
    {"Up16Of9To15Of12", Kind::Number},
    {"Upto15Of6", Kind::Number},
}};

// This differs from kDateRange in one key only, Upto15Of9 in place of Up16Of6To15Of9. The other
// four period keys are identical.
const RecordType kDateRangeUpto15Of9{"DateRange", {
    {"Up16Of12To15Of3", Kind::Number},
    {"Up16Of3To31Of3", Kind::Number},
    {"Up16Of9To15Of12", Kind::Number},
    {"Upto15Of6", Kind::Number},
    {"Upto15Of9", Kind::Number},
}};

// The two row types share the record name AccrualRow and each wraps a single DateRange. They
// differ only in which date-range type they point to.
const RecordType kAccrualRow{"AccrualRow", {
    {"DateRange", Kind::Record, &kDateRange},
}};

const RecordType kAccrualRowUpto15Of9{"AccrualRow", {
    {"DateRange", Kind::Record, &kDateRangeUpto15Of9},
}};

}  // namespace

// There are eleven accrual rows. Nine point to kAccrualRow; DividendIncUs115A1aA and IncFrmOnGames
// point to kAccrualRowUpto15Of9. A period key read under one of those two rows therefore cannot be
// assumed to exist under the other nine.
const RecordType kScheduleOS{"ScheduleOS", {
    {"IncChargeable", Kind::Number},
    {"TotOthSrcNoRaceHorse", Kind::Number},
    {"DividendDTAA", Kind::Record, &kAccrualRow},
    {"DividendIncUs115A1aA", Kind::Record, &kAccrualRowUpto15Of9},
    {"DividendIncUs115A1ai", Kind::Record, &kAccrualRow},
    {"DividendIncUs115AC", Kind::Record, &kAccrualRow},
    {"DividendIncUs115ACA", Kind::Record, &kAccrualRow},
    {"DividendIncUs115AD1i", Kind::Record, &kAccrualRow},
    {"DividendIncUs115BBDA", Kind::Record, &kAccrualRow},
    {"DividendIncUs115BBDAaiii", Kind::Record, &kAccrualRow},
    {"IncFromOwnHorse", Kind::Record, &kIncFromOwnHorse},
    {"IncFrmLottery", Kind::Record, &kAccrualRow},
    {"IncFrmOnGames", Kind::Record, &kAccrualRowUpto15Of9},
    {"IncOthThanOwnRaceHorse", Kind::Record, &kIncOthThanOwnRaceHorse},
    {"NOT89A", Kind::Record, &kAccrualRow},
}};

}  // namespace preview::itr3
