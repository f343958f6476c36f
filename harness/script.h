// Replaying a session: the real program on the headless host, its input
// taken from a script of one command a line.
//
//   wait N        present N frames without input
//   move X Y      put the pointer at (X, Y) from the next frame on
//   click X Y     move there, press the left button for one frame, release it
//   rclick X Y    the same with the right button
//   key K         one key press: Return, Escape, Space, Left, Right, Up, Down,
//                 F1 .. F10, or one printable character; a digit while the
//                 number pad is shown is a click on its button, as in the window
//   idle          present frames until the game waits for the player's decision
//   hold KEY      hold Tab or the Middle button: the clickable objects show
//   release KEY   let it go again
//   wheel X Y up|down  one wheel step with the pointer at (X, Y); over the
//                 inventory it clicks the scroll arrow, elsewhere nothing
//   show WHAT     names (under the pointer), penalties (the meter), labels
//                 (a verb's name after resting on it), history (the page of
//                 the ticker's texts), help (the help page's verbs) or keys
//                 (its keys): drawn into shots from now on
//   hide WHAT     no longer; notes (when a command finds nothing to do, and
//                 for items gained or lost) are shown until hidden
//   comfort K     a key as the window takes it before the game: to the open
//                 page, else F1 .. F5 and F9 open their page or switch their
//                 comfort, else on to the game; a Ja to the load question
//                 sends the Esc that ends the room
//   pageclick X Y a click on the open page
//   shot FILE     write the frame as the player sees it as a 320 x 200 PNG
//   state         print the state line
//
// '#' at the start of a word begins a comment; blank lines are ignored.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input.h"

namespace zalt::host {

constexpr std::uint64_t IDLE_FRAME_LIMIT = 200000;

constexpr int SCRIPT_DONE = 0;       // the script or the program ended
constexpr int SCRIPT_FAILED = 1;     // a command could not be carried out
constexpr int SCRIPT_MALFORMED = 2;  // a line is not a command

struct ScriptResult {
    int exitCode = SCRIPT_DONE;
    std::vector<std::string> lines;       // every state line printed, the final one last
    std::string error;                    // names the line when exitCode is not 0
    std::vector<Decision> idleDecisions;  // what the game awaited when each idle ended
    bool programEnded = false;            // the program ended by itself
    int programStatus = 0;                // its exit status then
};

// Writes 320 x 200 pixels of red, green, blue bytes, row by row, as a PNG.
using ShotWriter = std::function<bool(const std::string& file, const std::uint8_t* rgb)>;

struct ScriptOptions {
    ShotWriter writeShot;                            // shots fail the run without it
    std::function<void(const std::string&)> onLine;  // each state line as it is printed
    // The program to drive; the whole game when empty.
    std::function<int()> program;
    int mouseButtons = 2;  // 0 plays without a mouse
};

// Runs the program in workDir (the current directory when empty) under the
// script and returns to the previous directory. When the script ends first,
// the program is stopped where it is; afterwards the game's global state is
// reset either way (resetGame), so another script may follow in the same process.
ScriptResult runScript(std::string_view scriptText, std::string_view workDir,
                       const ScriptOptions& options = {});

// The state line of the running game at the given frame.
std::string stateLine(std::uint64_t frame);

}  // namespace zalt::host
