// Game texts are written in UTF-8 in the source and stored in the PC character
// set the font and the ticker use (ü 129, ä 132, Ä 142, ö 148, Ö 153, Ü 154).
// PC("Schüssel ") yields a pointer to a constant, zero-terminated PC text with
// static storage, so the ticker may read it long after the call returned.
#pragma once

#include <cstddef>

namespace zalt {

// The PC code of an umlaut from the second byte of its UTF-8 form (the first
// is 0xC3); 0 for any other character.
constexpr unsigned char pcUmlaut(unsigned char second) {
    switch (second) {
        case 0xBC:
            return 129;  // ü
        case 0xA4:
            return 132;  // ä
        case 0x84:
            return 142;  // Ä
        case 0xB6:
            return 148;  // ö
        case 0x96:
            return 153;  // Ö
        case 0x9C:
            return 154;  // Ü
        default:
            return 0;
    }
}

template <std::size_t N>
struct PcText {
    char data[N]{};
    std::size_t length = 0;

    consteval PcText(const char (&utf8)[N]) {
        std::size_t out = 0;
        for (std::size_t i = 0; i + 1 < N;) {
            const auto c = static_cast<unsigned char>(utf8[i]);
            if (c < 0x80) {
                data[out++] = static_cast<char>(c);
                i += 1;
                continue;
            }
            if (c != 0xC3 || i + 2 >= N) throw "only the six umlauts leave ASCII";
            const unsigned char pc = pcUmlaut(static_cast<unsigned char>(utf8[i + 1]));
            if (pc == 0) throw "only the six umlauts leave ASCII";
            data[out++] = static_cast<char>(pc);
            i += 2;
        }
        length = out;
        for (std::size_t k = out; k < N; ++k) data[k] = 0;
    }
};

template <PcText T>
constexpr const char* pcStatic() {
    return T.data;
}

}  // namespace zalt

#define PC(utf8) (::zalt::pcStatic<::zalt::PcText{utf8}>())
