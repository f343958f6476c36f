// The system's language on Windows: the language of the user's interface.
#include <windows.h>

#include "host/system_language.h"
#include "host/win32/win32_paths.h"

namespace zalt::host {

std::string_view systemLanguage() {
    return languageOfUi(::GetUserDefaultUILanguage());
}

}  // namespace zalt::host
