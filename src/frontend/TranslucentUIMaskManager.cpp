/*
 * Keeps two sprites behind the module in front and fades them to the shown or hidden colour. Init
 * prepares both sprites; each Show then reads the module's tier, moves the sprites to its layer,
 * order and depth, and starts one fade per sprite. A sprite the module doesn't use is faded to the
 * hidden colour, so switching between black and blur needs no extra call. Layer, order and target
 * colour are kept from one Show to the next.
 */
#include "frontend/TranslucentUIMaskManager.h"

#include "frontend/ModuleLookup.h"
#include "frontend/ModuleManager.h"
#include "frontend/ModuleTier.h"
#include "frontend/UIBoxBase.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameSnapshot.h"
#include "platform/ui/UiSprite.h"
#include "platform/tween/Tweens.h"

namespace hl {

namespace {
constexpr const char* kBlackTween = "BlackSpriteTween";
constexpr const char* kBlurTween = "BlurSpriteTween";
constexpr float kBehindGuide = 0.9f;
}  // namespace

// Gives 1 at an aspect of 1.5 and more on either side of it: 16:9 gives 1.778 / 1.5 = 1.185, 4:3
// gives 1.5 / 1.333 = 1.125. An aspect of zero or less counts as a fit.
float TranslucentUIMaskManager::DiffScreenScale(float aspect) {
    if (aspect <= 0.0f) return 1.0f;
    return aspect >= 1.5f ? aspect / 1.5f : 1.5f / aspect;
}

void TranslucentUIMaskManager::Load(const Fields& fields) {
    if (GameObject* go = fields.GetObject("blackSprite")) blackSprite = go->GetComponent<UiSprite>();
    if (GameObject* go = fields.GetObject("blurSprite")) blurSprite = go->GetComponent<UiSprite>();
    fields.GetColor("hideColor", hideColor);
    fields.GetColor("showColor", showColor);
}

void TranslucentUIMaskManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void TranslucentUIMaskManager::Init() {
    Instance = this;
    gameObject()->SetActive(true);
    if (!blackSprite || !blurSprite)
        Log::Error("TranslucentUIMask: the template lacks its black or blurred sprite");
    if (blackSprite) {
        blackSprite->gameObject()->layer = 5;
        blackSprite->color = hideColor;
        blackSprite->gameObject()->SetActive(false);
    }
    if (blurSprite) {
        blurSprite->gameObject()->layer = 5;
        blurSprite->color = hideColor;
        const glm::ivec2 screen = Camera::screenSize();
        diffScreenScale = DiffScreenScale(screen.y > 0 ? float(screen.x) / float(screen.y) : 1.5f);
        blurSprite->transform()->SetLocalScale(glm::vec3(diffScreenScale, diffScreenScale, 1.0f));
    }
    layer = 5;
    sortingOrder = 0;
    color = hideColor;
}

void TranslucentUIMaskManager::Place(UiSprite* sprite) {
    if (!sprite) return;
    sprite->gameObject()->layer = layer;
    sprite->sortingOrder = sortingOrder;
}

void TranslucentUIMaskManager::PlaceDepth(UiSprite* sprite, bool behindGuide) {
    if (!sprite) return;
    Transform* t = sprite->transform();
    // The rest depth is read once, before the first move, because later calls may find the sprite
    // already pulled forward to the guide.
    if (!restKnown_) {
        restZ_ = t->localPosition().z;
        restKnown_ = true;
    }
    glm::vec3 local = t->localPosition();
    local.z = restZ_;
    t->SetLocalPosition(local);
    if (!behindGuide) return;
    ModuleManager* manager = ModuleLookup::Current();
    const UIBoxBase* guide = manager ? manager->Module(UISceneModuleType::UIGuide) : nullptr;
    if (!guide) return;
    // Just behind the overlay's own parts (its blocker sits half a unit behind its root).
    const float guideZ = guide->transform()->position().z + kBehindGuide;
    glm::vec3 world = t->position();
    // A smaller z is nearer, and the mask is only ever pulled forward: with the guide at -5 it
    // goes from 0 to -4.1, while one already at -6 stays.
    if (guideZ < world.z) {
        world.z = guideZ;
        t->SetPosition(world);
    }
}

void TranslucentUIMaskManager::Fade(UiSprite* sprite, const char* tweenId, glm::vec4 to, float time) {
    // A fade out still running could switch the sprite off under a new fade in, so the old fade on
    // this id goes first.
    Tweens::Kill(tweenId);
    if (!sprite) return;
    GameObject* go = sprite->gameObject();
    if (to.a > 0.0f) go->SetActive(true);
    if (time <= 0.0f) {
        sprite->color = to;
        if (to.a <= 0.0f) go->SetActive(false);
        return;
    }
    auto& tw = Tweens::Color(
        sprite, [sprite] { return sprite->color; }, [sprite](const glm::vec4& c) { sprite->color = c; }, to, time);
    // Bound to the sprite: a scene change inside the fade takes the tween with it.
    tw.SetId(tweenId).SetUnscaled().BindTo(go);
    if (to.a <= 0.0f) tw.OnComplete([go] { go->SetActive(false); });
}

void TranslucentUIMaskManager::Show(UISceneModuleType dialogType, float showTime) {
    const ModuleTier tier = ModuleTier::Of(dialogType);
    if (tier.maskUntouched) return;
    // A tier that names no layer or order keeps the one left by the Show before it.
    if (tier.maskLayer) layer = *tier.maskLayer;
    if (tier.maskOrder) sortingOrder = *tier.maskOrder;
    color = tier.maskShown ? showColor : hideColor;
    Place(blackSprite);
    Place(blurSprite);
    const bool behindGuide = tier.kind == ModuleTierKind::Guide;
    PlaceDepth(blackSprite, behindGuide);
    PlaceDepth(blurSprite, behindGuide);
    const MaskSprites use = MaskSprites::For(dialogType);
    // The blurred sprite shows the screen as it is when the dialog comes up.
    if (use.blurred && tier.maskShown) FrameSnapshot::Request();
    Fade(blackSprite, kBlackTween, use.black ? color : hideColor, showTime);
    Fade(blurSprite, kBlurTween, use.blurred ? color : hideColor, showTime);
}

}  // namespace hl
