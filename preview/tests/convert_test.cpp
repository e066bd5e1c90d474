// PDF conversion with stand-in converters and with the real wkhtmltopdf.
#include "preview.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Each test gets its own fresh folder under /tmp as install_dir, holding the converter script and
// the outputs; the folder and everything in it are removed after the test.
class Convert : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the XXXXXX in place and creates the folder, so dir_ is read from tmpl
    // afterwards.
    char tmpl[] = "/tmp/orvane-convert-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Writes a shell script named wkhtmltopdf into dir_, the program ConvertHTMLToPDF runs from
  // install_dir; owner_all makes it executable.
  void Converter(const std::string& script) {
    std::string path = dir_ + "/wkhtmltopdf";
    std::ofstream(path) << "#!/bin/sh\n" << script << "\n";
    fs::permissions(path, fs::perms::owner_all);
  }
  // Reads a whole file as bytes; a file that cannot be opened gives an empty string, which the
  // tmpdir check depends on.
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  std::string dir_;
};

TEST_F(Convert, PassesExactArgumentsAndBytes) {
  // The script writes each argument on its own line, and its stdin, to files beside itself, then
  // prints a small PDF; in printf %% prints one %, so %%%%EOF comes out as %%EOF.
  Converter("for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/args\"\n"
            "cat > \"$(dirname \"$0\")/stdin\"\nprintf '%%PDF-1.4 stand-in\\n%%%%EOF\\n'");
  std::string html = "<html>\xE2\x82\xB9 & \"x\"\n</html>";
  std::string pdf = dir_ + "/out.pdf";
  auto err = preview::ConvertHTMLToPDF(dir_, html, pdf);
  ASSERT_FALSE(err) << *err;
  // Pins the exact argument order, including both - arguments and the style sheet path taken from
  // install_dir.
  EXPECT_EQ(Read(dir_ + "/args"), "--dpi\n130\n--page-size\nA4\npage\n-\n--enable-local-file-access\n"
                                  "--user-style-sheet\n" + dir_ + "/mac_os.css\n-\n");
  EXPECT_EQ(Read(dir_ + "/stdin"), html);
  EXPECT_EQ(Read(pdf), "%PDF-1.4 stand-in\n%%EOF\n");
  struct stat st {};
  ASSERT_EQ(stat(pdf.c_str(), &st), 0);
  // The written PDF must have permissions 0644.
  EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST_F(Convert, TheConvertersTemporaryFilesArePrivateAndGoneOnEveryPath) {
  // The stand-in keeps its input where real converters do (the temporary folder it is given), and reports the folder.
  const std::string keep = "echo \"$TMPDIR\" > \"$(dirname \"$0\")/tmpdir\"; stat -c %a \"$TMPDIR\" > \"$(dirname \"$0\")/mode\"; "
                           "cat > \"$TMPDIR/wktemp.html\"; ";
  struct Case { const char* what; std::string script; bool ok; };
  // One converter succeeds, one exits 3 and one sleeps past the 1500 ms limit; each records the
  // TMPDIR it was given and that folder's mode.
  const Case cases[] = {
      {"a PDF", keep + "printf '%%PDF-1.4\\n%%%%EOF'", true},
      {"a failure", keep + "exit 3", false},
      {"past the limit", keep + "sleep 30", false},
  };
  for (const auto& c : cases) {
    Converter(c.script);
    auto err = preview::ConvertHTMLToPDF(dir_, "<p>ABCPV1234K</p>", dir_ + "/out.pdf", std::chrono::milliseconds(1500));
    EXPECT_EQ(!err, c.ok) << c.what;
    const std::string tmpdir = Read(dir_ + "/tmpdir");
    ASSERT_FALSE(tmpdir.empty()) << c.what;
    // rfind at position 0 is a prefix test; the folder name must carry this process's id.
    EXPECT_EQ(tmpdir.rfind("/tmp/orvane-scratch-" + std::to_string(getpid()) + "-", 0), 0u) << tmpdir;
    EXPECT_EQ(Read(dir_ + "/mode"), "700\n") << c.what;
    // substr drops the newline echo added; the folder must be gone whether the run succeeded,
    // failed or was stopped.
    EXPECT_FALSE(fs::exists(tmpdir.substr(0, tmpdir.size() - 1))) << c.what;
  }
}

TEST_F(Convert, ReplacesAnExistingFile) {
  Converter("cat > /dev/null; printf '%%PDF-new\\n%%%%EOF'");
  std::string pdf = dir_ + "/out.pdf";
  std::ofstream(pdf) << "old";
  // A complete new PDF replaces the old content of an existing file.
  ASSERT_FALSE(preview::ConvertHTMLToPDF(dir_, "<p/>", pdf));
  EXPECT_EQ(Read(pdf), "%PDF-new\n%%EOF");
}

TEST_F(Convert, MissingConverterWritesNothing) {
  std::string pdf = dir_ + "/out.pdf";
  // No script was written, so the converter is missing.
  auto err = preview::ConvertHTMLToPDF(dir_, "<p/>", pdf);
  ASSERT_TRUE(err);
  EXPECT_FALSE(fs::exists(pdf));
}

TEST_F(Convert, FailingConverterLeavesTheOldFile) {
  // It quits without reading a large input: the write side must not end us.
  Converter("printf 'partial' ; echo 'could not render' >&2; exit 2");
  std::string pdf = dir_ + "/out.pdf";
  std::ofstream(pdf) << "the user's earlier PDF";
  // 8 << 20 is 8 MiB of input, which the script never reads before exiting.
  auto err = preview::ConvertHTMLToPDF(dir_, std::string(8 << 20, 'x'), pdf);
  ASSERT_TRUE(err);
  // The error is the converter's stderr without its trailing newline.
  EXPECT_EQ(*err, "could not render");
  EXPECT_EQ(Read(pdf), "the user's earlier PDF");
  // Only the script and the earlier out.pdf remain.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);  // no temp file left
}

TEST_F(Convert, SilentFailureGivesItsStatus) {
  Converter("exit 7");
  auto err = preview::ConvertHTMLToPDF(dir_, "<p/>", dir_ + "/out.pdf");
  ASSERT_TRUE(err);
  // With nothing on stderr, the error names the exit status.
  EXPECT_NE(err->find("status 7"), std::string::npos) << *err;
  EXPECT_FALSE(fs::exists(dir_ + "/out.pdf"));
}

TEST_F(Convert, EmptyOutputIsNoPdf) {
  Converter("cat > /dev/null");
  std::string pdf = dir_ + "/out.pdf";
  std::ofstream(pdf) << "kept";
  // Exit status 0 with no output still fails, and the existing file is kept.
  EXPECT_TRUE(preview::ConvertHTMLToPDF(dir_, "<p/>", pdf));
  EXPECT_EQ(Read(pdf), "kept");
}

TEST_F(Convert, APdfCutOffIsNoPdfWhateverTheStatus) {
  // A long return's PDF that stops before its end: reported, never written as a PDF.
  Converter("cat > /dev/null; printf '%%PDF-1.4\\n1 0 obj << /Type /Page >>\\n'; exit 0");
  std::string pdf = dir_ + "/out.pdf";
  std::ofstream(pdf) << "the user's earlier PDF";
  auto err = preview::ConvertHTMLToPDF(dir_, "<p/>", pdf);
  ASSERT_TRUE(err);
  EXPECT_NE(err->find("incomplete"), std::string::npos) << *err;
  EXPECT_EQ(Read(pdf), "the user's earlier PDF");
  // This output ends with %%EOF but does not start with %PDF; it is rejected too and no file is
  // made.
  Converter("cat > /dev/null; printf 'not a pdf at all %%%%EOF'");
  EXPECT_TRUE(preview::ConvertHTMLToPDF(dir_, "<p/>", dir_ + "/other.pdf"));
  EXPECT_FALSE(fs::exists(dir_ + "/other.pdf"));
}

TEST_F(Convert, HungConverterIsStopped) {
  // exec makes sleep replace the shell, so the process the limit stops is sleep itself.
  Converter("exec sleep 30");
  std::string pdf = dir_ + "/out.pdf";
  auto err = preview::ConvertHTMLToPDF(dir_, "<p/>", pdf, std::chrono::milliseconds(300));
  ASSERT_TRUE(err);
  EXPECT_NE(err->find("did not finish"), std::string::npos) << *err;
  EXPECT_FALSE(fs::exists(pdf));
}

TEST_F(Convert, UnwritableTargetFails) {
  Converter("cat > /dev/null; printf '%%PDF-1.4\\n%%%%EOF'");
  // A valid PDF still fails when the target folder does not exist.
  EXPECT_TRUE(preview::ConvertHTMLToPDF(dir_, "<p/>", dir_ + "/no-such-folder/out.pdf"));
}

TEST_F(Convert, RealConverterMakesAPdf) {
  // WKHTMLTOPDF_PATH comes from the build; the test is skipped when no converter is there.
  if (!fs::exists(WKHTMLTOPDF_PATH)) GTEST_SKIP() << "wkhtmltopdf is not installed";
  fs::create_symlink(WKHTMLTOPDF_PATH, dir_ + "/wkhtmltopdf");
  std::ofstream(dir_ + "/mac_os.css") << "table { border-collapse: collapse; }\n";
  std::string html = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>";
  for (int i = 0; i < 400; ++i) html += "<table><tr><td>Row " + std::to_string(i) + "</td><td>12,34,567</td></tr></table>";
  html += "</body></html>";
  std::string pdf = dir_ + "/ITR1-Preview.pdf";
  std::ofstream(pdf) << "old";
  auto err = preview::ConvertHTMLToPDF(dir_, html, pdf);
  ASSERT_FALSE(err) << *err;
  std::string bytes = Read(pdf);
  EXPECT_EQ(bytes.substr(0, 4), "%PDF");
  // A real PDF of this long page is well over 1000 bytes.
  EXPECT_GT(bytes.size(), 1000u);
}

}  // namespace
