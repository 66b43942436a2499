// Music that arrives after start (a page fetches the other scenes' music
// once the title is up): a track asked for while missing starts on arrival.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Audio.h"
#include "engine/Preferences.h"
#include "engine/TimerQueue.h"
#include "services/AudioManager.h"

namespace lumora::test {
namespace {

namespace fs = std::filesystem;

class AudioArrival : public ::testing::Test {
  protected:
    // The fixture's members are already built when this body runs, so it clears whatever an
    // earlier test or run left under the same path. Only the title track is put on disk, which
    // leaves the other tracks missing when a test creates its manager.
    AudioArrival() {
        fs::remove_all(assets);
        fs::create_directories(assets / "Audio" / "BGM");
        fs::create_directories(assets / "Audio" / "SE");
        arrive("bgm_title");
    }
    ~AudioArrival() override { fs::remove_all(assets); }
    // The silent mixer knows a clip by its file alone.
    void arrive(const std::string& track) {
        std::ofstream(assets / "Audio" / "BGM" / (track + ".ogg")) << "music";
    }
    // Ten updates of half a second pass five seconds of fading without real waiting.
    void fadeOut(game::AudioManager& manager) {
        for (int i = 0; i < 10; ++i) {
            manager.update(0.5f);
        }
    }

    // Stays above the preferences, whose initializer uses this path: members are built in order of
    // declaration.
    const fs::path assets =
        fs::temp_directory_path() / ("lumora-audio-arrival-" + std::to_string(::getpid()));
    engine::Audio audio{false};
    engine::Preferences preferences{assets / "prefs.json"};
    engine::TimerQueue timers;
};

TEST_F(AudioArrival, ATrackAskedForWhileMissingStartsWhenItArrives) {
    game::AudioManager manager(audio, preferences, timers, assets);
    manager.PlayBGM("bgm_title", game::AudioManager::BGM_FADE_SPEED_RATE_HIGH);
    manager.PlayBGM("bgm_main", game::AudioManager::BGM_FADE_SPEED_RATE_HIGH);
    fadeOut(manager);
    EXPECT_EQ(audio.musicName(), "bgm_title") << "the title's music goes on meanwhile";

    arrive("bgm_main");
    arrive("bgm_big");
    // Nobody asks for bgm_main again after this call, so the earlier request must have been
    // remembered. bgm_big arrives with it but was not requested, and plays only after its own
    // PlayBGM.
    manager.loadArrivedClips();
    fadeOut(manager);
    EXPECT_EQ(audio.musicName(), "bgm_main");
    manager.PlayBGM("bgm_big", game::AudioManager::BGM_FADE_SPEED_RATE_HIGH);
    fadeOut(manager);
    EXPECT_EQ(audio.musicName(), "bgm_big") << "the arrived tracks are all known";
}

TEST_F(AudioArrival, ATrackNoLongerWantedStaysSilentOnArrival) {
    game::AudioManager manager(audio, preferences, timers, assets);
    manager.PlayBGM("bgm_main", game::AudioManager::BGM_FADE_SPEED_RATE_HIGH);
    // The later request replaces the waiting one, so the arrival of bgm_main below must not
    // interrupt the title.
    manager.PlayBGM("bgm_title", game::AudioManager::BGM_FADE_SPEED_RATE_HIGH);
    arrive("bgm_main");
    manager.loadArrivedClips();
    fadeOut(manager);
    EXPECT_EQ(audio.musicName(), "bgm_title");
}

}  // namespace
}  // namespace lumora::test
