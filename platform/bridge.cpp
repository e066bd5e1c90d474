/*
 * Turns a JSON message from the page into a call on a bound operation, and the operation's result
 * into an answer for the page. ParseCallRequest reads the message, Dispatch finds the binding by
 * name, checks its argument count and runs it, and ToReply renders the CallResult as JSON text or
 * a rejection. Respond chains Dispatch and ToReply and turns anything thrown on that path into a
 * rejection. BindingScript emits the page-side script that posts those messages with a token from
 * NewCallToken. StartupGate keeps jobs, under its mutex, until Open is called.
 */
#include "bridge.h"

#include <cstdio>
#include <random>
#include <stdexcept>

namespace platform {
namespace {

// The operation's name only: arguments and results may hold personal data.
void LogFailure(const std::string& method) {
  std::fprintf(stderr, "bound operation %s failed\n", method.c_str());
}

// Linear search in table order, so with duplicate names the first binding wins; nullptr when
// nothing matches.
const Binding* Find(const std::vector<Binding>& table, const std::string& name) {
  for (const auto& b : table)
    if (b.name == name) return &b;
  return nullptr;
}

}  // namespace

bool ParseCallRequest(const std::string& text, CallRequest& out) {
  // The false argument turns off exceptions: malformed text yields a discarded value, which is not
  // an object, so the check below returns false.
  auto doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object() || !doc.contains("m") || !doc["m"].is_string()) return false;
  out.method = doc["m"].get<std::string>();
  // A missing or non-array "a" becomes an empty array, so {"m":"x"} is a call with zero arguments.
  out.args = doc.contains("a") && doc["a"].is_array() ? doc["a"] : nlohmann::json::array();
  out.token = doc.contains("t") && doc["t"].is_string() ? doc["t"].get<std::string>() : "";
  return true;
}

CallResult Dispatch(const std::vector<Binding>& table, const CallRequest& request) {
  const Binding* b = Find(table, request.method);
  if (!b) return CallResult::Error("no such bound operation: " + request.method);
  // Example: a binding with argc 2 sent [1] is rejected as "x takes 2 argument(s), got 1" before
  // its method runs.
  if (static_cast<int>(request.args.size()) != b->argc) {
    return CallResult::Error(b->name + " takes " + std::to_string(b->argc) + " argument(s), got " +
                             std::to_string(request.args.size()));
  }
  // invalid_argument is caught first, so it is neither logged nor answered with on_failure; other
  // exceptions are logged by name and answered with on_failure when it is set.
  try {
    return b->method(request.args);
  } catch (const std::invalid_argument& e) {
    // Arguments of the wrong kind are the caller's mistake: rejected, as told.
    return CallResult::Error(e.what());
  } catch (const std::exception& e) {
    LogFailure(b->name);
    return b->on_failure ? *b->on_failure : CallResult::Error(e.what());
  } catch (...) {
    LogFailure(b->name);
    return b->on_failure ? *b->on_failure : CallResult::Error(b->name + " failed");
  }
}

Reply ToReply(const CallResult& result) {
  if (!result.ok) return {false, "", result.error};
  // json_text takes precedence over value and is passed through unparsed; a null value then maps
  // to "", which resolves with undefined.
  if (!result.json_text.empty()) return {true, result.json_text, ""};
  if (result.value.is_null()) return {true, "", ""};
  // The replace error handler puts U+FFFD in place of invalid UTF-8 instead of throwing.
  return {true, result.value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), ""};
}

Reply Respond(const std::vector<Binding>& table, const CallRequest& request) {
  // Looked up before the try so that the binding's on_failure is still reachable in the catch.
  const Binding* b = Find(table, request.method);
  try {
    return ToReply(Dispatch(table, request));
  } catch (...) {
    // Nothing a result holds may end the program: the call fails instead.
    LogFailure(request.method);
    if (b && b->on_failure) {
      // Rendering on_failure is guarded as well; if it throws, the generic rejection below is
      // used.
      try {
        return ToReply(*b->on_failure);
      } catch (...) {
      }
    }
    return {false, "", request.method + " failed"};
  }
}

void StartupGate::RunOrQueue(std::function<void()> job) {
  {
    std::lock_guard<std::mutex> lock(mu_);
    if (!open_) {
      queued_.push_back(std::move(job));
      return;
    }
  }
  // The job runs after the lock is released, so it may call back into the gate without deadlocking
  // on mu_.
  job();
}

void StartupGate::Open() {
  std::vector<std::function<void()>> jobs;
  {
    std::lock_guard<std::mutex> lock(mu_);
    open_ = true;
    // The swap empties queued_ under the lock, and the jobs run outside it in arrival order;
    // anything arriving after open_ is set runs directly in RunOrQueue.
    jobs.swap(queued_);
  }
  for (auto& job : jobs) job();
}

bool StartupGate::IsOpen() {
  std::lock_guard<std::mutex> lock(mu_);
  return open_;
}

std::string BindingScript(const std::string& object_name, const std::vector<Binding>& table,
                          const std::string& token) {
  nlohmann::json names = nlohmann::json::array();
  for (const auto& b : table) names.push_back(b.name);
  // The name and the token are embedded through dump() as JSON string literals, so quotes or
  // backslashes in them stay inside the strings.
  nlohmann::json obj = object_name;
  nlohmann::json tok = token;
  return "(function(){\n"
         "  var h = window.webkit && window.webkit.messageHandlers;\n"
         "  if (!h || !h.orvaneCall) return;\n"
         "  var names = " + names.dump() + ";\n"
         "  var t = " + tok.dump() + ";\n"
         "  var target = {};\n"
         "  names.forEach(function(n){\n"
         "    target[n] = function(){\n"
         "      return h.orvaneCall.postMessage(JSON.stringify({m: n, a: Array.prototype.slice.call(arguments), t: t}));\n"
         "    };\n"
         "  });\n"
         "  window.orvane = window.orvane || {};\n"
         "  window.orvane[" + obj.dump() + "] = target;\n"
         "  var ready = function(){ h.orvaneReady.postMessage(t); };\n"
         "  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', ready, {once: true});\n"
         "  else ready();\n"
         "})();\n";
}

std::string NewCallToken() {
  unsigned char raw[16] = {};
  bool filled = false;
  // A failed open or a short read falls back to std::random_device, keeping the low 8 bits of each
  // draw.
  if (FILE* f = std::fopen("/dev/urandom", "rb")) {
    filled = std::fread(raw, 1, sizeof raw, f) == sizeof raw;
    std::fclose(f);
  }
  if (!filled) {
    std::random_device rd;
    for (auto& c : raw) c = static_cast<unsigned char>(rd());
  }
  static const char* hex = "0123456789abcdef";
  std::string out;
  // Each byte becomes two lowercase hex digits, high nibble first, so the token is always 32
  // characters; byte 0xA7 gives "a7".
  for (unsigned char c : raw) {
    out.push_back(hex[c >> 4]);
    out.push_back(hex[c & 15]);
  }
  return out;
}

}  // namespace platform
