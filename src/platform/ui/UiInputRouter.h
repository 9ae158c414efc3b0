#pragma once
// Owns the pointer for the UI. A press is hit-tested once, against the touchable items of the event
// cameras (the top camera first, then the item with the highest order, then the one latest in the
// scene, skipping what a scroll area clips); motion and release then go to the item that was pressed,
// by pointer id. A release still inside clicks; outside it cancels. A press that moves past a scroll
// area's threshold is handed to the area (the item is cancelled, not clicked). The keyboard moves a
// focus between the front screen's items (explicit neighbours first, else the nearest one in that
// direction); Enter or Space presses the focused item.
#include "platform/engine/Component.h"

#include <glm/glm.hpp>

#include <unordered_map>
#include <vector>

namespace hl {

class UiTouchable;
class UiScrollArea;
class UiEventCamera;

class UiInputRouter : public Component {
  public:
    // The game scene allows several touches at once (move and fire together); the menus take one.
    static inline bool multiTouchEnabled = false;
    // Arrow keys move the focus (menus and dialogs); off while the HUD owns the keys.
    static inline bool keyboardNavigationEnabled = true;

    // The top-most item an output pixel (from the top-left) presses, or nullptr.
    static UiTouchable* HitTest(glm::vec2 screen);
    // The index of the nearest centre from `from` in direction `dir` (unit), or -1: of the items more
    // ahead than beside, the closest by distance along the direction plus twice the distance across.
    static int Nearest(glm::vec2 from, glm::vec2 dir, const std::vector<glm::vec2>& centres);

    static UiTouchable* focus();
    static bool focusRingVisible();
    static void SetFocus(UiTouchable* item, bool showRing);
    // Moves the focus one step (dir: (0,1) up, (1,0) right, ...); shows the ring.
    static void Navigate(glm::vec2 dir);
    // Presses and clicks the focused item as a tap would.
    static void SubmitFocus();
    // An item going away lets go of its pointers and of the focus.
    static void Forget(UiTouchable* item);
    // Ends every press without a click (a screen change, the pause).
    static void CancelAll();

    // A new scene's router starts from no presses and no focus: the last scene's items are gone.
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    struct Capture {
        UiTouchable* item = nullptr;
        UiScrollArea* dragArea = nullptr;
        UiEventCamera* camera = nullptr;
        glm::vec2 startWorld{0.0f};
        glm::vec2 lastWorld{0.0f};
    };
    static glm::vec2 ToWorld(const UiEventCamera* cam, glm::vec2 screen);
    static std::vector<UiTouchable*> FocusCandidates();
    void Press(long long id, glm::vec2 screen);
    void Move(long long id, glm::vec2 screen);
    void Release(long long id, glm::vec2 screen);
    void Hover();
    void Keys();

    static inline std::unordered_map<long long, Capture> captures_;
    static inline UiTouchable* focus_ = nullptr;
    static inline bool ringVisible_ = false;
    UiTouchable* hovered_ = nullptr;
    std::vector<UiTouchable*> holdsDue_;
};

}  // namespace hl
