#pragma once
// What the menu scene's and the game scene's module managers share: the chain of "current" modules
// (each shown module remembers the one it covered), the touch layer and mask that follow the front
// module, the back key, and building the scene's modules from templates one per frame in the order the
// scene's template lists.
#include "frontend/SceneType.h"
#include "frontend/UISceneModuleType.h"
#include "platform/engine/Component.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace hl {

class Pool;
class Transform;
class UIBoxBase;

class ModuleManager : public Component {
  public:
    // One step of the creation order: a module (or the mask) under a canvas, or setting a ready flag.
    struct CreateStep {
        std::string templateName;  // empty for a flag step
        std::string parent;        // "UICanvas", "FirstCanvas", "SecondCanvas", "ThirdCanvas" or "Manager"
        bool setReady = false;     // GlobalConst::IsReady
        bool setUIReady = false;   // GlobalConst::IsUIReady
    };

    Transform* UICanvas = nullptr;
    Transform* FirstCanvas = nullptr;
    Transform* SecondCanvas = nullptr;
    Transform* ThirdCanvas = nullptr;
    Transform* maskTransform = nullptr;
    UISceneModuleType curBoxType = UISceneModuleType::MainInterface;
    Pool* spUIModules = nullptr;
    std::vector<CreateStep> createOrder;

    void ShowModule(UISceneModuleType boxType);
    // Called from a module's own Hide.
    void HideModule(UISceneModuleType boxType);
    void AndroidBackOnClick();
    // Spawns the template under the scene node, deactivated.
    GameObject* CreateUIBox(const std::string& name, Transform* parent);

    UIBoxBase* Module(UISceneModuleType type) const;
    Transform* ModuleTransform(UISceneModuleType type) const;
    bool creationDone() const { return creationDone_; }
    // The modules built so far, in creation order (reports and tests).
    const std::vector<UISceneModuleType>& createdModules() const { return created_; }

    // Runs the creation order at once instead of one step per frame (tests).
    void CreateAllNow();

    void Load(const Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

  protected:
    // Scene start shared by both managers: the first-start objects, the pool, the creation routine.
    void StartScene(SceneType scene);
    virtual void OnModuleCreated(const std::string& /*templateName*/, GameObject* /*go*/) {}

  private:
    Routine CreateModules();
    void RunStep(const CreateStep& step);
    void ApplyLayerAndMask(UISceneModuleType type);
    Transform* ParentNode(const std::string& name);

    std::map<UISceneModuleType, UIBoxBase*> modules_;
    std::vector<UISceneModuleType> created_;
    bool creationDone_ = false;
};

}  // namespace hl
