/*
 * Tests the bridge between page script and native code. ParseCallRequest reads a JSON call
 * message; Dispatch and Respond run a call against a table of Bindings; BindingScript builds the
 * script that exposes those names; NewCallToken makes the per-script token; and StartupGate holds
 * jobs until it is opened. Table supplies two bindings, one echoing its single argument and one
 * that always throws.
 */
#include "bridge.h"

#include <gtest/gtest.h>

using platform::Binding;
using platform::CallRequest;
using platform::CallResult;

namespace {
std::vector<Binding> Table() {
  return {
      {"Echo", 1, [](const nlohmann::json& a) { return CallResult::Text(a[0].get<std::string>()); }},
      {"Fails", 0, [](const nlohmann::json&) -> CallResult { throw std::runtime_error("boom"); }},
  };
}
}  // namespace

TEST(Bridge, ParsesCallMessages) {
  CallRequest r;
  ASSERT_TRUE(platform::ParseCallRequest(R"({"m":"Echo","a":["x"]})", r));
  EXPECT_EQ(r.method, "Echo");
  EXPECT_EQ(r.args, nlohmann::json::array({"x"}));
  // The argument list may be missing, leaving args empty, but a message without the method name is
  // rejected.
  ASSERT_TRUE(platform::ParseCallRequest(R"({"m":"GetVersion"})", r));
  EXPECT_TRUE(r.args.empty());
  EXPECT_FALSE(platform::ParseCallRequest("not json", r));
  EXPECT_FALSE(platform::ParseCallRequest(R"({"a":[]})", r));
}

TEST(Bridge, DispatchAnswersRejectsAndNeverThrows) {
  auto table = Table();
  // Dispatch reports failures through ok and error instead of throwing: for an unknown name, for
  // an argument count other than the binding's, and for a thrown exception, whose message becomes
  // the error.
  auto ok = platform::Dispatch(table, {"Echo", {"hi"}});
  EXPECT_TRUE(ok.ok);
  EXPECT_EQ(ok.value, "hi");
  auto unknown = platform::Dispatch(table, {"Nope", nlohmann::json::array()});
  EXPECT_FALSE(unknown.ok);
  auto wrong_count = platform::Dispatch(table, {"Echo", nlohmann::json::array()});
  EXPECT_FALSE(wrong_count.ok);
  auto thrown = platform::Dispatch(table, {"Fails", nlohmann::json::array()});
  EXPECT_FALSE(thrown.ok);
  EXPECT_EQ(thrown.error, "boom");
}

TEST(Bridge, TextThatIsNotUtf8IsAnsweredWithReplacementsNeverThrown) {
  std::vector<Binding> table = {
      {"Relay", 0, [](const nlohmann::json&) { return CallResult::Text("{\"a\":\"\xff\xfe\"}"); }},
  };
  auto reply = platform::Respond(table, {"Relay", nlohmann::json::array()});
  ASSERT_TRUE(reply.ok);
  // The reply's json field holds the answer encoded as JSON text; bytes that are not UTF-8 come
  // back as replacement characters instead of making the encoding throw.
  EXPECT_EQ(nlohmann::json::parse(reply.json), "{\"a\":\"\xEF\xBF\xBD\xEF\xBF\xBD\"}");
}

TEST(Bridge, AThrowingOperationGivesItsOwnFailureAnswer) {
  std::vector<Binding> table = {
      {"HandleAPI", 0, [](const nlohmann::json&) -> CallResult { throw 42; }, CallResult::Text("error")},
      {"Save", 0, [](const nlohmann::json&) -> CallResult { throw 42; }},
      {"Typed", 0, [](const nlohmann::json&) -> CallResult { throw std::invalid_argument("argument 1 must be a text"); },
       CallResult::Text("error")},
  };
  // A binding with a fallback answer turns a thrown non-standard exception into that answer as a
  // success, but std::invalid_argument still fails with its own message. Without a fallback, the
  // error is the method name followed by "failed".
  auto typed = platform::Respond(table, {"Typed", nlohmann::json::array()});
  EXPECT_FALSE(typed.ok) << "a wrong argument is the caller's mistake, told as such";
  EXPECT_EQ(typed.error, "argument 1 must be a text");
  auto relay = platform::Respond(table, {"HandleAPI", nlohmann::json::array()});
  ASSERT_TRUE(relay.ok);
  EXPECT_EQ(relay.json, "\"error\"");
  auto save = platform::Respond(table, {"Save", nlohmann::json::array()});
  EXPECT_FALSE(save.ok);
  EXPECT_EQ(save.error, "Save failed");
}

TEST(Bridge, CallsCarryTheScriptsToken) {
  auto script = platform::BindingScript("App", Table(), "c0ffee");
  // The token appears in the script as a JSON string; a call without "t" parses with an empty
  // token.
  EXPECT_NE(script.find(R"("c0ffee")"), std::string::npos);
  CallRequest r;
  ASSERT_TRUE(platform::ParseCallRequest(R"({"m":"Echo","a":["x"],"t":"c0ffee"})", r));
  EXPECT_EQ(r.token, "c0ffee");
  ASSERT_TRUE(platform::ParseCallRequest(R"({"m":"Echo","a":["x"]})", r));
  EXPECT_EQ(r.token, "");
  auto a = platform::NewCallToken(), b = platform::NewCallToken();
  // Each token is 32 characters long, and two calls give different tokens.
  EXPECT_EQ(a.size(), 32u);
  EXPECT_NE(a, b);
}

TEST(Bridge, GateHoldsJobsUntilOpenThenRunsThemInOrder) {
  platform::StartupGate gate;
  std::vector<int> ran;
  // Jobs given before Open are held and then run in the order given; after Open, RunOrQueue runs a
  // job at once.
  gate.RunOrQueue([&] { ran.push_back(1); });
  gate.RunOrQueue([&] { ran.push_back(2); });
  EXPECT_TRUE(ran.empty());
  gate.Open();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  gate.RunOrQueue([&] { ran.push_back(3); });
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST(Bridge, ScriptDefinesEveryBoundName) {
  auto script = platform::BindingScript("App", Table());
  // The script lists the bound names as a JSON array and attaches them under window.orvane by the
  // given name.
  EXPECT_NE(script.find(R"(["Echo","Fails"])"), std::string::npos);
  EXPECT_NE(script.find(R"(window.orvane["App"])"), std::string::npos);
}
