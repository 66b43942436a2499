/*
 * Writes preferences through one object or by hand, then reads the file with a new object, so that
 * the values checked come from disk and not from memory. Inner blocks end the writer's life before
 * the reader opens the file. Bad lines and bad keys must cost only themselves, never their
 * neighbours.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.h"
#include "engine/Preferences.h"

namespace lumora::engine {
namespace {

TEST(Preferences, ValuesSurviveARestart) {
    testing::TempFolder folder;
    // The test never creates the nested folder, so saving has to.
    const auto file = folder.path() / "nested" / "preferences.txt";
    {
        Preferences prefs(file);
        EXPECT_FLOAT_EQ(prefs.getFloat("MUSIC_VOLUME", 1.0f), 1.0f) << "missing key: default";
        prefs.setFloat("MUSIC_VOLUME", 0.5f);
        prefs.setFloat("EFFECT_VOLUME", 0.2f);
        // A second write to the same key replaces the first: 0.1 is read back, not 0.2.
        prefs.setFloat("EFFECT_VOLUME", 0.1f);
    }
    const Preferences reread(file);
    EXPECT_FLOAT_EQ(reread.getFloat("MUSIC_VOLUME", 1.0f), 0.5f);
    EXPECT_FLOAT_EQ(reread.getFloat("EFFECT_VOLUME", 1.0f), 0.1f);
    EXPECT_FLOAT_EQ(reread.getFloat("OTHER", 0.75f), 0.75f);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

TEST(Preferences, DamagedLinesAreIgnoredAndGoodOnesKept) {
    testing::TempFolder folder;
    const auto file = folder.path() / "preferences.txt";
    {
        std::ofstream out(file);
        // The carriage return must not count as part of the number, since trailing text makes a
        // value invalid, as in HALF=0.5x.
        out << "MUSIC_VOLUME=0.25\r\n"
            << "garbage without equals\n"
            << "=0.5\n"
            << "EFFECT_VOLUME=loud\n"
            << "HALF=0.5x\n"
            << "\n"
            << "LAST=0.75";
    }
    const Preferences prefs(file);
    EXPECT_FLOAT_EQ(prefs.getFloat("MUSIC_VOLUME", 1.0f), 0.25f);
    EXPECT_FLOAT_EQ(prefs.getFloat("EFFECT_VOLUME", 1.0f), 1.0f);
    EXPECT_FALSE(prefs.hasKey("HALF"));
    // The last line has no newline and must still be read; the default of 0 shows that 0.75 came
    // from the file.
    EXPECT_FLOAT_EQ(prefs.getFloat("LAST", 0.0f), 0.75f);
}

TEST(Preferences, KeysThatWouldBreakTheFileAreRefused) {
    testing::TempFolder folder;
    const auto file = folder.path() / "preferences.txt";
    {
        Preferences prefs(file);
        prefs.setFloat("A=B", 1.0f);
        prefs.setFloat("line\nbreak", 1.0f);
        prefs.setFloat("", 1.0f);
        prefs.setFloat("GOOD", 0.5f);
    }
    const Preferences reread(file);
    EXPECT_FALSE(reread.hasKey("A=B"));
    // Written out unchecked, the key A=B would give a line that splits at its first equals sign
    // into a key A.
    EXPECT_FALSE(reread.hasKey("A"));
    EXPECT_FLOAT_EQ(reread.getFloat("GOOD", 0.0f), 0.5f);
}

}  // namespace
}  // namespace lumora::engine
