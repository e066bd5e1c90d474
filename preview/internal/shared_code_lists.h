#pragma once
// Code lists that several forms print: states, countries and TDS sections,
// and the year lists. Each form builds its own tables from them, with the
// exceptions its return schema writes (a description spelled otherwise, a
// code added or missing), so a list is typed once for every form.
#include "em.h"

#include <initializer_list>
#include <span>
#include <string_view>

namespace preview::internal {

struct Code {
  std::string_view code;
  std::string_view text;
};

// The base lists, descriptions as the ITR-1 schema writes them.
std::span<const Code> StateList();       // 38 states and union territories, plain names
std::span<const Code> CountryList();     // 250 countries, plain upper-case names
std::span<const Code> TdsSectionList();  // 59 sections of tax deducted other than on salary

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
