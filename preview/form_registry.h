#pragma once
// The forms the preview engine serves. Each form supplies its record type, its
// code table and the path of its embedded template; a form that has none of
// these yet is simply absent, and a return of that form fails to preview.
//
// Adding a form: put its sources in preview/internal/ named itr<n>_*.cpp (the
// build picks them up), its template in preview/templates/ (embedded as
// "templates/<file>"), and add one entry to BuiltInForms() in form_registry.cpp:
//   {"ITR1", &ITR1Schema, &ITR1Enums, "templates/template_ITR1.html"},
#include "internal/em.h"
#include "internal/record_type.h"

#include <string_view>
#include <vector>

namespace preview {

struct FormRegistration {
  std::string_view name;                 // "ITR1" .. "ITR4"
  const RecordType* schema = nullptr;    // the whole return: member ITR holding member <name> (the form node)
  const EM* enums = nullptr;             // the form's code table (getEnum, getEnumWithVal)
  std::string_view template_path;        // embedded template, e.g. "templates/template_ITR1.html"
};

// The forms of this build.
const std::vector<FormRegistration>& BuiltInForms();

// The registration named name ("ITR1".."ITR4") in forms, or nullptr.
const FormRegistration* FindForm(const std::vector<FormRegistration>& forms, std::string_view name);

}  // namespace preview
