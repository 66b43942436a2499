/*
 * Checks Audio without needing a loudspeaker: in silent mode, where it only keeps track of what
 * would play, and through SDL's dummy driver, where clips are really decoded and mixed. Most tests
 * use small WAV files the fixture writes, next to a broken one and a text file; one decodes the
 * game's own sounds. Tests that need a device skip when Audio comes up silent. The log console,
 * the environment and stderr are shared by the process, so a test that redirects them puts them
 * back before it can return early.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "TempFolder.h"
#include "base/Log.h"
#include "engine/Audio.h"
#include "engine/SceneDump.h"

namespace lumora::engine {
namespace {

// A short 16-bit mono PCM tone.
void writeWav(const std::filesystem::path& file, int samples) {
    // Numbers are copied in the machine's own byte order, which gives a valid WAV file on a
    // little-endian machine. 2205 samples make 4410 data bytes and, at 22050 samples a second, 0.1
    // s.
    std::ofstream out(file, std::ios::binary);
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples) * 2;
    out.write("RIFF", 4);
    // The RIFF size leaves out the eight bytes up to and including itself, so 36 of the 44 header
    // bytes are counted with the data.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(22050);
    u32(44100);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (int i = 0; i < samples; ++i) {
        // Goes through the signed type first, because converting a negative floating-point value
        // straight to an unsigned one is undefined. The peak of 8000 fits 16 bits easily.
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.1))));
    }
}

class AudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto se = folder.path() / "Audio" / "Effects";
        std::filesystem::create_directories(se);
        writeWav(se / "click.wav", 2205);
        writeWav(se / "chime.wav", 1102);  // 0.05 s
        std::ofstream(se / "broken.wav") << "not a wave file";
        std::ofstream(se / "readme.txt") << "ignored";
    }
    testing::TempFolder folder;
};

TEST_F(AudioTest, SilentFallbackKnowsTheClipsAndAcceptsEveryCall) {
    Audio audio(false);
    EXPECT_TRUE(audio.isSilent());
    AudioClips clips = audio.loadFolder(folder.path() / "Audio" / "Effects");
    EXPECT_TRUE(clips.contains("click"));
    EXPECT_TRUE(clips.contains("chime"));
    // Clips are keyed by file name without the extension, and files that are no sounds get no
    // entry.
    EXPECT_FALSE(clips.contains("readme"));
    audio.playEffect(clips.at("click"), 0.5f);
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.playMusic(clips.at("chime"), 0.8f);
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_EQ(audio.musicName(), "chime");
    // Volumes above 1 are clamped, and the change applies while music is playing.
    audio.setMusicVolume(2.0f);
    EXPECT_FLOAT_EQ(audio.musicVolume(), 1.0f);
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(audio.musicName(), "");
    // A missing folder must not throw; returning from the call is the whole check.
    audio.loadFolder(folder.path() / "missing");
}

TEST_F(AudioTest, DumpTellsTheMusicAndTheEffectsStartedSinceThePreviousDump) {
    Audio audio(false);
    const AudioClips clips = audio.loadFolder(folder.path() / "Audio" / "Effects");
    // Played before the journal is switched on, so it must not show up in the first dump.
    audio.playEffect(clips.at("click"));
    audio.keepEffectJournal(true);
    // Each call empties the effect journal, so the order of the checks below matters. Music is a
    // state and not an event: it stays in the dumps until it is stopped.
    const auto heard = [&audio] { return nlohmann::json::parse(dumpAudio(audio)); };
    EXPECT_EQ(heard(), nlohmann::json::parse(R"({"music": null, "effects": []})"))
        << "kept only when asked";

    audio.playEffect(clips.at("click"));
    audio.playEffect(clips.at("chime"));
    audio.playEffect(clips.at("click"));
    audio.playMusic(clips.at("chime"));
    EXPECT_EQ(heard(), nlohmann::json::parse(
                           R"({"music": "chime", "effects": ["click", "chime", "click"]})"));
    EXPECT_EQ(heard(), nlohmann::json::parse(R"({"music": "chime", "effects": []})"));
    audio.stopMusic();
    EXPECT_EQ(heard(), nlohmann::json::parse(R"({"music": null, "effects": []})"));
}

TEST_F(AudioTest, DummyDeviceDecodesClipsAndLoopsMusic) {
    // Has to be set before Audio is constructed, as the driver is chosen when the device opens.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    Audio audio(true);
    if (audio.isSilent()) {
        GTEST_SKIP() << "no dummy audio driver in this SDL build";
    }
    AudioClips clips = audio.loadFolder(folder.path() / "Audio" / "Effects");
    ASSERT_TRUE(clips.contains("click"));
    EXPECT_NE(clips.at("click").chunk, nullptr);
    EXPECT_FALSE(clips.contains("broken")) << "undecodable files are left out";
    for (int i = 0; i < 8; ++i) {
        audio.playEffect(clips.at("click"), 1.0f);
    }
    audio.playMusic(clips.at("chime"), 0.5f);
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_EQ(audio.musicName(), "chime");
    SDL_Delay(150);  // longer than the clip: it must still be looping
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
}

// The game's sounds are Ogg Vorbis: the desktop's SDL_mixer must decode
// every one of them whole, music and effects.
TEST(GameSounds, DecodeWholeThroughTheMixer) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    Audio audio(true);
    if (audio.isSilent()) {
        GTEST_SKIP() << "no dummy audio driver in this SDL build";
    }
    const std::filesystem::path assets = LUMORA_TEST_ASSET_DIR;
    // What a sound folder must hold: the exact number of clips, and a length that none of them may
    // fall short of.
    struct Folder {
        const char* name;
        std::size_t clips;
        double shortestSeconds;
    };
    // Undecodable files are left out of the result, so the exact count is what reveals one; adding
    // a sound means raising it here. The length catches clips cut short: 7.0 s is 308700 frames,
    // or 1234800 bytes.
    for (const Folder& folder : {Folder{"SE", 11, 0.02}, Folder{"BGM", 4, 7.0}}) {
        SCOPED_TRACE(folder.name);
        const AudioClips clips = audio.loadFolder(assets / "Audio" / folder.name);
        EXPECT_EQ(clips.size(), folder.clips);
        for (const auto& [name, clip] : clips) {
            ASSERT_NE(clip.chunk, nullptr) << name;
            // Opened as 16-bit stereo at 44100 Hz: four bytes a frame.
            EXPECT_GE(clip.chunk->alen / 4.0 / 44100.0, folder.shortestSeconds) << name;
        }
    }
}

// More effects at once than there are channels: each dropped one is not a
// line of its own, or auto play fills the log with them.
TEST_F(AudioTest, ABusyMixerIsSaidOnceAtDebugLevel) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    Audio audio(true);
    if (audio.isSilent()) {
        GTEST_SKIP() << "no dummy audio driver in this SDL build";
    }
    const AudioClips clips = audio.loadFolder(folder.path() / "Audio" / "Effects");
    std::vector<std::pair<log::Level, std::string>> lines;
    // Keeps only the lines about a full mixer, so other log output cannot disturb the count.
    log::setConsole([&](log::Level level, std::string_view line) {
        if (line.find("no free channel") != std::string_view::npos) {
            lines.emplace_back(level, line);
        }
    });
    const log::Level before = log::consoleLevel();
    log::setConsoleLevel(log::Level::Debug);
    // The calls follow each other far faster than a 0.1 s clip ends, so the channels fill up and
    // many effects are dropped, of which only the first may be logged.
    for (int i = 0; i < 100; ++i) {
        audio.playEffect(clips.at("click"), 1.0f);
    }
    // Restored ahead of the assertion, which leaves the function when it fails. The console
    // callback refers to a local vector and must not outlive it.
    log::setConsoleLevel(before);
    log::setConsole({});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front().first, log::Level::Debug);
}

// Where no sound device opens, the player reads one warning and nothing of
// the sound library's own: a device name that exists nowhere fails through
// ALSA on any machine.
TEST(AudioDevice, NoDeviceIsOneWarningAndNothingFromTheSoundLibrary) {
    testing::TempFolder folder;
    const std::string printed = (folder.path() / "stderr.txt").string();
    std::vector<std::pair<log::Level, std::string>> lines;
    log::setConsole([&lines](log::Level level, std::string_view line) {
        lines.emplace_back(level, std::string(line));
    });
    // An environment variable beats an ordinary SDL hint of the same name, so the dummy driver
    // hinted by earlier tests does not get in the way.
    SDL_setenv("SDL_AUDIODRIVER", "alsa", 1);
    SDL_setenv("AUDIODEV", "lumora-no-such-device", 1);
    std::fflush(stderr);
    // Swaps the file descriptor itself, because a C library writes to stderr directly and not
    // through the log. The flush before it sends text already buffered to the real stderr.
    const int saved = dup(2);
    const int file = open(printed.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, 2);
    close(file);
    bool silent = false;
    {
        // Destroyed before stderr is restored, so anything printed while closing is caught too;
        // the flag is copied out for that reason.
        Audio audio(true);
        silent = audio.isSilent();
    }
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    // Leaves later tests on the dummy driver, and comes before the skip, which returns from the
    // test.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("AUDIODEV");
    log::setConsole({});
    if (!silent) {
        GTEST_SKIP() << "a device opened through ALSA";
    }
    std::ifstream in(printed);
    const std::string library((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    EXPECT_EQ(library, "");
    int warnings = 0;
    for (const auto& [level, line] : lines) {
        EXPECT_NE(level, log::Level::Error) << line;
        // Adds one for each warning that has the expected text. An error line fails the test at
        // once by the check above, whatever it says.
        warnings += level == log::Level::Warn && line.find("no sound device") != std::string::npos;
    }
    EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace lumora::engine
