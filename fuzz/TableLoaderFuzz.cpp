/*
 * Loads one input as a table in two ways: into a fresh probe table with text, whole number, float
 * and bool columns, and into one of the game's own tables, picked by input size. The probe also
 * goes through look-ups and typed reads, and both tables are validated. Reported problems are
 * collected but don't fail the run. The game tables live as long as the process, so they carry
 * state from one input to the next.
 */
#include "FuzzTargets.h"

#include "data/BossDescData.h"
#include "data/EnvironmentItemData.h"
#include "data/LevelData.h"
#include "data/LevelRoadData.h"
#include "data/ModelData.h"
#include "data/ObstacleData.h"
#include "data/PlayerSkillData.h"
#include "data/PropGroupData.h"
#include "data/PropItemData.h"
#include "data/RewardData.h"
#include "data/RoadGroupData.h"
#include "data/SectionData.h"
#include "data/ZombieGroupData.h"
#include "data/ZombieItemData.h"
#include "data/ZombieRoadData.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hl::fuzz {
namespace {

// A table whose columns are of every kind, with typed reads open to the harness.
class ProbeTable : public IData {
  public:
    std::span<const ColumnSpec> Columns() const override { return kColumns; }
    void ReadAll(int id) const {
        (void)GetText("T", id);
        (void)GetInt("I", id);
        (void)GetFloat("F", id);
        (void)GetBool("B", id);
        (void)GetArray<int>("L", id, '|');
        (void)GetArray<float>("L", id, '*');
        (void)GetArray<std::string>("L", id, ':');
    }

  private:
    // L is declared as text because ReadAll splits it three ways: '|' for ints, '*' for floats and
    // ':' for strings. A cell such as 1|2*3 read as ints has the pieces "1" and "2*3", so the
    // number conversion meets bad pieces too. The names must match those used in ReadAll.
    static constexpr std::array<ColumnSpec, 5> kColumns = {{{"T", ColumnKind::Text},
                                                            {"I", ColumnKind::Int},
                                                            {"F", ColumnKind::Float},
                                                            {"B", ColumnKind::Bool},
                                                            {"L", ColumnKind::Text}}};
};

// The game's own tables, made once (each loads its shipped resource) and then fed the input instead.
std::vector<std::unique_ptr<IData>>& GameTables() {
    // The lambda runs on the first call and later calls reuse its tables. Their order decides
    // which input sizes reach which table, so adding or moving an entry sends existing corpus
    // inputs to different ones.
    static std::vector<std::unique_ptr<IData>> tables = [] {
        std::vector<std::unique_ptr<IData>> t;
        t.push_back(std::make_unique<BossDescData>());
        t.push_back(std::make_unique<EnvironmentItemData>());
        t.push_back(std::make_unique<LevelData>());
        t.push_back(std::make_unique<LevelRoadData>());
        t.push_back(std::make_unique<ModelData>());
        t.push_back(std::make_unique<ObstacleData>());
        t.push_back(std::make_unique<PlayerSkillData>());
        t.push_back(std::make_unique<PropGroupData>());
        t.push_back(std::make_unique<PropItemData>());
        t.push_back(std::make_unique<RewardData>());
        t.push_back(std::make_unique<RoadGroupData>());
        t.push_back(std::make_unique<SectionData>());
        t.push_back(std::make_unique<ZombieGroupData>());
        t.push_back(std::make_unique<ZombieItemData>());
        t.push_back(std::make_unique<ZombieRoadData>());
        return t;
    }();
    return tables;
}

}  // namespace

int TableLoader(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ProbeTable probe;
    probe.InitDataFromText(text, "Data/FuzzTable");
    (void)probe.GetDataRow();
    const auto columns = probe.GetColumnNames();
    for (const std::string& id : probe.GetRowIds()) {
        for (const std::string& column : columns)
            (void)probe.GetProperty(column, id);
        int n = 0;
        // Row ids are text but the typed reads take an int, so ids that don't parse as one get the
        // text look-ups above and no more.
        if (ConvertTool::TryParse(id, n)) probe.ReadAll(n);
    }
    // Row 1 is read even if the input has no such row, which also runs the typed reads on a
    // missing id.
    probe.ReadAll(1);
    std::vector<std::string> problems;
    probe.Validate(problems);
    // A reload that fails keeps what was there.
    probe.InitDataFromText(text.substr(0, text.size() / 2), "Data/FuzzTable");

    auto& tables = GameTables();
    // With 15 tables, an input of 32 bytes gives index 2, the LevelData table. An empty input
    // gives index 0.
    IData& table = *tables[size % tables.size()];
    table.InitDataFromText(text, "Data/FuzzGameTable");
    problems.clear();
    table.Validate(problems);
    return 0;
}

}  // namespace hl::fuzz
