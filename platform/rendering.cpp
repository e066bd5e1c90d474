#include "rendering.h"

#include <cstdlib>
#include <cstring>

namespace platform {

void ApplyRenderingSettings(WebKitWebView* view, const Colour& background, bool automation) {
  // The page is forms and tables: software rendering starts faster and avoids
  // GL compositing that virtual and remote displays do slowly. Under automation
  // the view keeps WebKit's own policy: with software rendering its snapshot,
  // and so the driver's screenshot command, never answers; a driven window
  // that takes no screenshots (the memory benchmark) may ask for software
  // rendering with ORVANE_SOFTWARE_RENDERING=1, to be measured as a person's is.
  const char* software = std::getenv("ORVANE_SOFTWARE_RENDERING");
  if (!automation || (software && std::strcmp(software, "1") == 0))
    webkit_settings_set_hardware_acceleration_policy(webkit_web_view_get_settings(view),
                                                     WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  GdkRGBA rgba{background.red / 255.0, background.green / 255.0, background.blue / 255.0,
               static_cast<double>(background.alpha)};
  webkit_web_view_set_background_color(view, &rgba);
}

}  // namespace platform
