// The launcher and updater: one window showing its own page, backed by App.
#include "app.h"
#include "window.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

int main(int argc, char** argv) {
  static updater::App app;
  platform::WindowOptions options;
  options.title = "WQKTarvix 2026";
  options.width = 1200;
  options.height = 720;
  options.background = {27, 38, 54, 1};
  options.asset_root = "/frontend/dist";
  options.object_name = "App";
  options.bindings = app.Bindings();
  options.on_startup = [](platform::Context& ctx) { return app.startup(ctx); };
  options.on_dom_ready = [](platform::Context& ctx) { app.OnDomReady(ctx); };
  options.application_name = "orvane-updater";
  // Tests fix what navigator.onLine says; the web view otherwise asks the
  // system's network monitor.
  if (const char* net = std::getenv("ORVANE_TEST_NETWORK"); net && (!std::strcmp(net, "online") || !std::strcmp(net, "offline")))
    options.document_start_scripts.push_back(
        std::string("Object.defineProperty(Navigator.prototype, 'onLine', {configurable: true, get: function(){ return ") +
        (std::strcmp(net, "online") == 0 ? "true" : "false") + "; }});");
  // The page's own ends are orderly (status 0); a window that cannot open is
  // a failure (status 1, the error on standard error). Calls still running are abandoned.
  int status = platform::Run(options, argc, argv);
  std::fflush(nullptr);
  _exit(status);
}
