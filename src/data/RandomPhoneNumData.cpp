/*
 * Checks that the rows are numbered in sequence and that each entry has the fixed length, counted
 * in characters.
 */
#include "data/RandomPhoneNumData.h"

namespace hl {

namespace {

const ColumnSpec kRandomPhoneNumColumns[] = {
    {"PhoneNum"},
};

}  // namespace

std::span<const ColumnSpec> RandomPhoneNumData::Columns() const {
    return kRandomPhoneNumColumns;
}

int RandomPhoneNumData::CharacterCount(std::string_view text) {
    int count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx; skipping them counts each character once,
    // so a two-byte "é" adds 1.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

void RandomPhoneNumData::Validate(std::vector<std::string>& problems) const {
    IData::Validate(problems);
    const std::vector<std::string> ids = GetRowIds();
    for (size_t i = 0; i < ids.size(); ++i) {
        const std::string& id = ids[i];
        const std::string expected = std::to_string(i + 1);
        // Compared by position and as text: ids 1, 2, 4 report row 4 with 3 expected, and an id
        // written "01" fails as well.
        if (id != expected) {
            problems.push_back(GetFileName() + " row " + id + ", column ID: expected row " + expected +
                               " (the ticker draws rows 1.." + std::to_string(ids.size()) + ")");
        }
        const std::string num = GetProperty("PhoneNum", id);
        if (CharacterCount(num) != kPhoneNumLength) {
            problems.push_back(GetFileName() + " row " + id + ", column PhoneNum: \"" + num + "\" has " +
                               std::to_string(CharacterCount(num)) + " characters, not " +
                               std::to_string(kPhoneNumLength));
        }
    }
}

}  // namespace hl
