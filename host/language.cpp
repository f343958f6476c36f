// Which language the player wants: the command line first, then the system's.
#include "host/host.h"
#include "host/system_language.h"

namespace zalt::host {
namespace {

// Reads the wanted language from the command line or an option already parsed, else asks
// systemLanguage; the first match wins.
constexpr std::string_view OPTION = "--lang";

}  // namespace

LanguageRequest requestedLanguage(int argc, const char* const* argv) {
    for (int i = 1; i < argc && argv[i] != nullptr; ++i) {
        const std::string_view argument = argv[i];
        if (argument == OPTION) {
            // A closing "--lang" without a value gives an empty code, still marked as from the
            // command line.
            return {i + 1 < argc && argv[i + 1] != nullptr ? argv[i + 1] : "", true};
        }
        // The '=' test keeps out longer options such as "--language".
        if (argument.starts_with(OPTION) && argument.size() > OPTION.size() &&
            argument[OPTION.size()] == '=') {
            return {argument.substr(OPTION.size() + 1), true};
        }
    }
    return {systemLanguage(), false};
}

LanguageRequest requestedLanguage(const char* option) {
    if (option != nullptr) return {option, true};
    return {systemLanguage(), false};
}

}  // namespace zalt::host
