/*
 * Builds the list of achievement rows from a pool and keeps it, and the main interface's badge, in
 * step with the checker. Init must run first: it registers the module as Instance, hooks the
 * checker's refreshView and spawns one row per slot. From then on a refresh from the checker makes
 * the rows read their slots again and recounts the claimable ones. Showing the module sorts and
 * places the rows, and its destruction takes the hooks back.
 */
#include "frontend/AchievementControllor.h"

#include "frontend/AchievementItem.h"
#include "frontend/GameUIManager.h"
#include "frontend/MainInterfaceControllor.h"
#include "frontend/UIManager.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Pool.h"
#include "platform/host/ADInterface.h"
#include "platform/ui/UiScrollArea.h"
#include "platform/ui/UiTouchable.h"
#include "progress/AchievementCheckManager.h"

#include <algorithm>

namespace hl {

namespace {

constexpr int kVisibleRows = 3;

// GameUIManager wins while it exists; the result may be null, so Hide tests it.
ModuleManager* Manager() {
    if (GameUIManager::Instance) return GameUIManager::Instance;
    return UIManager::Instance;
}

}  // namespace

void AchievementControllor::Load(const Fields& fields) {
    fields.Get("ItemLength", ItemLength);
    // Row positions are multiples of the pitch, so 0 would put the rows on top of each other.
    if (ItemLength <= 0.0f) {
        fields.Error("ItemLength", "must be above 0; 110 is used");
        ItemLength = 110.0f;
    }
}

void AchievementControllor::Init() {
    Instance = this;
    AchievementCheckManager& checker = AchievementCheckManager::Instance();
    // AchievementIds is read below for the row count and the slots' ids, so the checker is set up
    // first.
    checker.Init();
    // The callback goes through Instance and not a captured pointer, so it does nothing once the
    // module is unhooked.
    checker.refreshView = [] {
        if (Instance) Instance->RefreshData();
    };
    // Removed before it is added, so a repeated Init leaves one subscription.
    Engine::Get().objectDestroyed.Remove(this, &AchievementControllor::ForgetIfMine);
    Engine::Get().objectDestroyed.Add(this, &AchievementControllor::ForgetIfMine);
    GameObject* root = gameObject();
    if (GameObject* go = root->FindDeep("Scroll")) scroll = go->GetComponent<UiScrollArea>();
    if (GameObject* go = root->FindDeep("ItemContainer")) ItemContainer = go->transform();
    if (!scroll || !ItemContainer) Log::Error("Achievement: the template needs 'Scroll' and 'ItemContainer'");
    if (GameObject* go = root->FindDeep("CloseButton")) {
        if (auto* t = go->GetComponent<UiTouchable>()) t->onClick.Add(this, &AchievementControllor::CloseOnClick);
    }
    itemPool_ = PoolManager::Get("UIItemsPool");
    AchievementItemList.clear();
    itemCount = static_cast<int>(checker.AchievementIds.size());
    if (itemPool_ && ItemContainer) {
        for (int i = 0; i < itemCount; ++i) {
            GameObject* go = itemPool_->Spawn("AchievementItem", glm::vec3(0.0f),
                                              glm::quat(1.0f, 0.0f, 0.0f, 0.0f), ItemContainer);
            if (!go) break;  // the pool logged the missing template
            go->transform()->SetParent(ItemContainer, false);
            // RefreshData finds rows by this name, which keeps the slot number after sorting has
            // reordered the list.
            go->name = "AchievementItem" + std::to_string(i);
            // With a pitch of 110 the first three rows stand at 110, 0 and -110, centred on the
            // container's origin.
            go->transform()->SetLocalPosition(glm::vec3(0.0f, (1.0f - static_cast<float>(i)) * ItemLength, 0.0f));
            go->transform()->SetLocalScale(glm::vec3(1.0f));
            auto* item = go->GetComponent<AchievementItem>();
            if (!item) {
                Log::Error("Achievement: the template 'AchievementItem' has no AchievementItem");
                itemPool_->Despawn(go);
                break;
            }
            item->Init(checker.AchievementIds[static_cast<size_t>(i)], i);
            AchievementItemList.push_back(item);
        }
    }
    // At a pitch of 110 the window is 330 high, and 13 slots make a content length of 1430.
    if (scroll) {
        scroll->windowSize.y = kVisibleRows * ItemLength;
        scroll->contentLength = static_cast<float>(itemCount) * ItemLength;
    }
    if (MainInterfaceControllor::Instance) MainInterfaceControllor::Instance->SetAchievementCount(ClaimableCount());
}

void AchievementControllor::OnDestroy() {
    Unhook();
}

void AchievementControllor::ForgetIfMine(GameObject* go) {
    if (go == gameObject()) Unhook();
}

void AchievementControllor::Unhook() {
    if (Engine* engine = Engine::Current()) engine->objectDestroyed.Remove(this, &AchievementControllor::ForgetIfMine);
    // A newer module may have taken Instance over; its pointer and callback must stay.
    if (Instance != this) return;
    Instance = nullptr;
    AchievementCheckManager::Instance().refreshView = nullptr;
}

// Counts the states the rows stored at their last InitData, so RefreshData updates the rows before
// it asks.
int AchievementControllor::ClaimableCount() const {
    return static_cast<int>(std::count_if(AchievementItemList.begin(), AchievementItemList.end(), [](AchievementItem* i) {
        return i->getState == AchievementItem::State::NowGet;
    }));
}

void AchievementControllor::Show() {
    UIBoxBase::Show();
    shown_ = true;
    SortAchievementItem();
    if (scroll) scroll->ScrollTo(0.0f);
    ADInterface::SendPointType(ADPointType::AchievementStart);
}

void AchievementControllor::Hide() {
    shown_ = false;
    UIBoxBase::Hide();
    if (ModuleManager* m = Manager()) m->HideModule(UISceneModuleType::Achievement);
    ADInterface::SendPointType(ADPointType::AchievementEnd);
}

void AchievementControllor::Back() {
    CloseOnClick();
}

void AchievementControllor::CloseOnClick() {
    if (!shown_) return;
    if (AudioManger::HasInstance()) AudioManger::Instance().PlaySound(SoundName::CloseBtClick);
    Hide();
}

void AchievementControllor::RefreshData() {
    if (!ItemContainer) return;
    for (int i = 0; i < itemCount; ++i) {
        GameObject* go = ItemContainer->gameObject()->FindDeep("AchievementItem" + std::to_string(i));
        if (auto* item = go ? go->GetComponent<AchievementItem>() : nullptr) item->InitData();
    }
    if (MainInterfaceControllor::Instance) MainInterfaceControllor::Instance->SetAchievementCount(ClaimableCount());
}

// States go by their enum order, then lower levels first, then lower ids. RefreshData does not
// sort, so a row claimed while the list is open keeps its place until the next sort.
void AchievementControllor::SortAchievementItem() {
    std::stable_sort(AchievementItemList.begin(), AchievementItemList.end(), [](AchievementItem* a, AchievementItem* b) {
        if (a->getState != b->getState) return a->getState < b->getState;
        if (a->achievementLevel != b->achievementLevel) return a->achievementLevel < b->achievementLevel;
        return a->achievementId < b->achievementId;
    });
    PlaceItems();
}

void AchievementControllor::PlaceItems() {
    for (size_t i = 0; i < AchievementItemList.size(); ++i)
        AchievementItemList[i]->transform()->SetLocalPosition(
            glm::vec3(0.0f, (1.0f - static_cast<float>(i)) * ItemLength, 0.0f));
}

}  // namespace hl
