/*
 * Checks how ParseResponse decodes a release manifest and how ResponseJSON writes it back. The
 * cases cover which JSON is accepted, what fills in absent or null parts, and that every refusal
 * carries the same error prefix.
 */
#include "manifest.h"

#include <gtest/gtest.h>

using updater::handlerequest::ParseResponse;
using updater::handlerequest::ResponseJSON;

TEST(Manifest, DecodesKeysInAnyLetterCase) {
  // Keys match whatever their letter case, as Version, SHA512 and ReleaseDate show, and the
  // unknown key extra is dropped.
  auto r = ParseResponse(R"({"Version":"1.1.0","files":[{"url":"u","SHA512":"s","size":512}],"path":"a b.zip",
                            "sha512":"ff","ReleaseDate":"2026-01-01","extra":1})");
  ASSERT_TRUE(r.manifest) << r.error;
  EXPECT_EQ(r.manifest->Version, "1.1.0");
  ASSERT_TRUE(r.manifest->Files);
  EXPECT_EQ((*r.manifest->Files)[0].Size, 512);
  EXPECT_EQ((*r.manifest->Files)[0].SHA512, "s");
  // Output always uses lower camel keys in one fixed order, whatever the case or order of the
  // input.
  EXPECT_EQ(ResponseJSON(*r.manifest),
            R"({"version":"1.1.0","files":[{"url":"u","sha512":"s","size":512}],"path":"a b.zip","sha512":"ff","releaseDate":"2026-01-01"})");
}

TEST(Manifest, AcceptsAndRefuses) {
  struct Case {
    const char* body;
    bool ok;
    const char* json;  // written form when ok
  };
  // Absent or null values become empty strings. files stays null unless given, a null file entry
  // becomes an all-zero entry, and a negative size is kept. Refused are: anything but one JSON
  // object, a leading byte order mark, trailing text, wrong types, a size written as a float even
  // when whole, and 9223372036854775808, one above the largest int64.
  const Case cases[] = {
      {"null", true, R"({"version":"","files":null,"path":"","sha512":"","releaseDate":""})"},
      {"{}\n", true, R"({"version":"","files":null,"path":"","sha512":"","releaseDate":""})"},
      {R"({"files":[]})", true, R"({"version":"","files":[],"path":"","sha512":"","releaseDate":""})"},
      {R"({"files":[null],"version":null})", true,
       R"({"version":"","files":[{"url":"","sha512":"","size":0}],"path":"","sha512":"","releaseDate":""})"},
      {R"({"files":[{"size":-1}]})", true,
       R"({"version":"","files":[{"url":"","sha512":"","size":-1}],"path":"","sha512":"","releaseDate":""})"},
      {"", false, ""},
      {"<html>Not Found</html>", false, ""},
      {"\xEF\xBB\xBF{}", false, ""},
      {"{} x", false, ""},
      {"[]", false, ""},
      {R"({"version":1})", false, ""},
      {R"({"files":{}})", false, ""},
      {R"({"files":[{"size":512.0}]})", false, ""},
      {R"({"files":[{"size":5e2}]})", false, ""},
      {R"({"files":[{"size":"512"}]})", false, ""},
      {R"({"files":[{"size":9223372036854775808}]})", false, ""},
  };
  for (const auto& c : cases) {
    auto r = ParseResponse(c.body);
    // ASSERT stops at the first case whose acceptance is wrong, so the dereference on the next
    // line only runs on a parsed manifest.
    ASSERT_EQ(r.manifest.has_value(), c.ok) << c.body << " " << r.error;
    if (c.ok) EXPECT_EQ(ResponseJSON(*r.manifest), c.json) << c.body;
    else EXPECT_EQ(r.error.rfind("error parsing JSON response: ", 0), 0u) << r.error;
  }
}
