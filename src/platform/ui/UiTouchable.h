#pragma once
// Something on screen the player can press: a rectangle in the object's x/y plane on the object's layer.
// The input router sends it presses, releases, clicks (a release while still inside), holds and
// cancels. Its look follows a few flags (disabled, hovered, pressed, focused) rather than a state
// machine of its own; hiding or disabling it clears a pending press.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace hl {

class UiScrollArea;

class UiTouchable : public Component {
  public:
    // What a press on this item does: stops here (buttons), goes to the nearest touchable parent
    // (parts of a bigger control) or passes through to whatever lies below (panels, decorations).
    enum class PressMode { Stop, Parent, Ignore };

    glm::vec2 size{100.0f, 40.0f};  // local units
    glm::vec2 center{0.0f, 0.0f};
    PressMode pressMode = PressMode::Stop;
    bool interactable = true;
    // Among items under one camera the higher order wins, then the one later in the scene.
    int order = 0;
    float holdDelay = 0.5f;  // seconds pressed before onHold
    // Explicit keyboard neighbours (object paths in the template); empty: the nearest in that direction.
    UiTouchable* navUp = nullptr;
    UiTouchable* navDown = nullptr;
    UiTouchable* navLeft = nullptr;
    UiTouchable* navRight = nullptr;

    Event<> onPress;
    Event<> onRelease;
    Event<> onClick;
    Event<> onHold;
    Event<> onCancel;
    // Every action of this button, with its press, as one event: the template names a handler and the
    // module that owns the button subscribes to its name.
    std::string clickAction;

    bool pressed() const { return pressCount_ > 0; }
    bool hovered() const { return hovered_; }
    bool focused() const;
    bool disabled() const { return !interactable; }
    // Active, enabled and not hidden by a clipping scroll area.
    bool Visible() const;
    // The item's rectangle in world units (x/y), its min and max corners.
    void WorldRect(glm::vec2& min, glm::vec2& max) const;
    bool Contains(glm::vec2 world) const;
    UiScrollArea* scrollParent() const;

    // Enabled touchables on active objects, in the order they were enabled.
    static const std::vector<UiTouchable*>& all();

    void Load(const Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class UiInputRouter;
    int pressCount_ = 0;  // pointers holding it (several fingers may)
    bool hovered_ = false;
    bool holdSent_ = false;
    float pressedFor_ = 0.0f;
};

}  // namespace hl
