#pragma once
// Decodes a return JSON into a record of a given type. Keys match members
// ignoring case (an exact match first), in document order, so a later
// duplicate wins; null counts as missing; unknown members are ignored; a value
// of the wrong JSON type for its member fails the whole decoding.
#include "record_value.h"

#include <string>
#include <string_view>

namespace preview::internal {

// Fills root (which must have its type set); returns an error text, or "" on success.
std::string DecodeRecord(std::string_view json, RecordData& root);

// Index of the member for a JSON key in type, or -1.
int MemberForKey(const RecordType& type, std::string_view key);

}  // namespace preview::internal
