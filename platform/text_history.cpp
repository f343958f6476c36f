// A ring of fixed slots: remembering a text takes no memory.
#include "platform/text_history.h"

#include "state/start_value.h"

namespace zalt {

// Writing and reading share one rule: a text's slot is its age rank added to oldest, wrapped at
// the ring's end.
TextHistory textHistory;

void rememberText(const char* text) {
    if (text == nullptr) return;
    TextHistory& h = textHistory;
    // Taken before oldest moves: when full with oldest 5, (5 + 200) % 200 gives 5, the slot to
    // overwrite.
    std::size_t slot = (h.oldest + h.count) % HISTORY_TEXTS;
    if (h.count == HISTORY_TEXTS) {
        h.oldest = static_cast<std::uint16_t>((h.oldest + 1) % HISTORY_TEXTS);
    } else {
        ++h.count;
    }
    std::size_t length = 0;
    while (text[length] != 0 && length < HISTORY_TEXT_LIMIT) {
        h.texts[slot][length] = text[length];
        ++length;
    }
    // No terminator is stored and older bytes may follow, so only this length ends the text.
    h.lengths[slot] = static_cast<std::uint16_t>(length);
}

void clearTextHistory() {
    textHistory.oldest = 0;
    textHistory.count = 0;
}

void resetTextHistory() {
    restoreStartValue(textHistory);
}

std::size_t historyCount() {
    return textHistory.count;
}

const char* historyText(std::size_t index, std::size_t& length) {
    const TextHistory& h = textHistory;
    if (index >= h.count) {
        length = 0;
        return "";
    }
    // With oldest 198, index 3 wraps to slot 1.
    const std::size_t slot = (h.oldest + index) % HISTORY_TEXTS;
    length = h.lengths[slot];
    return h.texts[slot];
}

}  // namespace zalt
