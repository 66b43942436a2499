#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace lumora::engine {

// A sound loaded into memory. Without a sound device the clip has a name but
// no samples, so the game's logic about which clips exist stays the same.
struct AudioClip {
    std::string name;
    std::shared_ptr<Mix_Chunk> chunk;
};

using AudioClips = std::map<std::string, AudioClip, std::less<>>;

// A small layer over SDL2_mixer: effects play once on free channels without
// cutting each other off; music loops on a channel of its own. When no device
// can be opened every call is accepted and nothing sounds.
class Audio {
  public:
    // `tryDevice` false starts silent at once.
    explicit Audio(bool tryDevice = true);
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    ~Audio();

    bool isSilent() const { return !_open; }

    // Every WAV and OGG file directly in the folder, keyed by file name
    // without extension; a later file with the same name replaces an earlier.
    // Files that cannot be decoded are reported and left out. Clips already
    // in `known` are kept from there, not decoded again.
    AudioClips loadFolder(const std::filesystem::path& folder, const AudioClips& known = {});

    void playEffect(const AudioClip& clip, float volume = 1.0f);

    void playMusic(const AudioClip& clip, float volume = 1.0f);
    void stopMusic();
    void setMusicVolume(float volume);
    float musicVolume() const { return _musicVolume; }
    bool isMusicPlaying() const;
    // Empty when no music plays.
    const std::string& musicName() const;

    // While on, the names of the effects started are kept, with or without a
    // device, so that a script can tell what was heard; off by default, so a
    // long session keeps nothing.
    void keepEffectJournal(bool on) { _keepJournal = on; }
    // The effects started since the last call, in order.
    std::vector<std::string> takeStartedEffects();

  private:
    bool _open = false;
    float _musicVolume = 1.0f;
    std::string _musicName;
    bool _silentMusicPlaying = false;
    std::shared_ptr<Mix_Chunk> _musicChunk;
    bool _keepJournal = false;
    std::vector<std::string> _startedEffects;
    bool _noChannelSaid = false;
};

}  // namespace lumora::engine
