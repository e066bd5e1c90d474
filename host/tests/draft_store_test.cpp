/*
 * Tests for DraftStore, which keeps drafts as one JSON object of text values in an enciphered
 * info.data file, next to an info.data.mac code file and an info.data.sealed file. Each test calls
 * Load on a fresh folder before any other call, then checks GetDrafts, what the file deciphers to,
 * and which files remain. The cases cover key order and escaping, and a replace under a new key
 * done in one write. They also cover kills and threads racing a save, failed writes that keep the
 * change in memory for the next save, and damaged stores set aside once and reported through
 * TakeDamagedNotice. The last cases cover missing or bad code files and the removal of leftover
 * temporaries.
 */
#include "cipher.h"
#include "draft_store.h"
#include "paths.h"
#include "store_seal.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using host::DraftStore;

namespace {
// Scratch folder named by process id and test name; the store file is always info.data inside it.
struct TempDir {
  fs::path root = fs::temp_directory_path() / ("orvane-drafts-" + std::to_string(getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  TempDir() { fs::create_directories(root); }
  ~TempDir() { fs::remove_all(root); }
  std::string dir() const { return root.string(); }
  std::string file() const { return (root / "info.data").string(); }
  // Deciphers the store file with constants::Decrypt, so tests compare against the plain JSON.
  std::string Plain() const { return constants::Decrypt(*platform::ReadWholeFile(file())).bytes; }
  // Sorted folder listing, so comparisons do not depend on directory order.
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(root)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
};
}  // namespace

TEST(DraftStore, FirstRunIsEmptyAndSaveWritesBothEntries) {
  TempDir t;
  DraftStore s;
  s.Load(t.dir());
  // With no file present, Load yields an empty object and creates nothing until the first save.
  EXPECT_EQ(s.GetDrafts(), "{}");
  EXPECT_FALSE(fs::exists(t.file()));
  s.SaveDraft("ABCDE1234F_FORM_ITR1_26-27", "x", "y");
  // One SaveDraft writes two entries: the key with the draft, and the key plus "_Info" with the
  // info.
  EXPECT_EQ(s.GetDrafts(), R"({"ABCDE1234F_FORM_ITR1_26-27":"x","ABCDE1234F_FORM_ITR1_26-27_Info":"y"})");
  EXPECT_EQ(t.Plain(), s.GetDrafts()) << "the file deciphers to what GetDrafts answers";
  struct stat st {};
  stat(t.file().c_str(), &st);
  // The store is readable and writable by its owner only.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(t.Names(), (std::vector<std::string>{"info.data", "info.data.mac", "info.data.sealed"})) << "no temporary file is left";
}

TEST(DraftStore, KeysInByteOrderAndEscapedLikeTheConfiguration) {
  TempDir t;
  DraftStore s;
  s.Load(t.dir());
  s.SaveDraft("a_x", "1", "2");
  s.SaveDraft("B_x", "<&>\"\\\n", "\xc3\xa9");
  EXPECT_EQ(s.GetDrafts(), "{\"B_x\":\"\\u003c\\u0026\\u003e\\\"\\\\\\n\",\"B_x_Info\":\"\xc3\xa9\","
                           "\"a_x\":\"1\",\"a_x_Info\":\"2\"}");
}

TEST(DraftStore, ReplaceDeleteAndRestart) {
  TempDir t;
  {
    DraftStore s;
    s.Load(t.dir());
    s.SaveDraft("K", "v1", "i1");
    s.SaveDraft("L", "w", "j");
    s.SaveDraft("K", "v2", "i2");
    // Deleting an absent key changes nothing; K's second save replaced its first rather than
    // adding a second entry.
    s.DeleteDraft("missing");
    EXPECT_EQ(t.Plain(), R"({"K":"v2","K_Info":"i2","L":"w","L_Info":"j"})");
    s.DeleteDraft("L");
  }
  // A store loaded afresh sees the delete made by the destroyed one, so the delete had reached the
  // file before the first store went away.
  DraftStore again;
  again.Load(t.dir());
  EXPECT_EQ(again.GetDrafts(), R"({"K":"v2","K_Info":"i2"})");
  EXPECT_EQ(again.TakeDamagedNotice(), "") << "a readable store is no news";
}

TEST(DraftStore, ReplaceTakesTheOldDraftOutAndTheNewInWithOneWrite) {
  TempDir t;
  DraftStore s;
  s.Load(t.dir());
  s.SaveDraft("abcpv1234k_PREFILL_26", "old", "oi");
  s.SaveDraft("L", "w", "j");
  // No value means success; in the one file state that follows, the lowercase key and its _Info
  // are gone and the uppercase ones are present.
  ASSERT_FALSE(s.ReplaceDraft("abcpv1234k_PREFILL_26", "ABCPV1234K_PREFILL_26", "new", "ni").has_value());
  EXPECT_EQ(t.Plain(), R"({"ABCPV1234K_PREFILL_26":"new","ABCPV1234K_PREFILL_26_Info":"ni","L":"w","L_Info":"j"})");
  // Under the same key it is a plain save.
  ASSERT_FALSE(s.ReplaceDraft("L", "L", "w2", "j2").has_value());
  EXPECT_EQ(t.Plain(), R"({"ABCPV1234K_PREFILL_26":"new","ABCPV1234K_PREFILL_26_Info":"ni","L":"w2","L_Info":"j2"})");
  // A folder where the file should go: no rename can replace it, whoever runs the test.
  fs::rename(t.file(), t.dir() + "/kept");
  // A non-empty folder at the store's path makes the final rename fail even for root, which a
  // permission change would not do.
  fs::create_directories(t.root / "info.data" / "x");
  EXPECT_TRUE(s.ReplaceDraft("L", "M", "m", "i").has_value()) << "a write that failed is reported";
  fs::remove_all(t.root / "info.data");
  fs::rename(t.dir() + "/kept", t.file());
  DraftStore again;
  // After the real file is put back, a fresh load shows the failed replace left nothing on disk.
  again.Load(t.dir());
  EXPECT_EQ(again.GetDrafts(), R"({"ABCPV1234K_PREFILL_26":"new","ABCPV1234K_PREFILL_26_Info":"ni","L":"w2","L_Info":"j2"})")
      << "the file still holds the old draft";
}

TEST(DraftStore, AReplaceKilledAtAnyMomentLeavesTheOldDraftOrTheNew) {
  // 4 MiB drafts make each write slow enough that kills at 0, 2.5, 5 and on up to 57.5 ms fall at
  // different points of the replace.
  const std::string big(4 << 20, 'Q');
  int olds = 0, news = 0;
  for (int run = 0; run < 24; ++run) {
    TempDir t;
    {
      DraftStore s;
      s.Load(t.dir());
      ASSERT_FALSE(s.SaveDraft("abcpv1234k_FORM_ITR1_26-27", big, "old").has_value());
    }
    // The child does the replace and dies by SIGKILL, so no destructor or cleanup runs; the parent
    // then loads whatever is on disk.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      DraftStore s;
      s.Load(t.dir());
      s.ReplaceDraft("abcpv1234k_FORM_ITR1_26-27", "ABCPV1234K_FORM_ITR1_26-27", big, "new");
      _exit(0);
    }
    usleep(static_cast<useconds_t>(run * 2500));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    DraftStore again;
    again.Load(t.dir());
    // Whenever the kill hit, the store must load without damage and hold exactly one state: the
    // old lowercase key or the new uppercase one.
    EXPECT_EQ(again.TakeDamagedNotice(), "") << "run " << run;
    auto drafts = DraftStore::Parse(again.GetDrafts());
    ASSERT_TRUE(drafts) << "run " << run;
    ASSERT_EQ(drafts->size(), 2u) << "one draft and its info, run " << run;
    if (drafts->count("abcpv1234k_FORM_ITR1_26-27_Info")) {
      EXPECT_EQ(drafts->at("abcpv1234k_FORM_ITR1_26-27_Info"), "old");
      ++olds;
    } else {
      EXPECT_EQ(drafts->at("ABCPV1234K_FORM_ITR1_26-27_Info"), "new") << "run " << run;
      EXPECT_EQ(drafts->at("ABCPV1234K_FORM_ITR1_26-27").size(), big.size());
      ++news;
    }
  }
  // Which state a run ends in depends on timing, so only the total of 24 is fixed.
  EXPECT_EQ(olds + news, 24);
}

TEST(DraftStore, OverlappingSavesAllLand) {
  TempDir t;
  DraftStore s;
  s.Load(t.dir());
  std::vector<std::thread> threads;
  for (int i = 0; i < 16; ++i)
    threads.emplace_back([&s, i] { s.SaveDraft("P" + std::to_string(i), std::string(2000, 'a' + i % 26), "i"); });
  for (auto& th : threads) th.join();
  auto parsed = DraftStore::Parse(t.Plain());
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->size(), 32u);
  EXPECT_EQ(t.Plain(), s.GetDrafts());
}

TEST(DraftStore, DamagedFileIsKeptAsideNotOverwritten) {
  struct Case { const char* what; std::string plain; bool encipher; };
  // One case does not decipher at all; the other three decipher to text that is not an object of
  // texts or is cut short.
  const Case cases[] = {
      {"not enciphered JSON", "\x01\x02garbage", false},
      {"not an object", "[1,2]", true},
      {"a value that is not a text", R"({"K":1})", true},
      {"cut short", R"({"K":"v)", true},
  };
  for (const auto& c : cases) {
    TempDir t;
    // Enciphering the damaged text lets it pass the cipher, so only the JSON check can reject it.
    const std::string damaged = c.encipher ? constants::Encrypt(c.plain).bytes : c.plain;
    ASSERT_FALSE(platform::WriteWholeFile(t.file(), damaged, 0600));
    DraftStore s;
    s.Load(t.dir());
    EXPECT_EQ(s.GetDrafts(), "{}") << c.what;
    // Kept aside at load, and told once.
    const std::string notice = s.TakeDamagedNotice();
    // The notice is the path of the copy set aside, equal to DamagedCopy and holding the damaged
    // bytes unchanged; asking again returns empty.
    EXPECT_EQ(notice, s.DamagedCopy()) << c.what;
    ASSERT_FALSE(notice.empty()) << c.what;
    EXPECT_EQ(*platform::ReadWholeFile(notice), damaged) << c.what;
    EXPECT_EQ(s.TakeDamagedNotice(), "") << c.what;
    // The next save writes a new store and leaves the set-aside copy untouched.
    s.SaveDraft("N", "new", "info");
    ASSERT_FALSE(s.DamagedCopy().empty()) << c.what;
    EXPECT_EQ(*platform::ReadWholeFile(s.DamagedCopy()), damaged) << c.what;
    EXPECT_EQ(t.Plain(), R"({"N":"new","N_Info":"info"})") << c.what;
    s.SaveDraft("M", "m", "i");
    // Four names remain: the store, its code, its seal and one damaged copy, so the second save
    // set nothing aside again.
    EXPECT_EQ(t.Names().size(), 4u) << "set aside once (beside the store, its code and its seal): " << c.what;
  }
}

TEST(DraftStore, FailedWriteKeepsThePreviousFileAndTheChangeInMemory) {
  TempDir t;
  DraftStore s;
  s.Load(t.dir());
  s.SaveDraft("K", "v", "i");
  const auto before = *platform::ReadWholeFile(t.file());
  // A folder that is readable and searchable but not writable blocks the temporary file; root
  // ignores these bits, so the failure checks run only for other users.
  fs::permissions(t.root, fs::perms::owner_read | fs::perms::owner_exec);
  auto failed = s.SaveDraft("L", "w", "j");
  fs::permissions(t.root, fs::perms::owner_all);
  if (getuid() != 0) {
    EXPECT_TRUE(failed.has_value());
    EXPECT_EQ(*platform::ReadWholeFile(t.file()), before);
  }
  // The change stays in memory whether or not the write succeeded.
  EXPECT_EQ(s.GetDrafts(), R"({"K":"v","K_Info":"i","L":"w","L_Info":"j"})");
}

TEST(DraftStore, AFailedSaveOrDeleteIsReportedAndTheNextSaveWritesEverything) {
  TempDir t;
  DraftStore s;
  s.Load(t.dir());
  ASSERT_FALSE(s.SaveDraft("K", "v", "i").has_value());
  // A folder where the file should go: no rename can replace it, whoever runs the test.
  fs::rename(t.file(), t.dir() + "/kept");
  fs::create_directories(t.root / "info.data" / "x");
  // Both the save and the delete report failure, yet memory already holds L without K.
  EXPECT_TRUE(s.SaveDraft("L", "w", "j").has_value());
  EXPECT_TRUE(s.DeleteDraft("K").has_value());
  EXPECT_EQ(s.GetDrafts(), R"({"L":"w","L_Info":"j"})");
  fs::remove_all(t.root / "info.data");
  // Once the path is free, one successful save writes the whole state in memory, including the
  // save and delete that failed earlier.
  EXPECT_FALSE(s.SaveDraft("M", "m", "n").has_value());
  EXPECT_EQ(t.Plain(), R"({"L":"w","L_Info":"j","M":"m","M_Info":"n"})");
  EXPECT_EQ(t.Names(), (std::vector<std::string>{"info.data", "info.data.mac", "info.data.sealed", "kept"})) << "no temporary file is left";
}

TEST(DraftStore, ADamagedStoreThatCannotBeMovedAsideFailsTheSaveAndIsTriedAgain) {
  if (getuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  TempDir t;
  ASSERT_FALSE(platform::WriteWholeFile(t.file(), "garbage", 0600));
  DraftStore s;
  s.Load(t.dir());
  fs::permissions(t.root, fs::perms::owner_read | fs::perms::owner_exec);
  // A damaged file that cannot be moved aside makes the save fail, and the damaged file stays
  // where it was.
  EXPECT_TRUE(s.SaveDraft("N", "new", "info").has_value());
  fs::permissions(t.root, fs::perms::owner_all);
  EXPECT_EQ(*platform::ReadWholeFile(t.file()), "garbage");
  // With permissions restored, the next save first moves the damaged file aside and then writes
  // both pending drafts.
  EXPECT_FALSE(s.SaveDraft("O", "o", "i").has_value());
  EXPECT_EQ(*platform::ReadWholeFile(s.DamagedCopy()), "garbage");
  EXPECT_EQ(t.Plain(), R"({"N":"new","N_Info":"info","O":"o","O_Info":"i"})");
}

TEST(DraftStore, StartUpRemovesTemporariesOfSavesThatDidNotFinish) {
  TempDir t;
  {
    DraftStore s;
    s.Load(t.dir());
    s.SaveDraft("K", "v", "i");
  }
  // Names of the form "info.data.tmp-" or "info.data.mac.tmp-" followed by six letters or digits
  // are removed at load.
  for (const char* left : {"info.data.tmp-a1B2c3", "info.data.tmp-ZZZZZZ", "info.data.mac.tmp-q1W2e3"})
    ASSERT_FALSE(platform::WriteWholeFile(t.dir() + "/" + left, std::string(1000, 'x'), 0600));
  // Names this program does not write are the user's.
  ASSERT_FALSE(platform::WriteWholeFile(t.dir() + "/info.data.tmp-notours", "keep", 0600));
  ASSERT_FALSE(platform::WriteWholeFile(t.dir() + "/notes.tmp-a1B2c3", "keep", 0600));
  DraftStore s;
  s.Load(t.dir());
  // Only the three store files and the two names outside that pattern remain.
  EXPECT_EQ(t.Names(), (std::vector<std::string>{"info.data", "info.data.mac", "info.data.sealed", "info.data.tmp-notours", "notes.tmp-a1B2c3"}));
  EXPECT_EQ(s.GetDrafts(), R"({"K":"v","K_Info":"i"})");
}

namespace {
// Saves one 300-byte draft through a fresh store, leaving the store, its code and its seal, and
// returns the store's enciphered bytes.
std::string Saved(const TempDir& t) {
  DraftStore s;
  s.Load(t.dir());
  s.SaveDraft("ABCDE1234F_FORM_ITR3_26-27", std::string(300, 'Q'), "info");
  return *platform::ReadWholeFile(t.file());
}
}  // namespace

TEST(DraftStore, AFlipAnywhereInTheLastSixteenBytesIsCaughtAndTheFileKeptAside) {
  // Every one of the last 16 bytes is flipped in its lowest and then its highest bit, giving 32
  // damaged files; each must load empty with a notice and be kept aside byte for byte.
  for (int back = 1; back <= 16; ++back) {
    for (unsigned char bit : {0x01, 0x80}) {
      TempDir t;
      std::string bytes = Saved(t);
      bytes[bytes.size() - back] = static_cast<char>(bytes[bytes.size() - back] ^ bit);
      ASSERT_FALSE(platform::WriteWholeFile(t.file(), bytes, 0600));
      DraftStore s;
      s.Load(t.dir());
      EXPECT_EQ(s.GetDrafts(), "{}") << back;
      const std::string notice = s.TakeDamagedNotice();
      ASSERT_FALSE(notice.empty()) << "byte " << back << " from the end, bit " << int(bit);
      EXPECT_EQ(*platform::ReadWholeFile(notice), bytes) << back;
    }
  }
}

TEST(DraftStore, AStoreWithoutACodeIsReadAsBeforeAndGetsOneAtTheNextSave) {
  TempDir t;
  Saved(t);
  // As a program before codes left it: neither a code nor the seal that says there was one.
  fs::remove(t.root / "info.data.mac");
  fs::remove(t.root / "info.data.sealed");
  DraftStore s;
  s.Load(t.dir());
  EXPECT_EQ(s.TakeDamagedNotice(), "");
  EXPECT_NE(s.GetDrafts(), "{}");
  EXPECT_FALSE(fs::exists(t.root / "info.data.mac"));
  s.SaveDraft("K", "v", "i");
  const std::string code = *platform::ReadWholeFile(t.dir() + "/info.data.mac");
  EXPECT_EQ(code.find(constants::CipherKey()), std::string::npos) << "no secret in the code file";
  // The code file must start with the header line, followed by StoreCode of the bytes just written
  // and a newline; rfind at position 0 checks that prefix.
  EXPECT_EQ(code.rfind("orvane-store-code-1\n" + host::StoreCode(*platform::ReadWholeFile(t.file())) + "\n", 0), 0u);
  // A flip is now caught.
  std::string bytes = *platform::ReadWholeFile(t.file());
  // Once a code exists, flipping the last byte produces a damage notice.
  bytes.back() = static_cast<char>(bytes.back() ^ 1);
  ASSERT_FALSE(platform::WriteWholeFile(t.file(), bytes, 0600));
  DraftStore again;
  again.Load(t.dir());
  EXPECT_FALSE(again.TakeDamagedNotice().empty());
}

TEST(DraftStore, ASealedStoreThatLostItsCodeIsDamage) {
  TempDir t;
  const std::string sealed = Saved(t);
  fs::remove(t.root / "info.data.mac");
  // A flip near the end that nothing would vouch against any more.
  std::string bytes = sealed;
  // The seal stays, so a missing code is damage even for the untouched bytes; the loop tries those
  // and a copy flipped three bytes from the end.
  bytes[bytes.size() - 3] = static_cast<char>(bytes[bytes.size() - 3] ^ 1);
  for (const std::string& on_disk : {sealed, bytes}) {
    ASSERT_FALSE(platform::WriteWholeFile(t.file(), on_disk, 0600));
    DraftStore s;
    s.Load(t.dir());
    EXPECT_EQ(s.GetDrafts(), "{}");
    const std::string notice = s.TakeDamagedNotice();
    ASSERT_FALSE(notice.empty()) << "the damaged-store notice";
    EXPECT_EQ(*platform::ReadWholeFile(notice), on_disk) << "kept aside byte for byte";
    // Saving writes a fresh code; removing it again sets up the next pass.
    s.SaveDraft("N", "n", "i");
    fs::remove(t.root / "info.data.mac");
  }
}

TEST(DraftStore, AStoreThatIsNoRegularFileIsDamageAndNeverRead) {
  TempDir t;
  // Opening a FIFO for reading would block until a writer came; Load must treat it as damage
  // within two seconds.
  ASSERT_EQ(mkfifo(t.file().c_str(), 0600), 0);
  DraftStore s;
  const auto started = std::chrono::steady_clock::now();
  s.Load(t.dir());
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2)) << "a pipe is not waited on";
  EXPECT_EQ(s.GetDrafts(), "{}");
  EXPECT_FALSE(s.TakeDamagedNotice().empty());
  // The save still succeeds: the pipe is set aside and a regular file is written in its place.
  EXPECT_FALSE(s.SaveDraft("K", "v", "i").has_value());
  EXPECT_EQ(t.Plain(), R"({"K":"v","K_Info":"i"})");
}

TEST(DraftStore, ASaveCutOffBetweenTheCodeAndTheStoreStillLoads) {
  TempDir t;
  const std::string before = Saved(t);
  {
    DraftStore s;
    s.Load(t.dir());
    s.SaveDraft("L", "w", "j");
  }
  // As if the program died after writing the code and before the store.
  ASSERT_FALSE(platform::WriteWholeFile(t.file(), before, 0600));
  DraftStore s;
  s.Load(t.dir());
  EXPECT_EQ(s.TakeDamagedNotice(), "");
  EXPECT_EQ(s.GetDrafts(), R"({"ABCDE1234F_FORM_ITR3_26-27":")" + std::string(300, 'Q') + R"(","ABCDE1234F_FORM_ITR3_26-27_Info":"info"})");
}

TEST(DraftStore, ACodeFileThatIsNoCodeFileIsDamage) {
  TempDir t;
  Saved(t);
  // A code file with the right header but a body that is no code makes the load report damage.
  ASSERT_FALSE(platform::WriteWholeFile(t.dir() + "/info.data.mac", "orvane-store-code-1\nnot a code\n", 0600));
  DraftStore s;
  s.Load(t.dir());
  EXPECT_EQ(s.GetDrafts(), "{}");
  EXPECT_FALSE(s.TakeDamagedNotice().empty());
}
