// The log: which lines reach the console and the file, the file's bound, and
// a file that cannot be written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "base/LocalClock.h"
#include "base/Log.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using log::Level;

// The defaulted comparison lets whole vectors of lines be compared in one expectation.
struct Line {
    Level level;
    std::string text;
    friend bool operator==(const Line&, const Line&) = default;
};

// Takes the console's lines and, in a folder of its own, the log file.
class Log : public ::testing::Test {
  protected:
    // The process id and the test's name go into the folder's name, so that tests running side by
    // side do not share a log file. The clock is fixed, which makes each stamp in the file
    // "2026-03-04 05:06:07".
    Log() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::temp_directory_path() /
                 ("lumora-log-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        log::setConsole([this](Level level, std::string_view text) {
            console.push_back({level, std::string(text)});
        });
        setLocalClock([] { return LocalDateTime{2026, 3, 4, 5, 6, 7}; });
    }
    // The log's settings outlive a test, so each one is put back here. The file is closed before
    // its folder is removed, and the console function, which holds `this`, goes before the members
    // do. Removal takes an error code because a destructor must not throw.
    ~Log() override {
        log::closeFile();
        log::setConsole({});
        log::setConsoleLevel(Level::Info);
        log::setFileLevel(Level::Info);
        setLocalClock({});
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    static void writeOneOfEach() {
        log::error("e");
        log::warn("w");
        log::info("i");
        log::debug("d");
    }

    static std::vector<std::string> linesOf(const fs::path& file) {
        std::vector<std::string> lines;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    // The comparison is a bool, so each matching line adds one and any other adds nothing.
    int warningsAboutTheFile() const {
        int count = 0;
        for (const Line& line : console) {
            count += line.level == Level::Warn && line.text.find("log file") != std::string::npos;
        }
        return count;
    }

    fs::path folder;
    std::vector<Line> console;
};

TEST_F(Log, EachLevelLetsThroughItselfAndTheMoreSevere) {
    struct Case {
        Level consoleLevel;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {Level::Error, {"e"}},
        {Level::Warn, {"e", "w"}},
        {Level::Info, {"e", "w", "i"}},
        {Level::Debug, {"e", "w", "i", "d"}},
    };
    for (const Case& c : cases) {
        console.clear();
        log::setConsoleLevel(c.consoleLevel);
        writeOneOfEach();
        std::vector<std::string> shown;
        for (const Line& line : console) {
            shown.push_back(line.text);
        }
        EXPECT_EQ(shown, c.shown) << "console level " << static_cast<int>(c.consoleLevel);
    }
    console.clear();
    log::setConsoleLevel(Level::Info);
    // The number between the two texts shows that pieces other than strings are accepted.
    log::warn("AutoGameを", 3, "G 加算するよ");
    EXPECT_EQ(console, (std::vector<Line>{{Level::Warn, "AutoGameを3G 加算するよ"}}))
        << "pieces joined without separators";
}

// Counts how often it is put into a line.
struct Counted {
    // A pointer, because the piece is passed as const and the count has to reach the test's own
    // variable.
    int* built;
    friend std::ostream& operator<<(std::ostream& out, const Counted& piece) {
        ++*piece.built;
        return out << "piece";
    }
};

TEST_F(Log, LinesNobodyReadsAreNotBuilt) {
    int built = 0;
    log::debug(Counted{&built});
    EXPECT_EQ(built, 0) << "debug is below the console's level and no file is open";

    // The same debug line is now wanted by one reader, the file. The console stays at its own
    // level and must remain empty.
    ASSERT_TRUE(log::openFile(folder / "lumora.log"));
    log::setFileLevel(Level::Debug);
    log::debug(Counted{&built});
    EXPECT_EQ(built, 1) << "the file wants it";
    EXPECT_TRUE(console.empty());
}

TEST_F(Log, TheFileTakesStampedLinesAtItsOwnLevelAfterWhatItHeld) {
    const fs::path file = folder / "lumora.log";
    // Written and closed within this statement, so the text is on disk before the log opens the
    // file and has to append to it.
    std::ofstream(file) << "from the last run\n";
    ASSERT_TRUE(log::openFile(file));
    // The two levels differ on purpose: the warning may appear only in the file, while the error
    // goes to both.
    log::setConsoleLevel(Level::Error);
    log::setFileLevel(Level::Warn);
    writeOneOfEach();
    log::closeFile();
    log::error("after closing");

    // The level takes five characters, so WARN is followed by two spaces and ERROR by one.
    EXPECT_EQ(linesOf(file),
              (std::vector<std::string>{"from the last run", "2026-03-04 05:06:07 ERROR e",
                                        "2026-03-04 05:06:07 WARN  w"}));
    EXPECT_EQ(console, (std::vector<Line>{{Level::Error, "e"}, {Level::Error, "after closing"}}));
}

TEST_F(Log, TheFileStaysUnderItsLimitAndKeepsTheOlderPartOnce) {
    const fs::path file = folder / "lumora.log";
    const fs::path older = folder / "lumora.log.1";
    constexpr std::uintmax_t kLimit = 200;
    // Longer than the limit already: moved aside when opened.
    std::ofstream(file) << std::string(kLimit + 10, 'x') << '\n';
    ASSERT_TRUE(log::openFile(file, kLimit));
    // The 210 letters and the line end make 211 bytes, all of which are now in the older file,
    // while the new one starts empty.
    EXPECT_EQ(fs::file_size(file), 0u);
    EXPECT_EQ(fs::file_size(older), kLimit + 11);

    for (int i = 0; i < 40; ++i) {
        log::info("line ", i);
        // Looked at after each line, since a file that went over its limit and was then moved
        // aside would not show at the end.
        ASSERT_LE(fs::file_size(file), kLimit) << "after line " << i;
    }
    log::closeFile();
    // The first older file had 211 bytes, so a size within the limit proves that a later move
    // replaced it.
    EXPECT_LE(fs::file_size(older), kLimit) << "the first file was replaced by a later one";
    const std::vector<std::string> recent = linesOf(file);
    const std::vector<std::string> before = linesOf(older);
    ASSERT_FALSE(recent.empty());
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(recent.back(), "2026-03-04 05:06:07 INFO  line 39");
    // Together the two files end with every line since the last move, in order.
    std::vector<std::string> kept = before;
    kept.insert(kept.end(), recent.begin(), recent.end());
    const int first = 40 - static_cast<int>(kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i],
                  "2026-03-04 05:06:07 INFO  line " + std::to_string(first + static_cast<int>(i)));
    }
}

TEST_F(Log, AFileThatCannotBeWrittenLeavesTheConsoleWithOneWarning) {
    struct Case {
        const char* what;
        fs::path file;
    };
    // Root may write anywhere, so an unopenable path is one under a plain
    // file; /dev/full opens and then fails every write, like a full disk.
    std::ofstream(folder / "plain") << "not a folder";
    const Case cases[] = {{"cannot be opened", folder / "plain" / "lumora.log"},
                          {"full disk", "/dev/full"}};
    for (const Case& c : cases) {
        // Not every platform has this device, so the case is passed over where it is missing.
        if (c.file == "/dev/full" && !fs::exists(c.file)) {
            continue;
        }
        console.clear();
        // The result is not checked, because the two cases may differ in it: one fails on opening,
        // the other only on writing.
        log::openFile(c.file);
        log::error("first");
        // A second line is needed to show that the warning is given once and not for each line
        // that fails.
        log::error("second");
        EXPECT_EQ(warningsAboutTheFile(), 1) << c.what;
        std::vector<std::string> errors;
        for (const Line& line : console) {
            if (line.level == Level::Error) {
                errors.push_back(line.text);
            }
        }
        EXPECT_EQ(errors, (std::vector<std::string>{"first", "second"})) << c.what;
        // Ends this case's file, so that the next one starts afresh and has to give its own
        // warning.
        log::closeFile();
    }
}

}  // namespace
}  // namespace lumora
