/*
 * Checks the file helpers: an atomic write replaces the whole file with owner-only permissions and
 * leaves no temporary file beside it, a write into a missing directory reports an error, and the
 * directory and base name of a path are split as expected.
 */
#include "paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

TEST(Paths, AtomicWriteReplacesWholeFileOwnerOnly) {
  // The process id in the directory name keeps parallel runs of the test binary apart.
  auto dir = std::filesystem::temp_directory_path() / ("orvane-paths-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::string file = (dir / "config.data").string();
  // WriteFileAtomically returns an error only on failure, so an empty result means the write
  // succeeded.
  ASSERT_FALSE(platform::WriteFileAtomically(file, "first version, longer", 0600));
  // A shorter second text checks that no tail of the longer first version survives.
  ASSERT_FALSE(platform::WriteFileAtomically(file, "second", 0600));
  EXPECT_EQ(*platform::ReadWholeFile(file), "second");
  struct stat st {};
  stat(file.c_str(), &st);
  // Only the permission bits are compared; the file-type bits of st_mode are masked off.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // Only the file itself is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
  // The parent directory does not exist, so the write must fail rather than create it.
  EXPECT_TRUE(platform::WriteFileAtomically((dir / "missing" / "x").string(), "x", 0600).has_value());
  std::filesystem::remove_all(dir);
}

TEST(Paths, DirectoryAndBaseName) {
  EXPECT_EQ(platform::DirectoryOf("/opt/orvane/orvane"), "/opt/orvane");
  // A bare name has no directory part and yields ".".
  EXPECT_EQ(platform::DirectoryOf("orvane"), ".");
  // Every leading directory part is dropped, ".." included.
  EXPECT_EQ(platform::BaseName("../../etc/passwd"), "passwd");
  EXPECT_EQ(platform::BaseName("ITR1-Preview.pdf"), "ITR1-Preview.pdf");
}
