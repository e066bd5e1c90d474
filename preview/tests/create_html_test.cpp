// Choosing the form and running its template.
#include "fixture_form.h"
#include "preview.h"
#include "templates.h"

#include <gtest/gtest.h>

namespace {

// Two forms share the fixture schema; ITR2 and ITR4 have no registration here, so returns naming
// them are not served.
const std::vector<preview::FormRegistration> kForms = {
    {"ITR1", &fixture::kSchema, &fixture::kEnums, "templates/template_ITR1.html"},
    {"ITR3", &fixture::kSchema, &fixture::kEnums, "templates/template_ITR3.html"},
};

// Template reader for these tests; the ITR3 text has words before its define, which are parsed but
// never output, so that form still renders as three:N.
std::optional<std::string> Templates(std::string_view path) {
  if (path == "templates/template_ITR1.html") return R"({{define "base"}}one:{{.PersonalInfo.Name}}{{end}})";
  if (path == "templates/template_ITR3.html") return R"(ignored {{define "base"}}three:{{.PersonalInfo.Name}}{{end}})";
  return std::nullopt;
}

TEST(GetITRName, FirstMarkerInOrder) {
  // ITR1 is tested before ITR2 and so on, whatever the positions in the text; matching is
  // case-sensitive, and an empty text gives no name.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"Form_ITR2":{}})", "ITR2"},
      {R"({"Form_ITR4":{}, "x":"Form_ITR3"})", "ITR3"},
      {R"({"Form_ITR2":{"note":"see Form_ITR1"}})", "ITR1"},
      {R"({"Form_ITR5":{}})", ""},
      {"", ""},
      {"form_itr1", ""},
  };
  for (auto [text, want] : cases) EXPECT_EQ(preview::GetITRName(text), want) << text;
}

TEST(CreateHTML, RendersTheChosenForm) {
  auto r = preview::Create_HTML(R"({"ITR":{"ITR3":{"Form_ITR3":{},"PersonalInfo":{"Name":"N"}}}})", kForms, Templates);
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.html, "three:N");
}

TEST(CreateHTML, MarkerInAValueChoosesThatForm) {
  // An ITR-3 return mentioning Form_ITR1 is rendered as ITR-1; its ITR1 node is absent.
  auto r = preview::Create_HTML(R"({"ITR":{"ITR3":{"Form_ITR3":{},"PersonalInfo":{"Name":"Form_ITR1"}}}})", kForms,
                                Templates);
  // The node ITR.ITR1 is absent, so the Name field prints as nothing.
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.html, "one:");
}

TEST(CreateHTML, NoMarkerFails) {
  auto r = preview::Create_HTML(R"({"ITR":{}})", kForms, Templates);
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.error, "please share the valid itr name");
  EXPECT_TRUE(r.html.empty());
}

TEST(CreateHTML, FormNotServedFailsCleanly) {
  // ITR2 has a marker but no entry in kForms.
  auto r = preview::Create_HTML(R"({"ITR":{"ITR2":{"Form_ITR2":{}}}})", kForms, Templates);
  EXPECT_FALSE(r.ok());
  EXPECT_TRUE(r.html.empty());
}

TEST(CreateHTML, BuiltInFormsWithoutThatFormFail) {
  for (const char* form : {"ITR2", "ITR3", "ITR4"}) {
    std::string json = std::string(R"({"ITR":{")") + form + R"(":{"Form_)" + form + R"(":{}}}})";
    // Only forms missing from the built-in registry are checked, so the test holds for whatever
    // set the build registers.
    if (preview::FindForm(preview::BuiltInForms(), form)) continue;  // served by this build
    auto r = preview::Create_HTML(json);
    EXPECT_FALSE(r.ok()) << form;
    EXPECT_TRUE(r.html.empty());
  }
}

TEST(CreateHTML, MissingTemplateFails) {
  std::vector<preview::FormRegistration> forms = {{"ITR1", &fixture::kSchema, &fixture::kEnums, "templates/nope.html"}};
  // The registration's template path is not one the reader knows, so the template is reported as
  // not found.
  auto r = preview::Create_HTML(R"({"Form_ITR1":1})", forms, Templates);
  EXPECT_FALSE(r.ok());
}

TEST(CreateHTML, TemplateWithoutBaseFails) {
  // Only a definition named other exists, and the error text must mention the missing base.
  auto r = preview::renderTemplate(R"({})", R"({{define "other"}}x{{end}})", "ITR1", fixture::kSchema, fixture::kEnums);
  EXPECT_FALSE(r.ok());
  EXPECT_NE(r.error.find("base"), std::string::npos);
}

TEST(CreateHTML, TemplateCallsAnotherDefinition) {
  // {{template "row" .Flag}} runs row with .Flag as its dot, giving <f>.
  auto r = preview::renderTemplate(R"({"ITR":{"ITR1":{"Flag":"f"}}})",
                                   R"({{define "row"}}<{{.}}>{{end}}{{define "base"}}{{template "row" .Flag}}{{end}})",
                                   "ITR1", fixture::kSchema, fixture::kEnums);
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.html, "<f>");
}

TEST(CreateHTML, NoStateBetweenCalls) {
  auto a = preview::Create_HTML(R"({"ITR":{"ITR1":{"Form_ITR1":{},"PersonalInfo":{"Name":"A"}}}})", kForms, Templates);
  // The second return has no Name and renders as one: with nothing carried over from the first
  // call.
  auto b = preview::Create_HTML(R"({"ITR":{"ITR1":{"Form_ITR1":{}}}})", kForms, Templates);
  EXPECT_EQ(a.html, "one:A");
  EXPECT_EQ(b.html, "one:");
}

TEST(EmbeddedTemplates, UnknownPathIsAbsent) {
  EXPECT_FALSE(preview::ReadEmbeddedTemplate("templates/no-such-file.html"));
  // A path that steps out of templates/ with .. is not served either.
  EXPECT_FALSE(preview::ReadEmbeddedTemplate("templates/../CMakeLists.txt"));
}

}  // namespace
