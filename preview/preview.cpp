/*
 * Turns return JSON into preview HTML. Create_HTML picks the form from the first Form_ITR marker,
 * finds its registration and template text, and passes them to renderTemplate. renderTemplate
 * decodes the JSON into the form's record, walks down to ITR.<name>, parses the template against
 * the form's function names and runs its "base" definition on that node. A failure at any step is
 * returned as the error, with empty HTML.
 */
#include "preview.h"

#include "internal/record_decoder.h"
#include "internal/template_exec.h"
#include "internal/template_functions.h"
#include "internal/template_tree.h"
#include "templates.h"

namespace preview {

std::string GetITRName(std::string_view text) {
  // The first name in this list found anywhere in the text wins, not the earliest marker in the
  // text: Form_ITR4 followed by Form_ITR3 gives ITR3.
  for (const char* name : {"ITR1", "ITR2", "ITR3", "ITR4"})
    if (text.find(std::string("Form_") + name) != std::string_view::npos) return name;
  return "";
}

HtmlResult Create_HTML(std::string_view bytes) { return Create_HTML(bytes, BuiltInForms(), ReadEmbeddedTemplate); }

HtmlResult Create_HTML(std::string_view bytes, const std::vector<FormRegistration>& forms,
                       const TemplateReader& read_template) {
  std::string name = GetITRName(bytes);
  if (name.empty()) return {"", "please share the valid itr name"};
  const FormRegistration* form = FindForm(forms, name);
  if (!form) return {"", "the preview of " + name + " is not available in this version"};
  std::string path = "templates/template_" + name + ".html";
  // A non-empty template_path in the registration replaces the default path.
  if (!form->template_path.empty()) path = std::string(form->template_path);
  std::optional<std::string> text = read_template(path);
  if (!text) return {"", "template: " + path + " not found"};
  return renderTemplate(bytes, *text, name, *form->schema, *form->enums);
}

HtmlResult renderTemplate(std::string_view bytes, std::string_view template_text, std::string_view name,
                          const RecordType& schema, const EM& enums) {
  using namespace internal;
  RecordData root(&schema);
  std::string err = DecodeRecord(bytes, root);
  if (!err.empty()) return {"", err};

  // The form node: ITR, then ITR<n>.
  Value dot = Value::Record(&schema, &root);
  for (std::string_view member : {std::string_view("ITR"), name}) {
    int idx = -1;
    for (size_t i = 0; i < dot.rtype->members.size(); ++i)
      if (dot.rtype->members[i].name == member) idx = static_cast<int>(i);
    if (idx < 0 || dot.rtype->members[idx].kind != Kind::Record)
      return {"", "the record " + std::string(dot.rtype->name) + " has no record " + std::string(member)};
    // An absent child still yields a Record value with a null rec, so the template sees every
    // member as absent instead of failing.
    const RecordData* child = dot.rec ? dot.rec->slots[idx].record.get() : nullptr;
    dot = Value::Record(dot.rtype->members[idx].type, child);
  }

  FunctionMap functions = PreviewFunctions(enums);
  TemplateSet set;
  err = ParseTemplate(template_text, FunctionNames(functions), set);
  if (!err.empty()) return {"", err};
  std::string html;
  err = ExecuteTemplate(set, "base", dot, functions, html);
  if (!err.empty()) return {"", err};
  return {std::move(html), ""};
}

}  // namespace preview
