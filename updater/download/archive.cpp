/*
 * Checks the release archive's SHA-512 digest and extracts a ZIP held in memory in phases.
 * unzipViaBuf first checks every entry name, then creates directories and writes each file under a
 * temporary name, recording both in an Undo. MoveIntoPlace then renames the files over their
 * targets and keeps any replaced files aside. A failure while writing removes what was written. A
 * failure while moving puts kept files back through PutBack, and the created directories are then
 * removed in reverse order.
 */
#include "archive.h"

#include "exe_dir.h"
#include "log.h"
#include "paths.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace updater::download {
namespace {

constexpr mode_t kMode = 0755;

std::string Digest(const std::string& bytes) {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  // The digest comes back as raw bytes, and len says how many there are: 64 for SHA-512.
  EVP_Digest(bytes.data(), bytes.size(), md, &len, EVP_sha512(), nullptr);
  return std::string(reinterpret_cast<char*>(md), len);
}

std::string Lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string Base64(const std::string& raw) {
  // The buffer holds four characters per started group of three input bytes, plus the NUL that
  // EVP_EncodeBlock writes; it is then trimmed to the returned length. Example: 64 digest bytes
  // give 88 characters.
  std::string out(4 * ((raw.size() + 2) / 3) + 1, '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(raw.data()), static_cast<int>(raw.size()));
  out.resize(static_cast<size_t>(n));
  return out;
}

bool IsDirectoryEntry(zip_t* za, zip_uint64_t i, const std::string& name) {
  // A trailing "/" marks a directory whatever the attributes say; otherwise the external
  // attributes are read according to the system that made the entry.
  if (!name.empty() && name.back() == '/') return true;
  zip_uint8_t opsys = 0;
  zip_uint32_t attr = 0;
  if (zip_file_get_external_attributes(za, i, 0, &opsys, &attr) != 0) return false;
  switch (opsys) {
    case ZIP_OPSYS_DOS:
    case ZIP_OPSYS_WINDOWS_NTFS:
    case ZIP_OPSYS_VFAT:
      // DOS-style attributes keep the directory bit in the low byte.
      return (attr & 0x10) != 0;
    case ZIP_OPSYS_UNIX:
    case ZIP_OPSYS_OS_X:
      // Unix-style attributes hold st_mode in the upper 16 bits, and the file-type bits must equal
      // the directory type.
      return ((attr >> 16) & 0170000) == 0040000;
    default:
      return false;
  }
}

std::string Errno(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

// What one extraction has written so far, to be undone if it fails.
struct Undo {
  std::vector<std::string> dirs;   // created, in creation order
  std::vector<std::pair<std::string, std::string>> files;  // temporary name, target

  // Files go first so that the directories are empty when rmdir runs, and directories are removed
  // newest first, children before parents. Only temporary names are unlinked, because no target
  // has been touched yet.
  void Rollback() {
    for (auto& [tmp, target] : files) unlink(tmp.c_str());
    for (auto it = dirs.rbegin(); it != dirs.rend(); ++it) rmdir(it->c_str());
  }
};

// Creates dir and its missing parents below dest; records what it made.
std::string MakeDirs(const std::string& dest, const std::string& dir, Undo& undo) {
  // dir is either dest or lies below dest + "/", and its relative part is walked one element at a
  // time. Example: dest "/opt/app" and dir "/opt/app/x/y" create "/opt/app/x" and then
  // "/opt/app/x/y", recording only those that did not already exist.
  if (dir == dest) return "";
  std::string rel = dir.substr(dest.size() + 1);
  std::string cur = dest;
  size_t i = 0;
  while (i <= rel.size()) {
    size_t j = rel.find('/', i);
    if (j == std::string::npos) j = rel.size();
    cur += "/" + rel.substr(i, j - i);
    struct stat st {};
    if (lstat(cur.c_str(), &st) == 0) {
      // lstat does not follow links, so a symbolic link where a directory belongs is refused
      // rather than followed.
      if (!S_ISDIR(st.st_mode)) return "mkdir " + cur + ": not a directory";
    } else if (mkdir(cur.c_str(), kMode) == 0) {
      undo.dirs.push_back(cur);
    } else {
      return Errno("mkdir", cur);
    }
    i = j + 1;
  }
  return "";
}

// Streams one entry into a new temporary file beside its target.
std::string WriteEntry(zip_t* za, zip_uint64_t i, const std::string& target, Undo& undo) {
  struct stat st {};
  if (lstat(target.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return "open " + target + ": is a directory";
  std::string tmp = target + ".update-XXXXXX";
  // mkstemp replaces the six X's with a unique suffix and creates the file, so the temporary name
  // never clobbers an existing file.
  int fd = mkstemp(tmp.data());
  if (fd < 0) return Errno("open", target);
  // The file is recorded before any byte is written, so a rollback removes it even when opening,
  // reading or writing the entry fails.
  undo.files.emplace_back(tmp, target);
  fchmod(fd, kMode);
  std::string error;
  zip_file_t* zf = zip_fopen_index(za, i, 0);
  if (!zf) {
    error = std::string("open entry: ") + zip_strerror(za);
  } else {
    char buf[32 * 1024];
    for (;;) {
      zip_int64_t n = zip_fread(zf, buf, sizeof buf);
      if (n < 0) {
        error = std::string("read entry: ") + zip_file_strerror(zf);
        break;
      }
      if (n == 0) break;
      // write may take fewer bytes than asked for, so the inner loop continues from where it
      // stopped and retries on EINTR.
      for (zip_int64_t done = 0; done < n;) {
        ssize_t w = write(fd, buf + done, static_cast<size_t>(n - done));
        if (w < 0) {
          if (errno == EINTR) continue;
          error = Errno("write", target);
          break;
        }
        done += w;
      }
      if (!error.empty()) break;
    }
    zip_fclose(zf);
  }
  // A close error is reported only when nothing failed earlier, so the first error is the one
  // returned.
  if (close(fd) != 0 && error.empty()) error = Errno("close", target);
  return error;
}

int SystemRename(const std::string& from, const std::string& to) { return rename(from.c_str(), to.c_str()); }

// One written file on its way into place, and the file it replaces.
struct Move {
  std::string tmp;
  std::string target;
  std::string aside;  // where the replaced file is kept ("" when there was none)
};

// Puts back what MoveIntoPlace had done for moves[0, done): new files out,
// kept files back, every temporary file removed.
void PutBack(const std::vector<Move>& moves, size_t done) {
  // Undoes the moves backwards, last moved first. A target with no kept copy was new and is
  // removed; otherwise the kept copy is renamed back over it, and when that fails the kept name is
  // printed so the copy is not lost.
  for (size_t r = done; r-- > 0;) {
    const Move& m = moves[r];
    if (m.aside.empty()) unlink(m.target.c_str());
    else if (rename(m.aside.c_str(), m.target.c_str()) != 0)
      std::fprintf(stderr, "cannot put back %s (kept as %s): %s\n", m.target.c_str(), m.aside.c_str(),
                   std::strerror(errno));
  }
  for (const Move& m : moves) unlink(m.tmp.c_str());  // those moved are gone already
}

// Renames every written file over its target. Each file it replaces is first
// renamed aside; only when all are in place are the kept ones removed.
std::string MoveIntoPlace(std::vector<Move>& moves, const RenameFn& move) {
  for (size_t k = 0; k < moves.size(); ++k) {
    Move& m = moves[k];
    struct stat st {};
    if (lstat(m.target.c_str(), &st) == 0) {
      std::string aside = m.target + ".previous-XXXXXX";
      int fd = mkstemp(aside.data());  // reserves a free name; the rename replaces it
      if (fd < 0) {
        std::string error = Errno("keep aside", m.target);
        // Nothing was done yet for move k, so only the moves before it are put back.
        PutBack(moves, k);
        return error;
      }
      close(fd);
      if (move(m.target, aside) != 0) {
        std::string error = Errno("keep aside", m.target);
        // The reserved placeholder still exists after a failed rename, so it is removed here.
        unlink(aside.c_str());
        PutBack(moves, k);
        return error;
      }
      m.aside = aside;
    }
    if (move(m.tmp, m.target) != 0) {
      std::string error = Errno("rename", m.target);
      // Move k's old file was already renamed aside, so passing k + 1 lets PutBack restore it as
      // well.
      PutBack(moves, k + 1);
      return error;
    }
  }
  // Kept files are deleted only after every rename has succeeded, so until then each replaced file
  // can still be restored.
  for (const Move& m : moves)
    if (!m.aside.empty()) unlink(m.aside.c_str());
  return "";
}

}  // namespace

std::string Sha512Hex(const std::string& bytes) {
  static const char* hex = "0123456789abcdef";
  std::string out;
  // Each byte gives two digits, high nibble first, so the 64-byte digest becomes 128 characters.
  for (unsigned char c : Digest(bytes)) {
    out.push_back(hex[c >> 4]);
    out.push_back(hex[c & 15]);
  }
  return out;
}

bool DigestMatches(const std::string& bytes, const std::string& expected) {
  if (expected.empty()) return false;
  std::string raw = Digest(bytes);
  // 128 characters is the length of SHA-512 in hexadecimal, so a digest of that length is compared
  // as hex after lower-casing. Any other length is taken as Base64 and compared exactly.
  if (expected.size() == 128) return Lower(expected) == Sha512Hex(bytes);
  return expected == Base64(raw);
}

std::string EntryNameProblem(const std::string& stored_name) {
  if (stored_name.empty()) return "an entry without a name";
  if (stored_name[0] == '/') return "entry \"" + stored_name + "\" has an absolute name";
  size_t i = 0;
  // Each element between slashes is checked, and only an element that is exactly ".." is refused,
  // so names such as "..a" or "a..b" pass.
  while (i <= stored_name.size()) {
    size_t j = stored_name.find('/', i);
    if (j == std::string::npos) j = stored_name.size();
    if (stored_name.compare(i, j - i, "..") == 0 && j - i == 2)
      return "entry \"" + stored_name + "\" leaves the installation folder";
    i = j + 1;
  }
  // Cleaning lets "./config.data" match too. Only the top level is checked, so "sub/config.data"
  // passes.
  std::string clean = CleanPath(stored_name);
  // The release never carries the installation's own records: they hold the
  // user's configuration and drafts (and the drafts' authentication code).
  if (clean == "config.data" || clean == "info.data" || clean == "info.data.mac")
    return "entry \"" + stored_name + "\" would replace the installation's " + clean;
  return "";
}

ExtractResult unzipViaBuf(const std::string& archive, const std::string& dest_in, const RenameFn& rename_into_place) {
  const std::string dest = CleanPath(dest_in);
  if (archive.empty()) {
    // libzip reads no bytes as an archive without entries; it is no release.
    UPDATER_LOG("Failed to uncompress zip file: Not a zip archive");
    return {"", "Not a zip archive"};
  }
  zip_error_t zerr;
  zip_error_init(&zerr);
  // With freep set to 0, libzip does not free the buffer, so archive must stay alive while za is
  // in use, which this function's scope ensures.
  zip_source_t* src = zip_source_buffer_create(archive.data(), archive.size(), 0, &zerr);
  zip_t* za = src ? zip_open_from_source(src, ZIP_RDONLY, &zerr) : nullptr;
  if (!za) {
    std::string why = zip_error_strerror(&zerr);
    // On success zip_open_from_source takes over the source, so it is freed here only on failure.
    if (src) zip_source_free(src);
    zip_error_fini(&zerr);
    UPDATER_LOG("Failed to uncompress zip file: " + why);
    return {"", why};
  }
  zip_error_fini(&zerr);
  // zip_discard closes the archive without writing anything back, which fits the read-only open.
  std::unique_ptr<zip_t, decltype(&zip_discard)> guard(za, zip_discard);

  const zip_int64_t count = zip_get_num_entries(za, 0);
  std::vector<std::string> names;
  for (zip_int64_t i = 0; i < count; ++i) {
    // ZIP_FL_ENC_RAW returns names as stored, without converting their encoding, so the checks see
    // the same bytes that the paths are built from.
    const char* raw = zip_get_name(za, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
    std::string name = raw ? raw : "";
    // All names are checked before anything is written, so a refused archive leaves the disk
    // untouched.
    if (auto problem = EntryNameProblem(name); !problem.empty())
      return {"", "refusing the release archive: " + problem};
    names.push_back(name);
  }

  Undo undo;
  std::string extracted;
  for (zip_int64_t i = 0; i < count; ++i) {
    const std::string& name = names[static_cast<size_t>(i)];
    const std::string target = JoinPath(dest, name);
    std::printf("extracting file  %s\n", target.c_str());
    std::fflush(stdout);
    std::string error;
    if (IsDirectoryEntry(za, static_cast<zip_uint64_t>(i), name)) {
      std::printf("creating directory...\n");
      std::fflush(stdout);
      error = MakeDirs(dest, target, undo);
    } else if (target == dest) {
      error = "entry \"" + name + "\" names the installation folder itself";
    } else {
      // Only file entries set this, so the result names the last file in archive order.
      extracted = name;
      error = MakeDirs(dest, platform::DirectoryOf(target), undo);
      if (error.empty()) error = WriteEntry(za, static_cast<zip_uint64_t>(i), target, undo);
    }
    if (!error.empty()) {
      undo.Rollback();
      return {"", error};
    }
  }
  std::vector<Move> moves;
  for (auto& [tmp, target] : undo.files) moves.push_back({tmp, target, ""});
  if (std::string error = MoveIntoPlace(moves, rename_into_place ? rename_into_place : SystemRename); !error.empty()) {
    // MoveIntoPlace has already restored the files through PutBack, so what remains are the
    // directories this run created, removed newest first.
    for (auto it = undo.dirs.rbegin(); it != undo.dirs.rend(); ++it) rmdir(it->c_str());
    return {"", error};
  }
  return {extracted, ""};
}

}  // namespace updater::download
