#pragma once
// Record type of an ITR-2 return for the preview: member ITR holding member
// ITR2 (the form node) with the form's sections.
#include "record_type.h"

namespace preview {

extern const RecordType ITR2Schema;

}  // namespace preview
