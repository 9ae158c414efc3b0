/*
 * Keeps the run's kill chain and its on-screen pops. AddKillCount grows the chain and refills the
 * window, the HitCountDown routine drains it frame by frame and pays through AddScore, and Win
 * pays the open chain and stops the counting. Update hides the count and the label on two timers
 * of their own. AddScore leaves killCount standing, so its caller has to zero it afterwards.
 */
#include "core/HitControl.h"

#include "core/GameData.h"
#include "data/HitData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSprite.h"

#include <charconv>
#include <cstring>

namespace hl {

void HitControl::Load(const Fields& fields) {
    fields.Get("hitInterval", hitInterval);
}

void HitControl::Awake() {
    instance_ = this;
    // The first window takes hitInterval as it stands here; a value set later counts only from the
    // next kill.
    calHitInterval = hitInterval;
    GameObject* root = gameObject();
    hitNumGO = root->FindDeep("hitNumGO");
    if (GameObject* label = root->FindDeep("labelSprite")) labelSprite = label->GetComponent<UiSprite>();
    if (GameObject* count = root->FindDeep("countText")) countText = count->GetComponent<UiLabel>();
    if (!hitNumGO || !labelSprite || !countText)
        Log::Error("HUD template: the combo display needs 'hitNumGO', 'countText' (a label) and 'labelSprite'");
    if (hitNumGO) hitNumGO->SetActive(false);
    if (labelSprite) labelSprite->gameObject()->SetActive(false);
    // The label table is read now rather than at the first kill.
    HitData::Instance().InitCount();
}

void HitControl::OnEnable() {
    // Deactivating the HUD stops its routines; the window carries on where it stood when it is back.
    if (won_) return;
    // Two routines running at once would drain the window at double speed, so the old one goes
    // first.
    StopRoutine(countDown_);
    countDown_ = StartRoutine(HitCountDown());
}

void HitControl::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

Routine HitControl::HitCountDown() {
    for (;;) {
        GameData* data = GameData::Instance();
        if (!data || !data->isPause) {
            if (calHitInterval > 0.0f) {
                calHitInterval -= Time::deltaTime();
            } else {
                // This branch runs again on each unpaused frame while the window is closed.
                // Zeroing killCount makes the later calls return early, so a chain is paid once.
                AddScore();
                killCount = 0;
            }
        }
        co_await NextFrame();
    }
}

void HitControl::AddKillCount() {
    // The chain was banked at the win; the winning kill's own report comes after it.
    if (won_) return;
    if (calHitInterval > 0.0f) {
        ++killCount;
        if (killCount > 1) ShowHit(killCount);
    } else {
        killCount = 1;
    }
    if (killCount > bestChain) bestChain = killCount;
    ShowLabel(killCount);
    calHitInterval = hitInterval;
}

void HitControl::AddScore() {
    const int n = killCount;
    if (n < 3) return;
    // Four kills pay 4 * 3 - 2 = 10 and leave tempScore at 6; three pay 4, and a pair pays
    // nothing.
    addScore = n * (n - 1) - 2;
    tempScore = 2 * n - 2;
    ++chainsPaid;
    bonusTotal += addScore;
    if (GameData* data = GameData::Instance()) data->curScore(data->curScore() + static_cast<float>(addScore));
}

void HitControl::Win() {
    if (won_) return;
    won_ = true;
    StopRoutine(countDown_);
    countDown_ = 0;
    AddScore();
    killCount = 0;
    calHitInterval = 0.0f;
}

void HitControl::ShowHit(int count) {
    if (countText) {
        // The last byte is held back for the terminator. On failure to_chars returns the end it
        // was given, so the write below stays inside the buffer.
        auto [end, ec] = std::to_chars(countBuffer_, countBuffer_ + sizeof(countBuffer_) - 1, count);
        *end = '\0';
        if (ec == std::errc() && std::strcmp(countText->text.c_str(), countBuffer_) != 0)
            countText->text.assign(countBuffer_, end);
    }
    if (!hitNumGO) return;
    hitNumGO->SetActive(true);
    Transform* t = hitNumGO->transform();
    // A pending tween is kept, because it will start from the scale set below; one already under
    // way is killed, or it would overwrite that scale.
    if (!Pending(countPop_)) Tweens::KillTarget(t);
    // Pops to twice its size at once, then settles.
    t->SetLocalScale(glm::vec3(2.0f));
    ScaleOne();
    hideHitLeft_ = kCountShowTime;
}

bool HitControl::Pending(const TweenHandle& pop) {
    const TweenBase* tween = pop.Get();
    return tween && !tween->IsStarted();
}

void HitControl::ScaleOne() {
    if (!hitNumGO || Pending(countPop_)) return;
    countPop_ = Tweens::Scale(hitNumGO->transform(), 1.0f, kCountPopTime).SetEase(Ease::OutExpo).Handle();
}

void HitControl::Update() {
    const float dt = Time::deltaTime();
    // The subtraction sits inside the test, so each hide fires once, on the frame its timer
    // crosses zero, and an idle timer at 0 is left alone.
    if (hideHitLeft_ > 0.0f && (hideHitLeft_ -= dt) <= 0.0f) HideHit();
    if (labelEndLeft_ > 0.0f && (labelEndLeft_ -= dt) <= 0.0f) LabelScaleEnd();
}

void HitControl::HideHit() {
    hideHitLeft_ = 0.0f;
    if (hitNumGO) hitNumGO->SetActive(false);
}

void HitControl::ShowLabel(int count) {
    if (!labelSprite) return;
    const std::string& name = HitData::Instance().SpriteFor(count);
    GameObject* go = labelSprite->gameObject();
    // A count without a sprite name takes down the label of the previous count.
    if (name.empty()) {
        go->SetActive(false);
        return;
    }
    go->SetActive(true);
    if (labelSprite->sprite.name() != name) labelSprite->sprite.SetName(name);
    Transform* t = go->transform();
    const bool pending = Pending(labelPop_);
    if (!pending) Tweens::KillTarget(t);
    t->SetLocalScale(glm::vec3(0.0f));
    if (!pending) labelPop_ = Tweens::Scale(t, 1.0f, kLabelPopTime).SetEase(Ease::OutExpo).Handle();
    labelEndLeft_ = kLabelShowTime;
}

void HitControl::LabelScaleEnd() {
    labelEndLeft_ = 0.0f;
    if (labelSprite) labelSprite->gameObject()->SetActive(false);
}

}  // namespace hl
