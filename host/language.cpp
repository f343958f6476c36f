// Which language the player wants: the command line first, then the locale.
#include <cstdlib>

#include "host/host.h"

namespace zalt::host {
namespace {

constexpr std::string_view OPTION = "--lang";

// "de_DE.UTF-8", "de.UTF-8" and "de" all name German.
std::string_view fromLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || value[0] == 0) continue;
        const std::string_view locale = value;
        return locale.substr(0, locale.find_first_of("_.@"));
    }
    return "";
}

}  // namespace

LanguageRequest requestedLanguage(int argc, const char* const* argv) {
    for (int i = 1; i < argc && argv[i] != nullptr; ++i) {
        const std::string_view argument = argv[i];
        if (argument == OPTION) {
            return {i + 1 < argc && argv[i + 1] != nullptr ? argv[i + 1] : "", true};
        }
        if (argument.starts_with(OPTION) && argument.size() > OPTION.size() &&
            argument[OPTION.size()] == '=') {
            return {argument.substr(OPTION.size() + 1), true};
        }
    }
    return {fromLocale(), false};
}

LanguageRequest requestedLanguage(const char* option) {
    if (option != nullptr) return {option, true};
    return {fromLocale(), false};
}

}  // namespace zalt::host
