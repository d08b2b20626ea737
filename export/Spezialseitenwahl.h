#pragma once
// What the special-pages dialog asks for and how its OK runs it: the chosen generators one after
// the other in a fixed order (picture index, table of contents, front cover, search page, back
// cover), with the window events processed between them from the contents step on. The order
// gives the album's page order: the front cover is made after the contents and moved to the first
// place, the back cover last. Also the check before the dialog opens: special pages are made only
// for an album that was saved once.

#include <functional>

namespace webexport {

// The dialog's choices; the defaults are its design states, with which the new-album wizard runs.
struct Spezialseitenwahl {
    bool umschlagVorne = true;
    bool umschlagHinten = true;
    bool bildIndex = true;
    bool inhalt = true;
    bool suchseite = true;
    bool amAnfang = true;  // contents and picture index at the start (else at the end)
};

// The generators and the event pump; the defaults are the real ones. Tests record the calls.
struct Generatoraufrufe {
    std::function<void(bool amAnfang)> BildIndex;
    std::function<void(bool amAnfang)> Inhalt;
    std::function<void()> UmschlagVorne;
    std::function<void()> Suchseite;
    std::function<void()> UmschlagHinten;
    std::function<void()> DoEvents;

    Generatoraufrufe();
};

// Runs the chosen generators in their order; a generator whose page the user keeps makes nothing
// and the next one follows.
void ErzeugeSpezialseiten(const Spezialseitenwahl& wahl, const Generatoraufrufe& aufrufe = Generatoraufrufe());

// True when the album has its file name. Otherwise shows the notice that special pages need a
// saved album ("Spezialseiten können erst nach dem Speichern des Albums generiert werden." …, in
// English for "englisch", in German for every other language) and gives false.
bool SpezialseitenMoeglich();

}  // namespace webexport
