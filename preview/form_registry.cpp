/*
 * Holds the build's form registrations, each pairing a form name with its record type, code table
 * and embedded template path, in a list built once on first use. FindForm scans that list in order
 * and returns the first entry whose name matches exactly and whose schema and code table are both
 * set; otherwise it returns nullptr.
 */
#include "form_registry.h"

#include "internal/itr1_enums.h"
#include "internal/itr1_schema.h"
#include "internal/itr2_enums.h"
#include "internal/itr2_schema.h"
#include "internal/itr3_enums.h"
#include "internal/itr3_schema.h"
#include "internal/itr4_enums.h"
#include "internal/itr4_schema.h"

namespace preview {

const std::vector<FormRegistration>& BuiltInForms() {
  // One entry per form, in ITR1..ITR4 order.
  static const std::vector<FormRegistration> forms = {
      {"ITR1", &ITR1Schema, &ITR1Enums, "templates/template_ITR1.html"},
      {"ITR2", &ITR2Schema, &ITR2Enums, "templates/template_ITR2.html"},
      {"ITR3", &ITR3Schema, &ITR3Enums, "templates/template_ITR3.html"},
      {"ITR4", &ITR4Schema, &ITR4Enums, "templates/template_ITR4.html"},
  };
  return forms;
}

const FormRegistration* FindForm(const std::vector<FormRegistration>& forms, std::string_view name) {
  for (const auto& f : forms)
    if (f.name == name && f.schema && f.enums) return &f;
  return nullptr;
}

}  // namespace preview
