// Where the player's data folder is, and making it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "base/DataFolder.h"
#include "base/Log.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

// Sets or clears an environment variable and puts it back afterwards.
class ScopedVariable {
  public:
    // The old value is copied into `_old` before `set` runs, because the pointer from `getenv` may
    // no longer be good once the variable is changed. A variable that was not set leaves `_old`
    // empty, and the destructor then unsets it again.
    ScopedVariable(const char* name, std::optional<std::string> value) : _name(name) {
        if (const char* old = std::getenv(name)) {
            _old = old;
        }
        set(value);
    }
    ~ScopedVariable() { set(_old); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    // No value and an empty string are different states: the first removes the variable, the
    // second leaves it present but empty. The cases below need both.
    void set(const std::optional<std::string>& value) const {
        if (value) {
            ::setenv(_name, value->c_str(), 1);
        } else {
            ::unsetenv(_name);
        }
    }
    // Only the pointer is kept, so the name must outlive this object; string literals do.
    const char* _name;
    std::optional<std::string> _old;
};

TEST(DataFolder, TheChosenFolderThenTheDesktopsThenThePlatforms) {
    struct Case {
        const char* what;
        fs::path chosen;
        std::optional<std::string> xdgDataHome;
        std::optional<std::string> home;
        fs::path platform;
        fs::path expected;
    };
    const Case cases[] = {
        {"chosen", "/chosen", "/xdg", "/home/p", "/pref", "/chosen"},
        {"desktop's data folder", "", "/xdg", "/home/p", "/pref", "/xdg/Pellwick/LUMORA"},
        {"home", "", std::nullopt, "/home/p", "/pref", "/home/p/.local/share/Pellwick/LUMORA"},
        {"empty values count as unset", "", "", "", "/pref", "/pref"},
        {"no home: the platform's", "", std::nullopt, std::nullopt, "/pref", "/pref"},
        {"nothing at all", "", std::nullopt, std::nullopt, "", fs::current_path() / "LUMORA-data"},
    };
    for (const Case& c : cases) {
        // Both variables are put back at the end of each round, so no case sees the values of the
        // one before.
        const ScopedVariable xdg("XDG_DATA_HOME", c.xdgDataHome);
        const ScopedVariable home("HOME", c.home);
        EXPECT_EQ(dataFolderPath(c.chosen, [&c] { return c.platform; }), c.expected) << c.what;
    }
}

TEST(DataFolder, IsMadeWhenMissingAndRefusedWhenItCannotBe) {
    const fs::path root =
        fs::temp_directory_path() / ("lumora-data-folder-" + std::to_string(::getpid()));
    fs::remove_all(root);
    std::vector<std::string> lines;
    log::setConsole([&lines](log::Level, std::string_view line) { lines.emplace_back(line); });

    EXPECT_TRUE(makeDataFolder(root / "a" / "b"));
    EXPECT_TRUE(fs::is_directory(root / "a" / "b"));
    EXPECT_TRUE(makeDataFolder(root / "a" / "b")) << "an existing folder is fine";
    EXPECT_TRUE(lines.empty());

    // The temporary stream closes at the end of the statement, so the plain file is there when it
    // gets in the way, first as the folder itself and then as its parent.
    std::ofstream(root / "plain") << "not a folder";
    EXPECT_FALSE(makeDataFolder(root / "plain"));
    EXPECT_FALSE(makeDataFolder(root / "plain" / "below"));
    // Two refusals, two lines; the successful calls above added none.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find((root / "plain").string()), std::string::npos) << lines[0];

    log::setConsole({});
    fs::remove_all(root);
}

}  // namespace
}  // namespace lumora
