/*
 * Translates between sound values and their item names through one table indexed by the enum's
 * number. Both directions read that table, so a name has a single spelling here.
 */
#include "platform/audio/SoundName.h"

#include <array>

namespace hl {

namespace {
// The order must follow the enum's numbers: entry 16 is "ZorvanDeath" because the value is 16. A
// missing entry would still compile, shifting the later names and leaving an empty text at the
// end.
constexpr std::array<std::string_view, kSoundNameCount> kTexts = {
    "ButtonClick",
    "CloseBtClick",
    "ZorvanPrimo",
    "ZorvanElvo",
    "ZorvanMorrin",
    "ZorvanVesko",
    "ZorvanMother",
    "ZorvanPrimoShow",
    "ZorvanElvoShow",
    "ZorvanMorrinShow",
    "ZorvanVeskoShow",
    "ZorvanMotherShow",
    "ZorvanKuizeng",
    "ZorvanXiongdi",
    "ZorvanXueping",
    "ZorvanDiaokeng",
    "ZorvanDeath",
    "UpgredeUi",
    "UpgredeMidLevel",
    "UpgredeMaxLevel",
    "UpgredeWeapon",
    "CashMachine",
    "CoinCollision",
    "Lose",
    "Star",
    "WinCheer",
    "Win",
    "GetCoin",
    "GetScore",
    "Hurt",
    "Dead",
    "CompleteLevel",
    "CountDown",
    "ZombieShow",
    "ZombieAttack",
    "ZombieAttackFail",
    "BloodBottle",
    "ProtectShield",
    "FlyBomb",
    "BulletTime",
    "GetArm",
    "ArmShouQiang",
    "ArmChongFengQiang",
    "ArmShuangQiang",
    "ArmFeiDanQiangShoot",
    "ArmFeiDanQiang",
    "ArmLaser",
    "ArmKuangBao",
    "BeginGame",
    "ZombieDead",
    "BuyBullet",
    "Warning",
    "ZorvanPrimoHurt",
    "ZorvanElvoHurt",
    "ZorvanMorrinHurt",
    "ZorvanVeskoHurt",
    "ZorvanMotherHurt",
};
}  // namespace

std::string ToString(SoundName name) {
    const int i = static_cast<int>(name);
    if (i < 0 || i >= kSoundNameCount) return std::to_string(i);
    return std::string(kTexts[static_cast<size_t>(i)]);
}

const std::string& SoundNameText(SoundName name) {
    // Built once, on the first call, and never changed, so the returned references stay valid.
    // `none` is static for the same reason.
    static const std::array<std::string, kSoundNameCount> texts = [] {
        std::array<std::string, kSoundNameCount> out;
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = std::string(kTexts[i]);
        return out;
    }();
    static const std::string none;
    const int i = static_cast<int>(name);
    return i < 0 || i >= kSoundNameCount ? none : texts[static_cast<size_t>(i)];
}

// A linear, case-sensitive search. The number ToString gives for an outside value, such as "57",
// does not parse back.
std::optional<SoundName> ParseSoundName(std::string_view text) {
    for (size_t i = 0; i < kTexts.size(); ++i) {
        if (kTexts[i] == text) return static_cast<SoundName>(i);
    }
    return std::nullopt;
}

}  // namespace hl
