#pragma once
// The functions the preview templates call, bound to one form's code table.
#include "em.h"
#include "template_exec.h"

namespace preview::internal {

// incr, exist, getEnum, getEnumWithVal, comp, printDecimal, printNumber,
// printAmount, printMaskedAadharNo and printDateOfFiling.
FunctionMap PreviewFunctions(const EM& enums);

}  // namespace preview::internal
