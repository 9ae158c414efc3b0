#pragma once
// The grammar of the level layout contents, parsed once per id and shared read-only afterwards.
// Separators from the outside in: "|" entries or waves, ":" inside a section entry, a road group and a
// wave, "#" enemies of a wave, "^" fields of an enemy or prop entry, "*" numbers of a vector or rotation,
// "&" inside other info. Splitting keeps empty pieces; text pieces are used exactly as written.
//
// Malformed content never throws: each broken entry is logged with `source` (for example
// "Data/ZombieGroupData row 1002, column Content") and the entry that broke, and is left out; what
// parsed is returned. Left out: an entry that does not parse, a zero rotation, a scale not above 0 on
// every axis, a road length not above 0, a section entry id below 0. Reported but kept: a wave wait below 0
// (taken as 0), fields after an entry's last (not read), and a knife or nail timing in the other info that
// is not numbers or has a time below 0 (the other info is left out). A rotation not of unit length is
// normalised.
// The streaming caches parse each content once, so each problem is logged once per run of the process. `ok`, when given, is cleared on any problem; `problems`, when given, also receives
// each logged line (content validation collects them).
#include "data/PropItemStru.h"
#include "data/RoadStru.h"
#include "data/SectionStru.h"
#include "data/ZombieWaveStru.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hl {

class LevelContentParser {
  public:
    // Section entries in written order. The kind is kept as written: the section decides what an
    // unknown kind means.
    static std::vector<SectionStru> Section(const std::string& content, const std::string& source,
                                            bool* ok = nullptr, std::vector<std::string>* problems = nullptr);
    // Template name ":" length; nullopt when it does not parse.
    static std::optional<RoadStru> Road(const std::string& content, const std::string& source,
                                        bool* ok = nullptr, std::vector<std::string>* problems = nullptr);
    static std::vector<ZombieWaveStru> ZombieGroup(const std::string& content, const std::string& source,
                                                   bool* ok = nullptr,
                                                   std::vector<std::string>* problems = nullptr);
    // One wave's enemy list ("#"-separated entries).
    static std::vector<ZombieItemStru> ZombieList(const std::string& content, const std::string& source,
                                                  bool* ok = nullptr,
                                                  std::vector<std::string>* problems = nullptr);
    static std::vector<PropItemStru> PropList(const std::string& content, const std::string& source,
                                              bool* ok = nullptr,
                                              std::vector<std::string>* problems = nullptr);

    // Splits at `separator`, keeping empty pieces ("a||b" is three pieces).
    static std::vector<std::string> Split(std::string_view text, char separator);
};

}  // namespace hl
