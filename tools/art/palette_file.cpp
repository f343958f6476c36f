/*
 * Loads a 256-entry GIMP palette from text and turns such a palette into the 768 colour map bytes
 * of a picture file. readGpl reports through its return value: an empty string means success,
 * anything else is the message, and colours may then be partly overwritten.
 */
#include <cstdio>
#include <fstream>
#include <sstream>

#include "tools/art/image.h"

namespace zalt::art {

std::string readGpl(const std::string& path, Colours& colours) {
    std::ifstream in(path);
    if (!in) return "cannot open " + path;
    std::string line;
    if (!std::getline(in, line) || line.rfind("GIMP Palette", 0) != 0)
        return path + ": not a GIMP palette";
    int count = 0;
    int lineNumber = 1;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (line.empty() || line[0] == '#' || line.rfind("Name:", 0) == 0 ||
            line.rfind("Columns:", 0) == 0)
            continue;
        std::istringstream fields(line);
        int r = -1, g = -1, b = -1;
        if (!(fields >> r >> g >> b) || r < 0 || r > 255 || g < 0 || g > 255 || b < 0 || b > 255)
            return path + ":" + std::to_string(lineNumber) + ": expected three components 0..255";
        // Testing before the store keeps the index at 255 or below.
        if (count == 256) return path + ": more than 256 colours";
        colours[static_cast<std::size_t>(count++)] =
            Rgb{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                static_cast<std::uint8_t>(b)};
    }
    if (count != 256) return path + ": " + std::to_string(count) + " colours, the game needs 256";
    return "";
}

// Clears the low two bits of each component, so 255 becomes 252 and 7 becomes 4; entry i fills
// bytes 3i to 3i + 2 in the order r, g, b.
std::array<std::uint8_t, 768> cmapBytes(const Colours& colours) {
    std::array<std::uint8_t, 768> bytes{};
    for (std::size_t i = 0; i < 256; ++i) {
        bytes[3 * i] = static_cast<std::uint8_t>((colours[i].r >> 2) << 2);
        bytes[3 * i + 1] = static_cast<std::uint8_t>((colours[i].g >> 2) << 2);
        bytes[3 * i + 2] = static_cast<std::uint8_t>((colours[i].b >> 2) << 2);
    }
    return bytes;
}

}  // namespace zalt::art
