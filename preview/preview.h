#pragma once
// The printable preview of a return: the return JSON becomes the HTML page of
// its form, and that HTML becomes a PDF through the installed converter.
#include "form_registry.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace preview {

// HTML of a preview, or the reason there is none.
struct HtmlResult {
  std::string html;   // UTF-8; empty on failure
  std::string error;  // empty on success
  bool ok() const { return error.empty(); }
};

// "ITR1".."ITR4" for the first of "Form_ITR1".."Form_ITR4" the text contains
// (tested in that order, as plain substrings), else "".
std::string GetITRName(std::string_view text);

// The HTML of the return JSON in bytes, with the built-in forms and the
// embedded templates. Fails with "please share the valid itr name" when no
// form marker is found, and when the form is not among the built-in ones.
HtmlResult Create_HTML(std::string_view bytes);

// Reads the text of an embedded template by path ("templates/template_ITR1.html").
using TemplateReader = std::function<std::optional<std::string>(std::string_view path)>;

// Create_HTML over another set of forms and templates.
HtmlResult Create_HTML(std::string_view bytes, const std::vector<FormRegistration>& forms,
                       const TemplateReader& read_template);

// Decodes bytes into the form's record, takes the node ITR.<name> and runs the
// template named "base" of template_text on it with the form's code table.
HtmlResult renderTemplate(std::string_view bytes, std::string_view template_text, std::string_view name,
                          const RecordType& schema, const EM& enums);

// Converts html to a PDF at pdf_path with <install_dir>/wkhtmltopdf and the
// style sheet <install_dir>/mac_os.css. The file is replaced only by a whole
// PDF; on any failure an existing file is left as it was and no file is made.
// Returns an error text, or nothing on success. The converter is killed when
// it runs longer than the configured limit.
std::optional<std::string> ConvertHTMLToPDF(const std::string& install_dir, const std::string& html,
                                            const std::string& pdf_path);
std::optional<std::string> ConvertHTMLToPDF(const std::string& install_dir, const std::string& html,
                                            const std::string& pdf_path, std::chrono::milliseconds limit);

// The converter's arguments for a style sheet path, in order.
std::vector<std::string> ConverterArguments(const std::string& style_sheet);

}  // namespace preview
