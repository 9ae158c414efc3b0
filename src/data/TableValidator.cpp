#include "data/TableValidator.h"

#include "data/ModelData.h"
#include "data/PlayerSkillData.h"

namespace hl {

namespace {

// A fresh object rather than Instance(), so the check sees the files as they are now.
template <typename Table>
void CheckTable(std::vector<std::string>& problems) {
    Table table;
    if (!table.IsLoaded()) {
        problems.push_back(table.GetLoadError());
        return;
    }
    table.Validate(problems);
}

}  // namespace

bool ValidateTables(std::vector<std::string>& problems) {
    const size_t before = problems.size();
    // One line per table class; a new table joins the check here.
    CheckTable<ModelData>(problems);
    CheckTable<PlayerSkillData>(problems);
    return problems.size() == before;
}

}  // namespace hl
