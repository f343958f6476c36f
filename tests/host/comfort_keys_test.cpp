// The comfort keys mean the same in every edition: each function key does its
// one thing to the view, a page never opens over another, and every other key
// goes on to the game.
#include <gtest/gtest.h>

#include "host/comfort_keys.h"

namespace zalt::host {
namespace {

TEST(ComfortKeys, EachFunctionKeyDoesItsOwnThing) {
    struct Case {
        std::uint8_t scan;
        ComfortPage page;
        bool names;
        bool penalties;
        bool remembered;
    };
    const Case cases[] = {
        {SCAN_F1, ComfortPage::help, false, false, false},
        {SCAN_F1 + 1, ComfortPage::history, false, false, false},
        {SCAN_F1 + 2, ComfortPage::none, true, false, true},
        {SCAN_F1 + 3, ComfortPage::none, false, true, true},
    };
    for (const Case& c : cases) {
        ComfortView view;
        view.historyScroll = 7;
        const bool remembered = applyComfortAction(view, comfortActionOf(KeyPress{0, c.scan}));
        EXPECT_EQ(view.page, c.page) << int(c.scan);
        EXPECT_EQ(view.names, c.names) << int(c.scan);
        EXPECT_EQ(view.penalties, c.penalties) << int(c.scan);
        EXPECT_EQ(remembered, c.remembered) << int(c.scan);
        if (c.page == ComfortPage::history) {
            EXPECT_EQ(view.historyScroll, 0);
        }
    }
}

TEST(ComfortKeys, OtherKeysGoToTheGame) {
    for (const KeyPress key :
         {KeyPress{0, SCAN_F1 + 4}, KeyPress{0, SCAN_F1 + 9}, KeyPress{0, SCAN_ESCAPE},
          KeyPress{'a', 0x1E}, KeyPress{';', SCAN_F1}}) {
        EXPECT_EQ(comfortActionOf(key), ComfortAction::none) << int(key.scan);
    }
}

TEST(ComfortKeys, APageNeverOpensOverAnother) {
    ComfortView view;
    view.page = ComfortPage::quit;
    applyComfortAction(view, ComfortAction::help);
    applyComfortAction(view, ComfortAction::history);
    EXPECT_EQ(view.page, ComfortPage::quit);
}

}  // namespace
}  // namespace zalt::host
