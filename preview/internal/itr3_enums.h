#pragma once
// Code table of the ITR-3 preview: built once at start-up and only read
// afterwards.
#include "em.h"

namespace preview {

extern const EM ITR3Enums;

// The table as the return schema lists it; with_offered_codes adds the codes
// the form offers beyond it (ITR3Enums holds them).
EM BuildITR3Enums(bool with_offered_codes);

}  // namespace preview
