// The names of the world data by key (objects, panel labels and keypad
// digits), and the lookup that finds a name's key while the program is
// compiled: the world data and the scripts that rename a hotspot write the
// text, never the key, and a text that is not listed does not compile.
#pragma once

#include "state/pc_text.h"
#include "state/state_block.h"

namespace zalt {

struct TextEntry {
    TextKey key;
    const char* text;
};

// Object names, panel labels and keypad digits, each ending as the sentence
// builder needs it. Five keys name an empty text, each a key of its own.
// clang-format off
inline constexpr TextEntry NAMES[] = {
    {0x04B9, PC("Untersuche ")},
    {0x04C5, PC("Benutze ")},
    {0x04CE, PC("Öffne/Schliesse ")},
    {0x04DF, PC("Gehe zu ")},
    {0x04E8, PC("Lies ")},
    {0x04EE, PC("Nimm (etwas aus) ")},
    {0x0500, PC("Schreibe ")},
    {0x050A, PC("Kaufe ")},
    {0x0511, PC("Setze Dich auf/Stehe auf von ")},
    {0x052F, PC("Speichern ")},
    {0x053A, PC("mit ")},
    {0x053F, PC("Ja ")},
    {0x0543, PC("Nein ")},
    {0x0549, PC("")},
    {0x054A, PC("")},
    {0x054B, PC("")},
    {0x054C, PC("")},
    {0x054D, PC("0")},
    {0x054F, PC("1")},
    {0x0551, PC("2")},
    {0x0553, PC("3")},
    {0x0555, PC("4")},
    {0x0557, PC("5")},
    {0x0559, PC("6")},
    {0x055B, PC("7")},
    {0x055D, PC("8")},
    {0x055F, PC("9")},
    {0x0561, PC("Aquarium ")},
    {0x056B, PC("Auto ")},
    {0x0571, PC("Autoschlüssel ")},
    {0x0580, PC("Backofen ")},
    {0x058A, PC("Baum ")},
    {0x0590, PC("Bett ")},
    {0x0596, PC("Bild ")},
    {0x059C, PC("Box ")},
    {0x05A1, PC("Brief ")},
    {0x05A8, PC("Briefkasten ")},
    {0x05B5, PC("Briefmarke ")},
    {0x05C1, PC("Briefpapier ")},
    {0x05CE, PC("Broschüre ")},
    {0x05D9, PC("Computer ")},
    {0x05E3, PC("Einwurfschlitz ")},
    {0x05F3, PC("Elektroheizung ")},
    {0x0603, PC("Erdbeeren ")},
    {0x060E, PC("Fahrrad ")},
    {0x0617, PC("Fahrradpumpe ")},
    {0x0625, PC("Fenster ")},
    {0x062E, PC("Feuerloescher ")},
    {0x063D, PC("Feuerzeug ")},
    {0x0648, PC("Foto ")},
    {0x064E, PC("Garage ")},
    {0x0656, PC("Geldbeutel ")},
    {0x0662, PC("Haltestelle ")},
    {0x066F, PC("Haus ")},
    {0x0675, PC("Haustür ")},
    {0x067E, PC("Heizanlage ")},
    {0x068A, PC("Heizung ")},
    {0x0693, PC("Inge ")},
    {0x0699, PC("Kasse ")},
    {0x06A0, PC("Klingel ")},
    {0x06A9, PC("Kompost ")},
    {0x06B2, PC("Kühlschrank ")},
    {0x06BF, PC("Kugelschreiber ")},
    {0x06CF, PC("Laubhaufen ")},
    {0x06DB, PC("Liege ")},
    {0x06E2, PC("Matratze ")},
    {0x06EC, PC("Müll ")},
    {0x06F2, PC("Notiz ")},
    {0x06F9, PC("Pinwand ")},
    {0x0702, PC("Poster ")},
    {0x070A, PC("Regal ")},
    {0x0711, PC("Riss ")},
    {0x0717, PC("Sahne ")},
    {0x071E, PC("Schalter ")},
    {0x0728, PC("Schild ")},
    {0x0730, PC("Schneebesen ")},
    {0x073D, PC("Schublade ")},
    {0x0748, PC("Schüssel ")},
    {0x0752, PC("Sessel ")},
    {0x075A, PC("Spüle ")},
    {0x0761, PC("Sprühsahne ")},
    {0x076D, PC("Spülmaschine ")},
    {0x077B, PC("Steckdose ")},
    {0x0786, PC("Strasse ")},
    {0x078F, PC("Stuhl ")},
    {0x0796, PC("Tastatur ")},
    {0x07A0, PC("Telefon ")},
    {0x07A9, PC("Telefonbuch ")},
    {0x07B6, PC("Teller ")},
    {0x07BE, PC("Tisch ")},
    {0x07C5, PC("Treppe ")},
    {0x07CD, PC("Tür ")},
    {0x07D2, PC("Typ ")},
    {0x07D7, PC("Verkaeufer ")},
    {0x07E3, PC("Vogel ")},
    {0x07EA, PC("Waschmaschine ")},
    {0x07F9, PC("Wasserhahn ")},
    {0x0805, PC("Zaun ")},
    {0x080B, PC("Zertifikat ")},
    {0x0817, PC("Zigarette ")},
    {0x0822, PC("Nix ")},
    {0x0827, PC("")},
};
// clang-format on

consteval bool sameText(const char* a, const char* b) {
    for (; *a != 0 || *b != 0; ++a, ++b) {
        if (*a != *b) return false;
    }
    return true;
}

// The key of a name, found at compile time: a name that is not listed, or
// listed twice, does not compile.
consteval TextKey nameKey(const char* pcText) {
    TextKey found = 0;
    int matches = 0;
    for (const TextEntry& e : NAMES) {
        if (sameText(e.text, pcText)) {
            found = e.key;
            ++matches;
        }
    }
    if (matches != 1) throw "a hotspot name must be listed exactly once";
    return found;
}

}  // namespace zalt
