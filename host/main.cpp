// The preparer: one window showing the embedded page, backed by App.
#include "app.h"
#include "child_watch.h"
#include "marks.h"
#include "preview.h"
#include "window.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

// With start-up marks on, the page's own steps: the style sheet applied, the
// first scripts run (module scripts run before DOMContentLoaded), and the home
// page's first frame.
constexpr char kPageMarks[] = R"js((function () {
  var post = function (name) { try { window.webkit.messageHandlers.orvaneMark.postMessage(name); } catch (e) {} };
  var drawn = false;
  var watch = new MutationObserver(function () {
    document.querySelectorAll('link[rel=stylesheet]:not([data-marked])').forEach(function (l) {
      l.setAttribute('data-marked', '');
      l.addEventListener('load', function () { post('styles applied'); }, { once: true });
    });
    if (!drawn && document.getElementById('file-itr-returns-home')) {
      drawn = true;
      watch.disconnect();
      requestAnimationFrame(function () { setTimeout(function () { post('home drawn'); }, 0); });
    }
  });
  watch.observe(document, { childList: true, subtree: true });
  document.addEventListener('DOMContentLoaded', function () { post('scripts run'); }, { once: true });
})();)js";

}  // namespace

int main(int argc, char** argv) {
  platform::StartupMark("host start");
  // First, while no thread runs: the web view's processes must not outlive us, even after kill -9.
  if (!platform::WatchChildrenPastExit()) std::fprintf(stderr, "cannot start the watch over the web view's processes\n");
  static host::App app;
  platform::WindowOptions options;
  options.title = "Tarvix, Kavrel";
  options.width = 1280;
  options.height = 720;
  options.background = {27, 38, 54, 1};
  options.asset_root = "/frontend/dist/orvane-web";
  options.object_name = "App";
  // DownloadPDF: the preview engine renders the return, the converter beside
  // the executable turns it into the PDF.
  app.SetPdfPreview({[](const std::string& json) -> std::optional<std::string> {
                       auto r = preview::Create_HTML(json);
                       if (!r.ok()) {
                         std::fprintf(stderr, "preview: %s\n", r.error.c_str());
                         return std::nullopt;
                       }
                       return r.html;
                     },
                     [](const std::string& html, const std::string& target) {
                       auto err = preview::ConvertHTMLToPDF(app.ExeDir(), html, target);
                       if (err) std::fprintf(stderr, "preview: %s\n", err->c_str());
                       return err;
                     }});
  options.bindings = app.Bindings();
  // End-to-end runs mount the page's fixture form in place of ITR-1.
  if (const char* fixture = std::getenv("ORVANE_TEST_FIXTURE_FORMS"); fixture && std::string(fixture) == "1")
    options.document_start_scripts.push_back("window.orvaneTestForms = true;");
  if (platform::StartupMarksOn()) options.document_start_scripts.push_back(kPageMarks);
  options.on_startup = [](platform::Context& ctx) {
    // Tests hold start-up back to show that early calls wait for it.
    if (const char* delay = std::getenv("ORVANE_TEST_STARTUP_DELAY_MS"))
      std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(delay)));
    return app.startup(ctx);
  };
  options.on_dom_ready = [](platform::Context& ctx) {
    std::printf("page ready\n");
    std::fflush(stdout);
    app.OnDomReady(ctx);
  };
  options.application_name = "orvane";
  int status = platform::Run(options, argc, argv);
  // Worker threads may still be blocked in calls; end without running static
  // destructors under them.
  std::fflush(nullptr);
  _exit(status);
}
