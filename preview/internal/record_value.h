#pragma once
// A decoded record: one slot per member of its type, filled by the decoder.
#include "record_type.h"

#include <memory>
#include <string>
#include <vector>

namespace preview::internal {

struct RecordData;

struct Slot {
  double number = 0;
  std::string text;
  std::unique_ptr<RecordData> record;  // null: the record is absent (all members zero)
  std::vector<RecordData> list;
};

struct RecordData {
  const RecordType* type = nullptr;
  std::vector<Slot> slots;  // one per member of type

  explicit RecordData(const RecordType* t) : type(t), slots(t ? t->members.size() : 0) {}
};

}  // namespace preview::internal
