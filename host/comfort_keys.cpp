/*
 * Turns a function key into a change of the ComfortView in two steps: a lookup in COMFORT_KEYS,
 * then the action found there. The steps are separate so that a button can enter at the second
 * one.
 */
#include "host/comfort_keys.h"

namespace zalt::host {

ComfortAction comfortActionOf(KeyPress key) {
    // A key that carries a character is left to the game, even if its scan code is in the table.
    if (key.character != 0) return ComfortAction::none;
    for (const ComfortKeyBinding& binding : COMFORT_KEYS) {
        if (binding.scan == key.scan) return binding.action;
    }
    return ComfortAction::none;
}

bool applyComfortAction(ComfortView& view, ComfortAction action) {
    switch (action) {
        case ComfortAction::help:
            if (view.page == ComfortPage::none) view.page = ComfortPage::help;
            return false;
        case ComfortAction::history:
            if (view.page == ComfortPage::none) {
                view.page = ComfortPage::history;
                view.historyScroll = 0;
            }
            return false;
        case ComfortAction::names:
            view.names = !view.names;
            return true;
        case ComfortAction::penalties:
            view.penalties = !view.penalties;
            return true;
        case ComfortAction::hints:
        case ComfortAction::load: {
            const ComfortPage page =
                action == ComfortAction::hints ? ComfortPage::hints : ComfortPage::load;
            // The page check comes first because opensPage may read the saved games and change the
            // view; it is not asked while another page is open.
            if (view.page == ComfortPage::none && presentation().opensPage(page, view))
                view.page = page;
            return false;
        }
        case ComfortAction::none:
            break;
    }
    return false;
}

}  // namespace zalt::host
