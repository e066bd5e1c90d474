#pragma once
// Record type of an ITR-1 return for the preview: member ITR holding member
// ITR1 (the form node) with the form's sections.
#include "record_type.h"

namespace preview {

extern const RecordType ITR1Schema;

}  // namespace preview
