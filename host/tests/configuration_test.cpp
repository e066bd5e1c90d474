/*
 * Tests the configuration record. It is written as eight keys in a fixed order; when read, keys
 * match without regard to case and the later member wins. Ill-typed values are skipped, and text
 * that is no object leaves every field empty. Also tests a file round trip through the cipher and
 * how the installation folder is chosen from where records lie.
 */
#include "cipher.h"
#include "configuration.h"
#include "paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

using constants::Configuration;
using constants::ParseConfiguration;

// Unset text fields are written as "" and the order is fixed: version, itr, data, mainApp,
// updaterApp, update, env, assessmentYear.
TEST(Configuration, WritesEightKeysInOrderEvenWhenEmpty) {
  Configuration c;
  c.version = "1.0.0";
  c.mainApp = "orvane";
  c.update = true;
  EXPECT_EQ(constants::ConfigurationJSON(c),
            R"({"version":"1.0.0","itr":"","data":"","mainApp":"orvane","updaterApp":"","update":true,"env":"","assessmentYear":""})");
}

TEST(Configuration, ReadsAnyOrderCaseDuplicatesAndUnknownKeys) {
  // "MAINAPP" fills mainApp, the nested unknown "extra" is skipped whole, and the second "itr"
  // replaces the first.
  auto c = ParseConfiguration(
      R"({"assessmentYear":"2026","Version":"0.9","version":"1.0","MAINAPP":"orvane","extra":{"x":[1,2]},)"
      R"("update":true,"itr":"1-4","itr":"1-3","env":"development"})");
  EXPECT_EQ(c.version, "1.0");
  EXPECT_EQ(c.itr, "1-3") << "last duplicate wins";
  EXPECT_EQ(c.mainApp, "orvane");
  EXPECT_TRUE(c.update);
  EXPECT_EQ(c.env, "development");
  EXPECT_EQ(c.assessmentYear, "2026");
  EXPECT_EQ(c.data, "");
}

TEST(Configuration, ExactNameIsNotPreferredOverALaterCaseMatch) {
  // Each member fills its field in document order; the later one stays.
  auto c = ParseConfiguration(R"({"version":"exact","VERSION":"later"})");
  EXPECT_EQ(c.version, "later");
}

TEST(Configuration, IllTypedValuesAreSkippedOthersFilled) {
  // "yes" is no boolean and 7 is no string, so update stays false and version stays empty, while
  // the well-typed itr is still filled.
  auto c = ParseConfiguration(R"({"update":"yes","version":7,"itr":"1-4","env":null})");
  EXPECT_FALSE(c.update);
  EXPECT_EQ(c.version, "");
  EXPECT_EQ(c.itr, "1-4");
}

TEST(Configuration, TextThatIsNotARecordLeavesEverythingEmpty) {
  // Empty text, non-JSON, an array, an unterminated object and a bare string all leave the
  // defaults.
  for (const char* text : {"", "garbage", "[1,2]", R"({"version":"1.0")", "\"x\""}) {
    auto c = ParseConfiguration(text);
    EXPECT_EQ(c.version, "") << text;
    EXPECT_FALSE(c.update);
  }
}

TEST(Configuration, FileRoundTripAndUpdaterRecordReadsDataAndEnvEmpty) {
  Configuration c;
  c.version = "2.0";
  c.env = "production";
  auto dir = std::string(::testing::TempDir());
  auto path = dir + "/orvane-config-test.data";
  // A false result here means no error was reported; the file's size equals the JSON's because the
  // cipher keeps length.
  ASSERT_FALSE(constants::WriteConfigurationFile(path, c));
  auto bytes = *platform::ReadWholeFile(path);
  EXPECT_EQ(bytes.size(), constants::ConfigurationJSON(c).size());
  EXPECT_EQ(constants::ConfigurationFromFile(bytes).env, "production");

  // What the updater writes: six keys, no data, no env.
  auto updater = constants::Encrypt(
      R"({"assessmentYear":"2026","version":"2.1","itr":"1-4","mainApp":"orvane","updaterApp":"orvane-updater","update":true})");
  auto loaded = constants::ConfigurationFromFile(updater.bytes);
  EXPECT_EQ(loaded.version, "2.1");
  EXPECT_EQ(loaded.env, "");
  EXPECT_EQ(loaded.data, "");
  EXPECT_NE(constants::ConfigurationJSON(loaded).find(R"("data":"")"), std::string::npos);
}

TEST(Configuration, DevBuildReadsFromWorkingDirectory) {
  // Only "dev" reads from "./"; other names give an absolute folder.
  EXPECT_EQ(constants::GetExePath("dev"), "./");
  auto dir = constants::GetExePath("production");
  EXPECT_NE(dir, "./");
  EXPECT_EQ(dir.front(), '/');
}

TEST(Configuration, InstallationFolderOfAPreparerKeptInAFolder) {
  namespace fs = std::filesystem;
  // The process id keeps parallel test runs out of each other's folders.
  const fs::path root = fs::path(::testing::TempDir()) / ("orvane-install-" + std::to_string(::getpid()));
  fs::create_directories(root / "bin");
  auto touch = [](const fs::path& p) { std::ofstream(p) << "x"; };
  const std::string top = root.string();
  const std::string bin = (root / "bin").string();

  // Nowhere a record: the executable's own folder, whose start-up then says it is missing.
  EXPECT_EQ(constants::InstallationDirOf(bin), bin);
  // The launcher's layout after a release with bin/orvane: the records stay in the installation folder.
  touch(root / "config.data");
  // Both the bin folder and the top folder resolve to the folder holding config.data.
  EXPECT_EQ(constants::InstallationDirOf(bin), top);
  EXPECT_EQ(constants::InstallationDirOf(top), top);
  // A record beside the executable always wins.
  touch(root / "bin" / "config.data");
  EXPECT_EQ(constants::InstallationDirOf(bin), bin);
  // Cleans up the folder so later runs start with no records.
  fs::remove_all(root);
}
