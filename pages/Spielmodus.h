#pragma once
// The play-mode switch. Play mode shows every open page as the finished album will: no selection,
// panoramas that pan by themselves, tips of the day in place of the texts that have them, every
// listed picture with an effect word covered by its effect control (made by ProgID in the page's
// control collection, named by its class word and the picture's position in the order list), the
// automatic page turn and the active page's sound. Edit mode undoes all of it.

#include <string>

#include "album/Effektart.h"
#include "album/Elemente.h"

namespace seiten {

class Seitenflaeche;

// Switches every open page; `modus` True (-1) plays, False (0) edits. A switch while one runs
// (through the event pump) is passed over; one while a `SpielmoduswechselAmEnde` lives is held back.
// The effects of play mode cover the pictures with copies of them: while open pages still read
// their elements' pictures, a switch to play mode returns at once and goes on in the event loop
// once every one is in (the window draws each as it comes); a later switch replaces it.
void SetzePlaymode(album::Flag modus);

// While one lives, switches are held back; the last one asked for runs once, over every open page,
// when the last one goes. Pages built one after another (an album that opens) each end with a
// switch of every open page: held back, the pictures of the pages built so far are read on the
// workers while the next pages are built, and the pages start playing together.
class SpielmoduswechselAmEnde {
public:
    SpielmoduswechselAmEnde();
    ~SpielmoduswechselAmEnde();
    SpielmoduswechselAmEnde(const SpielmoduswechselAmEnde&) = delete;
    SpielmoduswechselAmEnde& operator=(const SpielmoduswechselAmEnde&) = delete;
};

// The class word, ProgID and control name of the effect's control at order position k; an empty
// class word for no effect.
struct Effektsteuerung {
    std::string klasse;
    std::string progId;
    [[nodiscard]] std::string Name(int32_t k) const { return klasse + std::to_string(k); }
};
[[nodiscard]] Effektsteuerung EffektsteuerungFuer(album::Effektart art);

// Drops or flakes of a rain or snow picture: density × width × height / 1000, divided by 11 for
// rain and by 1 for snow, rounded half to even.
[[nodiscard]] int32_t TropfenAnzahl(double dichte, float breite, float hoehe, bool schnee);

}  // namespace seiten
