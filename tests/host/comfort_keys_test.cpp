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
         {KeyPress{0, SCAN_F1 + 5}, KeyPress{0, SCAN_F1 + 9}, KeyPress{0, SCAN_ESCAPE},
          KeyPress{'a', 0x1E}, KeyPress{';', SCAN_F1}}) {
        EXPECT_EQ(comfortActionOf(key), ComfortAction::none) << int(key.scan);
    }
}

TEST(ComfortKeys, APageNeverOpensOverAnother) {
    ComfortView view;
    view.page = ComfortPage::quit;
    applyComfortAction(view, ComfortAction::help);
    applyComfortAction(view, ComfortAction::history);
    applyComfortAction(view, ComfortAction::hints);
    applyComfortAction(view, ComfortAction::load);
    EXPECT_EQ(view.page, ComfortPage::quit);
}

// F5 and F9 open their page only where the presentation lets them (the load
// question where the room waits for a command); without one they do nothing.
ComfortPage lastAsked = ComfortPage::none;
bool allowed = false;
bool opensIfAllowed(ComfortPage page, ComfortView&) {
    lastAsked = page;
    return allowed;
}

TEST(ComfortKeys, HintsAndLoadOpenWhereThePresentationLetsThem) {
    EXPECT_EQ(comfortActionOf(KeyPress{0, SCAN_F1 + 4}), ComfortAction::hints);
    EXPECT_EQ(comfortActionOf(KeyPress{0, SCAN_F1 + 8}), ComfortAction::load);
    Presentation asking = presentation();
    asking.opensPage = opensIfAllowed;
    for (const auto& [action, page] : {std::pair{ComfortAction::hints, ComfortPage::hints},
                                       std::pair{ComfortAction::load, ComfortPage::load}}) {
        ComfortView view;
        setPresentation(nullptr);
        applyComfortAction(view, action);
        EXPECT_EQ(view.page, ComfortPage::none);
        setPresentation(&asking);
        allowed = false;
        applyComfortAction(view, action);
        EXPECT_EQ(lastAsked, page);
        EXPECT_EQ(view.page, ComfortPage::none);
        allowed = true;
        EXPECT_FALSE(applyComfortAction(view, action));
        EXPECT_EQ(view.page, page);
        setPresentation(nullptr);
    }
}

}  // namespace
}  // namespace zalt::host
