#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/Audio.h"
#include "engine/Preferences.h"
#include "engine/TimerQueue.h"
#include "global/SingleInstance.h"

namespace lumora::game {

// The game's one sound object: every clip of "Audio/SE" and "Audio/BGM"
// loaded once by name, effects on request (optionally delayed), music with a
// fade-out when the track changes, and the two stored volumes.
class AudioManager : public SingleInstance<AudioManager> {
  public:
    static constexpr const char* BGM_VOLUME_KEY = "BGM_VOLUME_KEY";
    static constexpr const char* SE_VOLUME_KEY = "SE_VOLUME_KEY";
    static constexpr float BGM_VOLUME_DEFULT = 1.0f;
    static constexpr float SE_VOLUME_DEFULT = 1.0f;
    static constexpr float BGM_FADE_SPEED_RATE_HIGH = 0.9f;
    static constexpr float BGM_FADE_SPEED_RATE_LOW = 0.3f;

    // `timers` runs the delayed effects; it must outlive scene changes.
    AudioManager(engine::Audio& audio, engine::Preferences& preferences, engine::TimerQueue& timers,
                 const std::filesystem::path& assetDir);

    void PlaySE(const std::string& seName, float delay = 0.0f);
    // As PlaySE, but an empty name plays "se_increment". Delay comes first.
    void PlayIncrementSE(float delay, const std::string& incrementSeNm);
    void PlayBGM(const std::string& bgmName, float fadeSpeedRate);
    void FadeOutBGM(float fadeSpeedRate);
    void ChangeVolume(float BGMVolume, float SEVolume);
    // Applies both volumes without storing them (a settings preview);
    // restoreStoredVolume goes back to what is stored.
    void previewVolume(float BGMVolume, float SEVolume);
    void restoreStoredVolume();
    // Loads the clips that were missing from the folders at start (a page
    // fetches some music after the title); a track asked for while it was
    // missing starts now.
    void loadArrivedClips();

    // Runs the music fade; called every frame.
    void update(float dt);

    float seVolume() const { return _seVolume; }
    float bgmVolume() const { return _audio.musicVolume(); }
    // The volumes kept in the preferences (1.0 when none is).
    float storedBgmVolume() const;
    float storedSeVolume() const;
    bool hasSE(const std::string& name) const { return _seDic.contains(name); }

    // Observes every effect actually played (tests and the debug log).
    std::function<void(const std::string&)> onEffectPlayed;

    bool playBgmFlg = true;
    bool playSeFlg = true;

  private:
    void DelayPlaySE(const std::string& seName);

    engine::Audio& _audio;
    engine::Preferences& _preferences;
    engine::TimerQueue& _timers;
    engine::AudioClips _bgmDic;
    engine::AudioClips _seDic;
    std::filesystem::path _assetDir;
    // The last track asked for while its file was missing.
    std::string _awaitedBGMName;
    std::string _nextBGMName;
    float _bgmFadeSpeedRate = BGM_FADE_SPEED_RATE_HIGH;
    bool _isFadeOut = false;
    float _seVolume = SE_VOLUME_DEFULT;
};

}  // namespace lumora::game
