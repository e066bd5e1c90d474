#include "draft_store.h"

#include "cipher.h"
#include "json_members.h"
#include "json_text.h"
#include "paths.h"
#include "store_seal.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>

namespace host {

std::string DraftStore::Serialise(const std::map<std::string, std::string>& drafts) {
  std::string out;
  SerialiseInto(drafts, out);
  return out;
}

void DraftStore::SerialiseInto(const std::map<std::string, std::string>& drafts, std::string& out) {
  size_t size = 2;
  for (const auto& [k, v] : drafts) size += k.size() + v.size() + 6;
  out.clear();
  out.reserve(size + size / 16);
  out.push_back('{');
  bool first = true;
  for (const auto& [k, v] : drafts) {
    if (!first) out.push_back(',');
    first = false;
    constants::AppendJSONString(out, k);
    out.push_back(':');
    constants::AppendJSONString(out, v);
  }
  out.push_back('}');
}

std::optional<std::map<std::string, std::string>> DraftStore::Parse(const std::string& text) {
  auto members = constants::TopLevelMembers(text);
  if (!members) return std::nullopt;
  std::map<std::string, std::string> out;
  for (auto& [k, v] : *members) {
    if (!v.is_string()) return std::nullopt;
    out[k] = v.get<std::string>();
  }
  return out;
}

void DraftStore::Load(const std::string& dir) {
  std::lock_guard<std::mutex> lock(mu_);
  drafts_.clear();
  damaged_ = false;
  damaged_copy_.clear();
  notice_pending_ = false;
  path_ = dir + "/info.data";
  code_path_ = path_ + ".mac";
  sealed_path_ = path_ + ".sealed";
  last_code_.clear();
  RemoveStaleTemporaries(dir);
  struct stat st {};
  if (lstat(path_.c_str(), &st) != 0) return;
  // A pipe, device or folder in its place is never read (a pipe would hold the start for ever).
  auto bytes = S_ISREG(st.st_mode) ? platform::ReadWholeFile(path_) : std::nullopt;
  if (!S_ISREG(st.st_mode)) std::fprintf(stderr, "info.data is not a regular file\n");
  if (bytes && Vouched(*bytes)) {
    auto plain = constants::Decrypt(*bytes);
    if (!plain.error) {
      if (auto parsed = Parse(plain.bytes)) {
        drafts_ = std::move(*parsed);
        last_code_ = StoreCode(*bytes);
        return;
      }
    }
  }
  // Drafts the program cannot read now may still be recovered by hand: keep
  // the file rather than let the next save write over it.
  damaged_ = true;
  std::fprintf(stderr, "info.data cannot be read as a draft store; starting with no drafts, the file is kept\n");
  // Set aside at once, so the page can name the kept file; should that fail,
  // the next save tries again before it writes.
  MoveDamagedAsideLocked();
  notice_pending_ = true;
}

bool DraftStore::Vouched(const std::string& bytes) {
  // A store written before stores had a code is read as it is; its next save gives it one.
  // Once it has had one, a missing code is damage like any other.
  if (!platform::FileExists(code_path_)) {
    if (!platform::FileExists(sealed_path_)) return true;
    std::fprintf(stderr, "info.data.mac is missing\n");
    return false;
  }
  auto text = platform::ReadWholeFile(code_path_);
  auto codes = text ? ParseCodeFile(*text) : std::nullopt;
  if (!codes) {
    std::fprintf(stderr, "info.data.mac cannot be read\n");
    return false;
  }
  const std::string code = StoreCode(bytes);
  for (const auto& c : *codes)
    if (c == code) return true;
  std::fprintf(stderr, "info.data does not match its authentication code\n");
  return false;
}

std::optional<std::string> DraftStore::MoveDamagedAsideLocked() {
  char stamp[32];
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &tm);
  std::string aside = path_ + ".damaged-" + stamp;
  for (int n = 1; platform::FileExists(aside); ++n) aside = path_ + ".damaged-" + stamp + "-" + std::to_string(n);
  if (std::rename(path_.c_str(), aside.c_str()) != 0 && errno != ENOENT) {
    std::string why = std::string("cannot move the damaged info.data aside: ") + std::strerror(errno);
    std::fprintf(stderr, "%s; drafts are not written\n", why.c_str());
    return why;
  }
  std::fprintf(stderr, "the damaged info.data was kept as %s\n", aside.c_str());
  damaged_ = false;
  damaged_copy_ = aside;
  return std::nullopt;
}

std::optional<std::string> DraftStore::WriteLocked() {
  if (damaged_) {
    if (auto why = MoveDamagedAsideLocked()) return why;
  }
  SerialiseInto(drafts_, plain_buf_);
  if (auto err = constants::EncryptInto(plain_buf_, cipher_buf_)) {
    std::fprintf(stderr, "cannot encipher the draft store: %s\n", err->c_str());
    return "cannot encipher the draft store: " + *err;
  }
  // The code goes first, vouching for the new file and the one it replaces:
  // a save cut off between the two writes still loads.
  const std::string code = StoreCode(cipher_buf_);
  if (!platform::FileExists(sealed_path_)) {
    if (auto err = platform::WriteFileAtomically(sealed_path_, "orvane-store-sealed-1\n", 0600)) {
      std::fprintf(stderr, "cannot write info.data.sealed: %s\n", err->c_str());
      return "cannot write info.data.sealed: " + *err;
    }
  }
  if (auto err = platform::WriteFileAtomically(code_path_, CodeFileText(code, last_code_), 0600)) {
    std::fprintf(stderr, "cannot write info.data.mac: %s\n", err->c_str());
    return "cannot write info.data.mac: " + *err;
  }
  // Drafts hold personal data: owner-only, and never a torn file.
  if (auto err = platform::WriteFileAtomically(path_, cipher_buf_, 0600)) {
    std::fprintf(stderr, "cannot write info.data: %s\n", err->c_str());
    return "cannot write info.data: " + *err;
  }
  last_code_ = code;
  return std::nullopt;
}

std::optional<std::string> DraftStore::SaveDraft(const std::string& key, const std::string& value,
                                                 const std::string& info) {
  std::lock_guard<std::mutex> lock(mu_);
  drafts_[key] = value;
  drafts_[key + "_Info"] = info;
  return WriteLocked();
}

std::optional<std::string> DraftStore::DeleteDraft(const std::string& key) {
  std::lock_guard<std::mutex> lock(mu_);
  drafts_.erase(key);
  drafts_.erase(key + "_Info");
  return WriteLocked();
}

std::optional<std::string> DraftStore::ReplaceDraft(const std::string& old_key, const std::string& key,
                                                    const std::string& value, const std::string& info) {
  std::lock_guard<std::mutex> lock(mu_);
  drafts_.erase(old_key);
  drafts_.erase(old_key + "_Info");
  drafts_[key] = value;
  drafts_[key + "_Info"] = info;
  return WriteLocked();
}

void DraftStore::RemoveStaleTemporaries(const std::string& dir) {
  // A save killed before its rename leaves "info.data.tmp-XXXXXX"; only this
  // program writes those names, and only one copy of it runs.
  // The same for the code file beside it.
  auto ours = [](const std::string& name) {
    for (const std::string prefix : {"info.data.tmp-", "info.data.mac.tmp-", "info.data.sealed.tmp-"})
      if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0) return true;
    return false;
  };
  DIR* d = opendir(dir.c_str());
  if (!d) return;
  while (dirent* e = readdir(d)) {
    std::string name = e->d_name;
    if (!ours(name)) continue;
    std::string path = dir + "/" + name;
    struct stat st {};
    if (lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && unlink(path.c_str()) == 0)
      std::fprintf(stderr, "removed %s, left by a save that did not finish\n", name.c_str());
  }
  closedir(d);
}

std::string DraftStore::GetDrafts() {
  std::lock_guard<std::mutex> lock(mu_);
  return Serialise(drafts_);
}

std::string DraftStore::DamagedCopy() {
  std::lock_guard<std::mutex> lock(mu_);
  return damaged_copy_;
}

std::string DraftStore::TakeDamagedNotice() {
  std::lock_guard<std::mutex> lock(mu_);
  if (!notice_pending_) return "";
  notice_pending_ = false;
  return damaged_copy_.empty() ? path_ : damaged_copy_;
}

}  // namespace host
