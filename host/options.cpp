// The command-line table and its parser. A new option is one row here and
// one field in Options.
#include "host/options.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zalt::host {
namespace {

// Sets an option from its value (nullptr for a flag); returns nullptr, or
// what is wrong with the value.
using Apply = const char* (*)(Options& options, const char* value);

// A row without a valueName gets nullptr in apply. A row whose value is required gets a real
// string, so its apply may read the value without a null check.
struct OptionRow {
    const char* name;       // with its dashes: "--scale"
    const char* valueName;  // the value's placeholder in the help, nullptr for a flag
    bool valueOptional;     // the value only as "--name=value"; alone it is a flag
    const char* help;
    Apply apply;
};

// A whole number from low to high, nothing else on the line.
bool wholeNumber(const char* text, int low, int high, int& out) {
    // Asking for a digit first refuses an empty text, a sign and leading blanks, which strtol
    // would let through.
    if (text == nullptr || *text < '0' || *text > '9') return false;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // "4x" stops at the x and is refused. A number too big for long comes back as LONG_MAX and
    // fails the range check as long as high is smaller. On failure out keeps its old value.
    if (*end != 0 || value < low || value > high) return false;
    out = static_cast<int>(value);
    return true;
}

// Built from the same constants that wholeNumber checks against, so the help cannot drift from the
// limits.
constexpr NumberedText SCALE_HELP =
    withNumbers("start the window at N times 320 x 200, N from %d to %d (%d without it)", SCALE_MIN,
                SCALE_MAX, SCALE_START);
constexpr NumberedText SCALE_WRONG =
    withNumbers("must be a whole number from %d to %d", SCALE_MIN, SCALE_MAX);

// clang-format off
constexpr OptionRow OPTIONS[] = {
    {"--help", nullptr, false, "show this help and end",
     [](Options& o, const char*) -> const char* { o.help = true; return nullptr; }},
    {"--version", nullptr, false, "show the version and end",
     [](Options& o, const char*) -> const char* { o.version = true; return nullptr; }},
    {"--fullscreen", nullptr, false, "start in full screen (F11 or Alt+Enter switches back)",
     [](Options& o, const char*) -> const char* { o.fullScreen = true; o.windowed = false; return nullptr; }},
    {"--window", nullptr, false, "start in a window, whatever was remembered",
     [](Options& o, const char*) -> const char* { o.windowed = true; o.fullScreen = false; return nullptr; }},
    {"--scale", "N", false, SCALE_HELP.text,
     [](Options& o, const char* v) -> const char* {
         return wholeNumber(v, SCALE_MIN, SCALE_MAX, o.scale) ? nullptr : SCALE_WRONG.text;
     }},
    {"--aspect", "4:3|square", true, "the 4:3 picture of the old monitors (Ctrl+A), or =square",
     [](Options& o, const char* v) -> const char* {
         // This lookup only checks the name. The option keeps the text, and withOptions looks it
         // up again.
         Aspect aspect{};
         if (v != nullptr && !aspectNamed(v, std::strlen(v), aspect)) return "must be 4:3 or square";
         o.aspect = v != nullptr ? v : "4:3";
         return nullptr;
     }},
    {"--renderer", "auto|software|gpu", false, "who draws the window: the graphics card or the processor",
     [](Options& o, const char* v) -> const char* {
         return parseRenderer(v, o.renderer) ? nullptr : "takes auto, software or gpu";
     }},
    {"--data", "DIR", false, "the game directory (zalt.dat and grafik/)",
     [](Options& o, const char* v) -> const char* {
         if (*v == 0) return "must name a directory";
         // Only the pointer is kept, so the argument strings must outlive the Options.
         o.dataDir = v;
         return nullptr;
     }},
    {"--lang", "CODE", false, "the language of the texts: de or en (without it, the locale's)",
     [](Options& o, const char* v) -> const char* {
         if (*v == 0) return "must name a language";
         o.lang = v;
         return nullptr;
     }},
    {"--no-confirm", nullptr, false, "Esc in a room and closing the window quit without asking",
     [](Options& o, const char*) -> const char* { o.noConfirm = true; return nullptr; }},
};
// clang-format on

const OptionRow* findRow(const char* name, std::size_t length) {
    // The name may be followed by "=value", so its length is compared before its characters:
    // "--scale=4" is looked up with length 7. Shortened names such as "--sc" find nothing.
    for (const OptionRow& row : OPTIONS)
        if (std::strlen(row.name) == length && std::strncmp(row.name, name, length) == 0)
            return &row;
    return nullptr;
}

// A format with a single %s simply ignores b. A message too long for the outcome is cut to fit.
ParseOutcome failure(const char* format, const char* a, const char* b = "") {
    ParseOutcome outcome;
    outcome.ok = false;
    std::snprintf(outcome.message, sizeof outcome.message, format, a, b);
    return outcome;
}

}  // namespace

// Options take effect from left to right, so of "--fullscreen --window" the last wins. On failure,
// those before the bad word are already set in options.
ParseOutcome parseOptions(int argc, const char* const* argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const char* word = argv[i];
        // "--scale=4" and "--scale 4" both work.
        const char* equals = std::strchr(word, '=');
        const std::size_t nameLength =
            equals != nullptr ? static_cast<std::size_t>(equals - word) : std::strlen(word);
        // A word without two leading dashes is never looked up, and is refused as unknown.
        const OptionRow* row =
            word[0] == '-' && word[1] == '-' ? findRow(word, nameLength) : nullptr;
        if (row == nullptr) return failure("unknown option '%s' (see --help)", word);
        const char* value = nullptr;
        // An optional value counts only when joined by "=". In "--aspect square" the first word is
        // taken alone as 4:3, and "square" is then refused as an unknown option.
        if (row->valueName == nullptr || (row->valueOptional && equals == nullptr)) {
            // Only a plain flag can get here with an equals sign, as in "--help=1".
            if (equals != nullptr) return failure("%s takes no value", row->name);
        } else if (equals != nullptr) {
            value = equals + 1;
        } else if (i + 1 < argc) {
            // Moving i on keeps the loop from reading the value as an option. The next word is
            // taken even if it begins with dashes.
            value = argv[++i];
        } else {
            return failure("%s needs a value %s", row->name, row->valueName);
        }
        if (const char* wrong = row->apply(options, value); wrong != nullptr)
            return failure("%s %s", row->name, wrong);
    }
    return {};
}

// The match is exact, capitals included, and renderer is left alone when nothing matches.
bool parseRenderer(std::string_view value, Renderer& renderer) {
    struct Name {
        std::string_view name;
        Renderer renderer;
    };
    constexpr std::array<Name, 3> NAMES{{
        {"auto", Renderer::automatic},
        {"software", Renderer::software},
        {"gpu", Renderer::gpu},
    }};
    for (const Name& known : NAMES) {
        if (known.name == value) {
            renderer = known.renderer;
            return true;
        }
    }
    return false;
}

// Works on its own copy of the settings. The parser leaves at most one of fullScreen and windowed
// set; were both set, the window would win.
Settings withOptions(Settings settings, const Options& options) {
    if (options.fullScreen) settings.fullScreen = true;
    if (options.windowed) settings.fullScreen = false;
    if (options.scale != 0) settings.scale = options.scale;
    if (options.aspect != nullptr)
        aspectNamed(options.aspect, std::strlen(options.aspect), settings.aspect);
    return settings;
}

bool printHelp(std::FILE* out, const char* program) {
    std::fprintf(out,
                 "usage: %s [OPTION]...\n"
                 "Zalt, an eco adventure: renovate the villa without harming the climate.\n\n",
                 program);
    for (const OptionRow& row : OPTIONS) {
        char left[40];
        // The longest entry, "--renderer auto|software|gpu", has 28 characters and fits in left.
        // It is wider than the 22 of the column, so its help starts further right.
        std::snprintf(left, sizeof left, "%s%s%s%s", row.name,
                      row.valueName == nullptr ? ""
                      : row.valueOptional      ? "[="
                                               : " ",
                      row.valueName != nullptr ? row.valueName : "",
                      row.valueName != nullptr && row.valueOptional ? "]" : "");
        std::fprintf(out, "  %-22s %s\n", left, row.help);
    }
    // Output is buffered, so a full disk may show only at the flush; ferror also catches a write
    // that failed earlier.
    return std::fflush(out) == 0 && std::ferror(out) == 0;
}

bool printVersion(std::FILE* out, const char* version) {
    std::fprintf(out, "zalt %s\n", version);
    return std::fflush(out) == 0 && std::ferror(out) == 0;
}

}  // namespace zalt::host
