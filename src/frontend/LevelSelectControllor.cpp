/*
 * Builds the scrolling level map from a JSON file of button positions and keeps it fitted to the
 * window. Show runs InitData, which reads progress and positions, lays the page out and takes one
 * button per placed level from the pool; SetCenterPosition then scrolls to the current challenge
 * level. Indices count from 0 and level ids from 1, so index i and key "level" + i belong to level
 * i + 1. Update repeats the layout when the width changes. Validate runs the same parser, but
 * collects the problems instead of logging them.
 */
#include "frontend/LevelSelectControllor.h"

#include "data/LevelData.h"
#include "frontend/LevelInfoControllor.h"
#include "frontend/UIManager.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Pool.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Templates.h"
#include "platform/render/Camera.h"
#include "platform/render/UiCanvas.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiScrollArea.h"
#include "platform/ui/UiTouchable.h"
#include "platform/audio/AudioManger.h"
#include "progress/PlayerData.h"
#include "streaming/BGManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

namespace hl {

namespace {

constexpr const char* kPositionsFile = "assets/Data/LevelItemJsonData.json";
constexpr const char* kClickTweenId = "LevelMapClick";

// A check that collects the problems lists them itself; the map being laid out logs them.
void Report(std::vector<std::string>* problems, const std::string& message) {
    if (problems)
        problems->push_back(message);
    else
        Log::Error("{}", message);
}

// Spaces at both ends are dropped and the rest must be one finite number: " 12.5 " is accepted,
// while "12a", "inf" and an empty text are refused.
bool ParseFloat(const std::string& text, float& out) {
    const char* b = text.data();
    const char* e = b + text.size();
    while (b < e && *b == ' ') ++b;
    while (e > b && e[-1] == ' ') --e;
    if (b == e) return false;
    auto [end, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && end == e && std::isfinite(out);
}

std::set<int> PlayableLevels() {
    std::set<int> out;
    for (const std::string& id : LevelData::Instance().GetRowIds()) {
        int v = 0;
        auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), v);
        // Both tests are needed: from_chars accepts "12b" as 12 and reports the unread rest only
        // through its end pointer.
        if (ec == std::errc() && end == id.data() + id.size()) out.insert(v);
    }
    return out;
}

// The size of the area a level button answers presses in: the first UiTouchable of the button template.
std::optional<glm::vec2> LevelButtonTouchSize(const Templates::Json& node) {
    // Depth first, with a node's own components before its children. A UiTouchable without a
    // usable size does not end the search; the next one is tried.
    if (!node.is_object()) return std::nullopt;
    if (auto comps = node.find("components"); comps != node.end() && comps->is_array()) {
        for (const Templates::Json& c : *comps) {
            if (!c.is_object() || c.value("type", std::string()) != "UiTouchable") continue;
            auto size = c.find("size");
            if (size != c.end() && size->is_array() && size->size() == 2 && (*size)[0].is_number() &&
                (*size)[1].is_number())
                return glm::vec2((*size)[0].get<float>(), (*size)[1].get<float>());
        }
    }
    if (auto kids = node.find("children"); kids != node.end() && kids->is_array()) {
        for (const Templates::Json& child : *kids)
            if (auto found = LevelButtonTouchSize(child)) return found;
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::optional<glm::vec3>> LevelSelectControllor::ParsePositions(const std::string& text,
                                                                           std::vector<std::string>* problems) {
    // The result has one slot per map level whatever the text holds, so callers can index it
    // freely; a slot without a value means no button.
    std::vector<std::optional<glm::vec3>> out(kMapLevels);
    // With exceptions switched off, broken JSON comes back as a discarded value, which the next
    // test catches.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Report(problems, std::string(kPositionsFile) + ": not a JSON object of \"levelN\": \"x|y|z\" entries");
        return out;
    }
    int missing = 0;
    for (int i = 0; i < kMapLevels; ++i) {
        const std::string key = "level" + std::to_string(i);
        auto it = doc.find(key);
        if (it == doc.end()) {
            ++missing;
            Report(problems, std::string(kPositionsFile) + ": key \"" + key + "\" is missing; level " +
                                 std::to_string(i + 1) + " has no button on the map");
            continue;
        }
        // dump is used in the message because the value may be of any JSON type here, for example
        // a number or a list.
        if (!it->is_string()) {
            Report(problems, std::string(kPositionsFile) + ": key \"" + key + "\": expected a text \"x|y|z\", got " +
                                 it->dump());
            continue;
        }
        const std::string value = it->get<std::string>();
        std::vector<std::string> parts;
        size_t start = 0;
        for (size_t bar; (bar = value.find('|', start)) != std::string::npos; start = bar + 1)
            parts.push_back(value.substr(start, bar - start));
        // The piece after the last bar is added separately, so "10|20|0" gives three parts and
        // "10|20" two. "10|20|" also gives three, but the empty last one fails in ParseFloat.
        parts.push_back(value.substr(start));
        glm::vec3 p(0.0f);
        bool ok = parts.size() == 3;
        // Stops at the first bad number. The half-filled vector is never stored, because out[i] is
        // set only when all three have been read.
        for (size_t k = 0; ok && k < 3; ++k) ok = ParseFloat(parts[k], p[static_cast<int>(k)]);
        if (!ok) {
            Report(problems, std::string(kPositionsFile) + ": key \"" + key + "\": \"" + value +
                                 "\" is not three numbers x|y|z");
            continue;
        }
        out[i] = p;
    }
    // The second pass goes the other way and finds keys that the first never asks for, such as a
    // misspelt one or a level beyond the map.
    for (const auto& [key, value] : doc.items()) {
        int index = -1;
        // The prefix test must come first, as it guarantees the five characters skipped next. For
        // "level" alone nothing is read, the end pointer matches and index stays -1, so the range
        // test below refuses it.
        const bool levelKey = key.rfind("level", 0) == 0 &&
                              std::from_chars(key.data() + 5, key.data() + key.size(), index).ptr ==
                                  key.data() + key.size();
        if (!levelKey || index < 0 || index >= kMapLevels)
            Report(problems, std::string(kPositionsFile) + ": key \"" + key + "\" is not one of level0..level" +
                                 std::to_string(kMapLevels - 1) + "; ignored");
    }
    (void)missing;
    return out;
}

void LevelSelectControllor::Validate(std::vector<std::string>& problems) {
    const std::string text = Resources::LoadText(kPositionsResource);
    if (text.empty()) {
        Report(&problems, std::string(kPositionsFile) + ": missing or empty; the level map has no buttons");
        // Without positions there is nothing to compare, so one line stands for the whole file.
        return;
    }
    const auto positions = ParsePositions(text, &problems);
    // Two buttons whose press areas overlap: a press there opens only one of the two levels.
    const Templates::Json* button = Templates::Find("LevelItem");
    const auto touch = button ? LevelButtonTouchSize(*button) : std::nullopt;
    if (!touch) return;  // the template check reports a missing button
    for (int i = 0; i < kMapLevels; ++i) {
        // Starting at i + 1 visits each pair once and never compares a button with itself.
        for (int j = i + 1; j < kMapLevels; ++j) {
            if (!positions[i] || !positions[j]) continue;
            // The buttons share one size, so two areas overlap when their centres are closer than
            // that size on both axes. With 100 x 80, distances of 90 and 70 overlap, while 90 and
            // 80 only touch and are not reported.
            const glm::vec3 d = glm::abs(*positions[i] - *positions[j]);
            if (d.x < touch->x && d.y < touch->y)
                problems.push_back(std::string(kPositionsFile) + ": \"level" + std::to_string(i) + "\" and \"level" +
                                   std::to_string(j) + "\": the buttons of levels " + std::to_string(i + 1) + " and " +
                                   std::to_string(j + 1) + " overlap; a press there opens only one");
        }
    }
}

LevelSelectItem::Style LevelSelectControllor::StyleFor(int index, int challengeLevel, const std::vector<int>& stars,
                                                       bool playable) {
    using S = LevelSelectItem::Style;
    // The challenge level alone cannot tell whether the last level is still open or already
    // passed; a star entry for every map level settles it.
    const bool allPassed = challengeLevel >= kMapLevels && static_cast<int>(stars.size()) >= kMapLevels;
    // With challenge level 5, indices 0 to 3 are Passed, index 4 may be Current and the rest are
    // Locked.
    if (index < challengeLevel - 1 || allPassed) return S::Passed;
    // A challenge level without a row in the level table falls through to Locked.
    if (index == challengeLevel - 1 && playable) return S::Current;
    return S::Locked;
}

float LevelSelectControllor::CenterOffset(float x, float contentLength, float visibleLength) {
    // The limit is the furthest scroll that still fills the window: content 3000 and window 1000
    // give 2000, so x = 500 stays 500 and x = 2500 becomes 2000. Content shorter than the window
    // gives 0, so it does not scroll.
    const float limit = std::max(0.0f, contentLength - visibleLength);
    if (x < 0.0f) return 0.0f;
    if (x > limit) return limit;
    return x;
}

void LevelSelectControllor::Init() {
    Instance = this;
    GameObject* root = gameObject();
    if (GameObject* go = root->FindDeep("ScrollArea")) scrollArea = go->GetComponent<UiScrollArea>();
    if (GameObject* go = root->FindDeep("ItemContainer")) ItemContainer = go->transform();
    if (GameObject* go = root->FindDeep("LevelItemContainer")) LevelItemContainer = go->transform();
    DianJiPS = root->FindDeep("DianJiPS");
    if (DianJiPS) DianJiPS->SetActive(false);
    // Only logged: the methods below test these pointers again and do without the missing part.
    if (!scrollArea || !ItemContainer || !LevelItemContainer)
        Log::Error("LevelSelect: the template needs 'ScrollArea', 'ItemContainer' and 'LevelItemContainer'");
    if (GameObject* go = root->FindDeep("BackButton")) {
        if (auto* t = go->GetComponent<UiTouchable>()) t->onClick.Add(this, &LevelSelectControllor::Back);
    }
    itemPool_ = PoolManager::Get("UIItemsPool");
    // The x positions are recorded as the template has them, before LayoutForWidth first shifts
    // anything; every later layout is computed from these values.
    anchored_.clear();
    if (ItemContainer)
        for (Transform* child : ItemContainer->children()) anchored_.push_back({child, child->localPosition().x});
    for (const char* name : {"BackButton", "TitleBack", "Title"})
        if (GameObject* go = root->FindDeep(name)) anchored_.push_back({go->transform(), go->transform()->localPosition().x});
}

void LevelSelectControllor::LayoutForWidth(float width) {
    // Written as a negated comparison, so it refuses a NaN width as well as zero and negative
    // ones.
    if (!(width > 0.0f)) return;  // no screen yet
    layoutWidth_ = width;
    const float shift = ShiftFor(width);
    for (const Anchored& a : anchored_) {
        glm::vec3 p = a.t->localPosition();
        // Counted from the recorded x, not the current one, so repeated layouts do not add up:
        // base 100 with shift 20 and later 30 ends at 130, not 150.
        p.x = a.baseX + shift;
        a.t->SetLocalPosition(p);
    }
    if (scrollArea) scrollArea->windowSize.x = width;
}

void LevelSelectControllor::Update() {
    // A window resized or switched to fullscreen while the map is up: fit it again, same level in view.
    if (!shown_) return;
    const float width = UiCanvas::Size(Camera::screenSize()).x;
    // Differences below half a unit are ignored, so the player's own scrolling is not reset every
    // frame.
    if (std::abs(width - layoutWidth_) < 0.5f) return;
    LayoutForWidth(width);
    // Must follow the layout, because it reads the window width that LayoutForWidth has just set.
    SetCenterPosition();
}

void LevelSelectControllor::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void LevelSelectControllor::ClearItems() {
    // Buttons go back to the pool for reuse, so the list has to be emptied as well; an old pointer
    // could otherwise stand for a button handed out again.
    for (LevelSelectItem* item : items_)
        if (itemPool_ && item) itemPool_->Despawn(item->gameObject());
    items_.clear();
}

LevelSelectItem* LevelSelectControllor::Item(int levelId) const {
    // Searches by level id, not by position in the list, since levels without a position leave
    // gaps in items_.
    for (LevelSelectItem* item : items_)
        if (item->levelId == levelId) return item;
    return nullptr;
}

void LevelSelectControllor::InitData() {
    PlayerData& save = PlayerData::Instance();
    CurChallengeLevel = save.GetCurrentChallengeLevel();
    const std::vector<int> stars = save.GetLevelStarState();
    const std::string text = Resources::LoadText(kPositionsResource);
    // An empty text is replaced by a list of empty slots of full length, so the loop below stays
    // in range and simply places no buttons.
    const auto positions = text.empty() ? std::vector<std::optional<glm::vec3>>(kMapLevels) : ParsePositions(text);
    if (text.empty()) Log::Error("{}: missing or empty; the level map has no buttons", kPositionsFile);
    mapCount_ = kMapLevels;
    LayoutForWidth(UiCanvas::Size(Camera::screenSize()).x);
    if (scrollArea) scrollArea->contentLength = static_cast<float>(mapCount_ / kLevelsPerScreen) * kScreenLength;
    // The previous buttons are returned before new ones are taken, so showing the map again does
    // not double them.
    ClearItems();
    if (!itemPool_ || !LevelItemContainer) return;
    const std::set<int> playable = PlayableLevels();
    for (int i = 0; i < mapCount_; ++i) {
        // A gap does not move the numbering: without "level3" there is no button for level 4, and
        // the next one is still level 5.
        if (!positions[i]) continue;
        GameObject* go = itemPool_->Spawn("LevelItem", glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                          LevelItemContainer);
        if (!go) return;  // the pool logged the missing template
        go->name = "LevelItem" + std::to_string(i + 1);
        go->SetActive(true);
        // Parent, position and scale are all set outright, so the result does not depend on how
        // the pooled object was last used.
        go->transform()->SetParent(LevelItemContainer, false);
        go->transform()->SetLocalPosition(*positions[i]);
        go->transform()->SetLocalScale(glm::vec3(1.0f));
        auto* item = go->GetComponent<LevelSelectItem>();
        if (!item) {
            Log::Error("LevelSelect: the template 'LevelItem' has no LevelSelectItem");
            // This object never reached items_, so ClearItems could not return it; it has to go
            // back here.
            itemPool_->Despawn(go);
            return;
        }
        const int level = i + 1;
        const auto style = StyleFor(i, CurChallengeLevel, stars, playable.count(level) > 0);
        // The star list may be shorter than the map; levels beyond its end get 0 stars.
        item->SetLevel(level, style, i < static_cast<int>(stars.size()) ? stars[i] : 0);
        items_.push_back(item);
    }
}

void LevelSelectControllor::SetCenterPosition() {
    if (!scrollArea) return;
    LevelSelectItem* item = Item(CurChallengeLevel);
    if (!item) {
        // Every level passed (or the button is missing): the last button there is.
        if (items_.empty()) return;
        item = items_.back();
    }
    itemTran = item->transform();
    // The button's local x does not contain the shift that LayoutForWidth gave to its
    // surroundings, so it is added before scrolling.
    const float x = itemTran->localPosition().x + ShiftFor(scrollArea->windowSize.x);
    scrollArea->ScrollTo(CenterOffset(x, scrollArea->contentLength, scrollArea->windowSize.x));
}

void LevelSelectControllor::Show() {
    UIBoxBase::Show();
    shown_ = true;
    if (UIManager* ui = UIManager::Instance) {
        if (Transform* hub = ui->ModuleTransform(UISceneModuleType::MainInterface)) hub->gameObject()->SetActive(false);
    }
    if (BGManager::Instance) BGManager::Instance->Hide();
    // Without the hub the map is the home screen, and there is nothing to go back to.
    if (GameObject* back = gameObject()->FindDeep("BackButton"))
        back->SetActive(UIManager::Instance && UIManager::Instance->Module(UISceneModuleType::MainInterface));
    // The buttons must exist and the content length must be set before the view can be centred on
    // one of them.
    InitData();
    SetCenterPosition();
    // On the way back from the level information the timer is not started, or closing that screen
    // would soon open it again.
    const bool fromInfo = preBoxType == UISceneModuleType::LevelInfo;
    // Cancelling first means that repeated calls of Show leave at most one timer waiting.
    CancelInvoke("DelayShowLevelInfo");
    if (!fromInfo) Invoke("DelayShowLevelInfo", kAutoInfoDelay, [this] { DelayShowLevelInfo(); });
}

void LevelSelectControllor::DelayShowLevelInfo() {
    // Read from the save data again, not from CurChallengeLevel, which holds the value of the last
    // InitData.
    const int challenge = PlayerData::Instance().GetCurrentChallengeLevel();
    if (challenge > kAutoInfoLevels) return;
    UIManager* ui = UIManager::Instance;
    LevelInfoControllor* info = LevelInfoControllor::Instance;
    if (!ui || !info) return;
    // Opened already (the arrival after a result asks for it): showing it twice would make it its
    // own predecessor and closing it would lead nowhere.
    if (ui->curBoxType == UISceneModuleType::LevelInfo || info->gameObject()->activeSelf()) return;
    // The level must be filled in before the screen appears, because its Show only refreshes the
    // heroes.
    info->InitData(challenge);
    ui->ShowModule(UISceneModuleType::LevelInfo);
}

void LevelSelectControllor::PlayClickAt(Transform* button) {
    if (!DianJiPS || !button) return;
    DianJiPS->SetActive(true);
    Transform* t = DianJiPS->transform();
    // The world position is copied, so the effect and the button need not share a parent.
    t->SetPosition(button->position());
    t->SetLocalScale(glm::vec3(0.4f));
    // One effect object serves every press; a quick second press ends the running growth and
    // starts again at 0.4, reaching 1.4 after 0.3 seconds.
    Tweens::Kill(kClickTweenId);
    Tweens::Scale(t, 1.4f, 0.3f).SetId(kClickTweenId).OnComplete([this] {
        if (DianJiPS) DianJiPS->SetActive(false);
    });
}

void LevelSelectControllor::Hide() {
    shown_ = false;
    // Without this the level information could still open by itself after the player has left the
    // map.
    CancelInvoke("DelayShowLevelInfo");
    UIBoxBase::Hide();
    if (BGManager::Instance) BGManager::Instance->Show();
    UIManager* ui = UIManager::Instance;
    if (!ui) return;
    // The map is taken down first and the hub shown last, which also brings back the hub object
    // that Show had switched off.
    ui->HideModule(UISceneModuleType::LevelSelect);
    if (UIBoxBase* hub = ui->Module(UISceneModuleType::MainInterface)) hub->Show();
}

void LevelSelectControllor::Back() {
    if (!shown_) return;
    // Without the hub the map is the home screen: there is nowhere to go back to.
    UIManager* ui = UIManager::Instance;
    // Tested before the sound and before Hide, so the press has no effect at all when no hub could
    // take over.
    if (!ui || !ui->Module(UISceneModuleType::MainInterface)) return;
    if (AudioManger::HasInstance()) AudioManger::Instance().PlaySound(SoundName::CloseBtClick);
    Hide();
}

}  // namespace hl
