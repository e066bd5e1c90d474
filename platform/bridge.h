#pragma once
// The binding table: the page calls an application object's bound operations
// by name and gets a promise. Calls wait until start-up has finished, then each
// runs on a thread of its own so that they overlap and never block GTK.
#include <nlohmann/json.hpp>

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct CallResult {
  bool ok = true;
  nlohmann::json value;  // null: the operation has no result
  std::string error;     // the rejection text when !ok
  // When set, the result as JSON text sent as it is (keeps a record's key order).
  std::string json_text;

  static CallResult Text(std::string text) { return {true, nlohmann::json(std::move(text)), {}, {}}; }
  static CallResult Value(nlohmann::json v) { return {true, std::move(v), {}, {}}; }
  static CallResult None() { return {true, nullptr, {}, {}}; }
  static CallResult Error(std::string message) { return {false, nullptr, std::move(message), {}}; }
  static CallResult JSONText(std::string text) { return {true, nullptr, {}, std::move(text)}; }
};

using BoundMethod = std::function<CallResult(const nlohmann::json& args)>;

struct Binding {
  std::string name;
  int argc = 0;
  BoundMethod method;
  // The operation's own failure answer, given when it throws (arguments of the
  // wrong kind, std::invalid_argument, are rejected with its text); unset, the
  // call is rejected with the exception's text.
  std::optional<CallResult> on_failure = std::nullopt;
};

// What the page sends for one call: {"m": name, "a": [args...], "t": token}.
struct CallRequest {
  std::string method;
  nlohmann::json args = nlohmann::json::array();
  std::string token = {};  // the page's call token ("" when the message carries none)
};

// A result made ready for the page: JSON text to resolve with ("" resolves
// with undefined), or the rejection text.
struct Reply {
  bool ok = true;
  std::string json;
  std::string error;
};

// Parses a call message; false when it is not of that form.
bool ParseCallRequest(const std::string& text, CallRequest& out);

// Runs a call against the table (on the calling thread). Unknown names and
// wrong argument counts are rejected, never thrown.
CallResult Dispatch(const std::vector<Binding>& table, const CallRequest& request);

// The result as the page gets it. Text that is not valid UTF-8 has its bad
// sequences replaced by U+FFFD; nothing here throws.
Reply ToReply(const CallResult& result);

// Dispatch and ToReply together: what a call from the page is answered with.
Reply Respond(const std::vector<Binding>& table, const CallRequest& request);

// Holds calls (and the page-ready hook) back until start-up has finished.
class StartupGate {
 public:
  // Runs job now if start-up is done, else keeps it for Open().
  void RunOrQueue(std::function<void()> job);
  // Start-up finished: runs the queued jobs in arrival order.
  void Open();
  bool IsOpen();

 private:
  std::mutex mu_;
  bool open_ = false;
  std::vector<std::function<void()>> queued_;
};

// The script the page gets at document start: defines window.orvane.<object>
// with one promise-returning function per binding, and reports DOM ready.
// Every message carries token, which only this script knows: a message
// without it did not come from the program's own page.
std::string BindingScript(const std::string& object_name, const std::vector<Binding>& table,
                          const std::string& token = "");

// A fresh random call token (hexadecimal).
std::string NewCallToken();

}  // namespace platform
