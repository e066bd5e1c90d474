/*
 * Exercises digest checking and archive extraction in real temporary folders, using archives built
 * in memory. Each extraction test compares the whole tree under the temporary root afterwards. So
 * a refused or failed archive must leave no file, folder or temporary behind, either inside or
 * beside the destination.
 */
#include "archive.h"

#include "zip_maker.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using updater::download::DigestMatches;
using updater::download::Sha512Hex;
using updater::download::unzipViaBuf;

namespace {

// Makes a fresh folder under /tmp with an app subfolder as the destination, and deletes all of it
// when the test ends.
struct Folder {
  fs::path root;
  fs::path dest;
  Folder() {
    char tmpl[] = "/tmp/updater-zip-XXXXXX";
    root = mkdtemp(tmpl);
    dest = root / "app";
    fs::create_directory(dest);
  }
  ~Folder() { fs::remove_all(root); }
  std::string Read(const std::string& rel) const {
    std::ifstream in(dest / rel, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }
  void Put(const std::string& rel, const std::string& text) const { std::ofstream(dest / rel) << text; }
  // Every path below root, to show that nothing else was written.
  std::vector<std::string> Tree() const {
    std::vector<std::string> out;
    // Listing from root rather than dest also shows anything written beside the destination, not
    // only inside it.
    for (auto& e : fs::recursive_directory_iterator(root)) out.push_back(fs::relative(e.path(), root).string());
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST(Digest, Sha512InHexOrBase64) {
  EXPECT_EQ(Sha512Hex("abc"),
            "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f");
  EXPECT_TRUE(DigestMatches("abc", Sha512Hex("abc")));
  std::string upper = Sha512Hex("abc");
  for (auto& c : upper) c = static_cast<char>(std::toupper(c));
  EXPECT_TRUE(DigestMatches("abc", upper));
  // The same digest is accepted as hex in either letter case or as base64.
  EXPECT_TRUE(DigestMatches("abc",
                            "3a81oZNherrMQXNJriBBMRLm+k6JqX6iCp7u5ktV05ohkpkqJ0/BqDa6PCOj/uu9RU1EI2Q86A4qmslPpUyknw=="));
  EXPECT_FALSE(DigestMatches("abd", Sha512Hex("abc")));
  // An empty digest never matches, even for empty input, and text in neither form is rejected.
  EXPECT_FALSE(DigestMatches("", ""));
  EXPECT_FALSE(DigestMatches("abc", "zz"));
}

TEST(Extract, DirectoriesAndFilesLandBesideTheUpdater) {
  Folder f;
  f.Put("orvane", "old");
  auto zip = testzip::Make({{"bin/", ""}, {"bin/tool", "T"}, {"notes.txt", "N"}, {"orvane", "new"}});
  auto r = unzipViaBuf(zip, f.dest.string());
  ASSERT_EQ(r.error, "");
  // The name reported is that of the last file entry; directory entries are not counted.
  EXPECT_EQ(r.name, "orvane");
  EXPECT_EQ(f.Read("bin/tool"), "T");
  EXPECT_EQ(f.Read("orvane"), "new");
  struct stat st {};
  stat((f.dest / "bin/tool").c_str(), &st);
  // The extracted file gets mode 0755.
  EXPECT_EQ(st.st_mode & 0777, 0755u);
  EXPECT_EQ(f.Tree(), (std::vector<std::string>{"app", "app/bin", "app/bin/tool", "app/notes.txt", "app/orvane"}));
}

TEST(Extract, DirectoriesOnlyGiveNoName) {
  Folder f;
  auto r = unzipViaBuf(testzip::Make({{"a/", ""}, {"a/b/", ""}}), f.dest.string());
  EXPECT_EQ(r.error, "");
  EXPECT_EQ(r.name, "");
  EXPECT_TRUE(fs::is_directory(f.dest / "a/b"));
}

TEST(Extract, AnEntryThatLeavesTheFolderRefusesTheWholeArchive) {
  // Each bad name follows good entries, so the check must cover the whole archive before anything
  // is written. Parent steps, absolute paths and the reserved data names are all refused.
  const char* bad[] = {"../escape.txt", "/abs/file", "a/../../x", "info.data", "info.data.mac", "./config.data"};
  for (const char* name : bad) {
    Folder f;
    f.Put("orvane", "old");
    auto zip = testzip::Make({{"sub/", ""}, {"first.txt", "1"}, {name, "evil"}, {"orvane", "new"}});
    auto r = unzipViaBuf(zip, f.dest.string());
    EXPECT_NE(r.error.find("refusing the release archive"), std::string::npos) << name << ": " << r.error;
    EXPECT_EQ(f.Tree(), (std::vector<std::string>{"app", "app/orvane"})) << name;
    EXPECT_EQ(f.Read("orvane"), "old");
  }
}

TEST(Extract, AFailedEntryUndoesEveryEarlierOne) {
  Folder f;
  f.Put("orvane", "old");
  f.Put("plain", "file");
  // "plain/x" needs a folder where a file stands.
  auto zip = testzip::Make({{"lib/", ""}, {"lib/a.so", "A"}, {"orvane", "new"}, {"plain/x", "X"}});
  auto r = unzipViaBuf(zip, f.dest.string());
  EXPECT_NE(r.error, "");
  EXPECT_EQ(r.name, "");
  EXPECT_EQ(f.Tree(), (std::vector<std::string>{"app", "app/orvane", "app/plain"}));
  EXPECT_EQ(f.Read("orvane"), "old");
}

TEST(Extract, DamagedArchivesFail) {
  Folder f;
  EXPECT_NE(unzipViaBuf("", f.dest.string()).error, "");
  EXPECT_NE(unzipViaBuf("not a zip at all", f.dest.string()).error, "");
  // A flipped byte inside the stored data fails its CRC check.
  std::string zip = testzip::Make({{"orvane", std::string(4000, 'a') + "unique-marker"}}, /*store=*/true);
  auto at = zip.find("unique-marker");
  ASSERT_NE(at, std::string::npos);
  zip[at] = 'U';
  EXPECT_NE(unzipViaBuf(zip, f.dest.string()).error, "");
  EXPECT_EQ(f.Tree(), (std::vector<std::string>{"app"}));
}

TEST(Extract, ARenameFailingMidwayLeavesEveryFileAsBefore) {
  Folder f;
  f.Put("orvane", "old preparer");
  f.Put("readme.txt", "old readme");
  const auto before = f.Tree();
  auto zip = testzip::Make({{"readme.txt", "new readme"}, {"lib/new.so", "lib"}, {"orvane", "new preparer"}});
  // Counts only the moves of written files into place; the third fails.
  int into_place = 0;
  // Stands in for rename and fails the third move of a written temporary file into place with
  // EACCES; any other rename passes through.
  auto failing = [&](const std::string& from, const std::string& to) {
    if (from.find(".update-") != std::string::npos && ++into_place == 3) {
      errno = EACCES;
      return -1;
    }
    return rename(from.c_str(), to.c_str());
  };
  auto r = unzipViaBuf(zip, f.dest.string(), failing);
  EXPECT_NE(r.error, "");
  EXPECT_EQ(into_place, 3);
  // The files replaced before the failure must be back to their old contents.
  EXPECT_EQ(f.Read("orvane"), "old preparer");
  EXPECT_EQ(f.Read("readme.txt"), "old readme");
  EXPECT_EQ(f.Tree(), before) << "no new file, folder, temporary or kept copy is left";
  // Without the failure the same archive replaces both and keeps no copies.
  ASSERT_EQ(unzipViaBuf(zip, f.dest.string()).error, "");
  EXPECT_EQ(f.Read("orvane"), "new preparer");
  EXPECT_EQ(f.Tree(), (std::vector<std::string>{"app", "app/lib", "app/lib/new.so", "app/orvane", "app/readme.txt"}));
}

}  // namespace
