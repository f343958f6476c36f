// Arbitrary bytes as a script for the script runner (scripts are files that
// players share to replay a session). Whatever comes in, the runner either
// refuses the script with the line it stumbled over, or plays it to its end or
// to the end of the program, and a second run of the same script prints the
// same lines: a replay is exact.
//
// The program under the script is a stand-in that waits for every kind of
// decision in turn and takes input as the game does, for a bounded number of
// frames: a script of `wait 1000000000` must not make one run last for ever.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "harness/script.h"
#include "platform/buffers.h"
#include "platform/display.h"
#include "platform/input.h"

namespace {

void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

constexpr int PROGRAM_FRAMES = 1500;
constexpr zalt::Decision DECISIONS[] = {
    zalt::Decision::none,       zalt::Decision::startDialog, zalt::Decision::roomCommand,
    zalt::Decision::saveDialog, zalt::Decision::yesNo,       zalt::Decision::numberPad,
    zalt::Decision::phoneBook,
};

int standIn() {
    if (!zalt::allocateBuffers()) return 1;
    zalt::initDisplay();
    zalt::initMouse();
    zalt::initPointer();
    std::uint16_t taken = 0;
    for (int frame = 0; frame < PROGRAM_FRAMES; ++frame) {
        const zalt::Decision d =
            DECISIONS[static_cast<std::size_t>(frame / 7 + taken) % std::size(DECISIONS)];
        if (d != zalt::Decision::none) zalt::awaitDecision(d);
        taken = static_cast<std::uint16_t>(taken + zalt::pollInput());
        zalt::drawPagePixels()[frame % zalt::PAGE_BYTES] = static_cast<std::uint8_t>(taken);
        zalt::presentFrame();
    }
    zalt::stopPointer();
    zalt::freeBuffers();
    return 0;
}

zalt::host::ScriptResult run(std::string_view script) {
    zalt::host::ScriptOptions options;
    options.program = standIn;
    options.writeShot = [](const std::string& file, const std::uint8_t* rgb) {
        unsigned sum = 0;
        for (std::size_t i = 0; i < 320u * 200u * 3u; ++i) sum += rgb[i];
        return !file.empty() && sum != 0xFFFFFFFFu;
    };
    return zalt::host::runScript(script, "", options);
}

char startDir[4096];

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (::getcwd(startDir, sizeof startDir) == nullptr) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view script(reinterpret_cast<const char*>(data), size);
    const zalt::host::ScriptResult first = run(script);
    char dirNow[sizeof startDir];
    require(::getcwd(dirNow, sizeof dirNow) != nullptr && std::string_view(dirNow) == startDir,
            "the runner returns to the folder it started in");
    switch (first.exitCode) {
        case zalt::host::SCRIPT_MALFORMED:
            require(first.lines.empty(), "a refused script plays nothing");
            [[fallthrough]];
        case zalt::host::SCRIPT_FAILED:
            require(first.error.rfind("line ", 0) == 0 || first.error.rfind("cannot ", 0) == 0,
                    "an error names the line");
            break;
        case zalt::host::SCRIPT_DONE:
            require(!first.lines.empty(), "a script that ends prints the final state line");
            break;
        default:
            require(false, "the exit code is one of three");
    }
    const zalt::host::ScriptResult second = run(script);
    require(second.exitCode == first.exitCode && second.lines == first.lines &&
                second.error == first.error && second.idleDecisions == first.idleDecisions,
            "a replay gives the same result");
    return 0;
}
