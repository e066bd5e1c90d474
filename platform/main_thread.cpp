/*
 * Moves work onto the GLib main loop. PostToMain hands a heap copy of the function to an idle
 * source, and RunQueued runs it once and frees it. RunOnMainAndWait blocks on a promise until that
 * job has run.
 */
#include "main_thread.h"

#include <glib.h>

#include <future>
#include <thread>

namespace platform {
namespace {
std::thread::id g_main_id;

gboolean RunQueued(gpointer data) {
  auto* fn = static_cast<std::function<void()>*>(data);
  (*fn)();
  delete fn;
  return G_SOURCE_REMOVE;
}
}  // namespace

// Until this runs, g_main_id holds no thread's id, so OnMainThread is false on every thread.
void MarkMainThread() { g_main_id = std::this_thread::get_id(); }
bool OnMainThread() { return std::this_thread::get_id() == g_main_id; }

void PostToMain(std::function<void()> fn) {
  g_idle_add_full(G_PRIORITY_DEFAULT, RunQueued, new std::function<void()>(std::move(fn)), nullptr);
}

void RunOnMainAndWait(std::function<void()> fn) {
  if (OnMainThread()) {
    fn();
    return;
  }
  std::promise<void> done;
  auto finished = done.get_future();
  PostToMain([&] {
    fn();
    done.set_value();
  });
  finished.wait();
}

}  // namespace platform
