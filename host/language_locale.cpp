// The system's language on a POSIX system: the environment's locale.
#include <cstdlib>

#include "host/system_language.h"

namespace zalt::host {

// The first of LC_ALL, LC_MESSAGES, LANG that is set; "de_DE.UTF-8",
// "de.UTF-8" and "de" all name German.
std::string_view systemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || value[0] == 0) continue;
        const std::string_view locale = value;
        return locale.substr(0, locale.find_first_of("_.@"));
    }
    return "";
}

}  // namespace zalt::host
