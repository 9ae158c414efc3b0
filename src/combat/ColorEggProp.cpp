#include "combat/ColorEggProp.h"

#include "combat/DropItemManage.h"
#include "combat/PrizeExchangeSetting.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "progress/PlayerData.h"

namespace hl {

void ColorEggProp::Init() {
    PropObs::Init();
    const PrizeExchangeSetting& event = PrizeExchangeSetting::Instance();
    // No roll while the event is off, so a run without it draws the same random numbers as before.
    if (event.enabled() && Random::value() <= event.eggProbability()) return;
    isActive = false;
    gameObject()->SetActive(false);
}

void ColorEggProp::GetItem() {
    if (!Collect()) return;
    if (AudioManger::HasInstance()) AudioManger::Instance().PlaySound(SoundName::GetCoin);
    PlayerData::Instance().AddItemNum(PlayerData::ItemType::ColorEgg, 1);
    DropItemManage::Instance().ShowLabel("收集彩蛋");
}

}  // namespace hl
