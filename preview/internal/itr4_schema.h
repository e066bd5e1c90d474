#pragma once
// Record type of an ITR-4 return for the preview: member ITR holding member
// ITR4 (the form node) with the form's 29 blocks.
#include "record_type.h"

namespace preview {

extern const RecordType ITR4Schema;

}  // namespace preview
