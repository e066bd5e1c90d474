#pragma once
// Code table of the ITR-1 preview: 55 tables, built once at start-up and only
// read afterwards.
#include "em.h"

namespace preview {

extern const EM ITR1Enums;

}  // namespace preview
