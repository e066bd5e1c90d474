#pragma once
// The preparer's application object: its hooks and the operations bound for the page.
#include "bridge.h"
#include "draft_store.h"
#include "pdf_preview.h"
#include "relay.h"
#include "window.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace host {

class App {
 public:
  App();

  // Start-up checks; false when the program is ending (a notice was shown).
  bool startup(platform::Context& ctx);
  // Page ready: end the updater and clear the update flag.
  void OnDomReady(platform::Context& ctx);

  // The operations the page may call, with their argument counts.
  std::vector<platform::Binding> Bindings();

  // The directory of config.data and info.data for this build.
  std::string ExeDir() const;

  // The preview engine used by DownloadPDF (wired by the program's entry).
  void SetPdfPreview(PdfPreview engine) { pdf_ = std::move(engine); }

  platform::Context* ctx = nullptr;

 private:
  void Notice(platform::Context& ctx, const std::string& title, const std::string& message);

  DraftStore drafts_;
  Relay relay_;
  PdfPreview pdf_;
  std::mutex root_mu_;
  std::string rootconfigs_;
};

}  // namespace host
