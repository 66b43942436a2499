/*
 * Plays sound effects and background music by clip name, from two dictionaries loaded from the
 * asset folder. Effects go through a timer, so a delay can be given, while a change of music fades
 * the current track out before the next one starts. The fade only advances in update, which has to
 * be called every frame. Stored volumes come from the preferences, and music not yet loaded is
 * remembered until loadArrivedClips finds it.
 */
#include "services/AudioManager.h"

#include "base/Log.h"

namespace lumora::game {

AudioManager::AudioManager(engine::Audio& audio, engine::Preferences& preferences,
                           engine::TimerQueue& timers, const std::filesystem::path& assetDir)
    : _audio(audio), _preferences(preferences), _timers(timers), _assetDir(assetDir) {
    _bgmDic = _audio.loadFolder(assetDir / "Audio" / "BGM");
    _seDic = _audio.loadFolder(assetDir / "Audio" / "SE");
    _audio.setMusicVolume(storedBgmVolume());
    _seVolume = storedSeVolume();
}

float AudioManager::storedBgmVolume() const {
    return _preferences.getFloat(BGM_VOLUME_KEY, BGM_VOLUME_DEFULT);
}

float AudioManager::storedSeVolume() const {
    return _preferences.getFloat(SE_VOLUME_KEY, SE_VOLUME_DEFULT);
}

void AudioManager::PlaySE(const std::string& seName, float delay) {
    if (!playSeFlg) {
        return;
    }
    // Checked here so that an unknown name is logged at the time of the request; DelayPlaySE looks
    // it up again, as the dictionary may have been replaced during the delay.
    if (!_seDic.contains(seName)) {
        log::debug(seName, "という名前のSEがありません");
        return;
    }
    // Each request carries its own name: two requests in one handler play
    // both effects, not the second one twice.
    _timers.after(delay, [this, seName] { DelayPlaySE(seName); });
}

void AudioManager::PlayIncrementSE(float delay, const std::string& incrementSeNm) {
    PlaySE(incrementSeNm.empty() ? std::string("se_increment") : incrementSeNm, delay);
}

void AudioManager::DelayPlaySE(const std::string& seName) {
    const auto clip = _seDic.find(seName);
    if (clip == _seDic.end()) {
        return;
    }
    _audio.playEffect(clip->second, _seVolume);
    if (onEffectPlayed) {
        onEffectPlayed(seName);
    }
}

void AudioManager::PlayBGM(const std::string& bgmName, float fadeSpeedRate) {
    if (!playBgmFlg) {
        return;
    }
    const auto clip = _bgmDic.find(bgmName);
    if (clip == _bgmDic.end()) {
        log::debug(bgmName, "という名前のBGMがありません");
        // Only the latest missing name is kept, and a later request for a track that is present
        // clears it, so an old request cannot interrupt newer music.
        _awaitedBGMName = bgmName;
        return;
    }
    _awaitedBGMName.clear();
    if (!_audio.isMusicPlaying()) {
        _nextBGMName.clear();
        _audio.playMusic(clip->second, _audio.musicVolume());
        return;
    }
    // The new track only waits here: update starts it when the fade is over. Asking for the track
    // already playing does not restart it.
    if (_audio.musicName() != bgmName) {
        _nextBGMName = bgmName;
        _bgmFadeSpeedRate = fadeSpeedRate;
        _isFadeOut = true;
    }
}

void AudioManager::FadeOutBGM(float fadeSpeedRate) {
    _bgmFadeSpeedRate = fadeSpeedRate;
    _isFadeOut = true;
}

void AudioManager::ChangeVolume(float BGMVolume, float SEVolume) {
    _audio.setMusicVolume(BGMVolume);
    _seVolume = SEVolume;
    _preferences.setFloat(BGM_VOLUME_KEY, BGMVolume);
    _preferences.setFloat(SE_VOLUME_KEY, SEVolume);
}

// Changes what is heard without writing the preferences, so restoreStoredVolume can undo it; the
// end of a fade also puts the stored music volume back.
void AudioManager::previewVolume(float BGMVolume, float SEVolume) {
    _audio.setMusicVolume(BGMVolume);
    _seVolume = SEVolume;
}

void AudioManager::restoreStoredVolume() {
    previewVolume(storedBgmVolume(), storedSeVolume());
}

void AudioManager::loadArrivedClips() {
    _bgmDic = _audio.loadFolder(_assetDir / "Audio" / "BGM", _bgmDic);
    _seDic = _audio.loadFolder(_assetDir / "Audio" / "SE", _seDic);
    if (!_awaitedBGMName.empty() && _bgmDic.contains(_awaitedBGMName)) {
        // The name is copied because PlayBGM takes a reference and clears _awaitedBGMName before
        // its last use of the name.
        PlayBGM(std::string(_awaitedBGMName), BGM_FADE_SPEED_RATE_HIGH);
    }
}

void AudioManager::update(float dt) {
    if (!_isFadeOut) {
        return;
    }
    // The rate is volume lost per second: from 0.5 at a rate of 1 the fade takes half a second.
    const float volume = _audio.musicVolume() - dt * _bgmFadeSpeedRate;
    if (volume > 0.0f) {
        _audio.setMusicVolume(volume);
        return;
    }
    _audio.stopMusic();
    // The volume is restored before PlayBGM runs, because PlayBGM starts the next track at the
    // current volume, which the fade has brought close to zero.
    _audio.setMusicVolume(storedBgmVolume());
    _isFadeOut = false;
    if (!_nextBGMName.empty()) {
        const std::string next = _nextBGMName;
        PlayBGM(next, BGM_FADE_SPEED_RATE_HIGH);
    }
}

}  // namespace lumora::game
