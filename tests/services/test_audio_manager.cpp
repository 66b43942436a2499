// The sound service: which effects are played, when, and the stored volumes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Preferences.h"
#include "engine/TimerQueue.h"
#include "services/AudioManager.h"

namespace lumora::game {
namespace {

namespace fs = std::filesystem;

// Runs the sound service without a scene: frame() steps the timers that release delayed effects,
// and played collects their names in order.
class AudioManagerTest : public ::testing::Test {
  protected:
    AudioManagerTest()
        : _prefsFile(fs::temp_directory_path() /
                     ("lumora-prefs-" + std::to_string(::getpid()) + "-" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          _prefs(_prefsFile) {}
    // The file may not exist if a test stored nothing; remove() then returns false without
    // throwing.
    ~AudioManagerTest() override { fs::remove(_prefsFile); }

    AudioManager& make() {
        // A second call replaces the manager, so references from an earlier call are no longer
        // valid. The preferences stay, which lets a new manager find the volumes that the old one
        // stored.
        _manager = std::make_unique<AudioManager>(_audio, _prefs, _timers, LUMORA_TEST_ASSET_DIR);
        _manager->onEffectPlayed = [this](const std::string& name) { played.push_back(name); };
        return *_manager;
    }
    void frame(double dt = 1.0 / 60.0) { _timers.step(dt); }

    std::vector<std::string> played;
    // Members are initialised in the order they are declared, so the path has to stand before the
    // preferences built from it. The manager comes last and is destroyed first, while the objects
    // it refers to still exist.
    fs::path _prefsFile;
    engine::Audio _audio{false};
    engine::Preferences _prefs;
    engine::TimerQueue _timers;
    std::unique_ptr<AudioManager> _manager;
};

TEST_F(AudioManagerTest, EachRequestPlaysItsOwnEffectAfterItsDelay) {
    AudioManager& audio = make();
    audio.PlaySE("se_start", 0.0f);
    audio.PlaySE("se_peka", 0.0f);
    audio.PlaySE("se_sharara", 0.1f);
    EXPECT_TRUE(played.empty());  // never within the request itself
    frame();
    EXPECT_EQ(played, (std::vector<std::string>{"se_start", "se_peka"}));
    // With the frame above this makes seven steps of 1/60 s, about 0.117 s, which is past the
    // delay of 0.1 s.
    for (int i = 0; i < 6; ++i) {
        frame();
    }
    EXPECT_EQ(played.back(), "se_sharara");
}

TEST_F(AudioManagerTest, IncrementSoundDefaultsAndTheSwitchBlocksRequests) {
    AudioManager& audio = make();
    // An empty name falls back to se_increment, while the unknown effect requested below is
    // dropped without reaching the list.
    audio.PlayIncrementSE(0.0f, "");
    audio.PlayIncrementSE(0.0f, "se_payout");
    audio.PlaySE("no_such_effect", 0.0f);
    frame();
    EXPECT_EQ(played, (std::vector<std::string>{"se_increment", "se_payout"}));

    played.clear();
    audio.playSeFlg = false;
    audio.PlaySE("se_start", 0.0f);
    frame();
    EXPECT_TRUE(played.empty());
}

TEST_F(AudioManagerTest, EveryEffectOfTheGameHasAClip) {
    AudioManager& audio = make();
    for (const char* name : {"se_start", "se_reelspin", "se_peka", "se_big", "se_reg", "se_payout",
                             "se_cash", "se_main", "se_ng", "se_sharara", "se_increment"}) {
        EXPECT_TRUE(audio.hasSE(name)) << name;
    }
}

TEST_F(AudioManagerTest, VolumesAreStoredAndTheFadeRestoresTheStoredOne) {
    {
        AudioManager& audio = make();
        audio.ChangeVolume(0.5f, 0.2f);
    }
    // The first manager still exists at this point, so the values must have been written by
    // ChangeVolume itself and not on destruction. The default of 1.0 would reveal a missing key.
    engine::Preferences reread(_prefsFile);
    EXPECT_FLOAT_EQ(reread.getFloat(AudioManager::BGM_VOLUME_KEY, 1.0f), 0.5f);
    EXPECT_FLOAT_EQ(reread.getFloat(AudioManager::SE_VOLUME_KEY, 1.0f), 0.2f);

    AudioManager& audio = make();
    EXPECT_FLOAT_EQ(audio.seVolume(), 0.2f);
    audio.PlayBGM("bgm_title", AudioManager::BGM_FADE_SPEED_RATE_HIGH);
    audio.FadeOutBGM(AudioManager::BGM_FADE_SPEED_RATE_HIGH);
    // Two seconds of updates let the fade finish. The volume must then be back at the stored 0.5,
    // or the next music would start silent.
    for (int i = 0; i < 120; ++i) {
        audio.update(1.0f / 60.0f);
    }
    EXPECT_FLOAT_EQ(audio.bgmVolume(), 0.5f);
}

}  // namespace
}  // namespace lumora::game
