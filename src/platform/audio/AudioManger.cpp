/*
 * Puts the game's play rules and the player's settings in front of the audio toolkit. Instance
 * builds the manager on a lasting object, and Setup loads the sound items, checks them, fills the
 * no-overlap list and applies the stored volumes. Sound requests end in PlaySound with an item
 * name, where switch, copy limit and overlap are tested in turn; music requests test the music
 * switch alone. Switches and volumes are kept in PlayerData, not here.
 */
#include "platform/audio/AudioManger.h"

#include "platform/engine/DataFolder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "progress/PlayerData.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace hl {

std::vector<std::string> AudioManger::audioOnceSameTime;

namespace {
constexpr const char* kUnlimitedSound = "Turnplate";
// Item names that StopAllSoundExceptSomeSounds hands to the toolkit to spare. They must match the
// item names exactly.
const std::vector<std::string> kProtectedSounds = {"ButtonClick", "CloseBtClick", "Win",
                                                   "WinCheer",    "CashMachine",  "ArmShouQiang"};

// The finite test has to come before the clamp, because std::clamp returns NaN unchanged.
// Infinities also become 1; otherwise 1.7 gives 1 and -0.2 gives 0.
float CleanVolume(float v, const char* what) {
    if (!std::isfinite(v)) {
        Log::Warning("audio: {} volume is not a number; 1 is used", what);
        return 1.0f;
    }
    return std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

// These texts are the front half of item names: "mummy" gives "mummyShow" and "mummyAttack". A
// changed spelling here must be matched in the container document.
const std::vector<std::string>& AudioManger::EnemyTypeNames() {
    static const std::vector<std::string> names = {"minotaur",    "mummy",    "skull",     "spider",
                                                   "vortBoss",    "pigHead",  "zombie",    "grelkBoss",
                                                   "quillonBoss", "dravBoss", "snarlBoss", "obsidrakBoss"};
    return names;
}

// Adds two names for each of the twelve enemy types, 24 in all, and four single ones to the
// SoundName texts. ReportMissingItems checks this list, so a sound added outside it goes
// unreported when its recipe is missing.
std::vector<std::string> AudioManger::RequiredItemNames() {
    std::vector<std::string> names;
    for (int i = 0; i < kSoundNameCount; ++i)
        names.push_back(ToString(static_cast<SoundName>(i)));
    for (const std::string& type : EnemyTypeNames()) {
        names.push_back(type + "Show");
        names.push_back(type + "Attack");
    }
    names.push_back(ToString(MusicName::UIBackground));
    names.push_back(ToString(MusicName::GameBackground));
    names.push_back(kStoryMusic);
    names.push_back(kUnlimitedSound);
    return names;
}

AudioManger& AudioManger::Instance() {
    if (instance_) return *instance_;
    assert(Engine::Current() && "AudioManger needs a running engine");
    GameObject* container = GameObject::Create("AudioContainer");
    container->SetActive(true);
    GameObject::DontDestroyOnLoad(container);
    AudioManger* manager = container->AddComponent<AudioManger>();
    manager->AudioPool = container;
    manager->Setup();
    // Set after Setup has finished, so until then HasInstance is false and Play does nothing.
    // Setup must not call Instance itself: the pointer is still null and a second container would
    // be built.
    instance_ = manager;
    return *manager;
}

void AudioManger::Setup() {
    AudioToolkit::Settings settings;
    settings.cacheFolder = DataFolder::File(kCacheFolder);
    toolkit_ = std::make_unique<AudioToolkit>(settings);
    // Loading comes before the report below, which asks the toolkit which items it has.
    toolkit_->LoadResource(kContainerResource);
    ReportMissingItems();
    FillAudioOnceSameTime();
    toolkit_->SetCategoryVolume("Sound", CleanVolume(StoredSoundVolume(), "the stored sound"));
    toolkit_->SetCategoryVolume("Music", CleanVolume(StoredMusicVolume(), "the stored music"));
}

void AudioManger::ReportMissingItems() const {
    for (const std::string& name : RequiredItemNames()) {
        if (!toolkit_->HasItem(name))
            Log::Error("{}: no recipe for the sound item \"{}\"; it stays silent", kContainerResource, name);
    }
}

void AudioManger::FillAudioOnceSameTime() {
    // The list is static and outlives a manager, so without this a second manager would add every
    // name again.
    audioOnceSameTime.clear();
    // All twelve enemy kinds: the last boss's roar stacking up would be as wrong as any other's.
    for (const std::string& type : EnemyTypeNames()) {
        audioOnceSameTime.push_back(type + "Show");
        audioOnceSameTime.push_back(type + "Attack");
    }
    for (const char* name : {"Hurt", "ZorvanPrimoHurt", "ZorvanElvoHurt", "ZorvanMotherHurt",
                             "ZorvanMorrinHurt", "ZorvanVeskoHurt", "Dead", "ArmFeiDanQiang", "ArmLaser"})
        audioOnceSameTime.emplace_back(name);
}

AudioManger::~AudioManger() {
    if (instance_ == this) instance_ = nullptr;
}

// Both this and the destructor clear the pointer, whichever runs first, and leave it alone if it
// already names another manager. The next Instance call then builds a new one.
void AudioManger::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

// The counter goes 1, then 2, and the second call starts the background rendering. After that
// updates_ < 2 fails, so the count stays at 2 and the start is not repeated.
void AudioManger::Update() {
    if (!toolkit_) return;
    toolkit_->Update();
    // The rest of the sounds are made once the first frame is out, so they never delay it; what is
    // played before then is rendered when asked for.
    if (updates_ < 2 && ++updates_ == 2) toolkit_->RenderInBackground(FirstHeardItemNames(), true);
}

std::vector<std::string> AudioManger::FirstHeardItemNames() {
    // The story plays first of all, as soon as its music is made.
    std::vector<std::string> names = {kStoryMusic, ToString(MusicName::UIBackground),
                                      ToString(MusicName::GameBackground)};
    for (SoundName s : {SoundName::ButtonClick, SoundName::CloseBtClick, SoundName::BeginGame, SoundName::CountDown,
                        SoundName::ArmShouQiang, SoundName::ZombieShow, SoundName::ZombieDead,
                        SoundName::ZombieAttack, SoundName::Hurt, SoundName::GetCoin})
        names.push_back(ToString(s));
    return names;
}

// With MaxSoundNum at 3, a fourth copy is dropped, not queued. A sound on the no-overlap list is
// dropped as soon as one copy plays, so "Hurt" has at most one where "GetCoin" may have three.
void AudioManger::PlaySound(const std::string& audioId, float volume, float delay) {
    if (!toolkit_ || !SoundSwitchOn()) return;
    const int playing = toolkit_->PlayingCount(audioId);
    if (playing >= MaxSoundNum && audioId != kUnlimitedSound) return;
    if (playing > 0 &&
        std::find(audioOnceSameTime.begin(), audioOnceSameTime.end(), audioId) != audioOnceSameTime.end())
        return;
    toolkit_->Play(audioId, volume, delay);
}

void AudioManger::PlaySound(SoundName name, float delay) {
    PlaySound(SoundNameText(name), 1.0f, delay);
}

// Names other than ZombieShow and ZombieAttack play nothing here, without a log entry.
void AudioManger::PlaySound(SoundName name, const std::string& zombieTypeName, float delay) {
    if (name == SoundName::ZombieShow) {
        PlaySound(zombieTypeName + "Show", 1.0f, delay);
    } else if (name == SoundName::ZombieAttack) {
        PlaySound(zombieTypeName + "Attack", 1.0f, delay);
    }
}

// Goes through ParseSoundName, so enemy item names built from a type need the string overload of
// PlaySound or the one taking a type name.
void AudioManger::PlaySoundByName(const std::string& name) {
    if (name.empty()) return;
    auto sound = ParseSoundName(name);
    if (!sound) {
        Log::Warning("audio: \"{}\" is not a sound name; nothing plays", name);
        return;
    }
    PlaySound(*sound, 0.0f);
}

void AudioManger::StopSound(const std::string& audioId) {
    if (toolkit_) toolkit_->Stop(audioId);
}

void AudioManger::StopSound(SoundName name) {
    StopSound(SoundNameText(name));
}

// Unlike PlaySoundByName, the text is used directly as the item name, with no check that it is a
// SoundName.
void AudioManger::StopSoundByName(const std::string& name) {
    StopSound(name);
}

void AudioManger::StopAllSound() {
    if (toolkit_) toolkit_->StopCategory("Sound");
}

void AudioManger::StopAllSoundExceptSomeSounds() {
    if (toolkit_) toolkit_->StopCategoryExcept("Sound", kProtectedSounds);
}

// The switch is read when music is asked for. Turning it off later does not silence what already
// plays; that takes StopMusic or PauseMusic.
void AudioManger::PlayMusic(const std::string& name) {
    if (toolkit_ && MusicSwitchOn()) toolkit_->PlayMusic(name, 1.0f);
}

void AudioManger::PlayMusic(MusicName name) {
    PlayMusic(ToString(name));
}

void AudioManger::StopMusic() {
    if (toolkit_) toolkit_->StopMusic();
}
void AudioManger::PauseMusic() {
    if (toolkit_) toolkit_->PauseMusic();
}
void AudioManger::UnPauseMusic() {
    if (toolkit_) toolkit_->UnpauseMusic();
}
void AudioManger::PauseSound() {
    if (toolkit_) toolkit_->PauseCategory("Sound");
}
void AudioManger::UnPauseSound() {
    if (toolkit_) toolkit_->UnpauseCategory("Sound");
}
void AudioManger::StopAll() {
    if (toolkit_) toolkit_->StopAll();
}
void AudioManger::PauseAll() {
    if (toolkit_) toolkit_->PauseAll();
}
void AudioManger::UnPauseAll() {
    if (toolkit_) toolkit_->UnpauseAll();
}

float AudioManger::MusicVolume() const {
    return toolkit_ ? toolkit_->CategoryVolume("Music") : 1.0f;
}

// A volume that is not finite is ignored, keeping the old one. Others are clamped before both
// uses, so what is heard and what is stored agree: 1.4 is applied and saved as 1.
void AudioManger::SetMusicVolume(float volume) {
    if (!std::isfinite(volume)) return;
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (toolkit_) toolkit_->SetCategoryVolume("Music", volume);
    StoreMusicVolume(volume);
}

float AudioManger::SoundVolume() const {
    return toolkit_ ? toolkit_->CategoryVolume("Sound") : 1.0f;
}

void AudioManger::SetSoundVolume(float volume) {
    if (!std::isfinite(volume)) return;
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (toolkit_) toolkit_->SetCategoryVolume("Sound", volume);
    StoreSoundVolume(volume);
}

// Counts by item name, the same count PlaySound tests against its limits.
int AudioManger::GetPlayingAudioNumber(const std::string& audioId) {
    return toolkit_ ? toolkit_->PlayingCount(audioId) : 0;
}

// This and the helpers below are the class's whole contact with PlayerData, so a change in how
// settings are kept stays within them.
bool AudioManger::SoundSwitchOn() {
    return PlayerData::Instance().GetSoundState();
}
bool AudioManger::MusicSwitchOn() {
    return PlayerData::Instance().GetMusicState();
}
float AudioManger::StoredSoundVolume() {
    return PlayerData::Instance().GetSoundVolume();
}
float AudioManger::StoredMusicVolume() {
    return PlayerData::Instance().GetMusicVolume();
}
void AudioManger::StoreSoundVolume(float volume) {
    PlayerData::Instance().SetSoundVolume(volume);
}
void AudioManger::StoreMusicVolume(float volume) {
    PlayerData::Instance().SetMusicVolume(volume);
}

}  // namespace hl
