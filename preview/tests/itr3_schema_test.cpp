// The ITR-3 record type: the form node's blocks, the members whose JSON key
// differs from their name, and member kinds the template's functions rely on.
#include "internal/itr3_enums.h"
#include "internal/itr3_schema.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace preview {
namespace {

// Steps from the schema root to its first member (ITR), then to that member's first member (ITR3);
// at() throws if either level is empty, and the next test checks that each level holds exactly one
// member.
const RecordType& FormNode() {
  const Member& itr = ITR3Schema.members.at(0);
  return *itr.type->members.at(0).type;
}

// Resolves a dotted path one segment at a time, descending into each found member's type; if
// several members share a name, the last one wins, because the scan does not stop at the first
// match.
const Member* Find(const RecordType& t, const std::string& dotted) {
  const RecordType* at = &t;
  const Member* found = nullptr;
  size_t from = 0;
  while (at) {
    const size_t dot = dotted.find('.', from);
    // For "A.BC", the first pass takes "A" (from 0, dot 1) and the second pass takes "BC" (from 2,
    // dot npos, so the rest of the string).
    const std::string name = dotted.substr(from, dot == std::string::npos ? std::string::npos : dot - from);
    found = nullptr;
    for (const Member& m : at->members)
      if (m.name == name) found = &m;
    // Returns null at the first segment with no member; otherwise returns the member named by the
    // last segment.
    if (!found || dot == std::string::npos) return found;
    at = found->type;
    from = dot + 1;
  }
  // Reached when a path continues below a member that has no type, such as "X.Y" where X is a
  // plain number.
  return nullptr;
}

TEST(ITR3Schema, FormNodeBelowITRHoldsTheReturnsBlocks) {
  ASSERT_EQ(ITR3Schema.members.size(), 1u);
  EXPECT_EQ(ITR3Schema.members[0].name, "ITR");
  ASSERT_EQ(ITR3Schema.members[0].type->members.size(), 1u);
  EXPECT_EQ(ITR3Schema.members[0].type->members[0].name, "ITR3");
  std::set<std::string> blocks;
  for (const Member& m : FormNode().members) {
    // No block directly under the form node may be a list.
    EXPECT_NE(m.kind, Kind::List) << m.name;
    blocks.insert(std::string(m.name));
  }
  // Counts distinct block names.
  EXPECT_EQ(blocks.size(), 69u);
  for (const char* b : {"PartA_GEN1", "PartA_GEN2", "PARTA_BS", "PARTA_PL", "ScheduleCGFor23", "PartB_TI", "PartB_TTI",
                        "ScheduleTDS3", "Verification", "Form_ITR3", "ITR3ScheduleBP", "ITR3ScheduleUD"})
    EXPECT_TRUE(blocks.contains(b)) << b;
}

// Recurses into every nested type. A name that occurs in several records is kept once, with the
// key from the last visit.
void Keys(const RecordType& t, std::map<std::string, std::string>& differing) {
  for (const Member& m : t.members) {
    if (JsonKeyOf(m) != m.name) differing[std::string(m.name)] = std::string(JsonKeyOf(m));
    if (m.type) Keys(*m.type, differing);
  }
}

TEST(ITR3Schema, MembersReadingAnotherKey) {
  std::map<std::string, std::string> differing;
  Keys(ITR3Schema, differing);
  const std::map<std::string, std::string> expected{
      {"PartB_TI", "PartB-TI"},
      {"YldFinisProd", "yldFinisProd"},
      {"B44AD", "44AD"},
      {"B44ADA", "44ADA"},
      {"B44AE", "44AE"},
      {"B44BB", "44BB"},
      {"IfLetOut", "ifLetOut"},
      {"Slno", "slno"},
      {"Clauseiv7provisio139i", "clauseiv7provisio139i"},
      {"Clauseiv7provisio139iDtls", "clauseiv7provisio139iDtls"},
      {"Clauseiv7provisio139iNature", "clauseiv7provisio139iNature"},
      {"Clauseiv7provisio139iAmount", "clauseiv7provisio139iAmount"},
      {"P115BBH", "115BBH"},
  };
  // Comparing the whole maps means any extra or missing renamed member fails the test.
  EXPECT_EQ(differing, expected);
}

// Numbers feed printAmount and the "integer" code tables; texts feed comp and
// the text tables: a wrong kind would fail the preview.
TEST(ITR3Schema, KindsOfFieldsTheTemplateFunctionsTake) {
  struct Case {
    const char* path;
    Kind kind;
  };
  const Case cases[] = {
      {"PartA_GEN1.FilingStatus.ReturnFileSec", Kind::Number},
      {"PartA_GEN1.PersonalInfo.AadhaarCardNo", Kind::Text},
      {"PartA_GEN1.PersonalInfo.DOB", Kind::Text},
      {"PartA_GEN1.PersonalInfo.Address.PinCode", Kind::Number},
      {"PartA_GEN1.FilingStatus.CompDirectorPrvYr.CompDirectorPrvYrDtls", Kind::List},
      {"PartA_GEN1.FilingStatus.CompDirectorPrvYr.CompDirectorPrvYrDtls.DIN", Kind::Text},
      {"PartA_GEN2.AuditInfo.BiiDetails.B44AD", Kind::Text},
      {"PartA_GEN2.NatOfBus.NatureOfBusiness", Kind::List},
      {"ScheduleTDS2.TDSOthThanSalaryDtls.DeductedYr", Kind::Number},
      {"ScheduleTDS3.TDS3onOthThanSalDtls.DeductedYr", Kind::Number},
      {"ScheduleTCS.TCS.DeductedYr", Kind::Number},
      {"ScheduleTDS2.TDSOthThanSalaryDtls.TDSSection", Kind::Text},
      {"Schedule112A.Schedule112ADtls.NumSharesUnits", Kind::Number},
      {"ScheduleHP.PropertyDetails.AddressDetailWithZipCode.StateCode", Kind::Text},
      {"ScheduleHP.PropertyDetails.Rentdetails.Section24B.Section24BDtls", Kind::List},
      {"ScheduleCGFor23.ShortTermCapGainFor23.EquityMFonSTT", Kind::List},
      {"ScheduleESOP.ScheduleESOP2526_Type.ScheduleESOPEventDtls.SecurityType", Kind::Text},
      {"PartB_TTI.Refund.BankAccountDtls.ForeignBankDetails.IBAN", Kind::Text},
      {"ScheduleSI.SplCodeRateTax.SplRatePercent", Kind::Number},
  };
  for (const Case& c : cases) {
    // Find descends into List members too, so a path such as "CompDirectorPrvYrDtls.DIN" reaches a
    // field of the list's element record.
    const Member* m = Find(FormNode(), c.path);
    // ASSERT ends the test at the first path that does not resolve, before it is dereferenced.
    ASSERT_NE(m, nullptr) << c.path;
    EXPECT_EQ(m->kind, c.kind) << c.path;
  }
}

// A coded field the return writes as text ("MERC", "Y", "1A") decoded into a
// number, or an "integer" code into a text, fails the whole preview: every
// field of a "string" or "integer" code table has the kind its codes take.
TEST(ITR3Schema, CodedFieldsHaveTheKindOfTheirCodes) {
  int checked = 0;
  // Each table is keyed by a dotted path below the form node, which is why Find starts from
  // FormNode().
  for (const auto& [path, table] : ITR3Enums) {
    if (table.DataType != "string" && table.DataType != "integer") continue;
    const Member* m = Find(FormNode(), path);
    // Paths that do not resolve, and paths naming lists or records, are skipped and not counted.
    if (!m || m->kind == Kind::List || m->kind == Kind::Record) continue;
    ++checked;
    EXPECT_EQ(m->kind, table.DataType == "string" ? Kind::Text : Kind::Number) << path;
  }
  // Stops the check from passing vacuously if most paths stopped resolving or most tables changed
  // their data type.
  EXPECT_GT(checked, 150);
}

}  // namespace
}  // namespace preview
