// Every translation fits where the game shows it, measured with the game's own
// text width in the real font: the place is the first word of the entry's
// comment for the translator, and the game's own tables confirm it for the
// names and the title pages.
#include <gtest/gtest.h>

#include <cstdlib>

#include <algorithm>
#include <climits>
#include <map>
#include <set>
#include <string>

#include "language_fixture.h"
#include "platform/font.h"
#include "platform/text_catalogue.h"
#include "platform/ticker.h"
#include "scene/title.h"
#include "state/world_data.h"
#include "state/world_names.h"

namespace zalt::language {
namespace {

constexpr int SENTENCE_ROOM = TICKER_COLUMNS;  // the strip the sentence is drawn over
constexpr int INVENTORY_ROOM = 86;             // a row of the inventory window
constexpr int TITLE_ROOM = 320 - 80;           // pages are written from x 80
constexpr int TITLE_LINES = 5;
constexpr int TERMINAL_ROOM = 320;  // lines from x 0
constexpr int PROMPT_ROOM = TICKER_COLUMNS;

int width(const std::string& text) {
    return textWidth(text.c_str());
}

std::string place(const po::Entry& entry) {
    return entry.comment.substr(0, entry.comment.find(':'));
}

// The room an overlay's comment gives: "(at most N px)"; 0 without one.
int roomOf(const po::Entry& entry) {
    const std::size_t at = entry.comment.find("at most ");
    return at == std::string::npos ? 0 : std::atoi(entry.comment.c_str() + at + 8);
}

struct Translated {
    std::string german;  // PC
    std::string text;    // PC
    std::string where;
    std::string msgid;
    int room = 0;  // overlays: the pixels the comment gives
};

class FitTest : public LanguageTest {
  protected:
    void SetUp() override { ASSERT_TRUE(loadRealFont()); }

    // The translations of every catalogue, by place.
    static std::vector<std::pair<std::string, std::vector<Translated>>> catalogues() {
        std::vector<std::pair<std::string, std::vector<Translated>>> all;
        for (const PoFile& file : poFiles()) {
            std::vector<Translated> rows;
            for (const po::Entry& e : file.catalogue.entries) {
                if (po::translated(e))
                    rows.push_back({pc(e.msgid), pc(e.msgstr), place(e), e.msgid, roomOf(e)});
            }
            all.emplace_back(file.code, rows);
        }
        return all;
    }
};

// The names and labels of the world data, with the verbs' keys apart.
bool isVerb(TextKey key) {
    return key >= 0x04B9 && key <= 0x0511;
}

TEST_F(FitTest, EveryCharacterIsInTheFont) {
    for (const auto& [code, rows] : catalogues()) {
        for (const Translated& t : rows) {
            for (const char c : t.text) {
                const auto byte = static_cast<std::uint8_t>(c);
                if (byte == '\n' && t.where == "title page") continue;
                const int glyph = glyphOf(byte);
                EXPECT_TRUE(glyph >= 0 && glyphWidths[glyph] > 0)
                    << code << ": character " << int{byte} << " of \"" << t.msgid
                    << "\" has no glyph";
            }
        }
    }
}

TEST_F(FitTest, EveryTextFitsWhereItIsShown) {
    for (const auto& [code, rows] : catalogues()) {
        // The longest verb and the longest name the sentence line can hold
        // together: verb, object, "with", object.
        std::string longestVerb, longestName;
        std::set<std::string> verbs;
        const std::string with = translate(findCatalogue(code), PC("mit "));
        for (const TextEntry& name : NAMES) {
            const std::string text = translate(findCatalogue(code), name.text);
            if (isVerb(name.key)) {
                verbs.insert(name.text);
                if (width(text) > width(longestVerb)) longestVerb = text;
            } else if (name.key >= 0x0561 && width(text) > width(longestName)) {
                longestName = text;
            }
        }
        const std::string use = translate(findCatalogue(code), PC("Benutze "));
        for (const Translated& t : rows) {
            SCOPED_TRACE(code + ": \"" + t.msgid + "\" (" + t.where + ")");
            const std::string trimmed = t.text.substr(0, t.text.find_last_not_of(' ') + 1);
            if (verbs.count(t.german) != 0 || t.german == PC("mit ")) {
                EXPECT_LE(width(t.text + longestName), SENTENCE_ROOM);
                EXPECT_LE(width(use + longestName + with + longestName), SENTENCE_ROOM);
            } else if (t.where == "sentence line" || t.where == "inventory") {
                EXPECT_LE(width(longestVerb + t.text), SENTENCE_ROOM) << longestVerb << t.text;
                EXPECT_LE(width(use + t.text + with + longestName), SENTENCE_ROOM);
                EXPECT_LE(width(use + longestName + with + t.text), SENTENCE_ROOM);
                if (t.where == "inventory") {
                    EXPECT_LE(width(trimmed), INVENTORY_ROOM);
                }
            } else if (t.where == "title page") {
                int lines = 0;
                std::size_t from = 0;
                for (;;) {
                    const std::size_t end = t.text.find('\n', from);
                    const std::string line = t.text.substr(from, end - from);
                    ++lines;
                    EXPECT_LE(width(line), TITLE_ROOM) << line;
                    if (end == std::string::npos) break;
                    from = end + 1;
                }
                EXPECT_LE(lines, TITLE_LINES);
            } else if (t.where == "terminal") {
                EXPECT_LE(width(t.text), TERMINAL_ROOM);
            } else if (t.where == "prompt") {
                EXPECT_LE(width(t.text), PROMPT_ROOM);
            } else if (t.where == "ticker") {
                // showMessage waits textWidth + 301 frames, counted in 16 bits.
                EXPECT_LE(width(t.text) + TICKER_COLUMNS + 1, SHRT_MAX);
                EXPECT_EQ(t.text.find_first_of("\n\r"), std::string::npos);
            } else if (t.where == "overlay") {
                EXPECT_GT(t.room, 0) << "an overlay's comment gives its room";
                EXPECT_LE(width(trimmed), t.room);
            } else if (t.where == "overlay text") {
                // Wrapped at its blanks: every word must fit a line.
                EXPECT_GT(t.room, 0) << "an overlay's comment gives its room";
                std::size_t from = 0;
                while (from < trimmed.size()) {
                    const std::size_t end = std::min(trimmed.find(' ', from), trimmed.size());
                    EXPECT_LE(width(trimmed.substr(from, end - from)), t.room);
                    from = end + 1;
                }
            } else if (t.where == "overlay question") {
                // Two lines, parted after the first sentence.
                const std::size_t split = t.text.find_first_of("?.") + 1;
                EXPECT_LE(width(t.text.substr(0, split)), t.room);
                EXPECT_LE(width(t.text.substr(split + 1)), t.room);
            } else {
                EXPECT_EQ(t.where, "button name") << "a place the fit test does not know";
            }
        }
    }
}

// The comment names the place; the game's own tables say where the names and
// the title pages are shown, so a wrong comment cannot hide a text that does
// not fit.
TEST_F(FitTest, ThePlaceOfNamesAndTitlePagesIsTheOneTheGameUses) {
    std::set<std::string> items;
    for (int hotspot = 14; hotspot <= 29; ++hotspot)
        items.insert(hotspotName(initialStateBlock(), hotspot));
    for (const auto& [code, rows] : catalogues()) {
        std::map<std::string, std::string> placeOf;
        for (const Translated& t : rows) placeOf[t.german] = t.where;
        for (const TextEntry& name : NAMES) {
            if (placeOf.count(name.text) == 0) continue;  // digits and empty names
            const std::string expected = items.count(name.text) != 0 ? "inventory"
                                         : name.key == 0x053F || name.key == 0x0543
                                             ? "button name"
                                             : "sentence line";
            EXPECT_EQ(placeOf[name.text], expected) << code << ": " << name.text;
        }
        for (const char* page : TITLE_PAGES) EXPECT_EQ(placeOf[page], "title page") << code;
    }
}

// The labels drawn into the control pictures and the phone book, with the room
// their box or column leaves them (the art scripts draw them from the same
// catalogue entries).
struct PictureLabel {
    const char* context;
    const char* german;
    int room;
};

constexpr PictureLabel PICTURE_LABELS[] = {
    {"picture", "mit", 26},
    {"picture", "Ja", 26},
    {"picture", "Nein", 26},
    {"picture", "Spielbeginn", 80},
    {"picture", "Neu", 31},
    {"picture", "Laden", 31},
    {"picture", "Speichern?", 80},
    {"picture", "Strafpunkte", 80},
    {"phone book", "Entsorgung", 142},
    {"phone book", "Heizung / Isolierung", 142},
    {"phone book", "Maler", 142},
    {"phone book", "Sanitär", 142},
    {"phone book", "Rens Abfalldienst", 145},
    {"phone book", "Sanitär Meier", 145},
    {"phone book", "Sperrmüll, Sondermüll", 104},
    {"phone book", "Rohre, Wasserhähne", 104},
    {"phone book", "Wärmetechnik Kaiser", 114},
    {"phone book", "Heizanlagen", 114},
    {"phone book", "Malermeister Braun", 114},
    {"phone book", "Anstrich + Lack", 114},
    {"phone book", "Isolierplatten", 76},
};

TEST_F(FitTest, ThePicturesLabelsFitTheirBoxesAndNoneIsMissingOrLeftOver) {
    for (const PoFile& file : poFiles()) {
        std::map<std::pair<std::string, std::string>, std::string> labels;
        for (const po::Entry& e : file.catalogue.entries) {
            if (!e.context.empty() && !e.fuzzy && !e.msgstr.empty())
                labels[{e.context, e.msgid}] = e.msgstr;
        }
        for (const PictureLabel& label : PICTURE_LABELS) {
            const auto found = labels.find({label.context, label.german});
            if (found == labels.end()) {
                ADD_FAILURE() << file.code << ".po has no msgctxt \"" << label.context
                              << "\" entry for \"" << label.german << "\"";
                continue;
            }
            // The blank column after the last letter is no part of the label.
            EXPECT_LE(width(pc(found->second)) - 1, label.room)
                << file.code << ": " << found->second;
            labels.erase(found);
        }
        for (const auto& [key, text] : labels) {
            ADD_FAILURE() << file.code << ".po: msgctxt \"" << key.first << "\" \"" << key.second
                          << "\" is drawn in no picture";
        }
    }
}

}  // namespace
}  // namespace zalt::language
