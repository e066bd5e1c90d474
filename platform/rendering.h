#pragma once
// How a web view of ours draws: the one place both windows and the start-up
// benchmark's bare window take their rendering settings from.
#include "window.h"

#include <webkit2/webkit2.h>

namespace platform {

void ApplyRenderingSettings(WebKitWebView* view, const Colour& background, bool automation = false);

}  // namespace platform
