// The load question (F9): "Gespeichertes Spiel laden?" mid-game. It offers
// the saved game and, when it is newer, the automatic save of the last room
// entry; a Ja ends the room by Esc, and the frame then starts the chosen game
// as *Laden* in the start dialog would, without the title.
#pragma once

#include "comfort/canvas.h"
#include "host/comfort.h"

namespace zalt::comfort {

// What the question offers, read from the files when it opens.
struct LoadOffer {
    bool saved = false;         // the saved game can be loaded
    bool savedDamaged = false;  // there is one, but it is refused
    bool last = false;          // the automatic save can be loaded and is newer
    bool lastDamaged = false;   // there is a newer one, but it is refused
};

// Reads the saved game and the automatic save (never into the game's block).
void openLoadQuestion();
const LoadOffer& loadOffer();

void drawLoadQuestion(Canvas& canvas);

// Ja (J, Y, Enter, the button): the saved game, or the last room when that
// is all there is; L or its button: the last room; Nein, Esc: nothing. Any
// answer closes the page; a game chosen sets quitConfirmed.
void loadQuestionInput(host::ComfortView& view, const host::ComfortInput& input);

// The game file the player chose, if the room ended by the Esc that the
// answer sent (at most one wait for a command after it); nullptr else. The
// choice is taken either way.
const char* takeLoadRequest();

// Back to the state at program start.
void resetLoadQuestion();

}  // namespace zalt::comfort
