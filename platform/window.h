#pragma once
// The desktop web-view shell: one GTK window with a WebKit view that shows an
// embedded page tree and lets the page call an application object.
#include "bridge.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

struct Colour {
  int red = 255, green = 255, blue = 255, alpha = 1;  // red..blue 0-255, alpha 0-1
};

class Context;

struct WindowOptions {
  std::string title;
  int width = 800;
  int height = 600;
  Colour background;
  // Embedded folder that holds index.html, e.g. "/frontend/dist/orvane-web".
  std::string asset_root;
  std::string object_name = "App";
  std::vector<Binding> bindings;
  // Runs on a thread of its own while the page loads. Calls from the page and
  // the page-ready hook wait until it has returned true; false means the
  // program is ending (it has called Quit) and nothing more is answered.
  std::function<bool(Context&)> on_startup;
  // Runs once the page reports its document ready (on a worker thread).
  std::function<void(Context&)> on_dom_ready;
  // Further scripts run at document start, after the binding script.
  std::vector<std::string> document_start_scripts;
  std::string application_name = "orvane";
  std::string version = "0";
};

// What the hooks and bound operations may ask of the shell. Safe from any thread.
class Context {
 public:
  // "dev" for a development build, "production" otherwise.
  std::string BuildType() const;
  // A modal message dialog with one button; returns once it is dismissed.
  void ShowNotice(const std::string& title, const std::string& message);
  // The platform's print dialog for the page.
  void PrintWindow();
  // Ends the main loop; Run then returns code.
  void Quit(int code);
  // Program arguments after argv[0] (the test driver's --automation included).
  const std::vector<std::string>& Arguments() const { return arguments_; }

 private:
  friend int Run(const WindowOptions&, int, char**);
  std::vector<std::string> arguments_;
};

// Opens the window and runs the main loop. Returns the exit status the program
// should end with; writes "Error: ..." to stderr and returns 1 when the shell
// cannot run.
int Run(const WindowOptions& options, int argc, char** argv);

}  // namespace platform
