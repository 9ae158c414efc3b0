#include "app/ContentValidator.h"

#include "app/ContentTextValidator.h"
#include "data/TableValidator.h"
#include "frontend/LevelSelectControllor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/video/StoryClip.h"

namespace hl {

ContentValidator::Report ContentValidator::Run() {
    Report report;
    const int before = Templates::ProblemCount();
    Templates::Clear();
    Templates::LoadAll();
    for (const std::string& name : Templates::Names()) {
        if (GameObject* go = Templates::Instantiate(name, nullptr, false)) {
            ++report.templatesBuilt;
            GameObject::DestroyImmediate(go);
        }
    }
    report.templateProblems = Templates::ProblemCount() - before;
    ValidateTables(report.problems);
    LevelSelectControllor::Validate(report.problems);
    StoryClip::Validate(report.problems);
    ContentTextValidator::Validate(report.problems);
    return report;
}

}  // namespace hl
