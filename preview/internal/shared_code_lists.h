#pragma once
// Code lists that several forms print: states, countries and TDS sections,
// and the year lists. Each form builds its own tables from them, with the
// exceptions its return schema writes (a description spelled otherwise, a
// code added or missing), so a list is typed once for every form.
#include "em.h"

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace preview::internal {

struct Code {
  std::string_view code;
  std::string_view text;
};

// The base lists, descriptions as the ITR-1 schema writes them.
std::span<const Code> StateList();       // 38 states and union territories, plain names
std::span<const Code> CountryList();     // 250 countries, plain upper-case names
std::span<const Code> TdsSectionList();  // 59 sections of tax deducted other than on salary

// Lists written alike by the forms that carry them (ITR-1's spellings).
std::span<const Code> YesNoList();                   // N = "No", Y = "Yes"
std::span<const Code> ExemptAllowanceList();         // 17 salary allowances exempt u/s 10
std::span<const Code> ExemptIncomeSubCategoryList(); // 38 sub-categories of exempt income
std::span<const Code> OtherSourceNatureList();       // 10 natures of income from other sources
std::span<const Code> HouseLoanLenderList();         // B = "Bank", I = "Other than Bank"
std::span<const Code> EducationLoanLenderList();     // B = "Bank", I = "Institution"
std::span<const Code> SpecifiedDiseaseList();        // 14 diseases of section 80DDB
std::span<const Code> PensionIdentifierList();       // PRAN / other than PRAN
std::span<const Code> BankAccountTypeList();         // 6 kinds of bank account
std::span<const Code> RefundFlagList();              // "true" / "false"
std::span<const Code> DependentTypeList();           // 8 kinds of dependant (80DD)
std::span<const Code> DependentDisabilityList();     // nature of a dependant's disability (80DD)
std::span<const Code> SelfDisabilityList();          // nature of one's own disability (80U)
std::span<const Code> PlaceOfWorkList();             // metro / non-metro

// Nature-of-business codes, descriptions without the code ("Cyber café").
std::span<const Code> BusinessCodes44ADList();       // 315 businesses admitted for section 44AD
std::span<const Code> ProfessionCodes44ADAList();    // 38 professions admitted for section 44ADA
std::span<const Code> GoodsCarriageCodes44AEList();  // 7 goods-carriage businesses of section 44AE
// The whole list: a partner's share ("00001"), the 44AD and 44ADA codes, and
// the commission and brokerage codes neither admits.
std::vector<Code> NatureOfBusinessList();

// The six tables of the updated-return part; `form` is the form the return updates ("ITR1").
void AddUpdatedReturnTables(EM& em, std::string_view form);

// A table of the given codes.
EnumEntry CodeEntry(std::span<const Code> codes, std::string_view data_type = "string");

// Every description written as "<code>-<description>" ("27-Rajasthan").
EnumEntry WithCodePrefix(EnumEntry entry);

// The entry with some codes added or described otherwise and some dropped.
EnumEntry Amended(EnumEntry entry, std::initializer_list<Code> changed,
                  std::initializer_list<std::string_view> dropped = {});

// Year lists from `from` to `to`, both included, keyed by the year ("2008"):
// described by the year itself, or by the financial year it starts ("2008-09").
EnumEntry Years(int from, int to, std::string_view data_type = "string");
EnumEntry FinancialYears(int from, int to, std::string_view data_type = "string");
// Assessment years written "2013-14", code and description alike.
EnumEntry AssessmentYears(int from, int to, std::string_view data_type = "string");

}  // namespace preview::internal
