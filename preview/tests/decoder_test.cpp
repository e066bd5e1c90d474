// Decoding a return into the fixture record, seen through templates.
#include "fixture_form.h"

#include <gtest/gtest.h>

namespace {

// Renders only PersonalInfo.Name, with the body's paths starting at the form node, so each case
// checks one decoded field.
std::string Name(const std::string& json) { return fixture::Render("{{.PersonalInfo.Name}}", json); }

TEST(Decoder, KeysMatchIgnoringCase) {
  // Every level differs in case from the schema ("itr", "personalinfo", "NAME"), and the value
  // still arrives.
  EXPECT_EQ(Name(R"({"itr":{"itr1":{"personalinfo":{"NAME":"x"}}}})"), "x");
}

// Both orders are tried so that neither spelling is favoured; the key that comes later in the text
// sets the value.
TEST(Decoder, LaterDuplicateWinsInDocumentOrder) {
  EXPECT_EQ(Name(R"({"ITR":{"ITR1":{"PersonalInfo":{"Name":"first","name":"second"}}}})"), "second");
  EXPECT_EQ(Name(R"({"ITR":{"ITR1":{"PersonalInfo":{"name":"first","Name":"second"}}}})"), "second");
}

TEST(Decoder, RepeatedRecordsMerge) {
  // The second PersonalInfo object adds PAN without resetting the Name that the first one set, so
  // the output is "n/p".
  std::string json = R"({"ITR":{"ITR1":{"PersonalInfo":{"Name":"n"},"PersonalInfo":{"PAN":"p"}}}})";
  EXPECT_EQ(fixture::Render("{{.PersonalInfo.Name}}/{{.PersonalInfo.PAN}}", json), "n/p");
}

TEST(Decoder, NullCountsAsMissing) {
  // A null that comes after a real value leaves "kept" in place instead of clearing it.
  EXPECT_EQ(Name(R"({"ITR":{"ITR1":{"PersonalInfo":{"Name":"kept","Name":null}}}})"), "kept");
  // A null number prints 0, a null list ranges zero times, and a null record is accepted as
  // absent.
  EXPECT_EQ(fixture::Render("{{.GrossSalary}}|{{range .Rows}}r{{end}}",
                            R"({"ITR":{"ITR1":{"GrossSalary":null,"Rows":null,"PersonalInfo":null}}})"),
            "0|");
  EXPECT_EQ(fixture::Render("{{len}}", "null").rfind("ERROR", 0), 0u);  // unknown function, not the JSON
  // A document that is just null decodes to an empty return, so Flag prints nothing.
  EXPECT_EQ(fixture::Render("[{{.Flag}}]", "null"), "[]");
}

TEST(Decoder, NullListElementIsAnEmptyRecord) {
  // The null element still gives one iteration with an empty Desc, so "[]" comes before "[d]".
  EXPECT_EQ(fixture::Render("{{range .Rows}}[{{.Desc}}]{{end}}", R"({"ITR":{"ITR1":{"Rows":[null,{"Desc":"d"}]}}})"),
            "[][d]");
}

TEST(Decoder, UnknownMembersAreIgnored) {
  // Unknown members are skipped at any depth, including the top-level "More", and their value
  // types are not checked.
  std::string json =
      R"({"ITR":{"ITR1":{"Newer":{"deep":[1,{"x":[true,null]}]},"PersonalInfo":{"Name":"n","Extra":[1,2]}}},"More":5})";
  EXPECT_EQ(Name(json), "n");
}

TEST(Decoder, JsonKeyExceptions) {
  // The fixture declares "ifLetOut" and "44AD" as the JSON keys of these members, so matching on
  // the member names alone would miss both values.
  EXPECT_EQ(fixture::Render("{{.IfLetOut}}|{{.B44AD}}", R"({"ITR":{"ITR1":{"ifLetOut":"Y","44AD":5}}})"), "Y|5");
}

TEST(Decoder, MissingNestedRecordIsAZeroRecord) {
  // Uses Render's default document, whose form node is empty; the missing Address reads as empty
  // text and a 0 number.
  EXPECT_EQ(fixture::Render("[{{.PersonalInfo.Address.City}}][{{.PersonalInfo.Address.PinCode}}]"), "[][0]");
}

TEST(Decoder, AbsentFormNodeRendersEmpty) {
  // The fixture's ITR record has no ITR2 member, so there is no ITR1 form node, yet the field
  // still renders empty without an error.
  EXPECT_EQ(fixture::Render("[{{.Flag}}]", R"({"ITR":{"ITR2":{"Form_ITR1":{}}}})"), "[]");
}

// Pairs one malformed input with a fragment that its error message must contain.
struct Bad {
  const char* json;
  const char* part;
};

TEST(Decoder, WrongTypesFailTheWholeRun) {
  // Messages name the JSON kind, the schema kind and the member path. A non-object at the top
  // fails against the root record, and a second value after the first ("{} {}") counts as invalid
  // JSON.
  const Bad cases[] = {
      {R"({"ITR":{"ITR1":{"PersonalInfo":{"Address":{"PinCode":"560001"}}}}})", "text into the number Address.PinCode"},
      {R"({"ITR":{"ITR1":{"Flag":5}}})", "number into the text ITR1.Flag"},
      {R"({"ITR":{"ITR1":{"Flag":true}}})", "boolean into the text ITR1.Flag"},
      {R"({"ITR":{"ITR1":{"GrossSalary":false}}})", "boolean into the number"},
      {R"({"ITR":{"ITR1":{"Rows":{}}}})", "object into the list ITR1.Rows"},
      {R"({"ITR":{"ITR1":{"PersonalInfo":[]}}})", "array into the record ITR1.PersonalInfo"},
      {R"({"ITR":{"ITR1":{"Rows":[5]}}})", "element of a list"},
      {R"({"ITR":{"ITR1":{"Rows":[[]]}}})", "element of a list"},
      {R"([])", "array into the record"},
      {R"("text")", "into the record"},
      {R"({"ITR":{"ITR1":{"Flag":"ok"}})", "not a valid JSON"},
      {R"({"ITR":)", "not a valid JSON"},
      {R"()", "not a valid JSON"},
      {R"({} {})", "not a valid JSON"},
  };
  for (const auto& c : cases) {
    // The body "x" reads no data; only the decoder's verdict matters here.
    std::string got = fixture::Render("x", c.json);
    // rfind at position 0 tests for a prefix.
    EXPECT_EQ(got.rfind("ERROR: ", 0), 0u) << c.json << " gave " << got;
    EXPECT_NE(got.find(c.part), std::string::npos) << c.json << ": " << got;
  }
}

TEST(Decoder, WrongTypeFailsEvenAfterGoodData) {
  // GrossSalary's string value comes after a valid Name and an unknown member, yet the run still
  // fails and returns no partial output.
  std::string got = fixture::Render("{{.PersonalInfo.Name}}",
                                    R"({"ITR":{"ITR1":{"PersonalInfo":{"Name":"n"},"Unknown":1,"GrossSalary":"1"}}})");
  EXPECT_EQ(got.rfind("ERROR: ", 0), 0u) << got;
}

}  // namespace
