// The ITR-4 record type: the size of the form node block by block, the
// members whose JSON key differs and the two members only the record has.
#include "internal/itr4_schema.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace preview {
namespace {

// Counters for one walk; the defaulted operator== compares all four fields, so a whole tally can
// be checked in one expectation.
struct Tally {
  int records = 0, lists = 0, numbers = 0, texts = 0;
  bool operator==(const Tally&) const = default;
};

// Counts each member by its kind and descends into the type of record and list members after
// counting them, so members at every depth are counted once; record and list members need a
// non-null type.
void Walk(const RecordType& t, Tally& n) {
  for (const Member& m : t.members) {
    switch (m.kind) {
      case Kind::Number: ++n.numbers; break;
      case Kind::Text: ++n.texts; break;
      case Kind::Record: ++n.records; Walk(*m.type, n); break;
      case Kind::List: ++n.lists; Walk(*m.type, n); break;
    }
  }
}

// Reaches the form node through the schema's first member, which must be ITR, and that member's
// first member, which must be ITR4; a wrong name is recorded but the node is still returned, and
// at throws if either member list is empty.
const RecordType& FormNode() {
  const Member& itr = ITR4Schema.members.at(0);
  EXPECT_EQ(itr.name, "ITR");
  const Member& form = itr.type->members.at(0);
  EXPECT_EQ(form.name, "ITR4");
  return *form.type;
}

// Returns the first member with that name, or nullptr when none matches.
const Member* Find(const RecordType& t, std::string_view name) {
  for (const Member& m : t.members)
    if (m.name == name) return &m;
  return nullptr;
}

TEST(ITR4Schema, FormNodeCounts) {
  Tally n;
  Walk(FormNode(), n);
  EXPECT_EQ(FormNode().members.size(), 29u);
  EXPECT_EQ(n.records, 67);  // the 29 blocks and the records inside them
  EXPECT_EQ(n.lists, 35);
  EXPECT_EQ(n.numbers, 291);
  EXPECT_EQ(n.texts, 210);
}

// Numbers, texts and lists of each block as the return layout has them.
TEST(ITR4Schema, BlocksInTheirOrder) {
  struct Block {
    const char* name;
    int numbers, texts, lists;
  };
  // Summed over the blocks, these counts give 291 numbers, 210 texts and 35 lists, the totals
  // FormNodeCounts expects.
  const Block blocks[] = {
      {"Form_ITR4", 0, 5, 0},        {"CreationInfo", 0, 6, 0},     {"PersonalInfo", 7, 28, 0},
      {"FilingStatus", 11, 22, 1},   {"Refund", 1, 5, 1},           {"ScheduleBP", 37, 12, 5},
      {"IncomeDeductions", 88, 30, 8}, {"ScheduleEA10_13A", 8, 1, 0}, {"TaxExmpIntIncDtls", 2, 3, 1},
      {"LTCG112A", 3, 0, 0},         {"Schedule80C", 2, 1, 1},      {"Schedule80D", 23, 10, 4},
      {"Schedule80DD", 1, 7, 0},     {"Schedule80E", 4, 4, 1},      {"Schedule80EE", 4, 4, 1},
      {"Schedule80EEA", 5, 4, 1},    {"Schedule80EEB", 4, 5, 1},    {"Schedule80G", 40, 32, 4},
      {"Schedule80GGC", 8, 5, 1},    {"Schedule80U", 1, 4, 0},      {"TDSonSalaries", 3, 2, 1},
      {"TDSonOthThanSals", 6, 4, 1}, {"ScheduleTDS3Dtls", 6, 5, 1}, {"ScheduleTCS", 4, 2, 1},
      {"ScheduleIT", 3, 2, 1},       {"TaxPaid", 6, 0, 0},          {"TaxComputation", 13, 0, 0},
      {"Verification", 0, 5, 0},     {"TaxReturnPreparer", 1, 2, 0},
  };
  const RecordType& form = FormNode();
  // Stops the test before the loop indexes blocks if the member count differs.
  ASSERT_EQ(form.members.size(), std::size(blocks));
  for (size_t i = 0; i < std::size(blocks); ++i) {
    const Member& m = form.members[i];
    EXPECT_EQ(m.name, blocks[i].name);
    ASSERT_EQ(m.kind, Kind::Record) << m.name;
    Tally n;
    Walk(*m.type, n);
    // Records and lists are taken from the walk itself, so this line checks only numbers and texts
    // while printing the whole tally on failure; lists get their own check on the next line.
    EXPECT_EQ((Tally{n.records, n.lists, blocks[i].numbers, blocks[i].texts}), n) << m.name;
    EXPECT_EQ(n.lists, blocks[i].lists) << m.name;
  }
}

// Records every member at any depth whose JSON key differs from its name, descending into any
// member that has a type; a name met twice keeps the last key found.
void Keys(const RecordType& t, std::map<std::string, std::string>& differing) {
  for (const Member& m : t.members) {
    if (JsonKeyOf(m) != m.name) differing[std::string(m.name)] = std::string(JsonKeyOf(m));
    if (m.type) Keys(*m.type, differing);
  }
}

TEST(ITR4Schema, LowerCaseKeys) {
  std::map<std::string, std::string> differing;
  Keys(FormNode(), differing);
  const std::map<std::string, std::string> expected{
      {"Clauseiv7provisio139i", "clauseiv7provisio139i"},
      {"Clauseiv7provisio139iDtls", "clauseiv7provisio139iDtls"},
      {"Clauseiv7provisio139iNature", "clauseiv7provisio139iNature"},
      {"Clauseiv7provisio139iAmount", "clauseiv7provisio139iAmount"},
      {"IfLetOut", "ifLetOut"},
  };
  // Exactly these five members differ, each only by a lowercase first letter.
  EXPECT_EQ(differing, expected);
}

TEST(ITR4Schema, RecordOnlyMembers) {
  // TotalIncomeOfHP must be a number member directly under IncomeDeductions, and PRANNum must be a
  // text member inside UsrDeductUndChapVIA.
  const RecordType& deductions = *Find(FormNode(), "IncomeDeductions")->type;
  const Member* hp = Find(deductions, "TotalIncomeOfHP");
  ASSERT_NE(hp, nullptr);
  EXPECT_EQ(hp->kind, Kind::Number);
  const Member* pran = Find(*Find(deductions, "UsrDeductUndChapVIA")->type, "PRANNum");
  ASSERT_NE(pran, nullptr);
  EXPECT_EQ(pran->kind, Kind::Text);
}

// The four donation kinds print one donee shape; their address is one type.
TEST(ITR4Schema, DonationKindsShareTheDoneeAddress) {
  const RecordType& g = *Find(FormNode(), "Schedule80G")->type;
  std::vector<const RecordType*> addresses;
  for (const char* kind : {"Don100Percent", "Don50PercentNoApprReqd", "Don100PercentApprReqd", "Don50PercentApprReqd"})
    addresses.push_back(Find(*Find(*Find(g, kind)->type, "DoneeWithPan")->type, "AddressDetail")->type);
  // Compares the addresses as pointers, so all four donation kinds must share the very same
  // RecordType object, not equal copies.
  for (const RecordType* a : addresses) EXPECT_EQ(a, addresses[0]);
}

}  // namespace
}  // namespace preview
