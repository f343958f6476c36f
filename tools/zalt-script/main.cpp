// zalt-script SCRIPT: plays the game in the current directory, from start-up
// to its end, with its input taken from the script. Prints a state line for
// every `state` command and once more at the end; exit 0, 1 when a command
// fails, 2 for a malformed script.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "harness/script.h"
#include "platform/host/screenshot.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zalt-script SCRIPT\n";
        return zalt::host::SCRIPT_MALFORMED;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "zalt-script: cannot read " << argv[1] << "\n";
        return zalt::host::SCRIPT_FAILED;
    }
    std::stringstream text;
    text << in.rdbuf();

    zalt::host::ScriptOptions options;
    options.writeShot = [](const std::string& file, const std::uint8_t* rgb) {
        return zalt::host::writeRgbPng(file.c_str(), rgb);
    };
    options.onLine = [](const std::string& line) { std::cout << line << std::endl; };
    const zalt::host::ScriptResult result = zalt::host::runScript(text.str(), "", options);
    if (result.exitCode != zalt::host::SCRIPT_DONE) {
        std::cerr << "zalt-script: " << argv[1] << ": " << result.error << "\n";
    }
    return result.exitCode;
}
