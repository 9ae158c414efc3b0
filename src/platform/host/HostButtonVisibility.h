#pragma once
// Which buttons of the host's online side screens (activity notices, complaint form, conversion centre,
// lucky wheel, egg smashing, prize exchange) the main hub may show. They depend on the host's channel
// and its servers, so each is hidden until the host says otherwise (PlatformSetting.SetButtonVisible;
// on the desktop the "ButtonVisible" object of host-settings.json).
#include <string>
#include <string_view>
#include <vector>

namespace hl {

class HostButtonVisibility {
  public:
    // The button names the host may switch: the names of the side screens' modules.
    static const std::vector<std::string>& Names();
    static bool IsKnown(std::string_view button);
    // False until the host shows the button.
    static bool IsVisible(std::string_view button);
    // Ignored (false) for a name that is not one of Names().
    static bool Set(std::string_view button, bool visible);
    // Every button hidden again (a fresh process; tests).
    static void Clear();
};

}  // namespace hl
