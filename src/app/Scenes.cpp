/*
 * Ties the scene names to their templates and registers a loader for each with the engine. The
 * templates are instantiated inside the registered callbacks, not in the body of RegisterAll. A
 * template that cannot be instantiated is logged as an error with the scene's name, and the loader
 * then simply returns.
 */
#include "app/Scenes.h"

#include "app/RunSelection.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Templates.h"

namespace hl {

std::vector<std::string> Scenes::Names() {
    return {kIntro, kStreet, kGame, kMenu, kUiGallery};
}

std::string Scenes::TemplateOf(const std::string& scene) {
    if (scene == kIntro) return "IntroScene";
    if (scene == kStreet) return "StreetScene";
    if (scene == kGame) return "GameScene";
    if (scene == kMenu) return "UIScene";
    return {};
}

void Scenes::RegisterAll(Engine& engine) {
    engine.RegisterScene(kIntro, [] {
        if (!Templates::Instantiate(TemplateOf(kIntro)))
            Log::Error("scene '{}': template '{}' is missing", kIntro, TemplateOf(kIntro));
    });
    engine.RegisterScene(kStreet, [] {
        if (!Templates::Instantiate(TemplateOf(kStreet)))
            Log::Error("scene '{}': template '{}' is missing", kStreet, TemplateOf(kStreet));
    });
    engine.RegisterScene(kMenu, [] {
        if (!Templates::Instantiate("UIScene")) Log::Error("scene '{}': template 'UIScene' is missing", kMenu);
    });
    engine.RegisterScene(kUiGallery, [] {
        if (!Templates::Instantiate("UIGalleryScene"))
            Log::Error("scene '{}': template 'UIGalleryScene' is missing", kUiGallery);
    });
    engine.RegisterScene(kGame, [] {
        // Must come before the template is instantiated, so that the objects created from it find
        // a selected level and hero that exist, even when the save named others.
        RunSelection::MendStored();
        if (!Templates::Instantiate(TemplateOf(kGame)))
            Log::Error("scene '{}': template '{}' is missing", kGame, TemplateOf(kGame));
    });
}

}  // namespace hl
