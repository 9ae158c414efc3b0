#pragma once
// The scenes the game can load by name.
#include <string>
#include <vector>

namespace hl {

class Engine;

class Scenes {
  public:
    // The story of how the city fell, played before the menus (the scene the game starts in).
    static constexpr const char* kIntro = "intro";
    // A street at dusk with a hero walking: the first look at the game while its scenes are built.
    static constexpr const char* kStreet = "street";
    // A run: the game scene's start-up, the run state and its transitions.
    static constexpr const char* kGame = "game";
    // The menus: the module manager builds the screens that exist, through the loading page.
    static constexpr const char* kMenu = "menu";
    // Every widget of the screens in each of its states, for screenshots and tests.
    static constexpr const char* kUiGallery = "ui-gallery";

    static std::vector<std::string> Names();
    // The template a scene is built from ("" for a name that is no scene).
    static std::string TemplateOf(const std::string& scene);
    // The game scene first mends a stored selection that names no level or hero (RunSelection).
    static void RegisterAll(Engine& engine);
};

}  // namespace hl
