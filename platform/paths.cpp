/*
 * Wraps the Linux calls behind the file system services: finding the running executable and the
 * home directory, checking and reading files, and writing files either in place or through a
 * temporary file renamed over the target. Both writers share WriteFd, which loops until every byte
 * is written. Failures come back as strerror text rather than exceptions. DirectoryOf and BaseName
 * split on the last slash only and never touch the disk.
 */
#include "paths.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/auxv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace platform {

std::string ExecutablePath() {
  char buf[4096];
  // readlink adds no terminating NUL, so the length it returns is what bounds the string.
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "";
  return std::string(buf, static_cast<size_t>(n));
}

std::string HomeDirectory() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "";
}

std::string ExecutablePathAsStarted() {
  // AT_EXECFN is the path the kernel was given at exec, read from the auxiliary vector; getauxval
  // gives 0 when that entry is absent, hence the null check.
  auto* name = reinterpret_cast<const char*>(getauxval(AT_EXECFN));
  return name ? name : "";
}

bool FileExists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return ss.str();
}

static std::optional<std::string> WriteFd(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    // write may take only part of the buffer, so the offset advances by what it took, and an EINTR
    // retry resumes from the same offset.
    ssize_t w = write(fd, bytes.data() + done, bytes.size() - done);
    if (w < 0) {
      if (errno == EINTR) continue;
      return std::string(std::strerror(errno));
    }
    done += static_cast<size_t>(w);
  }
  return std::nullopt;
}

std::optional<std::string> WriteWholeFile(const std::string& path, const std::string& bytes, unsigned mode) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (fd < 0) return std::string(std::strerror(errno));
  auto err = WriteFd(fd, bytes);
  // A close failure is reported only when the write succeeded, so the first error wins.
  if (close(fd) != 0 && !err) err = std::string(std::strerror(errno));
  return err;
}

std::optional<std::string> WriteFileAtomically(const std::string& path, const std::string& bytes, unsigned mode) {
  std::string tmp = path + ".tmp-XXXXXX";
  // The temporary file sits in the same folder as path, so the final rename stays on one file
  // system; mkstemp creates it 0600, and fchmod then gives it mode.
  int fd = mkstemp(tmp.data());
  if (fd < 0) return std::string(std::strerror(errno));
  fchmod(fd, mode);
  auto err = WriteFd(fd, bytes);
  // fsync runs before the rename, so the new name never points at content still held only in
  // memory.
  if (!err && fsync(fd) != 0) err = std::string(std::strerror(errno));
  if (close(fd) != 0 && !err) err = std::string(std::strerror(errno));
  if (!err && rename(tmp.c_str(), path.c_str()) != 0) err = std::string(std::strerror(errno));
  // On any failure the temporary file is removed and path keeps its old content.
  if (err) unlink(tmp.c_str());
  return err;
}

std::string DirectoryOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  // For example, "/etc" gives "/", "a/b" gives "a", and "b" gives ".".
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace platform
