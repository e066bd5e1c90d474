/*
 * Checks the pure logic behind the update check, the update address, the release record and the
 * executable folder, without using the network or files.
 */
#include "app.h"
#include "exe_dir.h"
#include "update_url.h"

#include <gtest/gtest.h>

using namespace updater;

TEST(UpdateCheck, OffersAnyOtherVersionText) {
  handlerequest::Response m;
  struct Case {
    const char* offered;
    const char* installed;
    bool status;
  };
  // Any textual difference counts as an update, including an older number, a trailing space and a
  // change of letter case.
  const Case cases[] = {{"1.0.10", "1.0.9", true}, {"1.0.8", "1.0.9", true}, {"1.0.9", "1.0.9", false},
                        {"1.0.9 ", "1.0.9", true}, {"V1", "v1", true}};
  for (const auto& c : cases) {
    m.Version = c.offered;
    auto r = CompareManifest(m, c.installed);
    EXPECT_EQ(r.status, c.status) << c.offered;
    EXPECT_FALSE(r.err);
  }
  m.Version = "1.1";
  m.Files = std::vector<handlerequest::File>{{"u", "s", 7}};
  auto r = CompareManifest(m, "1.0");
  EXPECT_EQ(UpdateCheckResultJSON(r),
            R"({"status":true,"response":{"version":"1.1","files":[{"url":"u","sha512":"s","size":7}],"path":"","sha512":"","releaseDate":""},"err":null})");
  EXPECT_EQ(UpdateCheckResultText(r), "{true {1.1 [{u s 7}]   } <nil>}");
  UpdateCheckResult failed;
  failed.err = "error making GET request: refused";
  // A failed check renders err as an empty object rather than its message, and its manifest as the
  // all-empty default with files null.
  EXPECT_EQ(UpdateCheckResultJSON(failed),
            R"({"status":false,"response":{"version":"","files":null,"path":"","sha512":"","releaseDate":""},"err":{}})");
}

TEST(UpdateCheck, FolderByEnvironmentAndFormGroup) {
  const std::string prod = UpdateBaseURL("prod", "1-4");
  EXPECT_EQ(prod.substr(prod.size() - 57), "qvz/foportal/sites/default/files/utility/fullupdate/2026/");
  // Production ignores the form group, and environment names must match exactly, so UAT, Dev and
  // development all fall back to production.
  for (const char* itr : {"5", "6", "7", "x", ""}) EXPECT_EQ(UpdateBaseURL("prod", itr), prod);
  for (const char* env : {"UAT", "Dev", "development"}) EXPECT_EQ(UpdateBaseURL(env, "6"), prod);
  EXPECT_NE(UpdateBaseURL("uat", "6").find("fullupdate6/2026/"), std::string::npos);
  // Only group 6 selects its own UAT folder; every other group here, including one with a leading
  // space, gets the common folder.
  for (const char* itr : {"1-4", "55", " 5", ""}) {
    std::string u = UpdateBaseURL("uat", itr);
    EXPECT_EQ(u.substr(u.size() - 16), "fullupdate/2026/") << itr;
  }
  EXPECT_EQ(UpdateBaseURL("dev", "1-4") + ManifestName("dev"), "http://127.0.0.1:9090/latest");
  EXPECT_EQ(ManifestName("prod"), "latest2026_mac.json");
  EXPECT_EQ(ManifestName("uat"), "latest2026.json");
}

TEST(Install, RecordsTheRelease) {
  Configuration c{"2026", "1.0", "1-4", "orvane", "orvane-updater", false};
  auto n = RecordRelease(c, "orvane2.exe", "1.1");
  EXPECT_EQ(ConfigurationJSON(n),
            R"({"assessmentYear":"2026","version":"1.1","itr":"1-4","mainApp":"orvane2","updaterApp":"orvane-updater","update":true})");
  // The recorded main app loses a .exe or .app ending but keeps its folder. The record is marked
  // for update even when the input was not.
  EXPECT_EQ(RecordRelease(c, "bin/orvane.app", "1").mainApp, "bin/orvane");
  // Spaces in the archive name are percent-encoded when it is joined to the folder address.
  EXPECT_EQ(ArchiveURL("http://h/f/", "a b c.zip"), "http://h/f/a%20b%20c.zip");
  EXPECT_EQ(ArchiveURL("http://h/f/", "r.zip"), "http://h/f/r.zip");
}

TEST(ExecutableDir, FromTheStartedPath) {
  struct Case {
    const char* exec;
    const char* cwd;
    const char* dir;
  };
  const Case cases[] = {{"./orvane-updater", "/d", "/d"},
                        {"sub/dir/orvane-updater", "/d", "/d/sub/dir"},
                        {"../x/orvane-updater", "/d/e", "/d/x"},
                        {"/opt//app/./orvane-updater", "/d", "/opt/app"},
                        {"/orvane-updater", "/d", "/"}};
  for (const auto& c : cases) EXPECT_EQ(ExecutableDirFrom(c.exec, c.cwd, "").dir, c.dir) << c.exec;
  EXPECT_EQ(ExecutableDirFrom("", "/d", "").error, "cannot find executable path");
  // When there is no working folder, a relative path reports the supplied error text.
  EXPECT_EQ(ExecutableDirFrom("rel", "", "no cwd").error, "no cwd");
  EXPECT_EQ(JoinPath("/a/b", ""), "/a/b");
  EXPECT_EQ(JoinPath("/a/b", "../c"), "/a/c");
}
