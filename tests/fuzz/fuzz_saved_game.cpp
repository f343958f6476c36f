// Arbitrary bytes as a saved game, merged over the block of a new game the way
// a file is: whatever comes in, a block that is taken passes every rule, a
// block that is refused leaves the running one exactly as it was, and every
// key of a taken block names what the game looks up.
//
// A taken block is then played: the whole program runs on the headless host
// in a folder of its own with the real pictures, the file is loaded with
// *Laden*, and a few hundred frames of clicks over the room and the panel
// follow. After every frame the hero stands in the room view, the block names
// a room or the end of a game, and while the room loop waits for a command
// the panel shows what it showed when it was drawn (but for the message line,
// the inventory window and the pointer). A block that passes the rules but
// harms the game shows up as a crash, a sanitizer report or a broken rule.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <span>
#include <string>

#include "frame/game_reset.h"
#include "frame/scene_loop.h"
#include "harness/headless.h"
#include "harness/script.h"
#include "platform/display.h"
#include "platform/game_files.h"
#include "platform/input.h"
#include "state/state_block.h"
#include "state/world_data.h"

#ifndef ZALT_FUZZ_GRAFIK
#define ZALT_FUZZ_GRAFIK ""
#endif

namespace {

void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

void checkTakenBlock(const zalt::StateBlock& block, std::span<const std::uint8_t> file) {
    require(zalt::isPlayableBlock(block), "a taken block passes every rule");
    // The taken block is the file's bytes over the old block's.
    zalt::StateBytes bytes{};
    zalt::toBytes(block, bytes);
    const std::size_t used = file.size() < bytes.size() ? file.size() : bytes.size();
    require(used == 0 || std::memcmp(bytes.data(), file.data(), used) == 0,
            "a taken block is the file's bytes");
    for (int i = 0; i < zalt::HOTSPOT_COUNT; ++i) {
        require(zalt::hotspotName(block, i) != nullptr, "every hotspot has a name");
    }
    for (const zalt::RoomRecord& room : block.rooms) {
        require(room.backgroundFile == 0 || zalt::textForKey(room.backgroundFile) != nullptr,
                "a background key names a file");
        require(room.overlayFile == 0 || zalt::textForKey(room.overlayFile) != nullptr,
                "an overlay key names a file");
        require(room.entryMessage == 0 || zalt::textForKey(room.entryMessage) != nullptr,
                "an entry message key names a text");
        require(room.walkTable == 0 || !zalt::walkTableForKey(room.walkTable).empty(),
                "a walk key names a table");
    }
}

constexpr std::uint64_t PLAYED_FRAMES = 400;       // after the saved game was loaded
constexpr std::uint64_t START_FRAME_LIMIT = 5000;  // title and start dialog
constexpr int FRAMES_BETWEEN_CLICKS = 6;
constexpr int PANEL_TOP = 128;
constexpr int MESSAGE_TOP = 129;  // the ticker and the sentence, with a row to spare
constexpr int MESSAGE_BOTTOM = 140;

struct StopPlaying {};

// The hotspots a player clicks besides the room: the dialog buttons, the
// number pad, the panel buttons, the scroll arrows and inventory rows.
constexpr int CONTROL_FIRST = 0;
constexpr int CONTROL_LAST = 52;

class Player {
  public:
    explicit Player(std::uint64_t seed) : random(seed | 1) {}

    void atRetrace(std::uint64_t frame, const std::uint8_t* page) {
        const zalt::Decision awaited = zalt::takeAwaitedDecision();
        checkFrame(awaited, page);
        if (loaded && ++framesPlayed > PLAYED_FRAMES) throw StopPlaying{};
        if (!loaded && frame > START_FRAME_LIMIT) throw StopPlaying{};
        if (host.mouse.left) {
            host.mouse.left = false;
            return;
        }
        if (!loaded) {
            // Skip the title with a click; then *Laden* in the start dialog.
            if (awaited == zalt::Decision::startDialog) {
                pressAtHotspot(1);
                loaded = true;
            } else if (frame % FRAMES_BETWEEN_CLICKS == 0) {
                press(0, 0);
            }
            return;
        }
        if (frame % FRAMES_BETWEEN_CLICKS != 0) return;
        if (next() % 2 == 0) {
            press(static_cast<std::int16_t>(next() % 320), static_cast<std::int16_t>(next() % 128));
        } else {
            pressAtHotspot(
                static_cast<int>(CONTROL_FIRST + next() % (CONTROL_LAST - CONTROL_FIRST + 1)));
        }
    }

    zalt::host::HeadlessHost host;

  private:
    std::uint64_t next() {
        random ^= random << 13;
        random ^= random >> 7;
        random ^= random << 17;
        return random;
    }

    void press(std::int16_t x, std::int16_t y) {
        host.mouse.x = std::min(x, zalt::POINTER_MAX_X);
        host.mouse.y = std::min(y, zalt::POINTER_MAX_Y);
        host.mouse.left = true;
    }

    // The middle of a hotspot as the running block places it.
    void pressAtHotspot(int index) {
        const zalt::Hotspot& h = zalt::stateBlock.hotspots[static_cast<std::size_t>(index)];
        const int x = h.x + h.width / 2;
        const int y = h.y + h.height / 2;
        press(static_cast<std::int16_t>(x < 0     ? 0
                                        : x > 319 ? 319
                                                  : x),
              static_cast<std::int16_t>(y < 0     ? 0
                                        : y > 199 ? 199
                                                  : y));
    }

    // The parts of the panel that change while the room loop waits: the
    // message line, the inventory window and the pointer, blanked in a copy.
    static void blankChanging(std::uint8_t* rows) {
        std::memset(rows + 320 * (MESSAGE_TOP - PANEL_TOP), 0,
                    320 * (MESSAGE_BOTTOM - MESSAGE_TOP + 1));
        for (int y = 143; y <= 196; ++y)
            std::memset(rows + 320 * (y - PANEL_TOP) + 217, 0, 304 - 217 + 1);
    }
    static void blankPointer(std::uint8_t* rows) {
        const int left = std::max(0, zalt::pointer.pointerX - 4);
        const int right = std::min(320, zalt::pointer.pointerX + zalt::POINTER_WIDTH + 4);
        for (int y = std::max(PANEL_TOP, static_cast<int>(zalt::pointer.pointerY));
             y < std::min(200, zalt::pointer.pointerY + zalt::POINTER_HEIGHT); ++y) {
            if (right > left)
                std::memset(rows + 320 * (y - PANEL_TOP) + left, 0,
                            static_cast<std::size_t>(right - left));
        }
    }

    void checkFrame(zalt::Decision awaited, const std::uint8_t* page) {
        const zalt::StateBlock& b = zalt::stateBlock;
        require(b.heroX >= 0 && b.heroX <= 319 && b.heroY >= 0 && b.heroY <= 127,
                "the hero stands in the room view");
        require((b.currentRoom >= 1 && b.currentRoom <= 16) ||
                    b.currentRoom == zalt::SCENE_RESTART || b.currentRoom == zalt::SCENE_QUIT,
                "the block names a room or the end of a game");
        // The panel as drawn: taken when the start dialog first waits.
        if (awaited == zalt::Decision::startDialog && !panelTaken) {
            std::memcpy(panel, page + 320 * PANEL_TOP, sizeof panel);
            blankChanging(panel);
            panelTaken = true;
        }
        if (awaited != zalt::Decision::roomCommand || !panelTaken) return;
        std::memcpy(now, page + 320 * PANEL_TOP, sizeof now);
        blankChanging(now);
        blankPointer(now);
        std::memcpy(expected, panel, sizeof expected);
        blankPointer(expected);
        require(std::memcmp(now, expected, sizeof now) == 0,
                "the panel is unchanged while the room loop waits");
    }

    std::uint64_t random;
    bool loaded = false;
    std::uint64_t framesPlayed = 0;
    bool panelTaken = false;
    std::uint8_t panel[320 * (200 - PANEL_TOP)]{};
    std::uint8_t now[320 * (200 - PANEL_TOP)]{};
    std::uint8_t expected[320 * (200 - PANEL_TOP)]{};
};

// The folder the game plays in, and the one the fuzzer was started in (its
// corpus paths may be relative to it).
char folder[] = "/tmp/zalt-fuzz-XXXXXX";
char startDir[4096];

void play(std::span<const std::uint8_t> file) {
    if (::chdir(folder) != 0) std::abort();
    {
        std::FILE* out = std::fopen(zalt::SAVED_GAME_FILE, "wb");
        require(out != nullptr, "the fuzzer can write its saved game");
        if (!file.empty()) std::fwrite(file.data(), 1, file.size(), out);
        std::fclose(out);
    }
    std::uint64_t seed = 1469598103934665603u;
    for (const std::uint8_t byte : file) seed = (seed ^ byte) * 1099511628211u;
    Player player(seed);
    player.host.onFrame = [&player](std::uint64_t frame, const std::uint8_t* page,
                                    const std::uint8_t*) { player.atRetrace(frame, page); };
    zalt::resetGame();
    zalt::host::setHost(&player.host);
    try {
        zalt::runGame();
    } catch (const StopPlaying&) {
    }
    zalt::host::setHost(nullptr);
    zalt::resetGame();
    if (::chdir(startDir) != 0) std::abort();
}

void removeFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);  // the link to the pictures, not the pictures
}

}  // namespace

// The game plays in a folder of its own, with the real pictures when the
// build found them (the pieces and the hero then draw as in the game).
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (::getcwd(startDir, sizeof startDir) == nullptr || ::mkdtemp(folder) == nullptr)
        std::abort();
    std::atexit(removeFolder);
    const std::string pictures = ZALT_FUZZ_GRAFIK;
    const std::string link = std::string(folder) + "/grafik";
    struct stat info {};
    if (!pictures.empty() && ::stat(pictures.c_str(), &info) == 0) {
        if (::symlink(pictures.c_str(), link.c_str()) != 0) std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> file(data, size);
    zalt::StateBlock block = zalt::initialStateBlock();
    if (!zalt::mergeGameFileBytes(file, block)) {
        require(block == zalt::initialStateBlock(), "a refused block leaves the old one");
        return 0;
    }
    checkTakenBlock(block, file);
    play(file);
    return 0;
}
