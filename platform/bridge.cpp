#include "bridge.h"

namespace platform {

bool ParseCallRequest(const std::string& text, CallRequest& out) {
  auto doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object() || !doc.contains("m") || !doc["m"].is_string()) return false;
  out.method = doc["m"].get<std::string>();
  out.args = doc.contains("a") && doc["a"].is_array() ? doc["a"] : nlohmann::json::array();
  return true;
}

CallResult Dispatch(const std::vector<Binding>& table, const CallRequest& request) {
  for (const auto& b : table) {
    if (b.name != request.method) continue;
    if (static_cast<int>(request.args.size()) != b.argc) {
      return CallResult::Error(b.name + " takes " + std::to_string(b.argc) + " argument(s), got " +
                               std::to_string(request.args.size()));
    }
    try {
      return b.method(request.args);
    } catch (const std::exception& e) {
      return CallResult::Error(e.what());
    }
  }
  return CallResult::Error("no such bound operation: " + request.method);
}

void StartupGate::RunOrQueue(std::function<void()> job) {
  {
    std::lock_guard<std::mutex> lock(mu_);
    if (!open_) {
      queued_.push_back(std::move(job));
      return;
    }
  }
  job();
}

void StartupGate::Open() {
  std::vector<std::function<void()>> jobs;
  {
    std::lock_guard<std::mutex> lock(mu_);
    open_ = true;
    jobs.swap(queued_);
  }
  for (auto& job : jobs) job();
}

bool StartupGate::IsOpen() {
  std::lock_guard<std::mutex> lock(mu_);
  return open_;
}

std::string BindingScript(const std::string& object_name, const std::vector<Binding>& table) {
  nlohmann::json names = nlohmann::json::array();
  for (const auto& b : table) names.push_back(b.name);
  nlohmann::json obj = object_name;
  return "(function(){\n"
         "  var h = window.webkit && window.webkit.messageHandlers;\n"
         "  if (!h || !h.orvaneCall) return;\n"
         "  var names = " + names.dump() + ";\n"
         "  var target = {};\n"
         "  names.forEach(function(n){\n"
         "    target[n] = function(){\n"
         "      return h.orvaneCall.postMessage(JSON.stringify({m: n, a: Array.prototype.slice.call(arguments)}));\n"
         "    };\n"
         "  });\n"
         "  window.orvane = window.orvane || {};\n"
         "  window.orvane[" + obj.dump() + "] = target;\n"
         "  var ready = function(){ h.orvaneReady.postMessage('ready'); };\n"
         "  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', ready, {once: true});\n"
         "  else ready();\n"
         "})();\n";
}

}  // namespace platform
