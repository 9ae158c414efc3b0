/*
 * Follows the missions of the selected campaign level and turns the first one's completion into a
 * win. Init builds missionList and subscribes once per mission kind; each GameData event then
 * passes through Progress to SetMissionStruData, which either refreshes the counter or books the
 * mission and asks CheckGameWin. The label and symbol pointers come from FindParts and may be
 * null, so they are tested before use. Entries are handled by reference and the first is
 * recognised by its address, so missionList must stay put between calls to Init.
 */
#include "core/MissionBox.h"

#include "core/GameController.h"
#include "core/GameData.h"
#include "data/LevelData.h"
#include "data/MissionData.h"
#include "frontend/GlobalConst.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiLabel.h"
#include "progress/PlayerData.h"
#include "streaming/CreateSectionManager.h"

#include <charconv>
#include <cmath>

namespace hl {

namespace {

// The shortest plain decimal that reads back as the value: 5, 2.5, 1000000 (never "1e+06").
void AppendNumber(std::string& out, float value) {
    // The largest float takes 39 digits in fixed form, so the buffer has room to spare. On an
    // error nothing is appended.
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof(buf), value, std::chars_format::fixed);
    if (ec != std::errc()) return;
    out.append(buf, end);
}

// A fraction in whole percent, halves to the even neighbour (0.125 -> 12, 0.135 -> 14).
void AppendPercent(std::string& out, float fraction) {
    char buf[32];
    const double rounded = std::nearbyint(static_cast<double>(fraction) * 100.0);
    auto [end, ec] = std::to_chars(buf, buf + sizeof(buf), static_cast<long long>(rounded));
    if (ec != std::errc()) return;
    out.append(buf, end);
    out += '%';
}

// The enum value serves as a bit position, so each MissionType must stay below the number of bits
// in unsigned.
unsigned Bit(MissionType kind) {
    return 1u << static_cast<unsigned>(kind);
}

}  // namespace

void MissionBox::Awake() {
    FindParts();
    // Room for usual counter texts is set aside once, so that updates during the run need not
    // allocate.
    counterBuffer_.reserve(48);
}

void MissionBox::OnDestroy() {
    Unsubscribe();
}

void MissionBox::FindParts() {
    // Awake and Init both call this, so either may come first. The flag is set before the search,
    // which means a template with missing parts is reported once and not searched again.
    if (found_) return;
    found_ = true;
    missionDescTextArr.assign(kRows, nullptr);
    missionCountTextArr.assign(kRows, nullptr);
    getSymbolTranArr.assign(kRows, nullptr);
    for (int i = 0; i < kRows; ++i) {
        const std::string rowName = "MissionRow" + std::to_string(i + 1);
        GameObject* row = gameObject()->FindDeep(rowName);
        if (!row) {
            Log::Error("HUD template 'GamePlayerUI': the mission box has no '{}'", rowName);
            continue;
        }
        if (GameObject* d = row->FindDeep("descText")) missionDescTextArr[i] = d->GetComponent<UiLabel>();
        if (GameObject* c = row->FindDeep("countText")) missionCountTextArr[i] = c->GetComponent<UiLabel>();
        getSymbolTranArr[i] = row->FindDeep("getSymbol");
        if (!missionDescTextArr[i] || !missionCountTextArr[i] || !getSymbolTranArr[i])
            Log::Error("HUD template 'GamePlayerUI': '{}' needs labels 'descText', 'countText' and an object "
                       "'getSymbol'",
                       rowName);
    }
}

void MissionBox::Init() {
    FindParts();
    // Init may run again for another level: the old handlers and missions go first, so the endless
    // mode, or a level without missions, leaves the box empty and unsubscribed.
    Unsubscribe();
    missionList.clear();
    PlayerData& save = PlayerData::Instance();
    if (save.IsWuJinGameMode()) {
        Log::Warning("MissionBox.Init: the endless mode has no missions");
        return;
    }
    curLevel = save.GetSelectedLevel();
    const LevelData& levels = LevelData::Instance();
    const auto ids = levels.GetMissionIdList(curLevel);
    const auto targets = levels.GetMissionNumList(curLevel);
    if (!ids || ids->empty()) {
        Log::Error("{} row {}, column MissionIdList: the level has no missions; it cannot be won by them",
                   levels.GetFileName(), curLevel);
        return;
    }
    size_t count = ids->size();
    if (!targets || targets->size() != ids->size()) {
        Log::Error("{} row {}, column MissionNumList: {} targets for {} missions; missions without a target "
                   "are left out",
                   levels.GetFileName(), curLevel, targets ? targets->size() : 0, ids->size());
        // Only missions with a target are kept: three ids with two targets give 2, and no target
        // list at all gives 0. This also keeps the index into targets below in range.
        count = targets ? std::min(count, targets->size()) : 0;
    }
    if (count < static_cast<size_t>(kRows))
        Log::Error("{} row {}, column MissionIdList: {} missions where a level has {}", levels.GetFileName(),
                   curLevel, count, kRows);
    const MissionData& table = MissionData::Instance();
    missionList.reserve(count);
    // Reserved up front so that recording a finished mission does not have to grow the list in
    // mid-run.
    if (GameData* data = GameData::Instance()) data->completeMissionIdList.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        MissionStru m;
        m.missionId = (*ids)[i];
        const auto kind = table.GetMissionType(m.missionId);
        // A mission whose type the table cannot give stays in the list with its counter, but
        // nothing subscribes for it and Progress passes over it.
        m.knownType = kind.has_value();
        if (kind) m.missionType = *kind;
        m.maxCount = (*targets)[i];
        // Missions beyond the third row get no labels here, yet they are tracked like the others.
        if (i < static_cast<size_t>(kRows)) {
            m.descText = missionDescTextArr[i];
            m.countText = missionCountTextArr[i];
            m.getSymbol = getSymbolTranArr[i];
        }
        m.isComplete = false;
        m.curCount = 0.0f;
        if (m.descText) m.descText->text = table.GetGameDesc(m.missionId);
        if (m.getSymbol) m.getSymbol->SetActive(false);
        // Health counts as a fraction and starts full, so a hero that is never hurt passes at the
        // win even if no health event came. With a target of 0.5 the row first reads "100%I50%".
        if (m.knownType && m.missionType == MissionType::WinHp) m.curCount = 1.0f;
        if (m.knownType) Subscribe(m.missionType);
        missionList.push_back(m);
        ShowCounter(missionList.back());
    }
    firstMissionType = missionList.empty() ? MissionType::KillCount : missionList.front().missionType;
    if (!missionList.empty() && missionList.front().knownType && firstMissionType == MissionType::WinHp)
        Log::Error("{} row {}, column MissionIdList: the first mission {} is a health mission, which is only "
                   "judged at a win; the level cannot be won",
                   levels.GetFileName(), curLevel, missionList.front().missionId);
}

void MissionBox::Subscribe(MissionType kind) {
    // One handler per kind is enough, since Progress walks the whole list: two score missions
    // share a single subscription.
    if (subscribed_ & Bit(kind)) return;
    GameData* data = GameData::Instance();
    if (!data) {
        Log::Error("MissionBox.Init: the game scene has no GameData");
        return;
    }
    // Marked only once GameData is there, so the bit stands for a handler that was really added.
    subscribed_ |= Bit(kind);
    switch (kind) {
        case MissionType::KillCount: data->KillCountChangeEvent.Add(this, &MissionBox::KillCountChange); break;
        case MissionType::Distance: data->DistanceChangeEvent.Add(this, &MissionBox::DistanceChange); break;
        case MissionType::KillBossCount:
            data->KillBossCountChangeEvent.Add(this, &MissionBox::KillBossCountChange);
            break;
        case MissionType::Score: data->ScoreChangeEvnet.Add(this, &MissionBox::ScoreChange); break;
        case MissionType::WinHp: data->HpChangeEvent.Add(this, &MissionBox::HpChange); break;
        case MissionType::CollectBadge: data->BadgeChangeEvent.Add(this, &MissionBox::BadgeChange); break;
    }
}

void MissionBox::Unsubscribe() {
    if (!subscribed_) return;
    // The mask is cleared even when GameData is already gone, as there is then nothing left to
    // detach from. Otherwise the handlers of all kinds are removed, whichever were added; a new
    // kind needs its line here as well as in Subscribe.
    subscribed_ = 0;
    GameData* data = GameData::Instance();
    if (!data) return;
    data->KillCountChangeEvent.Remove(this, &MissionBox::KillCountChange);
    data->DistanceChangeEvent.Remove(this, &MissionBox::DistanceChange);
    data->KillBossCountChangeEvent.Remove(this, &MissionBox::KillBossCountChange);
    data->ScoreChangeEvnet.Remove(this, &MissionBox::ScoreChange);
    data->HpChangeEvent.Remove(this, &MissionBox::HpChange);
    data->BadgeChangeEvent.Remove(this, &MissionBox::BadgeChange);
}

void MissionBox::KillCountChange(float value) {
    Progress(MissionType::KillCount, value);
}
void MissionBox::DistanceChange(float value) {
    Progress(MissionType::Distance, value);
}
void MissionBox::KillBossCountChange(float value) {
    Progress(MissionType::KillBossCount, value);
}
void MissionBox::ScoreChange(float value) {
    Progress(MissionType::Score, value);
}
void MissionBox::BadgeChange(float value) {
    Progress(MissionType::CollectBadge, value);
}
void MissionBox::HpChange(float value) {
    GameData* data = GameData::Instance();
    // Without a positive maximum there is no fraction to form. With it, 60 of 100 health becomes
    // 0.6, the same scale as the mission's target.
    if (!data || data->maxHp <= 0.0f) return;
    Progress(MissionType::WinHp, value / data->maxHp);
}

// Every mission of the kind follows its event, so a level may hold two of a kind (a second score target).
void MissionBox::Progress(MissionType kind, float value) {
    for (MissionStru& m : missionList) {
        if (!m.knownType || m.missionType != kind) continue;
        // The event carries the new total, not a step, so it replaces the count. The call below
        // can lead to GameController::Win, so nothing reached from there may rebuild missionList
        // while this loop runs.
        m.curCount = value;
        SetMissionStruData(m);
    }
}

MissionStru* MissionBox::GetMissionStru(MissionType missionType) {
    for (MissionStru& m : missionList)
        if (m.knownType && m.missionType == missionType) return &m;
    return nullptr;
}

void MissionBox::SetMissionStruData(MissionStru& m) {
    if (m.isComplete) return;
    // Health missions never finish here, however high the value, because health can still drop
    // before the win; they only get their counter refreshed.
    if (m.knownType && m.missionType != MissionType::WinHp && m.curCount >= m.maxCount) {
        // Booked before the win check, so the star and the mission id are already in GameData when
        // the level is won.
        SetCompleteMissionData(m);
        CheckGameWin(m);
        return;
    }
    ShowCounter(m);
}

void MissionBox::SetCompleteMissionData(MissionStru& m) {
    if (m.isComplete) return;
    // Set before ShowCounter below, which then prints the target as the current value. The flag
    // also keeps a mission from earning its star twice.
    m.isComplete = true;
    if (m.getSymbol) {
        m.getSymbol->SetActive(true);
        Transform* t = m.getSymbol->transform();
        // A tween still running on the symbol would fight the new pop, which starts at double
        // size.
        Tweens::KillTarget(t);
        t->SetLocalScale(glm::vec3(2.0f));
        Tweens::Scale(t, 1.0f, GlobalConst::PlayTime).SetEase(Ease::OutBack);
    }
    ShowCounter(m);
    // The star is heard as well as seen.
    if (AudioManger::HasInstance()) AudioManger::Instance().PlaySound(SoundName::Star);
    if (GameData* data = GameData::Instance()) {
        data->completeMissionIdList.push_back(m.missionId);
        data->curStarCount(data->curStarCount() + 1);
    }
}

// Only the first mission wins the level (a later mission of the same kind only earns its star).
void MissionBox::CheckGameWin(MissionStru& m) {
    // Compares addresses, so the caller has to pass the entry of missionList itself; a copy would
    // never win the level.
    if (missionList.empty() || &m != &missionList.front() || m.missionType != firstMissionType) return;
    // Health missions in second and third place are settled before Win is called, so their stars
    // count at that moment. With a target of 0.5, 0.6 earns the star and 0.4 does not.
    for (size_t i = 1; i < missionList.size() && i <= 2; ++i) {
        MissionStru& other = missionList[i];
        if (other.knownType && other.missionType == MissionType::WinHp && !other.isComplete &&
            other.curCount >= other.maxCount)
            SetCompleteMissionData(other);
    }
    if (GameController* game = GameController::Instance())
        game->Win();
    else
        Log::Error("MissionBox: the first mission is done but the scene has no GameController to win it");
    if (CreateSectionManager* sections = CreateSectionManager::Instance()) sections->RecycleAllZombie();
}

void MissionBox::FormatCounter(const MissionStru& m, std::string& out) {
    out.clear();
    if (m.knownType && m.missionType == MissionType::WinHp) {
        AppendPercent(out, m.curCount);
        out += 'I';
        AppendPercent(out, m.maxCount);
        return;
    }
    // A finished mission shows its target even if the count overshot: 1250 points against 1000
    // read "1000I1000". Health, handled above, keeps showing the real percentage.
    AppendNumber(out, m.isComplete ? m.maxCount : m.curCount);
    out += 'I';
    AppendNumber(out, m.maxCount);
}

void MissionBox::ShowCounter(MissionStru& m) {
    if (!m.countText) return;
    FormatCounter(m, counterBuffer_);
    // The label is written only when the text differs, so events that leave the counter looking
    // the same do not touch it.
    if (m.countText->text != counterBuffer_) m.countText->text.assign(counterBuffer_);
}

}  // namespace hl
