#pragma once
// The draft store: a map of opaque texts kept in memory and saved whole,
// enciphered like config.data, in info.data. One lock covers the map and the
// file, so the file always holds the state after the last completed change.
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace host {

class DraftStore {
 public:
  // Loads <dir>/info.data. A missing file gives an empty store; a file that
  // is not a regular file, cannot be read, deciphered or parsed, or that its
  // authentication code in info.data.mac does not vouch for (or that has lost
  // its code file once it had one: info.data.sealed says so), also gives an empty store, and is
  // moved aside (info.data.damaged-<time>) at once, or, if that fails, before
  // the next save replaces it. Temporary files left by saves that never
  // finished are removed.
  void Load(const std::string& dir);

  // Sets key and key + "_Info", then writes the file. Returns why the file
  // could not be written; the change is kept in memory either way and the
  // next save writes it.
  std::optional<std::string> SaveDraft(const std::string& key, const std::string& value, const std::string& info);
  // Removes key and key + "_Info" (absent entries are no error), then writes
  // the file; the answer is as for SaveDraft.
  std::optional<std::string> DeleteDraft(const std::string& key);
  // Removes old_key and its "_Info" and sets key and its "_Info", in one
  // write: the file holds either the old draft or the new one, never neither.
  // The answer is as for SaveDraft.
  std::optional<std::string> ReplaceDraft(const std::string& old_key, const std::string& key,
                                          const std::string& value, const std::string& info);
  // The store as compact JSON, keys in ascending byte order ("{}" when empty).
  std::string GetDrafts();

  // The text written (before enciphering) for a map.
  static std::string Serialise(const std::map<std::string, std::string>& drafts);
  static void SerialiseInto(const std::map<std::string, std::string>& drafts, std::string& out);
  // Parses that text; nothing when it is not one JSON object of texts.
  static std::optional<std::map<std::string, std::string>> Parse(const std::string& text);

  // Where the damaged file was put aside at the last save ("" if none).
  std::string DamagedCopy();
  // Once after a load that found a damaged store: the path the file was kept
  // under (still info.data if it could not be moved); "" otherwise.
  std::string TakeDamagedNotice();

 private:
  std::optional<std::string> WriteLocked();
  void RemoveStaleTemporaries(const std::string& dir);
  // Whether the code file vouches for the bytes (true when there is none yet).
  bool Vouched(const std::string& bytes);
  // Renames the damaged file aside; says why (and stays damaged) when it cannot.
  std::optional<std::string> MoveDamagedAsideLocked();

  std::mutex mu_;
  std::map<std::string, std::string> drafts_;
  std::string path_;
  std::string code_path_;
  // Written with the first code file: from then on a store without its code is damage.
  std::string sealed_path_;
  // The code of info.data as last loaded or written ("" when there was none).
  std::string last_code_;
  bool damaged_ = false;
  std::string damaged_copy_;
  bool notice_pending_ = false;
  // Kept between saves: a large store then costs no fresh memory per save.
  std::string plain_buf_;
  std::string cipher_buf_;
};

}  // namespace host
