/*
 * Plays a text script against the game by acting at each frame it presents. The text is first
 * parsed completely into commands, so a malformed line is reported before the directory or the
 * game is touched. The game then runs as usual and calls back into the player at every retrace,
 * where commands are carried out until one needs more frames. The scripted mouse and keys live in
 * the headless host, from which the game reads them in the following frame. The run ends when the
 * program returns or when an exception thrown at a retrace unwinds it; both ways lead through the
 * same clean-up.
 */
#include "harness/script.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "comfort/presentation.h"
#include "command/penalties.h"
#include "command/room_loop.h"
#include "frame/game_reset.h"
#include "frame/room_entry.h"
#include "frame/scene_loop.h"
#include "harness/headless.h"
#include "host/comfort_keys.h"
#include "host/pc_keys.h"
#include "host/utf8.h"
#include "platform/blit.h"
#include "platform/buffers.h"
#include "platform/display.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/palette.h"
#include "platform/picture.h"
#include "platform/ticker.h"
#include "state/state_block.h"
#include "world/telephone.h"

namespace zalt::host {

namespace {

// The command words do not map one to one: show and hide share show and differ in Command::on, and
// wheel and key may turn into click while they are carried out.
enum class Op : std::uint8_t {
    wait,
    move,
    click,
    rclick,
    key,
    idle,
    shot,
    state,
    hold,
    release,
    wheel,
    show,
    comfort,
    pageClick
};

// What show and hide switch over the picture.
enum class Shown : std::uint8_t { names, penalties, labels, history, notes, help, keys };
// Pairs the word after show or hide with what it switches; parseCommand searches the table by
// exact name.
struct NamedComfort {
    std::string_view name;
    Shown shown;
};
constexpr std::array<NamedComfort, 7> COMFORTS{{
    {"names", Shown::names},
    {"penalties", Shown::penalties},
    {"labels", Shown::labels},
    {"history", Shown::history},
    {"notes", Shown::notes},
    {"help", Shown::help},
    {"keys", Shown::keys},
}};

// One parsed line, with defaults in the fields its op does not use. x and y also serve pageclick
// and wheel, and key also serves comfort. The player changes op, x and y in place when a key or
// wheel step proves to be a click.
struct Command {
    Op op = Op::wait;
    int line = 0;
    std::uint32_t count = 0;  // wait
    std::int16_t x = 0;       // move, click, rclick
    std::int16_t y = 0;
    KeyPress key{};
    int steps = 0;               // wheel: -1 up, 1 down
    Shown shown = Shown::names;  // show, hide
    bool on = false;
    std::string file;  // shot
    std::string text;  // the line as written, for messages
};

// Keys that a script must write as a word. Those without a character carry 0 and are told apart by
// their scan code alone; the function keys count up from SCAN_F1, so F10 is SCAN_F1 + 9.
struct NamedKey {
    std::string_view name;
    KeyPress key;
};
constexpr std::array<NamedKey, 17> NAMED_KEYS{{
    {"Return", {13, SCAN_ENTER}},
    {"Escape", {27, SCAN_ESCAPE}},
    {"Space", {32, SCAN_SPACE}},
    {"Left", {0, SCAN_LEFT}},
    {"Right", {0, SCAN_RIGHT}},
    {"Up", {0, SCAN_UP}},
    {"Down", {0, SCAN_DOWN}},
    {"F1", {0, SCAN_F1}},
    {"F2", {0, SCAN_F1 + 1}},
    {"F3", {0, SCAN_F1 + 2}},
    {"F4", {0, SCAN_F1 + 3}},
    {"F5", {0, SCAN_F1 + 4}},
    {"F6", {0, SCAN_F1 + 5}},
    {"F7", {0, SCAN_F1 + 6}},
    {"F8", {0, SCAN_F1 + 7}},
    {"F9", {0, SCAN_F1 + 8}},
    {"F10", {0, SCAN_F1 + 9}},
}};

// '\r' counts as a space, so scripts with CR LF line ends parse like those with LF alone.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// The words are views into the line, not copies: they are valid only as long as its text, and
// parseCommand relies on their addresses to find where a file name starts.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isSpace(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !isSpace(line[i])) ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// Drops a comment: '#' at the start of the line or after a space.
std::string_view withoutComment(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A '#' inside a word stays: "shot a#1.png" keeps its name, while "shot a.png #1" loses
        // the "#1".
        if (line[i] == '#' && (i == 0 || isSpace(line[i - 1]))) {
            return line.substr(0, i);
        }
    }
    return line;
}

// Accepts a plain decimal number from 0 to max and nothing else. from_chars takes no sign for an
// unsigned value and reports overflow, and the end check refuses trailing characters, so "-1",
// "+5" and "12a" all fail.
std::optional<std::uint32_t> number(std::string_view word, std::uint32_t max) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size() || value > max) {
        return std::nullopt;
    }
    return value;
}

// One UTF-8 character that the PC character set can type.
std::optional<KeyPress> typedKey(std::string_view word) {
    const std::uint8_t character = pcCharacter(host::onlyCharacter(word));
    // Character 0 is no key to type, and a space is refused here because a script names it Space.
    if (character == 0 || character == ' ') {
        return std::nullopt;
    }
    return characterKey(character);
}

// Names go first and must match in case; only a word that is not in the table is tried as a single
// character, so "F1" is the function key and "F" the letter.
std::optional<KeyPress> keyNamed(std::string_view word) {
    for (const NamedKey& named : NAMED_KEYS) {
        if (named.name == word) return named.key;
    }
    return typedKey(word);
}

// Expects at least one word, which parseScript ensures by skipping blank lines. Each branch tests
// the word and its argument count together, so "wait" without a number falls through to the end
// and is malformed.
std::optional<Command> parseCommand(std::string_view text) {
    const std::vector<std::string_view> w = words(text);
    Command c;
    const std::string_view op = w[0];
    const std::size_t args = w.size() - 1;
    if (op == "wait" && args == 1) {
        const auto n = number(w[1], 1'000'000'000);
        if (!n) return std::nullopt;
        c.op = Op::wait;
        c.count = *n;
    } else if ((op == "move" || op == "click" || op == "rclick") && args == 2) {
        // The largest coordinate is the last pixel: on a screen 320 wide, 319 passes and 320 does
        // not. The limit also makes the narrowing to 16 bits below lossless.
        const auto x = number(w[1], SCREEN_WIDTH - 1);
        const auto y = number(w[2], SCREEN_HEIGHT - 1);
        if (!x || !y) return std::nullopt;
        c.op = op == "move" ? Op::move : op == "click" ? Op::click : Op::rclick;
        c.x = static_cast<std::int16_t>(*x);
        c.y = static_cast<std::int16_t>(*y);
    } else if (op == "key" && args == 1) {
        const auto key = keyNamed(w[1]);
        if (!key) return std::nullopt;
        c.op = Op::key;
        c.key = *key;
    } else if (op == "comfort" && args == 1) {
        const auto key = keyNamed(w[1]);
        if (!key) return std::nullopt;
        c.op = Op::comfort;
        c.key = *key;
    } else if (op == "pageclick" && args == 2) {
        const auto x = number(w[1], SCREEN_WIDTH - 1);
        const auto y = number(w[2], SCREEN_HEIGHT - 1);
        if (!x || !y) return std::nullopt;
        c.op = Op::pageClick;
        c.x = static_cast<std::int16_t>(*x);
        c.y = static_cast<std::int16_t>(*y);
    } else if ((op == "hold" || op == "release") && args == 1 &&
               (w[1] == "Tab" || w[1] == "Middle")) {
        // Which of the two was named is not kept, because both switch the same flag: "hold Tab" is
        // ended by "release Middle" too.
        c.op = op == "hold" ? Op::hold : Op::release;
    } else if (op == "wheel" && args == 3 && (w[3] == "up" || w[3] == "down")) {
        const auto x = number(w[1], SCREEN_WIDTH - 1);
        const auto y = number(w[2], SCREEN_HEIGHT - 1);
        if (!x || !y) return std::nullopt;
        c.op = Op::wheel;
        c.x = static_cast<std::int16_t>(*x);
        c.y = static_cast<std::int16_t>(*y);
        c.steps = w[3] == "up" ? -1 : 1;
    } else if ((op == "show" || op == "hide") && args == 1) {
        const auto named = std::find_if(COMFORTS.begin(), COMFORTS.end(),
                                        [&](const NamedComfort& n) { return n.name == w[1]; });
        if (named == COMFORTS.end()) return std::nullopt;
        c.op = Op::show;
        c.shown = named->shown;
        c.on = op == "show";
    } else if (op == "idle" && args == 0) {
        c.op = Op::idle;
    } else if (op == "state" && args == 0) {
        c.op = Op::state;
    } else if (op == "shot" && args >= 1) {
        // The file name is the rest of the line and may hold spaces.
        const std::size_t from = static_cast<std::size_t>(w[1].data() - text.data());
        // Cutting from the first to the last word keeps the spacing inside the name, so "shot my
        // room.png" retains both spaces, while spaces after the name are dropped.
        const std::size_t to =
            static_cast<std::size_t>(w.back().data() + w.back().size() - text.data());
        c.op = Op::shot;
        c.file = std::string(text.substr(from, to - from));
    } else {
        return std::nullopt;
    }
    return c;
}

// Parses the whole script; the first malformed line is the error.
bool parseScript(std::string_view script, std::vector<Command>& commands, std::string& error) {
    int lineNumber = 0;
    while (!script.empty()) {
        // Blank and comment lines count too, so the number in a message is the one an editor
        // shows.
        ++lineNumber;
        const std::size_t end = script.find('\n');
        const std::string_view line = script.substr(0, end);
        // The last line may lack its newline; find then gives npos, substr above takes the whole
        // rest, and the empty script ends the loop.
        script = end == std::string_view::npos ? std::string_view{} : script.substr(end + 1);
        const std::string_view code = withoutComment(line);
        if (words(code).empty()) continue;
        std::optional<Command> command = parseCommand(code);
        // Messages show the line with its comment, as written, less the trailing spaces.
        std::string shown(line);
        while (!shown.empty() && isSpace(shown.back())) shown.pop_back();
        if (!command) {
            error = "line " + std::to_string(lineNumber) + ": not a command: " + shown;
            return false;
        }
        command->line = lineNumber;
        command->text = std::move(shown);
        commands.push_back(std::move(*command));
    }
    return true;
}

// Thrown from the retrace hook to leave the program where it stands.
struct StopProgram {};

// Holds the place in the script between retraces. It keeps references to the options and the
// result, so both must outlive it, and it owns the host, which must be detached from the game
// before the player goes.
class ScriptPlayer {
  public:
    ScriptPlayer(std::vector<Command> script, const ScriptOptions& runOptions, ScriptResult& out)
        : commands(std::move(script)), options(runOptions), result(out) {}

    void atRetrace(std::uint64_t frame, const std::uint8_t* page, const std::uint8_t* palette);
    void print(const std::string& line);

    HeadlessHost host;

  private:
    // Carries the command on; true when it is done at this retrace.
    bool step(Command& c);
    void fail(const Command& c, const std::string& why);
    bool writeShot(const Command& c);
    void press(bool left, const Command& c);
    void toPage(const ComfortInput& input);

    // Not const, since step rewrites a command that turns into a click.
    std::vector<Command> commands;
    const ScriptOptions& options;
    ScriptResult& result;

    // The command in progress, and below whether its counters have been set up; a command that
    // spans several retraces is set up only once.
    std::size_t next = 0;
    bool started = false;
    std::uint64_t frame = 0;
    const std::uint8_t* page = nullptr;
    const std::uint8_t* palette = nullptr;

    std::uint32_t waitLeft = 0;
    std::uint64_t idleFrames = 0;
    bool buttonHeld = false;  // the click in progress has pressed its button
    bool leftReleased = false;
    bool rightReleased = false;
    // Input the game had not taken yet when the previous frame began, and
    // whether it waited for a decision during that frame with nothing pending.
    bool inputPending = false;
    Decision decision = Decision::none;
};

void ScriptPlayer::print(const std::string& line) {
    result.lines.push_back(line);
    if (options.onLine) options.onLine(line);
}

// Does not return: the exception unwinds the game, and the result, held by reference, keeps the
// message.
void ScriptPlayer::fail(const Command& c, const std::string& why) {
    result.exitCode = SCRIPT_FAILED;
    result.error = "line " + std::to_string(c.line) + ": " + c.text + ": " + why;
    throw StopProgram{};
}

void ScriptPlayer::atRetrace(std::uint64_t frameNumber, const std::uint8_t* shownPage,
                             const std::uint8_t* shownPalette) {
    frame = frameNumber;
    page = shownPage;
    palette = shownPalette;
    // A decision awaited in a frame that began with input still pending was
    // the game taking that input, not the game waiting for the player.
    const Decision awaited = takeAwaitedDecision();
    // With "key Return" then "idle", the key is pending as the frame begins, so a decision awaited
    // in that frame is discarded. If the game has taken the key by the next retrace, the frame
    // after that is the first whose decision can end the idle.
    decision = inputPending ? Decision::none : awaited;
    leftReleased = false;
    rightReleased = false;

    while (next < commands.size()) {
        Command& c = commands[next];
        if (!started) {
            started = true;
            waitLeft = c.count;
            idleFrames = 0;
            buttonHeld = false;
        }
        // An unfinished command keeps its place and the game runs on for a frame; finished ones
        // follow each other within the same retrace, so "move" and "shot" cost no frame.
        if (!step(c)) break;
        ++next;
        started = false;
    }
    // The program stops at the very retrace that finishes the last command. A key pushed by that
    // command is never read by the game; a "wait" or "idle" after it gives the game time to act.
    // An empty script stops at the first retrace.
    if (next == commands.size()) {
        print(stateLine(frame));
        throw StopProgram{};
    }
    // Taken after the commands have run, so it covers input they have just added as well as keys
    // left over from before.
    inputPending = host.keysWaiting() != 0 || host.mouse.left || host.mouse.right;
}

// The script may name any pixel of the screen, but the pointer stops at its own limits, so larger
// coordinates are cut to those.
void ScriptPlayer::press(bool left, const Command& c) {
    host.mouse.x = std::min(c.x, POINTER_MAX_X);
    host.mouse.y = std::min(c.y, POINTER_MAX_Y);
    (left ? host.mouse.left : host.mouse.right) = true;
    buttonHeld = true;
    decision = Decision::none;
}

bool ScriptPlayer::step(Command& c) {
    switch (c.op) {
        case Op::wait:
            // "wait 2" counts 2 to 1 at this retrace and 1 to 0 at the next, and is done at the
            // third, two frames later. "wait 0" costs none.
            if (waitLeft == 0) return true;
            --waitLeft;
            return false;
        case Op::move:
            host.mouse.x = std::min(c.x, POINTER_MAX_X);
            host.mouse.y = std::min(c.y, POINTER_MAX_Y);
            return true;
        case Op::click:
        case Op::rclick: {
            const bool left = c.op == Op::click;
            // Second half of a click: the button went down at an earlier retrace and the game has
            // had a frame to see it. Two clicks in a row thus take down, up, down, up on four
            // successive retraces.
            if (buttonHeld) {
                (left ? host.mouse.left : host.mouse.right) = false;
                (left ? leftReleased : rightReleased) = true;
                return true;
            }
            // A button let go at this very retrace must stay up for a frame,
            // or the game would never see it released.
            if (left ? leftReleased : rightReleased) return false;
            press(left, c);
            return false;
        }
        case Op::key: {
            // A key the presentation takes as a click (a digit on the number
            // pad) is that click, as in the window.
            std::int16_t x = 0;
            std::int16_t y = 0;
            if (presentation().keyClick(c.key, x, y)) {
                // The change is stored in the command, so the next retrace goes straight to the
                // release instead of asking the presentation about the key again.
                c.op = Op::click;
                c.x = x;
                c.y = y;
                return step(c);
            }
            host.pushKey(c.key);
            // Forgets a wait seen before the key, or an "idle" following at this same retrace
            // would end at once on the old decision.
            decision = Decision::none;
            return true;
        }
        case Op::idle:
            if (decision != Decision::none) {
                result.idleDecisions.push_back(decision);
                return true;
            }
            // After IDLE_FRAME_LIMIT frames without a decision the next retrace fails the run, so
            // a game that never waits cannot hang the script.
            if (++idleFrames > IDLE_FRAME_LIMIT) {
                fail(c, "the game did not wait for a decision within " +
                            std::to_string(IDLE_FRAME_LIMIT) + " frames");
            }
            return false;
        case Op::shot:
            if (!writeShot(c)) fail(c, "cannot write " + c.file);
            return true;
        case Op::state:
            print(stateLine(frame));
            return true;
        case Op::hold:
        case Op::release:
            host.comfort.hotspots = c.op == Op::hold;
            return true;
        case Op::show:
            switch (c.shown) {
                case Shown::names:
                    host.comfort.names = c.on;
                    break;
                case Shown::penalties:
                    host.comfort.penalties = c.on;
                    break;
                case Shown::labels:
                    host.comfort.verbLabels = c.on;
                    break;
                case Shown::notes:
                    host.comfort.nothingNotes = c.on;
                    host.comfort.itemNotes = c.on;
                    break;
                case Shown::help:
                case Shown::keys:
                    // There is one page at a time: showing one replaces another, and hiding help,
                    // keys or history closes whichever is open.
                    host.comfort.page = c.on ? ComfortPage::help : ComfortPage::none;
                    host.comfort.helpPart = c.shown == Shown::keys ? 1 : 0;
                    break;
                case Shown::history:
                    host.comfort.page = c.on ? ComfortPage::history : ComfortPage::none;
                    host.comfort.historyScroll = 0;
                    break;
            }
            return true;
        case Op::comfort:
            // As the window takes a key before the game: an open page gets
            // it, a comfort key opens its page, any other goes to the game.
            if (host.comfort.page != ComfortPage::none) {
                toPage(ComfortInput{InputKind::key, c.key, 0, 0, 0});
            } else if (const ComfortAction action = comfortActionOf(c.key);
                       action != ComfortAction::none) {
                applyComfortAction(host.comfort, action);
            } else {
                host.pushKey(c.key);
                decision = Decision::none;
            }
            return true;
        case Op::pageClick:
            // Without an open page the click does nothing and never reaches the game.
            if (host.comfort.page != ComfortPage::none)
                toPage(ComfortInput{InputKind::click, {}, c.x, c.y, 0});
            return true;
        case Op::wheel: {
            // Asked at the retrace, as the window asks when the wheel turns;
            // the answer is a click like any other.
            std::int16_t x = 0;
            std::int16_t y = 0;
            if (!presentation().wheelClick(c.x, c.y, c.steps, x, y)) return true;
            // Stored like the key's click above; asking again at the next retrace would turn the
            // wheel a second time.
            c.op = Op::click;
            c.x = x;
            c.y = y;
            return step(c);
        }
    }
    return true;
}

// A Ja that ends the room sends the Esc, as the window does.
void ScriptPlayer::toPage(const ComfortInput& input) {
    presentation().pageInput(host.comfort, input);
    if (!host.comfort.quitConfirmed) return;
    // Cleared before the Esc is sent, so that one answer sends it once.
    host.comfort.quitConfirmed = false;
    // Keys typed before the answer would reach the room before its Esc.
    host.clearKeys();
    host.pushKey(KeyPress{27, SCAN_ESCAPE});
    decision = Decision::none;
}

bool ScriptPlayer::writeShot(const Command& c) {
    // Without a writer or a presented frame there is nothing to write, and step turns the false
    // into a failed run.
    if (!options.writeShot || page == nullptr || palette == nullptr) return false;
    std::vector<std::uint32_t> seen(SCREEN_PIXELS);
    presentedFrame(host.comfort, page, palette, seen.data());
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(SCREEN_PIXELS * 3));
    for (std::size_t i = 0; i < SCREEN_PIXELS; ++i) {
        // Each pixel holds red, green and blue from bit 16 down; the shifts are 16, 8 and 0, so
        // 0x123456 becomes the bytes 0x12, 0x34, 0x56.
        for (std::size_t k = 0; k < 3; ++k)
            rgb[i * 3 + k] = static_cast<std::uint8_t>(seen[i] >> (16 - 8 * k));
    }
    return options.writeShot(c.file, rgb.data());
}

// One character for each value keeps the carried items in line by position; values above 15 also
// show as F.
char digit(std::uint8_t value) {
    return "0123456789ABCDEF"[std::min<std::uint8_t>(value, 15)];
}

}  // namespace

std::string stateLine(std::uint64_t frame) {
    const StateBlock& b = stateBlock;
    char deeds[8];
    // The cast to 16 unsigned bits prevents sign extension: -1 prints as FFFF, not FFFFFFFF, so
    // four digits and the final zero always fit the buffer.
    std::snprintf(deeds, sizeof deeds, "%04X",
                  static_cast<unsigned>(static_cast<std::uint16_t>(b.deedBits)));
    std::string carried;
    for (const std::uint8_t item : b.carried) carried += digit(item);
    return "frame=" + std::to_string(frame) + " room=" + std::to_string(b.currentRoom) +
           " penalty=" + std::to_string(b.penaltyCount) + " deeds=0x" + deeds +
           " lolita=" + std::to_string(b.lolitaBits) +
           " finished=" + std::to_string(b.gameFinished) + " dirty=" + std::to_string(b.heroDirty) +
           " carried=" + carried + " hero=" + std::to_string(b.heroX) + "," +
           std::to_string(b.heroY) + "," + std::to_string(b.heroFacing);
}

ScriptResult runScript(std::string_view scriptText, std::string_view workDir,
                       const ScriptOptions& options) {
    ScriptResult result;
    std::vector<Command> commands;
    if (!parseScript(scriptText, commands, result.error)) {
        result.exitCode = SCRIPT_MALFORMED;
        return result;
    }

    namespace fs = std::filesystem;
    // Remembered before the change, so that a relative workDir can be undone at the end.
    const fs::path home = fs::current_path();
    if (!workDir.empty()) {
        std::error_code error;
        fs::current_path(fs::path(workDir), error);
        if (error) {
            result.exitCode = SCRIPT_FAILED;
            result.error = "cannot enter " + std::string(workDir);
            return result;
        }
    }

    ScriptPlayer player(std::move(commands), options, result);
    player.host.mouseButtonCount = options.mouseButtons;
    player.host.onFrame = [&player](std::uint64_t frame, const std::uint8_t* page,
                                    const std::uint8_t* palette) {
        player.atRetrace(frame, page, palette);
    };
    // Starts from a fresh state whatever ran earlier in the process, and before the program can
    // read any of it.
    resetGame();
    setHost(&player.host);
    setPresentation(&comfort::PRESENTATION);
    try {
        result.programStatus = options.program ? options.program() : runGame();
        // Reached only when the program returns by itself; StopProgram skips it and the state line
        // below, as the player has then printed its last line or set the error.
        result.programEnded = true;
        player.print(stateLine(player.host.frame));
    } catch (const StopProgram&) {
    }
    // The host is a member of player, which is destroyed on return, so the game must let go of it
    // first.
    setHost(nullptr);
    setPresentation(nullptr);
    resetGame();
    std::error_code ignored;
    fs::current_path(home, ignored);
    return result;
}

}  // namespace zalt::host
