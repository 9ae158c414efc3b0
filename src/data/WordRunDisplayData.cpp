/*
 * Serves the ticker's weight and prize lists and checks that the two pair up. The getters hand
 * callers typed lists and turn a failed read into an empty one, while Validate goes back to the
 * raw cell text to tell which piece is bad. Weight and prize belong together by position, so the
 * check also compares their counts.
 */
#include "data/WordRunDisplayData.h"

#include "data/ConvertTool.h"

namespace hl {

namespace {

const ColumnSpec kWordRunDisplayColumns[] = {
    {"GetText"},
    {"WeightList"},
    {"ItemList"},
};

}  // namespace

std::span<const ColumnSpec> WordRunDisplayData::Columns() const {
    return kWordRunDisplayColumns;
}

std::vector<int> WordRunDisplayData::GetWeightList(int id) const {
    return GetArray<int>("WeightList", id, '|').value_or(std::vector<int>{});
}

std::vector<std::string> WordRunDisplayData::GetItemList(int id) const {
    return GetArray<std::string>("ItemList", id, '|').value_or(std::vector<std::string>{});
}

void WordRunDisplayData::Validate(std::vector<std::string>& problems) const {
    IData::Validate(problems);
    for (const std::string& id : GetRowIds()) {
        const std::string where = GetFileName() + " row " + id + ", column ";
        const std::string weights = GetProperty("WeightList", id);
        const std::string items = GetProperty("ItemList", id);
        const std::vector<std::string> weightPieces = ConvertTool::Split(weights, '|');
        const std::vector<std::string> itemPieces = ConvertTool::Split(items, '|');
        bool weightsOk = !weights.empty();
        if (weights.empty()) problems.push_back(where + "WeightList: no weights");
        // An empty cell is already reported above, so the loop is skipped for it whatever Split
        // makes of empty text. Piece numbers count from 0: in "5|x" the bad one is piece 1.
        for (size_t i = 0; i < weightPieces.size() && !weights.empty(); ++i) {
            int w = 0;
            if (!ConvertTool::TryParse(weightPieces[i], w)) {
                problems.push_back(where + "WeightList: piece " + std::to_string(i) + " \"" + weightPieces[i] +
                                   "\" is not a whole number");
                weightsOk = false;
            } else if (w < 0) {
                problems.push_back(where + "WeightList: piece " + std::to_string(i) + " is negative (" +
                                   weightPieces[i] + ")");
                weightsOk = false;
            }
        }
        // Counts are compared once the weights are sound, so one bad weight does not bring a
        // second message. "5|3|2" with two prizes reports 2 prizes for 3 weights.
        if (items.empty()) {
            problems.push_back(where + "ItemList: no prizes");
        } else if (weightsOk && weightPieces.size() != itemPieces.size()) {
            problems.push_back(where + "ItemList: " + std::to_string(itemPieces.size()) + " prizes for " +
                               std::to_string(weightPieces.size()) + " weights in WeightList");
        }
    }
}

}  // namespace hl
