#pragma once
// The sound items the game asks for by name; the text of a value is the item's name in the audio
// container.
#include <optional>
#include <string>
#include <string_view>

namespace hl {

enum class SoundName {
    ButtonClick = 0,
    CloseBtClick = 1,
    ZorvanPrimo = 2,
    ZorvanElvo = 3,
    ZorvanMorrin = 4,
    ZorvanVesko = 5,
    ZorvanMother = 6,
    ZorvanPrimoShow = 7,
    ZorvanElvoShow = 8,
    ZorvanMorrinShow = 9,
    ZorvanVeskoShow = 10,
    ZorvanMotherShow = 11,
    ZorvanKuizeng = 12,
    ZorvanXiongdi = 13,
    ZorvanXueping = 14,
    ZorvanDiaokeng = 15,
    ZorvanDeath = 16,
    UpgredeUi = 17,
    UpgredeMidLevel = 18,
    UpgredeMaxLevel = 19,
    UpgredeWeapon = 20,
    CashMachine = 21,
    CoinCollision = 22,
    Lose = 23,
    Star = 24,
    WinCheer = 25,
    Win = 26,
    GetCoin = 27,
    GetScore = 28,
    Hurt = 29,
    Dead = 30,
    CompleteLevel = 31,
    CountDown = 32,
    ZombieShow = 33,
    ZombieAttack = 34,
    ZombieAttackFail = 35,
    BloodBottle = 36,
    ProtectShield = 37,
    FlyBomb = 38,
    BulletTime = 39,
    GetArm = 40,
    ArmShouQiang = 41,
    ArmChongFengQiang = 42,
    ArmShuangQiang = 43,
    ArmFeiDanQiangShoot = 44,
    ArmFeiDanQiang = 45,
    ArmLaser = 46,
    ArmKuangBao = 47,
    BeginGame = 48,
    ZombieDead = 49,
    BuyBullet = 50,
    Warning = 51,
    ZorvanPrimoHurt = 52,
    ZorvanElvoHurt = 53,
    ZorvanMorrinHurt = 54,
    ZorvanVeskoHurt = 55,
    ZorvanMotherHurt = 56,
};

constexpr int kSoundNameCount = 57;

// "ButtonClick" for SoundName::ButtonClick; the number for a value outside the list.
std::string ToString(SoundName name);
// The same text, kept for the whole process: for the calls made every shot, which must not build a
// string each time. Empty for a value outside the list.
const std::string& SoundNameText(SoundName name);
// The value whose text is `text` exactly; nothing otherwise.
std::optional<SoundName> ParseSoundName(std::string_view text);

}  // namespace hl
