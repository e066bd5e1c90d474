#include "orvane_settings.h"
#include "paths.h"
#include "preview.h"
#include "process.h"
#include "scratch.h"

#include <cstdlib>

namespace preview {
namespace {

std::chrono::milliseconds ConfiguredLimit() {
  long seconds = std::strtol(settings::converterTimeoutSeconds, nullptr, 10);
  return std::chrono::seconds(seconds > 0 ? seconds : 120);
}

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

// A PDF ends with its end-of-file marker (readers look for it in the last
// kilobyte); output without it was cut off and is no PDF, whatever the
// converter's status says.
bool IsWholePdf(const std::string& out) {
  if (out.compare(0, 5, "%PDF-") != 0) return false;
  const size_t tail = out.size() > 1024 ? out.size() - 1024 : 0;
  return out.find("%%EOF", tail) != std::string::npos;
}

}  // namespace

std::vector<std::string> ConverterArguments(const std::string& style_sheet) {
  return {"--dpi", "130", "--page-size", "A4", "page", "-", "--enable-local-file-access",
          "--user-style-sheet", style_sheet, "-"};
}

std::optional<std::string> ConvertHTMLToPDF(const std::string& install_dir, const std::string& html,
                                            const std::string& pdf_path) {
  return ConvertHTMLToPDF(install_dir, html, pdf_path, ConfiguredLimit());
}

std::optional<std::string> ConvertHTMLToPDF(const std::string& install_dir, const std::string& html,
                                            const std::string& pdf_path, std::chrono::milliseconds limit) {
  const std::string converter = install_dir + "/wkhtmltopdf";
  const std::string style_sheet = install_dir + "/mac_os.css";
  // The converter keeps its input (the whole return: PAN, names, amounts) in a temporary file:
  // that goes in a folder only the user can read, removed however the conversion ends.
  std::string why;
  auto scratch = platform::MakePrivateScratch(&why);
  if (!scratch) return "could not make a private folder for the converter: " + why;
  struct Removed {
    std::string path;
    ~Removed() { platform::RemoveScratch(path); }
  } removed{*scratch};
  platform::RunResult r = platform::RunToCompletionWithin(converter, ConverterArguments(style_sheet), html, limit,
                                                          {"TMPDIR=" + *scratch});
  if (!r.start_error.empty()) return "could not start the converter " + converter + ": " + r.start_error;
  if (r.timed_out)
    return "the converter did not finish within " +
           std::to_string(std::chrono::duration_cast<std::chrono::seconds>(limit).count()) + " s and was stopped";
  if (r.exit_status != 0) {
    std::string err = Trim(r.err);
    if (!err.empty()) return err;
    return r.exit_status < 0 ? "the converter was ended by a signal"
                             : "the converter ended with status " + std::to_string(r.exit_status);
  }
  // An empty answer is no PDF; it must not replace one the user has.
  if (r.out.empty()) return "the converter produced no PDF";
  if (!IsWholePdf(r.out)) return "the converter's PDF is incomplete (" + std::to_string(r.out.size()) + " bytes without its end)";
  // Written beside the target and renamed over it, so a file that exists is
  // replaced only by a whole PDF.
  // Like every other download: the owner writes, others may only read.
  if (auto err = platform::WriteFileAtomically(pdf_path, r.out, 0644)) return "could not write " + pdf_path + ": " + *err;
  return std::nullopt;
}

}  // namespace preview
