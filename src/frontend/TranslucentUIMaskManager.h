#pragma once
// The dimming behind the screen in front: a translucent black sprite and a blurred copy of the frame,
// moved to the front module's layer and sorting order and faded in for dialogs, out for base screens.
#include "frontend/UISceneModuleType.h"
#include "platform/engine/Component.h"

#include <glm/glm.hpp>

namespace hl {

class UiSprite;

class TranslucentUIMaskManager : public Component {
  public:
    static inline TranslucentUIMaskManager* Instance = nullptr;

    UiSprite* blackSprite = nullptr;
    UiSprite* blurSprite = nullptr;
    int layer = 5;
    int sortingOrder = 0;
    glm::vec4 color{1.0f, 1.0f, 1.0f, 0.0f};  // the target of the running fade
    glm::vec4 hideColor{1.0f, 1.0f, 1.0f, 0.0f};
    glm::vec4 showColor{1.0f, 1.0f, 1.0f, 1.0f};
    float diffScreenScale = 1.0f;

    // Registers the instance, activates the mask, hides the black sprite, puts both sprites on layer 5
    // and scales the blurred one to cover the screen's aspect.
    void Init();
    // Places and fades the mask for the module now in front.
    void Show(UISceneModuleType dialogType, float showTime);

    // The blurred sprite's scale for a screen aspect (width / height), against the art's 1.5.
    static float DiffScreenScale(float aspect);

    void Load(const Fields& fields) override;
    void OnDestroy() override;

  private:
    void Fade(UiSprite* sprite, const char* tweenId, glm::vec4 to, float time);
    void Place(UiSprite* sprite);
    // For the tutorial's overlay the mask comes right behind it, in front of every dialog (the game
    // scene draws its dialogs by depth, and its overlay canvas is the nearest); else back to its place.
    void PlaceDepth(UiSprite* sprite, bool behindGuide);
    float restZ_ = 0.0f;
    bool restKnown_ = false;
};

}  // namespace hl
