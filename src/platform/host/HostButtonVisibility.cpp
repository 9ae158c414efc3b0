/*
 * Keeps the set of buttons the host has switched on; it starts empty, and a name absent from it
 * counts as hidden. Writes are checked against a fixed list of names first, while reads look in
 * the set alone.
 */
#include "platform/host/HostButtonVisibility.h"

#include <algorithm>
#include <set>

namespace hl {

namespace {
std::set<std::string, std::less<>>& Shown() {
    static std::set<std::string, std::less<>> shown;
    return shown;
}
}  // namespace

const std::vector<std::string>& HostButtonVisibility::Names() {
    static const std::vector<std::string> names{"Activity", "Complain",         "ConvertCenter",
                                                "Turnplate", "SmashEgg", "ExchangeActivity"};
    return names;
}

bool HostButtonVisibility::IsKnown(std::string_view button) {
    const auto& names = Names();
    return std::find(names.begin(), names.end(), button) != names.end();
}

bool HostButtonVisibility::IsVisible(std::string_view button) {
    return Shown().find(button) != Shown().end();
}

bool HostButtonVisibility::Set(std::string_view button, bool visible) {
    if (!IsKnown(button)) return false;
    // Showing a button twice, or hiding one already hidden, leaves the set as it was and still
    // returns true.
    if (visible) Shown().emplace(button);
    else if (auto it = Shown().find(button); it != Shown().end()) Shown().erase(it);
    return true;
}

void HostButtonVisibility::Clear() {
    Shown().clear();
}

}  // namespace hl
