#pragma once
// Hands work to the GTK main thread. GTK and WebKit objects are touched only there.
#include <functional>

namespace platform {

// Queues fn to run on the main loop and returns at once.
void PostToMain(std::function<void()> fn);

// Runs fn on the main loop and waits for it to finish. Must not be called
// from the main thread itself (it would wait forever); there fn runs inline.
void RunOnMainAndWait(std::function<void()> fn);

// Marks the calling thread as the main thread (called once by Run).
void MarkMainThread();
bool OnMainThread();

}  // namespace platform
