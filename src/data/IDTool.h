#pragma once
// Hero model ids: type x 100 + level, where level 0 means "not owned". A type's base id (level 0) is
// displayed through its level-1 row.
namespace hl {

class IDTool {
  public:
    // modelId / 100, truncating toward zero.
    static int GetModelType(int modelId) { return modelId / 100; }
    // modelId % 100, with the sign of modelId.
    static int GetModelLevel(int modelId) { return modelId % 100; }
    // The level-1 id for a base id (level 0), else the id itself.
    static int GetShowModelId(int modelId) { return modelId % 100 == 0 ? modelId + 1 : modelId; }
    static int GetMaxModelId(int modelType, int maxLevel) { return modelType * 100 + maxLevel; }
};

}  // namespace hl
