// The template language on a table of snippets: exact output, or a failure.
#include "fixture_form.h"
#include "preview.h"

#include <gtest/gtest.h>

namespace {

// One snippet and its expected result: body is the template text handed to fixture::Render, and
// when want starts with "ERROR:" only the text after that prefix has to appear in the failure
// message, otherwise the output must match exactly.
struct Case {
  const char* name;
  std::string body;
  std::string json;  // the form node's members, inside {"ITR":{"ITR1":{...}}}
  std::string want;  // the exact output, or "ERROR:" and a part of the message
};

// Wraps the members in the ITR and ITR1 nodes, so an empty members string gives
// {"ITR":{"ITR1":{}}}, a form node with every field absent; the cases that expect zero, empty text
// or false rely on this.
std::string Doc(const std::string& members) { return R"({"ITR":{"ITR1":{)" + members + "}}}"; }

// Three rows whose middle Amount is 0, so a filter on .Amount keeps only "a" and "c", and a
// counter incremented per row ends at 3.
const std::string kRows = R"("Rows":[{"Amount":10,"Desc":"a"},{"Amount":0,"Desc":"b"},{"Amount":30,"Desc":"c"}])";

// Several cases share one body and differ only in json so both branches are run, e.g. the else-if
// chain with Flag "A", "B" and "Z"; absent numbers compare equal ("eq numbers" gives true with
// both fields absent), while a float field against an int literal fails.
const Case kCases[] = {
    {"plain text is copied", "<p>Hi & bye</p>", "", "<p>Hi & bye</p>"},
    {"text outside base is not output", "", "", ""},
    {"field chain", "{{.PersonalInfo.Name}}", R"("PersonalInfo":{"Name":"Asha"})", "Asha"},
    {"number field shortest", "{{.GrossSalary}}", R"("GrossSalary":33.5)", "33.5"},
    {"pin code as number", "{{.PersonalInfo.Address.PinCode}}", R"("PersonalInfo":{"Address":{"PinCode":560001}})", "560001"},
    {"large number in exponent form", "{{.GrossSalary}}", R"("GrossSalary":2500000)", "2.5e+06"},
    {"absent fields print zero and empty", "[{{.GrossSalary}}][{{.Flag}}]", "", "[0][]"},
    {"escaping of fields", "{{.PersonalInfo.Name}}", R"("PersonalInfo":{"Name":"A & B <b>\"x\" 'y'"})",
     "A &amp; B &lt;b&gt;&#34;x&#34; &#39;y&#39;"},
    {"escaping of function results", R"({{printAmount .PersonalInfo.Name}})", R"("PersonalInfo":{"Name":"<i>"})", "&lt;i&gt;"},
    {"escaping of printf", R"({{printf "%s<" "a"}})", "", "a&lt;"},
    {"trim markers", "x  {{- $a := 1 -}}  y", "", "xy"},
    {"trim marker left only", "x \n {{- 1}} y", "", "x1 y"},
    {"minus number is not a trim marker", "x {{-3}} y", "", "x -3 y"},
    {"comment", "a{{/* note */}}b {{- /* trimmed */ -}} c", "", "abc"},
    {"if true", R"({{if .Flag}}yes{{end}})", R"("Flag":"Y")", "yes"},
    {"if false with else", R"({{if .Flag}}yes{{else}}no{{end}})", "", "no"},
    {"else if chain first", R"({{if eq .Flag "A"}}a{{else if eq .Flag "B"}}b{{else}}c{{end}})", R"("Flag":"A")", "a"},
    {"else if chain second", R"({{if eq .Flag "A"}}a{{else if eq .Flag "B"}}b{{else}}c{{end}})", R"("Flag":"B")", "b"},
    {"else if chain last", R"({{if eq .Flag "A"}}a{{else if eq .Flag "B"}}b{{else}}c{{end}})", R"("Flag":"Z")", "c"},
    {"else if without else", R"({{if eq .Flag "A"}}a{{else if eq .Flag "B"}}b{{end}}.)", R"("Flag":"Z")", "."},
    {"zero number is false", R"({{if .GrossSalary}}y{{else}}n{{end}})", "", "n"},
    {"not of a number", R"({{if not .GrossSalary}}zero{{end}})", "", "zero"},
    {"record is always true", R"({{if .Other}}t{{end}})", "", "t"},
    {"range over list", "{{range .Rows}}[{{.Desc}}]{{end}}", kRows, "[a][b][c]"},
    {"range with index and element", "{{range $i, $e := .Rows}}{{$i}}={{$e.Desc}};{{end}}", kRows, "0=a;1=b;2=c;"},
    {"range with one variable", "{{range $e := .Rows}}{{$e.Amount}},{{end}}", kRows, "10,0,30,"},
    {"range counter", "{{$i := 0}}{{range .Rows}}{{$i = incr $i}}{{$i}}{{end}}", kRows, "123"},
    {"range absent list keeps counter", "{{$i := 5}}{{range .Rows}}{{$i = incr $i}}{{end}}{{$i}}", "", "5"},
    {"range counter seen after", "{{$i := 0}}{{range .Rows}}{{$i = incr $i}}{{end}}{{$i}}", kRows, "3"},
    {"range else on empty", "{{range .Rows}}x{{else}}none{{end}}", "", "none"},
    {"range else not run when rows", "{{range .Rows}}x{{else}}none{{end}}", kRows, "xxx"},
    {"range dot is element", "{{range .Rows}}{{if .Amount}}{{.Desc}}{{end}}{{end}}", kRows, "ac"},
    {"with on record runs with empty members", "{{with .Other}}[{{.Note}}]{{end}}", "", "[]"},
    {"with on text", "{{with .Flag}}<{{.}}>{{end}}", R"("Flag":"Q&")", "<Q&amp;>"},
    {"with on empty text", "{{with .Flag}}x{{else}}empty{{end}}", "", "empty"},
    {"variable scope ends with if", R"({{$x := "out"}}{{if true}}{{$x := "in"}}{{$x}}{{end}}{{$x}})", "", "inout"},
    {"assignment reaches outer variable", R"({{$x := "a"}}{{if true}}{{$x = "b"}}{{end}}{{$x}})", "", "b"},
    {"declaration prints nothing", R"({{$x := "a"}})", "", ""},
    {"and returns first false operand", R"({{and "a" "" "c"}}|{{and "a" "b"}})", "", "|b"},
    {"or returns first true operand", R"({{or "" "b" "c"}}|{{or "" 0}})", "", "b|0"},
    {"and short-circuits", R"({{and .Flag (printMaskedAadharNo "12")}})", "", ""},
    {"not", R"({{not ""}} {{not "x"}})", "", "true false"},
    {"eq texts", R"({{eq .Flag "Y"}} {{eq .Flag "N" "Y"}} {{ne .Flag "Y"}})", R"("Flag":"Y")", "true true false"},
    {"eq numbers", R"({{eq 1 1}} {{eq .GrossSalary .Rate}})", "", "true true"},
    {"eq text with number fails", R"({{eq .Flag 0}})", "", "ERROR:incompatible types"},
    {"eq float field with int literal fails", R"({{eq .GrossSalary 0}})", "", "ERROR:incompatible types"},
    {"printf two decimals", R"({{printf "%.2f" .GrossSalary}})", R"("GrossSalary":12.345)", "12.35"},
    {"printf four decimals", R"({{printf "%.4f" .Rate}})", R"("Rate":2.5)", "2.5000"},
    {"printf half to even on exact value", R"({{printf "%.2f" .Rate}})", R"("Rate":2.675)", "2.67"},
    {"printf wrong type", R"({{printf "%.2f" .Flag}})", R"("Flag":"x")", "%!f(string=x)"},
    {"pipe gives last argument", R"({{.GrossSalary | printAmount}})", R"("GrossSalary":123456)", "1,23,456"},
    {"pipe into comparison", R"({{if printNumber .GrossSalary | ne ""}}set{{end}})", R"("GrossSalary":5)", "set"},
    {"parenthesised call", R"({{if ne (printNumber .GrossSalary) ""}}set{{else}}unset{{end}})", "", "unset"},
    {"parenthesised field chain", R"({{(.PersonalInfo).Name}})", R"("PersonalInfo":{"Name":"N"})", "N"},
    {"literals", R"({{true}} {{0}} {{1.5}} {{"s"}})", "", "true 0 1.5 s"},
    {"dot prints record as nothing", "{{with .Flag}}{{.}}{{end}}", R"("Flag":"f")", "f"},
    {"define inside a definition", R"({{define "x"}}X{{end}})", "", "ERROR:unexpected <define>"},
    // Failures.
    {"unknown field fails even when absent", "{{.NoSuchField}}", "", "ERROR:can't evaluate field NoSuchField"},
    {"field of a number fails", "{{.GrossSalary.X}}", "", "ERROR:can't evaluate field X in type float64"},
    {"range over a non-list fails", "{{range .Flag}}x{{end}}", R"("Flag":"abc")", "ERROR:range can't iterate"},
    {"undefined variable", "{{$y}}", "", "ERROR:undefined variable"},
    {"variable out of scope", "{{if true}}{{$z := 1}}{{end}}{{$z}}", "", "ERROR:undefined variable"},
    {"assignment to undeclared", "{{$z = 1}}", "", "ERROR:undefined variable"},
    {"unknown function", "{{nosuch 1}}", "", "ERROR:function \"nosuch\" not defined"},
    {"action left open", "{{.Flag", "", "ERROR:unrecognized character in action"},
    {"missing end", "{{if .Flag}}x", "", "ERROR:unexpected EOF"},
    {"stray end", "x{{end}}{{end}}", "", "ERROR:unexpected"},
    {"stray else", "{{else}}", "", "ERROR:unexpected"},
    {"two elses", "{{if .Flag}}a{{else}}b{{else}}c{{end}}", "", "ERROR:expected end"},
    {"empty action", "{{}}", "", "ERROR:missing value"},
    {"unterminated string", "{{\"abc}}", "", "ERROR:unterminated quoted string"},
    {"unclosed paren", "{{(printAmount 1}}", "", "ERROR:unclosed left paren"},
    {"argument to a field", "{{.Flag 1}}", "", "ERROR:can't give argument to non-function"},
    {"piping into a literal", R"({{.Flag | "x"}})", "", "ERROR:non executable command"},
    {"wrong argument count", "{{incr}}", "", "ERROR:wrong number of args for incr"},
    {"incr of a float field", "{{incr .GrossSalary}}", "", "ERROR:wrong type for value; expected int"},
    {"nil is not a command", "{{nil}}", "", "ERROR:nil is not a command"},
};

// Each test takes one element of kCases as its parameter.
class TemplateCases : public ::testing::TestWithParam<Case> {};

// A failing render returns text starting with "ERROR: " (with a space); the ASSERT stops the test
// there if no failure was reported, so the substring check only runs on a real error message.
TEST_P(TemplateCases, Output) {
  const Case& c = GetParam();
  std::string got = fixture::Render(c.body, Doc(c.json));
  if (c.want.rfind("ERROR:", 0) == 0) {
    ASSERT_EQ(got.rfind("ERROR: ", 0), 0u) << c.name << ": " << got;
    // substr(6) drops "ERROR:", so a want of "ERROR:unexpected" accepts any message containing
    // "unexpected", e.g. both the stray end and the stray else cases.
    EXPECT_NE(got.find(c.want.substr(6)), std::string::npos) << c.name << ": " << got;
  } else {
    EXPECT_EQ(got, c.want) << c.name;
  }
}

// Tests are named by index (case0, case1, ...) because the case names hold spaces and punctuation
// that gtest does not accept in parameter names; reordering kCases renames the tests.
INSTANTIATE_TEST_SUITE_P(Snippets, TemplateCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return "case" + std::to_string(info.index); });

// Only the snippet is defined, so calling "row" fails; the expected string fixes the whole
// message, including the "template:" prefix and the line reference.
TEST(Template, CallsAnotherDefinition) {
  std::string html = fixture::Render(R"({{template "row" .Flag}})", Doc(R"("Flag":"F")"));
  EXPECT_EQ(html, "ERROR: template: line 1: no such template \"row\"");
}

// Calls renderTemplate directly with its own "base" definition and "{}" as the JSON, so the open
// action comes after a finished definition at the end of input; this expects "unclosed action",
// while the "action left open" case through fixture::Render expects a different message.
TEST(Template, UnclosedActionAtTheEnd) {
  auto r = preview::renderTemplate("{}", "{{define \"base\"}}x{{end}}{{.Flag", "ITR1", fixture::kSchema, fixture::kEnums);
  EXPECT_NE(r.error.find("unclosed action"), std::string::npos) << r.error;
}

// The left marker removes the newline and tab before the action and the right one removes the
// newline after it, so the cell prints on one line.
TEST(Template, TrimMarkersAcrossLines) {
  EXPECT_EQ(fixture::Render("<td>\n\t{{- .Flag -}}\n</td>", Doc(R"("Flag":"v")")), "<td>v</td>");
}

// A failure must yield only the error message: text already produced before the failing field must
// not appear in the result.
TEST(Template, FailureDropsPartialOutput) {
  std::string got = fixture::Render("lots of text before {{.Missing}}");
  EXPECT_EQ(got.rfind("ERROR: ", 0), 0u);
  EXPECT_EQ(got.find("lots of text"), std::string::npos);
}

}  // namespace
