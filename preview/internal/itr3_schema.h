#pragma once
// Record type of an ITR-3 return for the preview: member ITR holding member
// ITR3 (the form node) with the return's 69 top-level blocks.
#include "record_type.h"

namespace preview {

extern const RecordType ITR3Schema;

}  // namespace preview
