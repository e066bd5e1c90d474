/*
 * Tests the updater's own configuration record: its JSON key order, its parsing rules, and that
 * the enciphered file passes between the host program's reader and writer and the updater's in
 * both directions.
 */
#include "configuration.h"

#include "cipher.h"
#include "configuration.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "../../host/constants/configuration.h"

namespace {

TEST(UpdaterConfiguration, WritesTheSixKeysInItsOwnOrder) {
  updater::Configuration c{"2026", "1.0.0", "1-4", "orvane", "orvane-updater", true};
  EXPECT_EQ(updater::ConfigurationJSON(c),
            R"({"assessmentYear":"2026","version":"1.0.0","itr":"1-4","mainApp":"orvane","updaterApp":"orvane-updater","update":true})");
}

// Unknown keys and key case are ignored, null leaves a default, and surrounding white space is
// allowed. Empty text, a non-object, a wrong type, trailing text and non-JSON bytes all fail.
TEST(UpdaterConfiguration, ReadingRules) {
  struct Case {
    const char* text;
    bool ok;
    const char* version;
    bool update;
  };
  const Case cases[] = {
      {R"({"version":"1.2","update":true,"data":"x","env":"development"})", true, "1.2", true},
      {R"({"Version":"1.3"})", true, "1.3", false},
      {R"({"version":null,"update":null})", true, "", false},
      {"null", true, "", false},
      {" \n{\"version\":\"1\"}\n ", true, "1", false},
      {"", false, "", false},
      {"[]", false, "", false},
      {R"({"update":"true"})", false, "", false},
      {R"({"version":1})", false, "", false},
      {R"({"version":"1"} x)", false, "", false},
      {"\x8f\x12garbage", false, "", false},
  };
  for (const auto& c : cases) {
    auto got = updater::ParseConfiguration(c.text);
    ASSERT_EQ(got.has_value(), c.ok) << c.text;
    if (got) {
      EXPECT_EQ(got->version, c.version) << c.text;
      EXPECT_EQ(got->update, c.update) << c.text;
    }
  }
}

std::string TempDir() {
  char tmpl[] = "/tmp/updater-config-XXXXXX";
  return mkdtemp(tmpl);
}

TEST(UpdaterConfiguration, RecordsPassBetweenTheTwoPrograms) {
  std::string dir = TempDir();
  std::string path = dir + "/config.data";
  constants::Configuration preparer;
  preparer.version = "1.0.0";
  preparer.itr = "1-4";
  preparer.data = "d";
  preparer.mainApp = "orvane";
  preparer.updaterApp = "orvane-updater";
  preparer.env = "production";
  preparer.assessmentYear = "2026";
  // Both writers return a value that is false when the write succeeded.
  ASSERT_FALSE(constants::WriteConfigurationFile(path, preparer));
  auto loaded = updater::LoadConfigurationFile(path);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->mainApp, "orvane");
  EXPECT_EQ(loaded->assessmentYear, "2026");

  loaded->version = "1.1.0";
  loaded->update = true;
  ASSERT_FALSE(updater::WriteConfigurationFile(path, *loaded));
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  // The rewritten file is readable and writable by its owner only.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  auto back = constants::ConfigurationFromFile(bytes);
  EXPECT_EQ(back.version, "1.1.0");
  EXPECT_TRUE(back.update);
  // The updater's record has no env field, so the host reads env back empty even though the
  // preparer wrote production.
  EXPECT_EQ(back.env, "");
  // The file holds the enciphered form of exactly the updater's JSON text.
  EXPECT_EQ(constants::Decrypt(bytes).bytes, updater::ConfigurationJSON(*loaded));
  std::system(("rm -rf " + dir).c_str());
}

TEST(UpdaterConfiguration, MissingOrForeignFileDoesNotLoad) {
  std::string dir = TempDir();
  EXPECT_FALSE(updater::LoadConfigurationFile(dir + "/config.data"));
  // A plain JSON file is refused because the loader expects enciphered bytes.
  std::ofstream(dir + "/config.data") << R"({"version":"1"})";  // not enciphered
  EXPECT_FALSE(updater::LoadConfigurationFile(dir + "/config.data"));
  std::system(("rm -rf " + dir).c_str());
}

}  // namespace
