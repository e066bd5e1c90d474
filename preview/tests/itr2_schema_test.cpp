// The ITR-2 record type: its size, the members whose JSON key differs, and
// records of one shape sharing one type.
#include "internal/itr2_schema.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace preview {
namespace {

// Walks the ITR2Schema record tree to check member counts by kind, the members whose JSON key
// differs from their name, the single ITR then ITR2 path to the form's 46 parts, and that records
// of one shape point at one RecordType object. Walk and Keys recurse through each member's type;
// At finds a member by name or throws, and Form chains two At calls to reach the form node.
struct Tally {
  int records = 0, lists = 0, numbers = 0, texts = 0;
};

void Walk(const RecordType& t, Tally& n) {
  for (const Member& m : t.members) {
    switch (m.kind) {
      case Kind::Number: ++n.numbers; break;
      case Kind::Text: ++n.texts; break;
      // A Record or List is counted and then its type is walked, so a RecordType reached through
      // several members is counted once per path, not once per object.
      case Kind::Record: ++n.records; Walk(*m.type, n); break;
      case Kind::List: ++n.lists; Walk(*m.type, n); break;
    }
  }
}

TEST(ITR2Schema, MemberCounts) {
  Tally n;
  Walk(ITR2Schema, n);
  EXPECT_EQ(n.records, 310);
  EXPECT_EQ(n.lists, 91);
  EXPECT_EQ(n.numbers, 1100);
  EXPECT_EQ(n.texts, 521);
}

void Keys(const RecordType& t, std::map<std::string, std::string>& differing) {
  for (const Member& m : t.members) {
    if (JsonKeyOf(m) != m.name) differing[std::string(m.name)] = std::string(JsonKeyOf(m));
    // Any member with a type is descended into, whatever its kind; members without one end the
    // recursion.
    if (m.type) Keys(*m.type, differing);
  }
}

// The return names the total-income block "PartB-TI"; the rest differ in case only.
TEST(ITR2Schema, MembersReadingAnotherKey) {
  std::map<std::string, std::string> differing;
  Keys(ITR2Schema, differing);
  const std::map<std::string, std::string> expected{
      {"PartB_TI", "PartB-TI"},
      {"Clauseiv7provisio139i", "clauseiv7provisio139i"},
      {"Clauseiv7provisio139iDtls", "clauseiv7provisio139iDtls"},
      {"Clauseiv7provisio139iNature", "clauseiv7provisio139iNature"},
      {"Clauseiv7provisio139iAmount", "clauseiv7provisio139iAmount"},
      {"IfLetOut", "ifLetOut"},
      {"Slno", "slno"},
  };
  EXPECT_EQ(differing, expected);
}

const Member& At(const RecordType& t, std::string_view name) {
  for (const Member& m : t.members)
    if (m.name == name) return m;
  throw std::runtime_error("no member " + std::string(name) + " in " + std::string(t.name));
}

const RecordType& Form() { return *At(*At(ITR2Schema, "ITR").type, "ITR2").type; }

TEST(ITR2Schema, FormNodeBelowITR) {
  // The next check indexes members[0], so an empty root must stop the test here.
  ASSERT_EQ(ITR2Schema.members.size(), 1u);
  ASSERT_EQ(ITR2Schema.members[0].type->members.size(), 1u);
  EXPECT_EQ(Form().members.size(), 46u);
}

TEST(ITR2Schema, RecordsOfOneShapeShareOneType) {
  const RecordType& g = *At(Form(), "Schedule80G").type;
  // Compared as pointers: all four donation categories must reuse the very same DoneeWithPan type,
  // not four equal copies.
  const RecordType* donee = At(*At(g, "Don100Percent").type, "DoneeWithPan").type;
  for (const char* kind : {"Don100PercentApprReqd", "Don50PercentApprReqd", "Don50PercentNoApprReqd"})
    EXPECT_EQ(At(*At(g, kind).type, "DoneeWithPan").type, donee) << kind;
  const RecordType& bfla = *At(Form(), "ScheduleBFLA").type;
  EXPECT_EQ(At(bfla, "STCG30Per").type, At(bfla, "HP").type);
  // IncOSDTAA has a type of its own, so not every BFLA row shares the HP row's type.
  EXPECT_NE(At(bfla, "IncOSDTAA").type, At(bfla, "HP").type);
}

}  // namespace
}  // namespace preview
