#pragma once

#include <SDL_scancode.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lumora::engine {

// Commands of a test script, one per line; a line whose first non-blank
// character is '#' is a comment, blank lines are ignored:
//   wait SECONDS          run frames for that long on the frame clock
//   press NAME            pointer down at the object's centre
//   release NAME          pointer up at the object's centre
//   tap NAME              press and release through hit testing
//   scroll NAME DY        moves the list NAME is in (or is) by DY layout
//                         units, positive towards its later rows
//   key KEYNAME           an SDL key name ("Space", "Return"), down then up
//   screenshot PATH       the current frame as PNG
//   expect-text NAME TEXT the label's text equals the rest of the line
//   expect-visible NAME   active in the hierarchy
//   expect-hidden NAME    not active in the hierarchy
//   expect-focus NAME     the focus ring marks that control ("none": no ring)
//   expect-sprite NAME PICTURE  the node shows that picture ("Images/Peka/LampOn_1")
//   within SECONDS EXPECT an expect-* line that may come true later: it is
//                         tried every frame and fails only once SECONDS have
//                         passed, so a script can follow the game's own pace
//   dump PATH             the scene trees as JSON
//   repeat N ... end      the lines between, N times; blocks nest
//   quit                  ends the run
enum class ScriptOp {
    Wait,
    Press,
    Release,
    Tap,
    Scroll,
    Key,
    Screenshot,
    ExpectText,
    ExpectVisible,
    ExpectHidden,
    ExpectFocus,
    ExpectSprite,
    Dump,
    Repeat,
    End,
    Quit
};

struct ScriptCommand {
    ScriptOp op = ScriptOp::Quit;
    int line = 0;
    double seconds = 0.0;  // wait: seconds; scroll: layout units
    std::string name;      // object name, key name or path
    std::string text;      // expected text or picture
    double within = 0.0;   // expect-*: seconds it may take to come true
    int count = 0;         // repeat count
    SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN;
    std::size_t jump = 0;  // repeat: its end; end: its repeat
};

struct Script {
    std::vector<ScriptCommand> commands;
};

struct ScriptError {
    int line = 0;
    std::string reason;
    // "script:<line>: <reason>"
    std::string message() const;
};

using ParsedScript = std::variant<Script, ScriptError>;

ParsedScript parseScript(std::string_view text);
ParsedScript loadScript(const std::filesystem::path& file);

}  // namespace lumora::engine
