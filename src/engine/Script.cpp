/*
 * Turns script text into a flat list of commands, or into one error with the line it stopped at.
 * loadScript checks and reads a file and hands its text to parseScript, which goes line by line:
 * trim, take off a 'within' prefix, look the word up, then check the arguments for that command.
 * Blocks are not nested objects: a stack of open repeats pairs each repeat with its end, and both
 * store the other's index, so a runner can move through the list by jumps. Parsing stops at the
 * first error, so a script is returned whole or not at all.
 */
#include "engine/Script.h"

#include <SDL_keyboard.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <tuple>

#include "engine/DecimalText.h"

namespace lumora::engine {

namespace {

constexpr int kMaxRepeat = 1000000;
// Bounds on what a script may ask of the reader: a file is read whole, and
// each open repeat is a frame of the runner's loop stack.
constexpr std::uintmax_t kMaxScriptBytes = 4u << 20;
constexpr std::size_t kMaxRepeatDepth = 32;
// Shared by 'wait' and 'within', which both still accept exactly 3600.
constexpr int kMaxWaitSeconds = 3600;

// The table is built on the first call and then kept. 'within' is absent because it is a prefix
// that parseScript removes before the lookup.
const std::map<std::string_view, ScriptOp>& opNames() {
    static const std::map<std::string_view, ScriptOp> names{
        {"wait", ScriptOp::Wait},
        {"press", ScriptOp::Press},
        {"release", ScriptOp::Release},
        {"tap", ScriptOp::Tap},
        {"scroll", ScriptOp::Scroll},
        {"key", ScriptOp::Key},
        {"screenshot", ScriptOp::Screenshot},
        {"expect-text", ScriptOp::ExpectText},
        {"expect-visible", ScriptOp::ExpectVisible},
        {"expect-hidden", ScriptOp::ExpectHidden},
        {"expect-focus", ScriptOp::ExpectFocus},
        {"expect-sprite", ScriptOp::ExpectSprite},
        {"dump", ScriptOp::Dump},
        {"repeat", ScriptOp::Repeat},
        {"end", ScriptOp::End},
        {"quit", ScriptOp::Quit},
    };
    return names;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (isBlank(s.back()) || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

// Splits "word rest" at the first blank; rest keeps its inner spacing.
std::pair<std::string_view, std::string_view> splitWord(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && !isBlank(s[i])) {
        ++i;
    }
    std::string_view rest = s.substr(i);
    while (!rest.empty() && isBlank(rest.front())) {
        rest.remove_prefix(1);
    }
    return {s.substr(0, i), rest};
}

bool isExpectation(ScriptOp op) {
    return op == ScriptOp::ExpectText || op == ScriptOp::ExpectVisible ||
           op == ScriptOp::ExpectHidden || op == ScriptOp::ExpectFocus ||
           op == ScriptOp::ExpectSprite;
}

// Finds a second word in an argument that must be a single one, so 'tap Play now' is rejected
// instead of looking for an object named 'Play now'.
bool hasBlank(std::string_view s) {
    for (const char c : s) {
        if (isBlank(c)) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string ScriptError::message() const {
    return "script:" + std::to_string(line) + ": " + reason;
}

ParsedScript parseScript(std::string_view text) {
    Script script;
    // Indices into script.commands, innermost last; pointers would dangle when the vector grows.
    std::vector<std::size_t> openRepeats;
    int lineNumber = 0;
    std::size_t position = 0;
    // A last line without a newline sets the position to size + 1, which ends the loop: 'quit'
    // goes from 0 to 5. With a newline after 'quit' the position becomes 5, equal to the size, and
    // one more empty line is read and skipped.
    while (position <= text.size()) {
        const std::size_t newline = text.find('\n', position);
        const std::string_view raw =
            text.substr(position, newline == std::string_view::npos ? std::string_view::npos
                                                                    : newline - position);
        position = newline == std::string_view::npos ? text.size() + 1 : newline + 1;
        // Counted before blank and comment lines are skipped, so messages give the line number an
        // editor shows.
        ++lineNumber;

        std::string_view line = raw;
        // Removed here as well as in trim, because expect-text takes its text from this untrimmed
        // line and would otherwise expect a carriage return.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const std::string_view content = trim(line);
        if (content.empty() || content.front() == '#') {
            continue;
        }
        std::string_view word;
        std::string_view rest;
        std::tie(word, rest) = splitWord(content);
        // Zero means no prefix; a given prefix must be above zero, so the value itself tells the
        // two apart.
        double within = 0.0;
        if (word == "within") {
            const auto [amount, expectation] = splitWord(rest);
            const auto seconds = parseDecimal(amount);
            if (!seconds || *seconds <= 0.0 || *seconds > kMaxWaitSeconds ||
                expectation.empty()) {
                return ScriptError{lineNumber,
                                   "malformed line: usage is 'within SECONDS expect-... ARGS' "
                                   "with SECONDS above 0 and at most " +
                                       std::to_string(kMaxWaitSeconds)};
            }
            within = *seconds;
            // For 'within 2 expect-visible Door' the word is now 'expect-visible' and the rest
            // 'Door', so the code below sees an ordinary line.
            std::tie(word, rest) = splitWord(expectation);
        }
        const auto op = opNames().find(word);
        if (op == opNames().end()) {
            return ScriptError{lineNumber, "unknown command '" + std::string(word) + "'"};
        }
        if (within > 0.0 && !isExpectation(op->second)) {
            return ScriptError{lineNumber,
                               "'within' takes an expect-* line, not '" + std::string(word) + "'"};
        }
        ScriptCommand command;
        command.op = op->second;
        command.line = lineNumber;
        command.within = within;
        const std::string usage = "malformed line: usage is '" + std::string(word);
        const auto malformed = [&](std::string_view arguments) {
            return ScriptError{
                lineNumber, usage + (arguments.empty() ? "" : " ") + std::string(arguments) + "'"};
        };
        switch (command.op) {
            case ScriptOp::Wait: {
                const std::string_view arg = trim(rest);
                const auto seconds = parseDecimal(arg);
                if (!seconds || *seconds < 0.0) {
                    return malformed("SECONDS");
                }
                // A longer wait is a typo that would run for ever, headless.
                if (*seconds > kMaxWaitSeconds) {
                    return ScriptError{lineNumber, "wait is at most " +
                                                       std::to_string(kMaxWaitSeconds) +
                                                       " seconds (one hour of game time), not " +
                                                       std::string(arg)};
                }
                command.seconds = *seconds;
                break;
            }
            case ScriptOp::Press:
            case ScriptOp::Release:
            case ScriptOp::Tap:
            case ScriptOp::ExpectVisible:
            case ScriptOp::ExpectHidden:
            case ScriptOp::ExpectFocus: {
                const std::string_view name = trim(rest);
                if (name.empty() || hasBlank(name)) {
                    return malformed("NAME");
                }
                command.name = std::string(name);
                break;
            }
            case ScriptOp::Scroll: {
                // The amount has no range check, since a list can move either way, and it travels
                // in the seconds field.
                const auto [name, amount] = splitWord(trim(rest));
                const auto delta = parseDecimal(trim(amount));
                if (name.empty() || !delta) {
                    return malformed("NAME DY");
                }
                command.name = std::string(name);
                command.seconds = *delta;
                break;
            }
            case ScriptOp::Key: {
                // Inner blanks are allowed, because SDL key names such as 'Left Shift' contain
                // them.
                const std::string_view name = trim(rest);
                if (name.empty()) {
                    return malformed("KEYNAME");
                }
                command.name = std::string(name);
                command.scancode = SDL_GetScancodeFromName(command.name.c_str());
                if (command.scancode == SDL_SCANCODE_UNKNOWN) {
                    return ScriptError{lineNumber, "unknown key name '" + command.name + "'"};
                }
                break;
            }
            case ScriptOp::Screenshot:
            case ScriptOp::Dump: {
                // A path may contain blanks; whether it can be written is found out when the
                // command runs.
                const std::string_view path = trim(rest);
                if (path.empty()) {
                    return malformed("PATH");
                }
                command.name = std::string(path);
                break;
            }
            case ScriptOp::ExpectSprite: {
                const auto [name, picture] = splitWord(trim(rest));
                if (name.empty() || picture.empty() || hasBlank(picture)) {
                    return malformed("NAME PICTURE");
                }
                command.name = std::string(name);
                command.text = std::string(picture);
                break;
            }
            case ScriptOp::ExpectText: {
                // The text is the rest of the line exactly, inner and
                // trailing blanks included.
                std::string_view afterWord = line.substr(line.find(word) + word.size());
                while (!afterWord.empty() && isBlank(afterWord.front())) {
                    afterWord.remove_prefix(1);
                }
                // Just one blank after the name is consumed, where splitWord would drop them all:
                // with two blanks before 'Hi' the expected text is ' Hi'. A name with nothing
                // after it expects an empty label.
                const auto [name, expected] = [&] {
                    std::size_t i = 0;
                    while (i < afterWord.size() && !isBlank(afterWord[i])) {
                        ++i;
                    }
                    return std::pair{afterWord.substr(0, i), i < afterWord.size()
                                                                 ? afterWord.substr(i + 1)
                                                                 : std::string_view{}};
                }();
                if (name.empty()) {
                    return malformed("NAME TEXT");
                }
                command.name = std::string(name);
                command.text = std::string(expected);
                break;
            }
            case ScriptOp::Repeat: {
                const std::string_view arg = trim(rest);
                int count = -1;
                // from_chars stops at the first character that is no digit, so the end pointer
                // must be checked too: '3x' parses as 3 but leaves the 'x'. A number too large for
                // int is reported through ec.
                const auto parsed = std::from_chars(arg.data(), arg.data() + arg.size(), count);
                if (arg.empty() || parsed.ec != std::errc() ||
                    parsed.ptr != arg.data() + arg.size() || count < 0 || count > kMaxRepeat) {
                    return ScriptError{
                        lineNumber, usage + " N' with N from 0 to " + std::to_string(kMaxRepeat)};
                }
                // Tested before this repeat is added, so 32 may be open at once and the 33rd
                // fails.
                if (openRepeats.size() >= kMaxRepeatDepth) {
                    return ScriptError{lineNumber, "'repeat' nested deeper than " +
                                                       std::to_string(kMaxRepeatDepth)};
                }
                command.count = count;
                // The command is appended after the switch, so the current size is the index it
                // will get.
                openRepeats.push_back(script.commands.size());
                break;
            }
            case ScriptOp::End:
            case ScriptOp::Quit:
                if (!trim(rest).empty()) {
                    return malformed("");
                }
                if (command.op == ScriptOp::End) {
                    if (openRepeats.empty()) {
                        return ScriptError{lineNumber, "'end' without 'repeat'"};
                    }
                    // With 'repeat 2', 'tap A', 'end' at indices 0, 1 and 2, the end gets jump 0
                    // and the repeat gets jump 2. The size is the end's own index, as it is not
                    // appended yet.
                    const std::size_t repeat = openRepeats.back();
                    openRepeats.pop_back();
                    command.jump = repeat;
                    script.commands[repeat].jump = script.commands.size();
                }
                break;
        }
        script.commands.push_back(std::move(command));
    }
    // With several repeats still open, the innermost one is reported.
    if (!openRepeats.empty()) {
        return ScriptError{script.commands[openRepeats.back()].line, "'repeat' without 'end'"};
    }
    return script;
}

ParsedScript loadScript(const std::filesystem::path& file) {
    // Only a regular file of bounded size: a device or a pipe (/dev/zero)
    // would be read without end.
    std::error_code ec;
    // A missing file fails this test too, since the error_code overload returns false instead of
    // throwing.
    if (!std::filesystem::is_regular_file(file, ec)) {
        return ScriptError{0, file.string() + " is not a regular file"};
    }
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size > kMaxScriptBytes) {
        return ScriptError{
            0, file.string() + " is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MB"};
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return ScriptError{0, "cannot read " + file.string()};
    }
    // The buffer is fixed to the size that passed the limit, so a file that grows meanwhile is not
    // read past it; gcount trims the zero bytes left over if it shrank.
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return parseScript(text);
}

}  // namespace lumora::engine
