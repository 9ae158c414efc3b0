#pragma once
// The one door for every sound and music request of the game. Over the audio toolkit it adds the
// game's own rules: the player's sound and music switches and volumes (kept in the save data), at most
// three copies of one sound at a time, and a list of sounds that never overlap themselves.
//
// Instance() builds it on first use on a scene object "AudioContainer" that survives scene loads; it
// lives until the engine that owns that object goes away.
#include "platform/audio/AudioToolkit.h"
#include "platform/audio/MusicName.h"
#include "platform/audio/SoundName.h"
#include "platform/engine/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace hl {

class GameObject;

class AudioManger : public Component {
  public:
    static constexpr const char* kContainerResource = "Audio/AudioContainer";
    // In the data folder: rendered sounds kept between launches.
    static constexpr const char* kCacheFolder = "audio-cache";
    // The music of the intro story (named by assets/Video/story.json).
    static constexpr const char* kStoryMusic = "StoryMusic";

    static AudioManger& Instance();  // needs a running engine
    static bool HasInstance() { return instance_ != nullptr; }
    // Plays through the running audio; nothing where the scene has none (tools, some tests).
    static void Play(SoundName name) {
        if (instance_) instance_->PlaySound(name);
    }

    int MaxSoundNum = 3;
    GameObject* AudioPool = nullptr;  // the container object the sounds play from
    // Sounds that may not start while a copy of them is playing.
    static std::vector<std::string> audioOnceSameTime;

    // The play rule: sound switch on, fewer than MaxSoundNum copies playing (the lucky wheel's
    // "Turnplate" is not limited), no overlap for the listed sounds; then the toolkit plays it.
    void PlaySound(const std::string& audioId, float volume, float delay);
    void PlaySound(SoundName name, float delay = 0.0f);
    // ZombieShow and ZombieAttack for one kind of enemy: its type name followed by "Show" or "Attack".
    void PlaySound(SoundName name, const std::string& zombieTypeName, float delay = 0.0f);
    // An empty text plays nothing; a text that names no SoundName plays nothing and is logged.
    void PlaySoundByName(const std::string& name);

    void StopSound(const std::string& audioId);
    void StopSound(SoundName name);
    void StopSoundByName(const std::string& name);
    void StopAllSound();
    // Everything but the clicks, the win sounds, the till and the pistol, which must be heard across a
    // screen change.
    void StopAllSoundExceptSomeSounds();

    // Plays when the player's music switch is on.
    void PlayMusic(const std::string& name);
    void PlayMusic(MusicName name);
    void StopMusic();
    void PauseMusic();
    void UnPauseMusic();
    void PauseSound();
    void UnPauseSound();
    void StopAll();
    void PauseAll();
    void UnPauseAll();

    // The category volumes, 0 to 1; setting one also stores it in the save data.
    float MusicVolume() const;
    void SetMusicVolume(float volume);
    float SoundVolume() const;
    void SetSoundVolume(float volume);

    int GetPlayingAudioNumber(const std::string& audioId);

    AudioToolkit& toolkit() { return *toolkit_; }

    void Update() override;
    void OnDestroy() override;
    ~AudioManger() override;

    // The enemy type names, by type value 1 to 12, whose "Show" and "Attack" sounds the game plays.
    static const std::vector<std::string>& EnemyTypeNames();
    // Every item name the game may ask for: the SoundName texts, the enemy sounds and the music.
    static std::vector<std::string> RequiredItemNames();
    // The items rendered first in the background: the music and what the first screens and seconds of a
    // run play.
    static std::vector<std::string> FirstHeardItemNames();

  private:
    void Setup();
    void FillAudioOnceSameTime();
    void ReportMissingItems() const;

    // The player's settings, all read and written here.
    static bool SoundSwitchOn();
    static bool MusicSwitchOn();
    static float StoredSoundVolume();
    static float StoredMusicVolume();
    static void StoreSoundVolume(float volume);
    static void StoreMusicVolume(float volume);

    std::unique_ptr<AudioToolkit> toolkit_;
    int updates_ = 0;
    static inline AudioManger* instance_ = nullptr;
};

}  // namespace hl
