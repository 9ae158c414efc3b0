/*
 * Reloads the templates, builds each of them once, and then lets the table, level, clip and text
 * checks add their lines to one report.
 */
#include "app/ContentValidator.h"

#include "app/ContentTextValidator.h"
#include "app/Scenes.h"
#include "data/TableValidator.h"
#include "frontend/LevelSelectControllor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/video/StoryClip.h"

namespace hl {

ContentValidator::Report ContentValidator::Run() {
    Report report;
    // Taken before the reload, so the difference below covers loading as well as building.
    const int before = Templates::ProblemCount();
    Templates::Clear();
    Templates::LoadAll();
    for (const std::string& name : Templates::Names()) {
        if (GameObject* go = Templates::Instantiate(name, nullptr, false)) {
            ++report.templatesBuilt;
            // Each object is destroyed before the next is built, so the templates do not pile up.
            GameObject::DestroyImmediate(go);
        }
    }
    report.templateProblems = Templates::ProblemCount() - before;
    // With nothing built, a line for each scene's template would only repeat this one.
    if (report.templatesBuilt == 0) {
        report.problems.push_back("Templates/: no template could be built; the game has nothing to show");
    } else {
        for (const std::string& scene : Scenes::Names()) {
            const std::string name = Scenes::TemplateOf(scene);
            if (!name.empty() && !Templates::Has(name))
                report.problems.push_back("Templates/: no template '" + name + "' for the scene '" + scene +
                                          "'");
        }
    }
    ValidateTables(report.problems);
    LevelSelectControllor::Validate(report.problems);
    StoryClip::Validate(report.problems);
    ContentTextValidator::Validate(report.problems);
    return report;
}

}  // namespace hl
