#include "app/Scenes.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Templates.h"

namespace hl {

std::vector<std::string> Scenes::Names() {
    return {kStreet, kGame, kMenu, kUiGallery};
}

void Scenes::RegisterAll(Engine& engine) {
    engine.RegisterScene(kStreet, [] {
        if (!Templates::Instantiate("StreetScene"))
            Log::Error("scene '{}': template 'StreetScene' is missing", kStreet);
    });
    engine.RegisterScene(kMenu, [] {
        if (!Templates::Instantiate("UIScene")) Log::Error("scene '{}': template 'UIScene' is missing", kMenu);
    });
    engine.RegisterScene(kUiGallery, [] {
        if (!Templates::Instantiate("UIGalleryScene"))
            Log::Error("scene '{}': template 'UIGalleryScene' is missing", kUiGallery);
    });
    engine.RegisterScene(kGame, [] {
        if (!Templates::Instantiate("GameScene"))
            Log::Error("scene '{}': template 'GameScene' is missing", kGame);
    });
}

}  // namespace hl
