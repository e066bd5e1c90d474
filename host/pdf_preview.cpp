#include "pdf_preview.h"

#include "downloads.h"

namespace host {

std::string DownloadPDF(const PdfPreview& engine, const std::string& home, const std::string& return_json,
                        const std::string& name) {
  if (!engine.create_html) return kPreviewRenderFailed;
  auto html = engine.create_html(return_json);
  if (!html) return kPreviewRenderFailed;
  auto base = DownloadName(name);
  // No home folder or no usable name: there is nowhere inside Downloads to convert into.
  if (home.empty() || !base || !engine.convert_to_pdf) return kPreviewConvertFailed;
  const std::string target = home + "/Downloads/" + *base;
  if (auto err = engine.convert_to_pdf(*html, target)) return std::string(kPreviewConvertFailed) + " (" + *err + ")";
  return target;
}

}  // namespace host
