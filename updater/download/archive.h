#pragma once
// The release archive in memory: its digest, and its extraction beside the
// updater. Extraction is all or nothing: every entry name is checked first,
// entries are written under temporary names and only renamed into place once
// all of them were written, so a bad archive leaves the installation as it was.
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

// Unpacks a ZIP archive held in memory into dest (an absolute directory).
// Files are written 0755, directories 0755.
ExtractResult unzipViaBuf(const std::string& archive, const std::string& dest);

}  // namespace updater::download
