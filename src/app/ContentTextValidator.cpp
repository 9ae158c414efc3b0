/*
 * Goes through the cells of the tables and the strings of the loaded templates and adds one line
 * for each text that has something wrong. Validate opens the font, then sends tables to
 * CheckTableTexts and templates to CheckTemplateNode, which passes values on to the recursive
 * CheckJsonTexts. Both ways end in Check, which splits a text with DecodeOne and asks about glyphs
 * through a callback, so it needs no font library itself. One GlyphCoverage serves the whole pass
 * and remembers its answers from text to text.
 */
#include "app/ContentTextValidator.h"

#include "data/IData.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Templates.h"
#include "platform/render/TextCache.h"

#include <SDL_ttf.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <unordered_map>

namespace hl {

namespace {

using TextJson = nlohmann::ordered_json;

// The game's font, opened for questions about its characters only.
class GlyphCoverage {
  public:
    // An empty path, a failed TTF_Init and a font that does not open all leave font_ null. The
    // object stays usable: open() tells the caller, and Has then accepts every character.
    explicit GlyphCoverage(const std::filesystem::path& file) {
        if (file.empty()) return;
        // The library is started only if nobody has done so yet, and startedTtf_ remembers it, so
        // the destructor never shuts it down under another user.
        if (!TTF_WasInit()) {
            if (TTF_Init() != 0) return;
            startedTtf_ = true;
        }
        // The size has no bearing on the answers; only the presence of glyphs is asked.
        font_ = TTF_OpenFont(file.string().c_str(), 16);
        if (!font_) Log::Warning("text check: cannot open font {} ({})", file.string(), TTF_GetError());
    }
    ~GlyphCoverage() {
        // The font must be closed before TTF_Quit, which takes away the library the font belongs
        // to.
        if (font_) TTF_CloseFont(font_);
        if (startedTtf_) TTF_Quit();
    }
    // A copy would hold the same font pointer and close it a second time.
    GlyphCoverage(const GlyphCoverage&) = delete;
    GlyphCoverage& operator=(const GlyphCoverage&) = delete;

    bool open() const { return font_ != nullptr; }
    bool Has(char32_t c) {
        if (!font_) return true;
        // The false is only a placeholder: a character seen for the first time is looked up right
        // after, and later questions are answered from the map.
        auto [it, added] = known_.try_emplace(c, false);
        if (added) it->second = TTF_GlyphIsProvided32(font_, static_cast<Uint32>(c)) != 0;
        return it->second;
    }

  private:
    TTF_Font* font_ = nullptr;
    bool startedTtf_ = false;
    std::unordered_map<char32_t, bool> known_;
};

// Loads any table by its resource name through IData, so no class for the particular table is
// needed.
struct PlainTextTable : IData {
    explicit PlainTextTable(const std::string& resource) { InitData(resource); }
};

// Only the tutorial's texts turn a written "\n" into a line break.
bool TableCellTakesEscapes(const std::string& table, const std::string& column) {
    // Both names are compared whole, so the resource must come without its extension, the way
    // Validate builds it from the file's stem.
    return table == "Data/GuideDescData" && column == "Desc";
}

void CheckTableTexts(const std::string& resource, GlyphCoverage& font, std::vector<std::string>& problems) {
    const PlainTextTable table(resource);
    if (!table.IsLoaded()) return;  // the table check reports it
    const std::vector<std::string> columns = table.GetColumnNames();
    const auto hasGlyph = [&font](char32_t c) { return font.Has(c); };
    for (const std::string& id : table.GetRowIds()) {
        for (const std::string& column : columns) {
            const std::string cell = table.GetProperty(column, id);
            // Real line breaks are not allowed in cells, so one inside a cell is reported as a
            // control character.
            const std::string what =
                ContentTextValidator::Check(cell, false, TableCellTakesEscapes(resource, column), hasGlyph);
            if (!what.empty())
                problems.push_back(resource + " row " + id + ", column " + column + ": " + what);
        }
    }
}

// Descends to the strings at any depth; numbers, booleans and nulls pass unchecked. Each object
// level adds its key to `where`, so a nested text reads "... field 'a' field 'b'".
void CheckJsonTexts(const TextJson& value, const std::string& where, GlyphCoverage& font,
                    std::vector<std::string>& problems) {
    const auto hasGlyph = [&font](char32_t c) { return font.Has(c); };
    if (value.is_string()) {
        const std::string what =
            ContentTextValidator::Check(value.get_ref<const std::string&>(), true, false, hasGlyph);
        if (!what.empty()) problems.push_back(where + ": " + what);
    } else if (value.is_array()) {
        // Elements share the label of their array, so the report does not tell which one is meant.
        for (const TextJson& e : value)
            CheckJsonTexts(e, where, font, problems);
    } else if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it)
            CheckJsonTexts(it.value(), where + " field '" + it.key() + "'", font, problems);
    }
}

// One object of a template: its components' strings named by path and component as the loader names them.
void CheckTemplateNode(const TextJson& node, const std::string& file, const std::string& path,
                       GlyphCoverage& font, std::vector<std::string>& problems) {
    if (!node.is_object()) return;
    for (auto it = node.begin(); it != node.end(); ++it) {
        // These two are walked below, where their texts get a component type or a child path as
        // their label.
        if (it.key() == "children" || it.key() == "components") continue;
        CheckJsonTexts(it.value(), file + ": " + path + " field '" + it.key() + "'", font, problems);
    }
    if (auto comps = node.find("components"); comps != node.end() && comps->is_array()) {
        for (const TextJson& c : *comps) {
            if (!c.is_object()) continue;
            const std::string type = c.value("type", std::string("?"));
            for (auto it = c.begin(); it != c.end(); ++it)
                CheckJsonTexts(it.value(), file + ": " + path + " [" + type + "] field '" + it.key() + "'",
                               font, problems);
        }
    }
    if (auto kids = node.find("children"); kids != node.end() && kids->is_array()) {
        for (const TextJson& child : *kids) {
            // A child without a usable name still gets a place in the path, as in "Root/?/Hand".
            const std::string name = child.is_object() && child.contains("name") && child["name"].is_string()
                                         ? child["name"].get<std::string>()
                                         : std::string("?");
            CheckTemplateNode(child, file, path + "/" + name, font, problems);
        }
    }
}

}  // namespace

// Requires at < text.size(), since the lead byte is read unchecked. It always moves on by at least
// one byte, so a loop over the text ends.
long ContentTextValidator::DecodeOne(std::string_view text, size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    size_t length = 0;
    long cp = 0;
    long least = 0;
    // 0xC0 and 0xC1 could only start overlong forms, and leads above 0xF4 only values past
    // U+10FFFF, so both fall through to the malformed case. `least` is the smallest value that
    // needs this length.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
        least = 0x10000;
    } else {
        ++at;
        return -1;
    }
    if (at + length > text.size()) {
        ++at;
        return -1;
    }
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            ++at;
            return -1;
        }
        // Each following byte adds six bits: E2 82 AC gives 2, then 130, then 8364, which is
        // U+20AC.
        cp = (cp << 6) | (next & 0x3F);
    }
    // Some bad sequences show only in the finished value: E0 80 80 gives 0, below its least of
    // 0x800; ED A0 80 gives the surrogate 0xD800; F4 90 80 80 gives 0x110000.
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++at;
        return -1;
    }
    at += length;
    return cp;
}

std::string ContentTextValidator::Check(std::string_view text, bool lineBreaks, bool escapes,
                                        const std::function<bool(char32_t)>& hasGlyph) {
    std::string out;
    auto add = [&out](const std::string& what) {
        if (!out.empty()) out += "; ";
        out += what;
    };
    auto code = [](long cp) {
        char buffer[24];
        // At least four digits are written: a tab becomes U+0009, while 0x1F600 keeps its five
        // digits.
        std::snprintf(buffer, sizeof buffer, "U+%04lX", cp);
        return std::string(buffer);
    };
    // Code points already named for this text, so a character that occurs twenty times is reported
    // once.
    std::vector<long> reported;
    size_t at = 0;
    while (at < text.size()) {
        const size_t start = at;
        const long cp = DecodeOne(text, at);
        if (cp < 0) {
            // Decoding stops at the first malformed byte, as what follows could be misread;
            // problems found before it are kept. The position counts from one.
            add("not valid UTF-8 at byte " + std::to_string(start + 1));
            return out;
        }
        const bool seen = std::find(reported.begin(), reported.end(), cp) != reported.end();
        // A line break passes only with lineBreaks; a tab or carriage return is refused in either
        // case.
        if ((cp < 0x20 && !(cp == '\n' && lineBreaks)) || cp == 0x7F) {
            if (!seen) add("control character " + code(cp));
            reported.push_back(cp);
        } else if (cp == '\\' && !escapes && at < text.size() && text[at] == 'n') {
            // Only the backslash has been consumed here; the n is read in the next round as an
            // ordinary letter.
            if (!seen) add("a written \\n, which shows as a backslash and an n here");
            reported.push_back(cp);
        } else if (cp >= 0x80 && !seen && !hasGlyph(static_cast<char32_t>(cp))) {
            add("'" + std::string(text.substr(start, at - start)) + "' (" + code(cp) +
                ") is not in the font and would show as a box");
            reported.push_back(cp);
        }
    }
    return out;
}

void ContentTextValidator::Validate(std::vector<std::string>& problems, const std::filesystem::path& font) {
    GlyphCoverage glyphs(font.empty() ? TextCache::FindFont() : font);
    if (!glyphs.open())
        Log::Warning("text check: no font found; the characters of the texts are not checked");
    std::vector<std::filesystem::path> tables = Resources::List("Data", ".csv");
    for (const auto& path : Resources::List("Data", ""))
        tables.push_back(path);
    // Two listings were joined, so sorting gives the report one steady order.
    std::sort(tables.begin(), tables.end());
    for (const auto& path : tables)
        CheckTableTexts("Data/" + path.stem().string(), glyphs, problems);
    // The templates as the game loaded them (a file that does not load is the loader's to report).
    for (const std::string& name : Templates::Names())
        CheckTemplateNode(*Templates::Find(name), Templates::FileOf(name), name, glyphs, problems);
}

}  // namespace hl
