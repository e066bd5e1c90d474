#pragma once
// The release archive in memory: its digest, and its extraction beside the
// updater. Extraction is all or nothing: every entry name is checked first,
// entries are written under temporary names and only renamed into place once
// all of them were written, so a bad archive leaves the installation as it was.
#include <functional>
#include <string>

namespace updater::download {

// Lower-case hexadecimal SHA-512 of the bytes.
std::string Sha512Hex(const std::string& bytes);

// Whether the digest of bytes is expected, given in hexadecimal (either case)
// or in Base64. An empty or malformed expected digest never matches.
bool DigestMatches(const std::string& bytes, const std::string& expected);

// Why an entry name may not be written ("" when it may): absolute names, ".."
// elements and the installation's own records are refused.
std::string EntryNameProblem(const std::string& stored_name);

struct ExtractResult {
  std::string name;   // stored name of the last entry written as a file ("" for none)
  std::string error;  // "" on success
};

// Renames from to to; 0 on success, else -1 with errno set (as rename(2)).
using RenameFn = std::function<int(const std::string& from, const std::string& to)>;

// Unpacks a ZIP archive held in memory into dest (an absolute directory).
// Files are written 0755, directories 0755. A file the release replaces is
// kept aside until every entry is in place, and put back if one cannot be.
// rename_into_place moves the written files into place (rename(2) when unset).
ExtractResult unzipViaBuf(const std::string& archive, const std::string& dest,
                          const RenameFn& rename_into_place = nullptr);

}  // namespace updater::download
