/*
 * Loads sound files and plays them through SDL2_mixer, or keeps the same bookkeeping in silence
 * when no device is open. The constructor settles which by setting _open, and the methods that use
 * the mixer test it first. Channel 0 is reserved for the music loop, while effects take whichever
 * other channel is free. Clips share their samples through reference counts, and _musicChunk holds
 * one more reference for the music. The names of music and effects are tracked with or without a
 * device, so queries work either way.
 */
#include "engine/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#if defined(__linux__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif

#include <algorithm>
#include <cctype>
#include <cmath>
#include <system_error>
#include <vector>

#include "base/Log.h"

namespace lumora::engine {

namespace {

constexpr int kMusicChannel = 0;
constexpr int kChannels = 32;
constexpr int kMusicFadeInMs = 15;

int mixVolume(float volume) {
    // Clamping comes before scaling to the mixer's range of 0 to 128: 0.5 gives 64, and 1.7 gives
    // 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

bool isAudioFile(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    // The lambda takes unsigned char because std::tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".wav" || extension == ".ogg";
}

#if defined(__linux__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
extern "C" void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA prints lines of its own to standard error for each device it fails to
// find while SDL looks for one; the game says once that it runs silent. The
// library SDL will load is loaded here first, and its own printing is off
// while the device is opened.
class QuietAlsa {
  public:
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);

    QuietAlsa() : _library(dlopen("libasound.so.2", RTLD_LAZY)) {
        if (_library != nullptr) {
            _setHandler =
                reinterpret_cast<int (*)(Handler)>(dlsym(_library, "snd_lib_error_set_handler"));
        }
        if (_setHandler != nullptr) {
            _setHandler(ignoreAlsaError);
        }
    }
    ~QuietAlsa() {
        if (_setHandler != nullptr) {
            // A null handler gives ALSA its own printing back. This comes before dlclose, while
            // the function is sure to be loaded.
            _setHandler(nullptr);
        }
        if (_library != nullptr) {
            dlclose(_library);
        }
    }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

  private:
    void* _library;
    int (*_setHandler)(Handler) = nullptr;
};
#else
struct QuietAlsa {};
#endif

}  // namespace

Audio::Audio(bool tryDevice) {
    if (!tryDevice) {
        log::info("audio: silent");
        return;
    }
    // Lives until the constructor returns, so it covers both the start of the subsystem and the
    // opening of the device, on the early returns too.
    [[maybe_unused]] const QuietAlsa quiet{};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::warn("audio: no audio subsystem (", SDL_GetError(), "); running silent");
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log::warn("audio: no sound device (", Mix_GetError(), "); running silent");
        // The subsystem stays up until SDL quits: closing it here would wait
        // for its device watcher, which sleeps in 100 ms steps.
        Mix_Quit();
        return;
    }
    // With one channel reserved below, 31 are left for effects sounding at once.
    Mix_AllocateChannels(kChannels);
    // Effects never take the music's channel.
    Mix_ReserveChannels(1);
    _open = true;
}

Audio::~Audio() {
    if (!_open) {
        return;
    }
    // Playback halts before the music's reference is dropped, so no channel is still reading the
    // samples if that was the last one.
    Mix_HaltChannel(-1);
    _musicChunk.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioClips Audio::loadFolder(const std::filesystem::path& folder, const AudioClips& known) {
    AudioClips clips;
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (it->is_regular_file() && isAudioFile(it->path())) {
            files.push_back(it->path());
        }
    }
    // An error halfway through the listing also ends here: the names gathered so far are dropped
    // and the result is empty.
    if (error) {
        log::error("audio: folder ", folder.string(), " cannot be read: ", error.message());
        return clips;
    }
    // Directory order is unspecified, so sorting decides which of two files with one stem wins:
    // tap.ogg comes before tap.wav, and the WAV replaces it if it decodes.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        AudioClip clip{file.stem().string(), nullptr};
        if (const auto kept = known.find(clip.name); kept != known.end()) {
            clips.insert_or_assign(clip.name, kept->second);
            continue;
        }
        if (_open) {
            Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
            if (chunk == nullptr) {
                log::error("audio: ", file.string(), " cannot be decoded: ", Mix_GetError());
                continue;
            }
            // The last holder of the clip frees the samples through Mix_FreeChunk.
            clip.chunk = std::shared_ptr<Mix_Chunk>(chunk, Mix_FreeChunk);
        }
        clips.insert_or_assign(clip.name, clip);
    }
    return clips;
}

void Audio::playEffect(const AudioClip& clip, float volume) {
    // Noted before the checks below, so the journal also names effects that are silent or find no
    // free channel.
    if (_keepJournal) {
        _startedEffects.push_back(clip.name);
    }
    if (!_open || !clip.chunk) {
        return;
    }
    const int channel = Mix_PlayChannel(-1, clip.chunk.get(), 0);
    if (channel < 0) {
        // Auto play's effects overlap for hours: said once, the log keeps
        // room for what matters.
        if (!_noChannelSaid) {
            _noChannelSaid = true;
            log::debug("audio: no free channel for ", clip.name,
                       " (an effect is dropped when every channel is busy; said once per run)");
        }
        return;
    }
    // A channel keeps the volume of its previous effect, so it is set for each start, once the
    // mixer has picked the channel.
    Mix_Volume(channel, mixVolume(volume));
}

void Audio::playMusic(const AudioClip& clip, float volume) {
    _musicVolume = std::clamp(volume, 0.0f, 1.0f);
    _musicName = clip.name;
    if (!_open) {
        _silentMusicPlaying = true;
        return;
    }
    if (!clip.chunk) {
        _musicName.clear();
        return;
    }
    // This reference keeps the looping samples alive even if the caller drops its clips.
    _musicChunk = clip.chunk;
    // Set before the start, because the fade-in rises to the volume the channel has at that
    // moment.
    Mix_Volume(kMusicChannel, mixVolume(_musicVolume));
    // A loop has no silence at its ends to start from: a short fade-in keeps
    // the first sample from clicking.
    if (Mix_FadeInChannel(kMusicChannel, _musicChunk.get(), -1, kMusicFadeInMs) < 0) {
        log::error("audio: music ", clip.name, " cannot start: ", Mix_GetError());
        _musicName.clear();
    }
}

void Audio::stopMusic() {
    _silentMusicPlaying = false;
    _musicName.clear();
    if (_open) {
        Mix_HaltChannel(kMusicChannel);
    }
}

void Audio::setMusicVolume(float volume) {
    _musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (_open) {
        Mix_Volume(kMusicChannel, mixVolume(_musicVolume));
    }
}

bool Audio::isMusicPlaying() const {
    return _open ? Mix_Playing(kMusicChannel) != 0 : _silentMusicPlaying;
}

const std::string& Audio::musicName() const {
    static const std::string none;
    return isMusicPlaying() ? _musicName : none;
}

std::vector<std::string> Audio::takeStartedEffects() {
    std::vector<std::string> started;
    // The swap hands the names over without copying and leaves the journal empty for the next
    // call.
    started.swap(_startedEffects);
    return started;
}

}  // namespace lumora::engine
