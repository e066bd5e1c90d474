/*
 * Tests for saving downloads into a home folder's Downloads directory and for the PDF preview
 * path. They check how a requested name is cut to its last element, the written bytes and mode,
 * and the exact failure texts. They also check how asset paths map into the page tree and how
 * DownloadPDF runs a render step and then a convert step taken from a PdfPreview. Each test that
 * writes uses its own TempHome, whose Downloads folder exists before the calls and is removed
 * afterwards.
 */
#include "downloads.h"
#include "paths.h"
#include "pdf_preview.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {
// Scratch home whose folder name joins the process id and the running test's name, so tests and
// concurrent runs do not share a folder.
struct TempHome {
  fs::path root = fs::temp_directory_path() / ("orvane-dl-" + std::to_string(getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  TempHome() { fs::create_directories(root / "Downloads"); }
  ~TempHome() { fs::remove_all(root); }
  std::string home() const { return root.string(); }
  // Counts entries directly inside Downloads, so a test can prove a call left exactly one file or
  // none.
  size_t entries() const { return std::distance(fs::directory_iterator(root / "Downloads"), {}); }
};
}  // namespace

TEST(Downloads, NameIsReducedToItsLastElement) {
  struct Case { const char* name; const char* base; };
  // Each pair traces the last element: "a/b/c.pdf" keeps "c.pdf", "/etc/passwd" keeps "passwd",
  // and "..x" is an ordinary name rather than a parent reference.
  const Case cases[] = {{"x.json", "x.json"}, {"../x.json", "x.json"}, {"a/b/c.pdf", "c.pdf"},
                        {"/etc/passwd", "passwd"}, {"..x", "..x"}};
  for (const auto& c : cases) EXPECT_EQ(host::DownloadName(c.name).value_or("<refused>"), c.base) << c.name;
  // An empty last element, "." or ".." is refused; "a/" does not fall back to "a".
  for (const char* bad : {"", ".", "..", "a/", "../..", "a/.", "/"}) EXPECT_FALSE(host::DownloadName(bad)) << bad;
}

TEST(Downloads, WritesInsideDownloadsOwnerWritableOnly) {
  TempHome t;
  // The content holds a NUL byte (length 3), so it must be written by length; the leading "../../"
  // is dropped, so the file lands in Downloads and not above it.
  std::string path = host::DownloadFile(t.home(), std::string("a\0b", 3), "../../x.json");
  EXPECT_EQ(path, t.home() + "/Downloads/x.json");
  EXPECT_EQ(*platform::ReadWholeFile(path), std::string("a\0b", 3));
  struct stat st {};
  stat(path.c_str(), &st);
  // Only the permission bits are compared: owner read-write, group and others read-only.
  EXPECT_EQ(st.st_mode & 0777, 0644u);
  EXPECT_FALSE(fs::exists(t.root / "x.json"));
  // An existing file is replaced whole; an empty download is an empty file.
  EXPECT_EQ(host::DownloadFile(t.home(), "", "x.json"), path);
  EXPECT_EQ(*platform::ReadWholeFile(path), "");
  EXPECT_EQ(t.entries(), 1u);
}

TEST(Downloads, FailureTexts) {
  TempHome t;
  EXPECT_STREQ(host::kCannotWrite, "err:not allowed to write onto the folder");
  // An empty home gives its own text, distinct from kCannotWrite.
  EXPECT_EQ(host::DownloadFile("", "x", "a.txt"), "err:cannot find home directory path");
  // Names that DownloadName refuses give kCannotWrite, and the entry count below shows nothing was
  // created.
  EXPECT_EQ(host::DownloadFile(t.home(), "x", ".."), host::kCannotWrite);
  EXPECT_EQ(host::DownloadFile(t.home(), "x", "dir/"), host::kCannotWrite);
  EXPECT_EQ(t.entries(), 0u);
  fs::remove_all(t.root / "Downloads");
  EXPECT_EQ(host::DownloadFile(t.home(), "x", "a.txt"), host::kCannotWrite);
  EXPECT_FALSE(fs::exists(t.root / "Downloads")) << "the folder is never created";
}

TEST(Downloads, AssetPathsStayInsideThePageTree) {
  EXPECT_EQ(host::EmbeddedAssetPath("assets/orvane-shared/documents/1_Form16_Sample.pdf").value(),
            "/frontend/dist/orvane-web/assets/orvane-shared/documents/1_Form16_Sample.pdf");
  // Empty paths, paths that climb with "..", and paths ending in a folder get no value.
  for (const char* bad : {"", "../secret", "assets/../../x", "assets/..", "..", "assets/"})
    EXPECT_FALSE(host::EmbeddedAssetPath(bad)) << bad;
}

TEST(DownloadPDF, RenderAndConvertFailuresHaveTheirCodes) {
  TempHome t;
  // A default PdfPreview supplies no steps; DownloadPDF answers it with the 021 text.
  host::PdfPreview none;
  EXPECT_EQ(host::DownloadPDF(none, t.home(), "{}", "ITR1-Preview.pdf"),
            "err: something went wrong, please contact utility developer with following code : 021");
  std::string converted_to;
  // The first callable renders JSON to HTML and fails unless the JSON mentions Form_ITR1. The
  // second records the target it converts to and returns a reason when the target contains "fail";
  // nullopt means success.
  host::PdfPreview engine{
      [](const std::string& json) -> std::optional<std::string> {
        if (json.find("Form_ITR1") == std::string::npos) return std::nullopt;
        return "<html/>";
      },
      [&](const std::string&, const std::string& target) -> std::optional<std::string> {
        converted_to = target;
        if (target.find("fail") != std::string::npos) return "the converter did not finish within 120 s and was stopped";
        return std::nullopt;
      }};
  // "{}" lacks Form_ITR1, so rendering fails and the convert step is never called.
  EXPECT_EQ(host::DownloadPDF(engine, t.home(), "{}", "ITR1-Preview.pdf"), host::kPreviewRenderFailed);
  EXPECT_EQ(converted_to, "") << "nothing converted when rendering failed";
  // "x/ITR1-Preview.pdf" is cut to its last element before a target inside Downloads is built.
  EXPECT_EQ(host::DownloadPDF(engine, t.home(), R"({"Form_ITR1":{}})", "x/ITR1-Preview.pdf"),
            t.home() + "/Downloads/ITR1-Preview.pdf");
  // A failed conversion says why.
  EXPECT_EQ(host::DownloadPDF(engine, t.home(), R"({"Form_ITR1":{}})", "fail.pdf"),
            "err: something went wrong, please contact utility developer with following code : 022"
            " (the converter did not finish within 120 s and was stopped)");
  // A name DownloadName refuses gives the plain convert-failure constant, with no reason appended.
  EXPECT_EQ(host::DownloadPDF(engine, t.home(), R"({"Form_ITR1":{}})", ".."), host::kPreviewConvertFailed);
}
