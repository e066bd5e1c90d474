// The ITR-1 record type: its size and the members whose JSON key differs.
#include "internal/itr1_schema.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace preview {
namespace {

struct Tally {
  int records = 0, lists = 0, numbers = 0, texts = 0;
};

// Recurses into the nested type of each Record and List member, so every member of the whole tree
// is counted; a type reached through several members is counted once for each of them.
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

// The four totals pin the shape of the entire ITR-1 tree, so any member added, removed or changed
// in kind fails here.
TEST(ITR1Schema, MemberCounts) {
  Tally n;
  Walk(ITR1Schema, n);
  EXPECT_EQ(n.records, 65);
  EXPECT_EQ(n.lists, 31);
  EXPECT_EQ(n.numbers, 254);
  EXPECT_EQ(n.texts, 198);
}

// Collects the members whose JSON key differs from their name, keyed by member name, so members
// sharing a name appear only once.
void Keys(const RecordType& t, std::map<std::string, std::string>& differing) {
  for (const Member& m : t.members) {
    if (JsonKeyOf(m) != m.name) differing[std::string(m.name)] = std::string(JsonKeyOf(m));
    if (m.type) Keys(*m.type, differing);
  }
}

// Only a first letter lowered separates these keys from their member names.
TEST(ITR1Schema, LowerCaseKeys) {
  std::map<std::string, std::string> differing;
  Keys(ITR1Schema, differing);
  const std::map<std::string, std::string> expected{
      {"Clauseiv7provisio139i", "clauseiv7provisio139i"},
      {"Clauseiv7provisio139iDtls", "clauseiv7provisio139iDtls"},
      {"Clauseiv7provisio139iNature", "clauseiv7provisio139iNature"},
      {"Clauseiv7provisio139iAmount", "clauseiv7provisio139iAmount"},
      {"IfLetOut", "ifLetOut"},
  };
  EXPECT_EQ(differing, expected);
}

// The root holds only ITR, which holds only ITR1, whose form node has 28 direct members; ASSERT
// stops the test before indexing an empty list.
TEST(ITR1Schema, FormNodeBelowITR) {
  ASSERT_EQ(ITR1Schema.members.size(), 1u);
  const Member& itr = ITR1Schema.members[0];
  EXPECT_EQ(itr.name, "ITR");
  ASSERT_EQ(itr.type->members.size(), 1u);
  EXPECT_EQ(itr.type->members[0].name, "ITR1");
  EXPECT_EQ(itr.type->members[0].type->members.size(), 28u);
}

}  // namespace
}  // namespace preview
