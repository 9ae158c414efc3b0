/*
 * Turns pointers, the wheel and keys into presses, clicks, holds, scroll drags and focus moves on
 * touchable items. Update feeds the pointers through Press, Move and Release, then raises the
 * holds that are due, passes on the wheel, and ends with Hover and Keys. HitTest finds the item
 * under a point, asking the event cameras from the top down. A press stores a capture under its
 * pointer id, and later phases act on that captured item, not on whatever lies under the pointer
 * by then.
 */
#include "platform/ui/UiInputRouter.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiEventCamera.h"
#include "platform/ui/UiScrollArea.h"
#include "platform/ui/UiTouchable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

namespace hl {

namespace {

glm::vec2 Centre(const UiTouchable* t) {
    glm::vec2 min, max;
    t->WorldRect(min, max);
    return (min + max) * 0.5f;
}

// Event cameras from the top (highest depth) down; later-enabled wins a tie.
const std::vector<UiEventCamera*>& CamerasTopFirst() {
    // The returned reference is to this one vector, so the next call overwrites it; don't call
    // again while walking the result.
    static std::vector<UiEventCamera*> cams;  // kept between calls
    cams.clear();
    for (UiEventCamera* c : UiEventCamera::all())
        if (c->camera() && c->camera()->isActiveAndEnabled()) cams.push_back(c);
    std::stable_sort(cams.begin(), cams.end(), [](UiEventCamera* a, UiEventCamera* b) {
        return a->camera()->depth > b->camera()->depth;
    });
    return cams;
}

// Starts above the item itself and skips ancestors whose touchable is not active and enabled.
UiTouchable* TouchableParent(UiTouchable* item) {
    for (Transform* t = item->transform()->parent(); t; t = t->parent())
        if (auto* p = t->gameObject()->GetComponent<UiTouchable>(); p && p->isActiveAndEnabled()) return p;
    return nullptr;
}

}  // namespace

glm::vec2 UiInputRouter::ToWorld(const UiEventCamera* cam, glm::vec2 screen) {
    return glm::vec2(cam->camera()->ScreenToWorldPoint(glm::vec3(screen, 0.0f)));
}

namespace {

// Whether `a` comes before `b` in the scene (depth-first, children in order): the later one is drawn on
// top. Walks the two ancestor chains; no allocation, so hover can hit-test every frame.
bool SceneBefore(const GameObject* a, const GameObject* b) {
    // The arrays have a fixed size, and the loops stop filling them at this many levels.
    constexpr int kMaxDepth = 64;
    std::array<const Transform*, kMaxDepth> pa{}, pb{};
    int na = 0, nb = 0;
    for (const Transform* t = a->transform(); t && na < kMaxDepth; t = t->parent()) pa[na++] = t;
    for (const Transform* t = b->transform(); t && nb < kMaxDepth; t = t->parent()) pb[nb++] = t;
    // From the roots down to where the chains part.
    int i = na - 1, j = nb - 1;
    while (i >= 0 && j >= 0 && pa[i] == pb[j]) --i, --j;
    if (i < 0) return true;   // a is an ancestor of b: drawn first
    if (j < 0) return false;  // b is an ancestor of a
    // The chains part at pa[i] and pb[j], which are siblings here, so whichever turns up first
    // among the parent's children comes first. For P/X and P/Y the walk passes P and compares X
    // with Y.
    if (const Transform* parent = pa[i]->parent()) {
        for (const Transform* c : parent->children()) {
            if (c == pa[i]) return true;
            if (c == pb[j]) return false;
        }
        return false;
    }
    // Nothing is shared, so the two belong to different roots and the order of the roots decides.
    for (const GameObject* root : Engine::Get().roots()) {
        if (root->transform() == pa[i]) return true;
        if (root->transform() == pb[j]) return false;
    }
    return false;
}

}  // namespace

// Returns the item that should get a press at this point, or null. A lower camera is asked only
// when the ones above it yield nothing.
UiTouchable* UiInputRouter::HitTest(glm::vec2 screen) {
    const auto& items = UiTouchable::all();
    if (items.empty()) return nullptr;
    static std::vector<UiTouchable*> hits;  // kept: hover tests every frame
    for (UiEventCamera* cam : CamerasTopFirst()) {
        const glm::vec2 world = ToWorld(cam, screen);
        hits.clear();
        for (UiTouchable* t : items) {
            const int layer = t->gameObject()->layer;
            // A dialog drawn by another camera is still answered through this one's event mask.
            if (!cam->AnswersLayer(layer)) continue;
            if (t->Visible() && t->Contains(world)) hits.push_back(t);
        }
        // Puts the front item first: higher order wins, and at equal order the one later in the
        // scene, which is why b and a are swapped in the SceneBefore call.
        std::stable_sort(hits.begin(), hits.end(), [&](UiTouchable* a, UiTouchable* b) {
            if (a->order != b->order) return a->order > b->order;
            return SceneBefore(b->gameObject(), a->gameObject());
        });
        for (UiTouchable* t : hits) {
            // An ignoring item lets the press fall through to the next hit behind it.
            if (t->pressMode == UiTouchable::PressMode::Ignore) continue;
            // The press goes to the nearest touchable ancestor whose mode is not Parent; that
            // ancestor is not tested against the point itself. With no such ancestor the search
            // goes on behind.
            if (t->pressMode == UiTouchable::PressMode::Parent) {
                UiTouchable* p = t;
                while (p && p->pressMode == UiTouchable::PressMode::Parent) p = TouchableParent(p);
                if (p) return p;
                continue;
            }
            return t;
        }
    }
    return nullptr;
}

// Returns the index of the best centre in direction dir, or -1 if none lies that way. The measures
// assume dir has length 1, as the arrow keys give it.
int UiInputRouter::Nearest(glm::vec2 from, glm::vec2 dir, const std::vector<glm::vec2>& centres) {
    int best = -1;
    float bestScore = 0.0f;
    for (size_t i = 0; i < centres.size(); ++i) {
        const glm::vec2 d = centres[i] - from;
        const float along = glm::dot(d, dir);
        if (along <= 1.0f) continue;  // not ahead (and not the item itself)
        const float across = std::abs(d.x * dir.y - d.y * dir.x);
        if (2.0f * along < across) continue;  // more beside than ahead: another direction's item
        // Sideways distance counts double. Going right from (0, 0), a centre at (100, 10) scores
        // 120 and beats (60, 50) with 160, though it is further ahead; (20, 50) was dropped above,
        // as 40 is less than 50.
        const float score = along + 2.0f * across;
        if (best < 0 || score < bestScore) best = static_cast<int>(i), bestScore = score;
    }
    return best;
}

UiTouchable* UiInputRouter::focus() {
    return focus_;
}
bool UiInputRouter::focusRingVisible() {
    return focus_ && ringVisible_;
}
void UiInputRouter::SetFocus(UiTouchable* item, bool showRing) {
    focus_ = item;
    // Without an item the ring is off, whatever showRing says.
    ringVisible_ = item && showRing;
}

std::vector<UiTouchable*> UiInputRouter::FocusCandidates() {
    // Only the front screen takes the focus: the items the top answering camera would let be pressed.
    std::vector<UiTouchable*> out;
    for (UiEventCamera* cam : CamerasTopFirst()) {
        if (cam->eventMask == 0) continue;
        for (UiTouchable* t : UiTouchable::all()) {
            const int layer = t->gameObject()->layer;
            if (t->pressMode == UiTouchable::PressMode::Stop && t->interactable && cam->AnswersLayer(layer) &&
                t->Visible())
                out.push_back(t);
        }
        // Stops at the first camera that offers anything, so items reached only through lower
        // cameras can't take the focus while a front screen is up.
        if (!out.empty()) break;
    }
    return out;
}

void UiInputRouter::Navigate(glm::vec2 dir) {
    const std::vector<UiTouchable*> candidates = FocusCandidates();
    if (candidates.empty()) {
        SetFocus(nullptr, false);
        return;
    }
    // The focused item may have been hidden or disabled since the last key, so it must still be
    // among the candidates; otherwise navigation starts over.
    const bool focusValid = focus_ && std::find(candidates.begin(), candidates.end(), focus_) != candidates.end();
    if (!focusValid) {
        // The first step lands on the top-left item of the screen.
        UiTouchable* first = *std::min_element(candidates.begin(), candidates.end(), [](auto* a, auto* b) {
            const glm::vec2 ca = Centre(a), cb = Centre(b);
            // Reading order: a row is items within a button's half-height of each other.
            return std::abs(ca.y - cb.y) > 20.0f ? ca.y > cb.y : ca.x < cb.x;
        });
        SetFocus(first, true);
        return;
    }
    if (!ringVisible_) {  // a click gave the focus quietly: the first key only shows where it is
        ringVisible_ = true;
        return;
    }
    UiTouchable* explicitNext = dir.y > 0.5f ? focus_->navUp
                                : dir.y < -0.5f ? focus_->navDown
                                : dir.x < -0.5f ? focus_->navLeft
                                                : focus_->navRight;
    // A neighbour set by hand is followed only if it can take the focus now; if not, the choice
    // falls to the geometry below.
    if (explicitNext && std::find(candidates.begin(), candidates.end(), explicitNext) != candidates.end()) {
        SetFocus(explicitNext, true);
        return;
    }
    std::vector<glm::vec2> centres;
    centres.reserve(candidates.size());
    for (UiTouchable* t : candidates) centres.push_back(Centre(t));
    // centres runs parallel to candidates, so the index fits both. The focused item is in the list
    // too, but lies 0 ahead of itself and is passed over. With nothing in that direction the focus
    // stays.
    const int next = Nearest(Centre(focus_), dir, centres);
    if (next >= 0) SetFocus(candidates[next], true);
}

// Plays press, release and click in one call. It makes no capture and leaves pressCount_ alone, so
// a key press can't become a hold or a drag.
void UiInputRouter::SubmitFocus() {
    UiTouchable* item = focus_;
    if (!item || !item->Visible()) return;
    ringVisible_ = true;
    item->onPress.Invoke();
    if (focus_ != item) return;  // the press took the item away
    item->onRelease.Invoke();
    if (item->interactable && item->Visible()) item->onClick.Invoke();
}

// Drops the pointers kept to this item in the captures and the focus, without raising onCancel.
void UiInputRouter::Forget(UiTouchable* item) {
    for (auto it = captures_.begin(); it != captures_.end();) {
        if (it->second.item == item) it = captures_.erase(it);
        else ++it;
    }
    if (focus_ == item) SetFocus(nullptr, false);
}

void UiInputRouter::CancelAll() {
    // The captures are moved out first, so a handler that changes captures_ doesn't disturb this
    // walk. A moved-from map has no promised content, hence the clear.
    auto captures = std::move(captures_);
    captures_.clear();
    for (auto& [id, c] : captures) {
        if (c.dragArea) c.dragArea->EndDrag();
        // A press on an item that was not interactable was never counted, so there is nothing to
        // take back or cancel for it.
        if (c.item && c.item->pressCount_ > 0) {
            --c.item->pressCount_;
            c.item->onCancel.Invoke();
        }
    }
}

void UiInputRouter::Press(long long id, glm::vec2 screen) {
    if (!multiTouchEnabled && !captures_.empty()) return;
    UiTouchable* item = HitTest(screen);
    if (!item) return;
    Capture c;
    c.item = item;
    // The camera is kept with the capture, so later moves and the release are converted to world
    // space by the same one.
    for (UiEventCamera* cam : CamerasTopFirst()) {
        if (cam->AnswersLayer(item->gameObject()->layer)) {
            c.camera = cam;
            break;
        }
    }
    c.startWorld = c.lastWorld = c.camera ? ToWorld(c.camera, screen) : screen;
    // Stored before onPress is raised, so that Forget can find and remove the capture if the
    // handler leads to it.
    captures_[id] = c;
    SetFocus(item, false);
    if (!item->interactable) return;  // a disabled item holds the press but does nothing with it
    ++item->pressCount_;
    // The hold state lives on the item and starts afresh with this press.
    item->holdSent_ = false;
    item->pressedFor_ = 0.0f;
    item->onPress.Invoke();
}

void UiInputRouter::Move(long long id, glm::vec2 screen) {
    auto it = captures_.find(id);
    if (it == captures_.end() || !it->second.camera) return;
    Capture& c = it->second;
    const glm::vec2 world = ToWorld(c.camera, screen);
    c.lastWorld = world;
    if (c.dragArea) {
        c.dragArea->Drag(world);
        return;
    }
    UiTouchable* item = c.item;
    // An item that is a scroll area itself comes before the area it sits in.
    UiScrollArea* area = item->gameObject()->GetComponent<UiScrollArea>();
    if (!area) area = item->scrollParent();
    // Only travel along the scroll axis counts, measured from where the press began. Until it
    // exceeds the threshold the press can still end as a click.
    if (area && area->CanScroll() && std::abs(area->AlongAxis(world - c.startWorld)) > area->dragThreshold) {
        // The press is cancelled before the drag takes over, and Release returns early for a drag,
        // so scrolling doesn't click the item it began on.
        if (item->pressCount_ > 0) {
            --item->pressCount_;
            item->onCancel.Invoke();
        }
        c.dragArea = area;
        // The drag begins at the press point and gets the current point straight after, so the way
        // already travelled is handed over too.
        area->BeginDrag(c.startWorld);
        area->Drag(world);
    }
}

void UiInputRouter::Release(long long id, glm::vec2 screen) {
    auto it = captures_.find(id);
    if (it == captures_.end()) return;
    // Copied because the entry is erased before the handlers run; a handler may then change
    // captures_ freely.
    const Capture c = it->second;
    captures_.erase(it);
    if (c.dragArea) {
        c.dragArea->EndDrag();
        return;
    }
    UiTouchable* item = c.item;
    if (item->pressCount_ <= 0) return;
    --item->pressCount_;
    item->onRelease.Invoke();
    const glm::vec2 world = c.camera ? ToWorld(c.camera, screen) : screen;
    // onRelease has been raised either way. A click also needs the item to be still interactable,
    // visible and under the pointer; sliding off before letting go ends in onCancel.
    if (item->interactable && item->Visible() && item->Contains(world)) item->onClick.Invoke();
    else item->onCancel.Invoke();
}

void UiInputRouter::Hover() {
    const Input& in = Engine::Get().input();
    UiTouchable* now = in.mouseSeen() ? HitTest(in.ToOutput(in.mouseScreen())) : nullptr;
    if (now == hovered_) return;
    // The item may be gone since the last call, so its address is looked up in the live list
    // before its flag is written.
    if (hovered_ && std::find(UiTouchable::all().begin(), UiTouchable::all().end(), hovered_) != UiTouchable::all().end())
        hovered_->hovered_ = false;
    hovered_ = now;
    if (hovered_) hovered_->hovered_ = true;
}

void UiInputRouter::Keys() {
    if (!keyboardNavigationEnabled) return;
    const Input& in = Engine::Get().input();
    // World y grows upwards, so up is +1. The keys are tested one by one, and two in the same
    // frame both act.
    if (in.keyDown(SDL_SCANCODE_UP)) Navigate({0.0f, 1.0f});
    if (in.keyDown(SDL_SCANCODE_DOWN)) Navigate({0.0f, -1.0f});
    if (in.keyDown(SDL_SCANCODE_LEFT)) Navigate({-1.0f, 0.0f});
    if (in.keyDown(SDL_SCANCODE_RIGHT)) Navigate({1.0f, 0.0f});
    if (in.keyDown(SDL_SCANCODE_RETURN) || in.keyDown(SDL_SCANCODE_KP_ENTER) || in.keyDown(SDL_SCANCODE_SPACE))
        SubmitFocus();
}

void UiInputRouter::Update() {
    const Input& in = Engine::Get().input();
    Engine::Get().input().menuMode = keyboardNavigationEnabled;
    for (const Pointer& p : in.pointerList()) {
        const glm::vec2 px = in.ToOutput(p.screen);
        switch (p.phase) {
            case PointerPhase::Down: Press(p.id, px); break;
            case PointerPhase::Held: Move(p.id, px); break;
            case PointerPhase::Up: Release(p.id, px); break;
        }
    }
    // Holds count real time: a paused run still answers a held button.
    const float dt = Time::unscaledDeltaTime();
    holdsDue_.clear();
    for (auto& [id, c] : captures_) {
        UiTouchable* item = c.item;
        // Leaves out drags, uncounted presses and holds already sent, so a press raises onHold
        // once at most. With a holdDelay of 0.5 and frames of 0.2 it falls due in the third frame,
        // at 0.6.
        if (c.dragArea || !item || item->pressCount_ <= 0 || item->holdSent_) continue;
        item->pressedFor_ += dt;
        if (item->pressedFor_ >= item->holdDelay) {
            item->holdSent_ = true;
            holdsDue_.push_back(item);
        }
    }
    // Raised after the walk: a handler may hide items, which drops their captures.
    for (size_t i = 0; i < holdsDue_.size(); ++i) {
        // The live list is asked again before each hold, as the handler before it may have removed
        // the next item.
        const auto& live = UiTouchable::all();
        if (std::find(live.begin(), live.end(), holdsDue_[i]) != live.end()) holdsDue_[i]->onHold.Invoke();
    }
    if (in.wheel() != 0.0f && in.mouseSeen()) {
        // Runs once at most, since t is set to null after the first pass.
        for (UiTouchable* t = HitTest(in.ToOutput(in.mouseScreen())); t; t = nullptr) {
            UiScrollArea* area = t->gameObject()->GetComponent<UiScrollArea>();
            if (!area) area = t->scrollParent();
            if (area) area->Wheel(in.wheel());
        }
    }
    // Hover comes after the handlers above, so it sees the items as they left them.
    Hover();
    Keys();
}

void UiInputRouter::Awake() {
    captures_.clear();
    // The focus is asked for without a router instance, so it can outlive one; it is reset here
    // and again in OnDestroy.
    SetFocus(nullptr, false);
}

void UiInputRouter::OnDestroy() {
    captures_.clear();
    SetFocus(nullptr, false);
}

void UiInputRouter::OnDisable() {
    // Pressed items get their onCancel and running drags are ended, as no later Update would
    // finish them while the router is disabled.
    CancelAll();
    hovered_ = nullptr;
}

}  // namespace hl
