/*
 * Builds a small schema tree rooted at kSchema (Return → ITR → ITR1 or ITR3 → form node) and enum
 * tables keyed by dotted paths below the form node. Render passes both to preview::renderTemplate
 * along with the JSON and a template body. The body is wrapped in a "base" definition and the form
 * is named "ITR1", so paths in the body start at the form node. A failed run comes back as "ERROR:
 * " followed by the message, which the tests match by prefix.
 */
#include "fixture_form.h"

#include "preview.h"

namespace fixture {

using preview::Kind;
using preview::RecordType;

// Declaring these namespace-scope consts extern gives them external linkage, which a plain const
// definition at namespace scope would not have.
extern const RecordType kAddress, kPersonal, kRow, kFormInfo, kEmpty, kForm, kItr;

const RecordType kAddress{"Address", {{"City", Kind::Text}, {"PinCode", Kind::Number}}};
const RecordType kPersonal{"PersonalInfo",
                           {{"Name", Kind::Text},
                            {"PAN", Kind::Text},
                            {"AadhaarCardNo", Kind::Text},
                            {"DOB", Kind::Text},
                            {"StateCode", Kind::Text},
                            {"Address", Kind::Record, &kAddress}}};
const RecordType kRow{"Row", {{"Amount", Kind::Number}, {"Desc", Kind::Text}, {"Code", Kind::Text}}};
const RecordType kFormInfo{"Form_ITR1", {{"FormName", Kind::Text}}};
const RecordType kEmpty{"Empty", {{"Note", Kind::Text}, {"Value", Kind::Number}}};
// Each member lists a name, a kind, the nested type for Record and List, and optionally a JSON
// key. The decoder tests show that this key replaces the name when matching, so "IfLetOut" reads
// "ifLetOut".
const RecordType kForm{"ITR1",
                       {{"Form_ITR1", Kind::Record, &kFormInfo},
                        {"PersonalInfo", Kind::Record, &kPersonal},
                        {"ReturnFileSec", Kind::Number},
                        {"GrossSalary", Kind::Number},
                        {"Rate", Kind::Number},
                        {"Flag", Kind::Text},
                        {"Rows", Kind::List, &kRow},
                        {"Other", Kind::Record, &kEmpty},
                        {"IfLetOut", Kind::Text, nullptr, "ifLetOut"},
                        {"B44AD", Kind::Number, nullptr, "44AD"}}};
// ITR1 and ITR3 share the same form type. A document holding only another form name decodes with
// no form node.
const RecordType kItr{"ITR", {{"ITR1", Kind::Record, &kForm}, {"ITR3", Kind::Record, &kForm}}};
const RecordType kSchema{"Return", {{"ITR", Kind::Record, &kItr}}};

// Each entry maps codes to texts and carries a data type. The function tests show that "integer"
// tables accept only numbers from the return and truncate 12.9 to "12", and that the "A&B" text
// comes out escaped.
const preview::EM kEnums = {
    {"PersonalInfo.StateCode", {{{"08", "Rajasthan"}, {"27", "Maharashtra"}, {"A&B", "<Both>"}}, "string"}},
    {"ReturnFileSec", {{{"11", "139(1)-On or before due date"}, {"12", "139(4)-After due date"}}, "integer"}},
    {"Rows.Code", {{{"X", "Code X"}}, ""}},
    {"Rate", {{{"2.5", "two and a half"}, {"3", "three"}}, "number"}},
};

std::string Render(const std::string& body, const std::string& json) {
  auto r = preview::renderTemplate(json, "{{define \"base\"}}" + body + "{{end}}", "ITR1", kSchema, kEnums);
  // The error is prefixed rather than thrown, so tests compare strings in both the success and the
  // failure case.
  return r.ok() ? r.html : "ERROR: " + r.error;
}

}  // namespace fixture
