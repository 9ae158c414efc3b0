#pragma once
// The game prints its --report json object as the last line of its output; this reads it back.
#include <nlohmann/json.hpp>

#include <string>

namespace hl::test {

// The last line of `out` parsed as JSON (a discarded value when it is not JSON).
template <typename Json = nlohmann::json>
Json LastReportLine(std::string out) {
    while (!out.empty() && out.back() == '\n') out.pop_back();
    const auto start = out.rfind('\n');
    return Json::parse(start == std::string::npos ? out : out.substr(start + 1), nullptr, false);
}

}  // namespace hl::test
