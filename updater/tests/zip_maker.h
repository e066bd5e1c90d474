/*
 * Makes the archive in a growable memory buffer source, adding each entry as a directory or as a
 * file. Files can optionally be stored uncompressed. After closing, the whole buffer is read back
 * into a string.
 */
#pragma once
// Builds small ZIP archives in memory for the tests.
#include <zip.h>

#include <string>
#include <utility>
#include <vector>

namespace testzip {

// Entries whose name ends in "/" become directory entries.
inline std::string Make(const std::vector<std::pair<std::string, std::string>>& entries, bool store = false) {
  zip_error_t err;
  zip_error_init(&err);
  zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &err);
  // An extra reference keeps out alive through zip_close, which would otherwise free it along with
  // the archive.
  zip_source_keep(out);
  zip_t* za = zip_open_from_source(out, ZIP_TRUNCATE, &err);
  for (const auto& [name, data] : entries) {
    if (!name.empty() && name.back() == '/') {
      zip_dir_add(za, name.c_str(), ZIP_FL_ENC_RAW);
      continue;
    }
    // The buffer source only points at these bytes, and zip_close reads them later, so they live
    // in a heap copy.
    auto* copy = new std::string(data);
    zip_source_t* s = zip_source_buffer(za, copy->data(), copy->size(), 0);
    zip_int64_t idx = zip_file_add(za, name.c_str(), s, ZIP_FL_ENC_RAW);
    // With store set, each file entry is written with no compression.
    if (store) zip_set_file_compression(za, static_cast<zip_uint64_t>(idx), ZIP_CM_STORE, 0);
  }
  zip_close(za);
  zip_source_open(out);
  // Seeking to the end gives the archive length; the next seek returns to the start for the read.
  zip_source_seek(out, 0, SEEK_END);
  zip_int64_t size = zip_source_tell(out);
  zip_source_seek(out, 0, SEEK_SET);
  std::string bytes(static_cast<size_t>(size), '\0');
  zip_source_read(out, bytes.data(), static_cast<zip_uint64_t>(size));
  zip_source_close(out);
  zip_source_free(out);
  return bytes;
}

}  // namespace testzip
