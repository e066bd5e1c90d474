/*
 * Runs the desktop shell: a GTK window with one WebKit view that shows embedded files under a
 * custom scheme and answers the page's calls to bound operations. Run fills the global g_shell
 * before any callback can fire, so every callback reads its state from there rather than from user
 * data. A call must carry the per-run token and come while the view is on the embedded origin. It
 * is then queued behind the start-up gate, answered on a thread of its own, and its reply is
 * handed back on the main loop. Navigation is kept to the embedded page, and a test driver may
 * also reach this machine's http pages.
 */
#include "window.h"

#include "assets.h"
#include "main_thread.h"
#include "marks.h"
#include "mime.h"
#include "rendering.h"
#include "web_address.h"

#include <gtk/gtk.h>
#include <glib-unix.h>
#include <webkit2/webkit2.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <thread>

#ifndef ORVANE_BUILD_TYPE
// Builds that do not define a type report "production".
#define ORVANE_BUILD_TYPE "production"
#endif

namespace platform {
namespace {

// The scheme the embedded files are served under; kEmbeddedOrigin in web_address.h spells the same
// scheme with the host "app".
constexpr const char* kScheme = "orvane";

struct Shell {
  const WindowOptions* options = nullptr;
  Context* context = nullptr;
  GtkWidget* window = nullptr;
  WebKitWebView* view = nullptr;
  // Holds back page calls and the ready hook until on_startup has returned true.
  StartupGate gate;
  // Atomic because Quit may set it from any thread before the main loop ends.
  std::atomic<int> exit_code{0};
  // Set on the first ready message from the own page, so on_dom_ready runs at most once even if
  // the page reloads.
  std::atomic<bool> dom_ready_ran{false};
  // Set from the --automation argument.
  bool automation = false;
  // Known only to the binding script of the embedded page's documents.
  std::string call_token;
};
// Every callback is connected with null user data and reads this one instance instead.
Shell g_shell;

// Tests name a file here to see which embedded files the page fetched.
void LogAsset(const std::string& path) {
  // The variable is read once, on the first served file; an unset or empty value turns logging
  // off.
  static const char* log = std::getenv("ORVANE_TEST_ASSET_LOG");
  if (!log || !*log) return;
  // The file is opened in append mode for each line, so every served path is added at the end.
  if (FILE* f = std::fopen(log, "a")) {
    std::fprintf(f, "%s\n", path.c_str());
    std::fclose(f);
  }
}

void ServeAsset(WebKitURISchemeRequest* request, gpointer) {
  std::string path = webkit_uri_scheme_request_get_path(request);
  // A request for the bare origin gets index.html.
  if (path.empty() || path == "/") path = "/index.html";
  LogAsset(path);
  StartupMark("served " + path);
  // The request path is appended to asset_root, so "/index.html" becomes asset_root +
  // "/index.html".
  auto bytes = ReadEmbedded(g_shell.options->asset_root + path);
  if (!bytes) {
    // A file that is not embedded finishes the request with a not-found error instead of an empty
    // body.
    GError* error = g_error_new(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "not found: %s", path.c_str());
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
    return;
  }
  // g_bytes_new copies the data, so the stream does not depend on bytes outliving this function.
  GBytes* data = g_bytes_new(bytes->data(), bytes->size());
  GInputStream* stream = g_memory_input_stream_new_from_bytes(data);
  std::string mime = MimeTypeFor(path);
  webkit_uri_scheme_request_finish(request, stream, static_cast<gint64>(bytes->size()), mime.c_str());
  // Only this function's own references are dropped once the request is finished.
  g_object_unref(stream);
  g_bytes_unref(data);
}

struct PendingReply {
  WebKitScriptMessageReply* reply;
  JSCContext* js;
};

// The reply is prepared (serialised) off the main loop; here it is only handed over.
void Answer(PendingReply pending, Reply reply) {
  // WebKit objects are touched only on the main loop, so the answer is posted there from the
  // worker thread.
  PostToMain([pending, reply = std::move(reply)] {
    JSCValue* value = nullptr;
    if (reply.ok)
      value = reply.json.empty() ? jsc_value_new_undefined(pending.js)
                                 : jsc_value_new_from_json(pending.js, reply.json.c_str());
    // A null value comes from a failed reply, or from JSON that could not be parsed, which gets
    // the generic message.
    if (value) {
      webkit_script_message_reply_return_value(pending.reply, value);
      g_object_unref(value);
    } else {
      webkit_script_message_reply_return_error_message(pending.reply,
                                                       reply.ok ? "the answer could not be read" : reply.error.c_str());
    }
    // These release the references OnCall took when it kept the reply for later.
    webkit_script_message_reply_unref(pending.reply);
    g_object_unref(pending.js);
  });
}

// Calls count only from a document of the embedded page, which alone knows the token.
bool FromOwnPage(const std::string& token) {
  const char* uri = webkit_web_view_get_uri(g_shell.view);
  // An empty token refuses every call, and the view must also currently show a document of the
  // embedded origin.
  return !g_shell.call_token.empty() && token == g_shell.call_token && uri && IsEmbeddedPage(uri);
}

std::string MessageText(JSCValue* message) {
  char* raw = jsc_value_to_string(message);
  // A null string from JavaScriptCore becomes empty text, which then fails to parse as a call.
  std::string text = raw ? raw : "";
  g_free(raw);
  return text;
}

gboolean OnCall(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply, gpointer) {
  std::string text = MessageText(message);
  // The reply and the JavaScript context are referenced here because the answer arrives later,
  // from another thread through PostToMain.
  PendingReply pending{webkit_script_message_reply_ref(reply),
                       JSC_CONTEXT(g_object_ref(jsc_value_get_context(message)))};
  CallRequest request;
  if (!ParseCallRequest(text, request)) {
    Answer(pending, ToReply(CallResult::Error("malformed call")));
    // Returning TRUE tells WebKit that the reply will be, or has been, given by this handler.
    return TRUE;
  }
  if (!FromOwnPage(request.token)) {
    std::fprintf(stderr, "refused a call of %s from outside the program's page\n", request.method.c_str());
    Answer(pending, ToReply(CallResult::Error("refused: the call does not come from the program's page")));
    return TRUE;
  }
  // Before the gate opens the call waits in a queue; each call then runs on its own detached
  // thread, so a slow operation holds up neither the main loop nor other calls.
  g_shell.gate.RunOrQueue([pending, request] {
    std::thread([pending, request] { Answer(pending, Respond(g_shell.options->bindings, request)); }).detach();
  });
  return TRUE;
}

gboolean OnReady(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply, gpointer) {
  // The ready message's text is the call token itself.
  const bool own = FromOwnPage(MessageText(message));
  JSCValue* undefined = jsc_value_new_undefined(jsc_value_get_context(message));
  // The page's ready message is answered at once with undefined, whether or not it is accepted.
  webkit_script_message_reply_return_value(reply, undefined);
  g_object_unref(undefined);
  if (!own) return TRUE;
  // exchange sets the flag and reports whether it was already set, so only the first own ready
  // message goes on.
  if (g_shell.dom_ready_ran.exchange(true)) return TRUE;
  if (!g_shell.options->on_dom_ready) return TRUE;
  // The hook waits behind the start-up gate like a call, then runs on a worker thread.
  g_shell.gate.RunOrQueue([] { std::thread([] { g_shell.options->on_dom_ready(*g_shell.context); }).detach(); });
  return TRUE;
}

// The page's own start-up marks (the benchmark's script posts them by name).
void OnPageMark(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer) {
  StartupMark(MessageText(webkit_javascript_result_get_js_value(result)));
}

// A document-start script for the embedded page's documents only: a document
// of any other origin never sees the binding.
void AddPageScript(WebKitUserContentManager* ucm, const std::string& source) {
  const std::string pattern = std::string(kEmbeddedOrigin) + "/*";
  const gchar* allow[] = {pattern.c_str(), nullptr};
  // Injection into the top frame only keeps the binding out of subframes, including the blank
  // frames WindowMayLoad allows.
  WebKitUserScript* script = webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                    WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow, nullptr);
  webkit_user_content_manager_add_script(ucm, script);
  webkit_user_script_unref(script);
}

// The window keeps to its own page: the main frame goes nowhere else, and no
// second window opens. Outside addresses are the opener's (OpenExternalURL).
gboolean OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer) {
  // Response decisions fall through to WebKit's default handling.
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
    return FALSE;
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const std::string target = uri ? uri : "";
  // New-window requests are always refused; a navigation of a frame goes ahead only when
  // WindowMayLoad allows its target.
  if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && WindowMayLoad(target, g_shell.automation))
    return FALSE;
  std::fprintf(stderr, "the window stays on its page: a navigation elsewhere was refused\n");
  // The decision is ignored, and returning TRUE marks it as handled.
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

WebKitWebView* NewView(WebKitWebContext* web_context, bool automation) {
  WebKitUserContentManager* ucm = webkit_user_content_manager_new();
  // Calls and the ready message expect a reply, so they use the with-reply handlers.
  webkit_user_content_manager_register_script_message_handler_with_reply(ucm, "orvaneCall", nullptr);
  webkit_user_content_manager_register_script_message_handler_with_reply(ucm, "orvaneReady", nullptr);
  g_signal_connect(ucm, "script-message-with-reply-received::orvaneCall", G_CALLBACK(OnCall), nullptr);
  g_signal_connect(ucm, "script-message-with-reply-received::orvaneReady", G_CALLBACK(OnReady), nullptr);
  // The mark channel exists only while start-up marks are being recorded.
  if (StartupMarksOn()) {
    webkit_user_content_manager_register_script_message_handler(ucm, "orvaneMark");
    g_signal_connect(ucm, "script-message-received::orvaneMark", G_CALLBACK(OnPageMark), nullptr);
  }
  // The binding script comes first, with the call token baked in, so the extra scripts run after
  // it, as WindowOptions documents.
  AddPageScript(ucm, BindingScript(g_shell.options->object_name, g_shell.options->bindings, g_shell.call_token));
  for (const auto& extra : g_shell.options->document_start_scripts) AddPageScript(ucm, extra);
  auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web_context,
                                            "user-content-manager", ucm, "is-controlled-by-automation",
                                            automation ? TRUE : FALSE, nullptr));
  // The local reference is dropped once the view has been built with the content manager.
  g_object_unref(ucm);
  g_signal_connect(view, "decide-policy", G_CALLBACK(OnDecidePolicy), nullptr);
  // Applies the background colour and the rendering settings, which also get the automation flag.
  ApplyRenderingSettings(view, g_shell.options->background, automation);
  return view;
}

// A driver's request for a new view gets the single existing view, so the session drives the
// shell's own window.
WebKitWebView* OnAutomationCreateView(WebKitAutomationSession*, gpointer) { return g_shell.view; }

void OnAutomationStarted(WebKitWebContext*, WebKitAutomationSession* session, gpointer) {
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, g_shell.options->application_name.c_str());
  webkit_application_info_set_version(info, 1, 0, 0);
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(OnAutomationCreateView), nullptr);
}

gboolean OnSignal(gpointer) {
  // G_SOURCE_CONTINUE keeps the signal handler installed; quitting the main loop ends Run.
  gtk_main_quit();
  return G_SOURCE_CONTINUE;
}

}  // namespace

std::string Context::BuildType() const { return ORVANE_BUILD_TYPE; }

void Context::ShowNotice(const std::string& title, const std::string& message) {
  // Capturing by reference is fine because RunOnMainAndWait returns only after show has run.
  auto show = [&] {
    GtkWidget* dialog = gtk_message_dialog_new(GTK_WINDOW(g_shell.window), GTK_DIALOG_MODAL, GTK_MESSAGE_QUESTION,
                                               GTK_BUTTONS_NONE, "%s", message.c_str());
    gtk_window_set_title(GTK_WINDOW(dialog), title.c_str());
    gtk_dialog_add_button(GTK_DIALOG(dialog), "Ok", GTK_RESPONSE_OK);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
    // gtk_dialog_run blocks until the dialog is dismissed, and only then is the dialog destroyed.
    gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
  };
  RunOnMainAndWait(show);
}

void Context::PrintWindow() {
  // Posted without waiting, so the caller returns before the print dialog closes.
  PostToMain([] {
    WebKitPrintOperation* op = webkit_print_operation_new(g_shell.view);
    webkit_print_operation_run_dialog(op, GTK_WINDOW(g_shell.window));
    g_object_unref(op);
  });
}

void Context::Quit(int code) {
  // The code is stored before the quit is posted, so Run returns it once gtk_main ends.
  g_shell.exit_code = code;
  PostToMain([] { gtk_main_quit(); });
}

int Run(const WindowOptions& options, int argc, char** argv) {
  // With SIGPIPE ignored, writing to a child that has stopped reading fails that write instead of
  // ending the program.
  std::signal(SIGPIPE, SIG_IGN);
  // Static, so the detached start-up and worker threads keep a valid Context after this frame.
  static Context context;
  bool automation = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--automation") == 0) automation = true;
    // --automation is passed on to Arguments() like every other argument.
    context.arguments_.push_back(argv[i]);
  }
  g_shell.options = &options;
  g_shell.context = &context;
  g_shell.automation = automation;
  // The token must exist before NewView builds the binding script that carries it.
  g_shell.call_token = NewCallToken();

  // Only argv[0] is given to GTK, so GTK neither reads nor removes the program's own arguments.
  int gtk_argc = 1;
  char** gtk_argv = argv;
  if (!gtk_init_check(&gtk_argc, &gtk_argv)) {
    std::fprintf(stderr, "Error: %s\n", "cannot open the display");
    return 1;
  }
  // Marked after GTK is initialised, from the thread that will run gtk_main.
  MarkMainThread();
  StartupMark("display opened");
  // SIGINT and SIGTERM are delivered through the main loop and end it like closing the window.
  g_unix_signal_add(SIGINT, OnSignal, nullptr);
  g_unix_signal_add(SIGTERM, OnSignal, nullptr);

  WebKitWebContext* web_context = webkit_web_context_get_default();
  webkit_web_context_register_uri_scheme(web_context, kScheme, ServeAsset, nullptr, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(web_context);
  // The custom scheme is registered as secure and CORS-enabled.
  webkit_security_manager_register_uri_scheme_as_secure(security, kScheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kScheme);
  if (automation) {
    webkit_web_context_set_automation_allowed(web_context, TRUE);
    g_signal_connect(web_context, "automation-started", G_CALLBACK(OnAutomationStarted), nullptr);
  }

  StartupMark("web context ready");
  g_shell.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(g_shell.window), options.title.c_str());
  gtk_window_set_default_size(GTK_WINDOW(g_shell.window), options.width, options.height);
  // Closing the window ends the main loop, and Run then returns the stored exit code, 0 unless
  // Quit set another.
  g_signal_connect(g_shell.window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  g_shell.view = NewView(web_context, automation);
  StartupMark("web view created");
  gtk_container_add(GTK_CONTAINER(g_shell.window), GTK_WIDGET(g_shell.view));
  gtk_widget_show_all(g_shell.window);
  StartupMark("window shown");

  // The start-up hook runs while the page loads; options stays valid because Run does not return
  // until gtk_main ends.
  std::thread([&options] {
    // A start-up that ends the program leaves the gate shut: nothing more is answered.
    if (!options.on_startup || options.on_startup(context)) g_shell.gate.Open();
  }).detach();

  // The first load goes to the embedded index page, which is also the only main-frame target
  // allowed without a test driver.
  webkit_web_view_load_uri(g_shell.view, (std::string(kScheme) + "://app/index.html").c_str());
  gtk_main();
  return g_shell.exit_code;
}

}  // namespace platform
