// The start-up benchmark's yardstick: GTK and one WebKit view with the
// preparer's rendering settings, showing one small page from a custom scheme.
// Prints "page ready" when the page's DOM is ready, as orvane does.
#include "rendering.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>

namespace {

constexpr char kPage[] =
    "<!doctype html><html><head><meta charset=\"utf-8\"><title>bare</title></head>"
    "<body><p>A bare window.</p></body></html>";

// Answers every request on the custom scheme with the same page, whatever its path. The length
// leaves out the string's terminating zero.
void Serve(WebKitURISchemeRequest* request, gpointer) {
  GInputStream* stream = g_memory_input_stream_new_from_data(kPage, sizeof kPage - 1, nullptr);
  webkit_uri_scheme_request_finish(request, stream, sizeof kPage - 1, "text/html");
  g_object_unref(stream);
}

// Called when the injected script posts to the "ready" handler. Flushing makes the line visible at
// once to a process that reads the output through a pipe.
void OnReady(WebKitUserContentManager*, gpointer, gpointer) {
  std::printf("page ready\n");
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  // Without a display GTK cannot start, so the run ends with status 1 at once.
  if (!gtk_init_check(&argc, &argv)) {
    std::fprintf(stderr, "Error: cannot open the display\n");
    return 1;
  }
  WebKitWebContext* context = webkit_web_context_get_default();
  webkit_web_context_register_uri_scheme(context, "bare", Serve, nullptr, nullptr);
  WebKitUserContentManager* ucm = webkit_user_content_manager_new();
  webkit_user_content_manager_register_script_message_handler(ucm, "ready");
  g_signal_connect(ucm, "script-message-received::ready", G_CALLBACK(OnReady), nullptr);
  // Injected at document start in the top frame only. The listener is therefore in place before
  // DOMContentLoaded fires, and subframes never post.
  WebKitUserScript* script = webkit_user_script_new(
      "document.addEventListener('DOMContentLoaded', function(){ webkit.messageHandlers.ready.postMessage('ready'); });",
      WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(ucm, script);
  webkit_user_script_unref(script);
  auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager", ucm, nullptr));
  // The view holds its own reference to the content manager, so this one can be dropped.
  g_object_unref(ucm);
  platform::ApplyRenderingSettings(view, {27, 38, 54, 1});
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 1280, 720);
  // Closing the window ends gtk_main, and with it the program, with status 0.
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  gtk_widget_show_all(window);
  webkit_web_view_load_uri(view, "bare://app/index.html");
  gtk_main();
  return 0;
}
