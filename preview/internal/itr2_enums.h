#pragma once
// Code table of the ITR-2 preview: 169 tables, built once at start-up (after
// the ITR-1 table) and only read afterwards.
#include "em.h"

namespace preview {

extern const EM ITR2Enums;

}  // namespace preview
