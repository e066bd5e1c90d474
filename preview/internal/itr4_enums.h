#pragma once
// Code table of the ITR-4 preview: 66 tables, built once at start-up and only
// read afterwards.
#include "em.h"

namespace preview {

extern const EM ITR4Enums;

}  // namespace preview
