// zalt-script [--lang CODE] SCRIPT: plays the game in the current directory,
// from start-up to its end, with its input taken from the script, in German
// or in the language given. Prints a state line for
// every `state` command and once more at the end; exit 0, 1 when a command
// fails, 2 for a malformed script.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "harness/script.h"
#include "host/screenshot.h"
#include "platform/text_catalogue.h"

int main(int argc, char** argv) {
    const bool withLanguage = argc == 4 && std::string_view(argv[1]) == "--lang";
    if (argc != 2 && !withLanguage) {
        std::cerr << "usage: zalt-script [--lang CODE] SCRIPT\n";
        return zalt::host::SCRIPT_MALFORMED;
    }
    if (withLanguage && !zalt::setLanguage(argv[2])) {
        std::cerr << "zalt-script: no texts in the language " << argv[2] << "\n";
        return zalt::host::SCRIPT_MALFORMED;
    }
    const char* script = argv[argc - 1];
    std::ifstream in(script, std::ios::binary);
    if (!in) {
        std::cerr << "zalt-script: cannot read " << script << "\n";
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
        std::cerr << "zalt-script: " << script << ": " << result.error << "\n";
    }
    return result.exitCode;
}
