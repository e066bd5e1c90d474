#pragma once
// The preview engine as DownloadPDF sees it. The program wires the engine in
// at start; until then DownloadPDF answers the rendering failure.
#include <functional>
#include <optional>
#include <string>

namespace host {

struct PdfPreview {
  // The printable HTML of a return JSON, or nothing when it cannot be rendered.
  std::function<std::optional<std::string>(const std::string& return_json)> create_html;
  // Converts HTML into a PDF at target; what went wrong when that failed (the
  // target then is as it was: never part of a PDF), nothing on success.
  std::function<std::optional<std::string>(const std::string& html, const std::string& target)> convert_to_pdf;
};

inline constexpr const char* kPreviewRenderFailed =
    "err: something went wrong, please contact utility developer with following code : 021";
inline constexpr const char* kPreviewConvertFailed =
    "err: something went wrong, please contact utility developer with following code : 022";

// DownloadPDF's steps with the given engine: render, then convert into
// <home>/Downloads/<last element of name>. Answers the path or an "err:" text;
// a failed conversion's text ends with what went wrong in brackets (a
// converter stopped at its time limit on a very long return, one that could
// not start), so the person knows why no PDF came.
std::string DownloadPDF(const PdfPreview& engine, const std::string& home, const std::string& return_json,
                        const std::string& name);

}  // namespace host
