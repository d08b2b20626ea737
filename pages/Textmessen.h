#pragma once
// Measuring texts of page text elements in their font. Each call starts from the font it is given,
// so a result never depends on an earlier call.

#include <QFont>
#include <QString>

#include "album/Elemente.h"
#include "pages/geometrie/Textziehen.h"

namespace seiten {

// The font a text of the album is drawn in: its face ("Arial" when it names none), its size held
// between 1 and 1638 points, bold, italic and underlined as it says.
[[nodiscard]] QFont SchriftVon(const album::tSchrift& schrift);

// How many pixels further down the page sets the first line of a text in `schrift` than a browser
// does at the same line distance (negative: further up). The page puts the first baseline one
// ascent below the top, with the ascent as the font system reads it (the OS/2 table's Windows
// ascent for most fonts), and all the line gap below the line; a browser takes ascent and descent
// from the hhea table (the OS/2 typographic ones where the font asks for them), rounds each to
// whole pixels and puts half of what the line distance leaves above the line. Fonts whose tables
// differ (the URW fonts) would sit several pixels higher on the web.
[[nodiscard]] int Grundlinienversatz(const QFont& schrift, int zeilenabstand);

// The largest size (quarter points, at least 1 pt) at which the text, its own line breaks kept and
// no others added, fits into breite × hoehe; with the text's size at it.
[[nodiscard]] geometrie::Textmessung MesseText(const QFont& schrift, int breite, int hoehe, const QString& text);

struct Umbruch {
    QString text;  // lines joined with CR LF
    int breite = 0;
    int hoehe = 0;
};

// Wraps the text at the box width as a text box does, and returns it with CR LF at each wrap and
// its size. The user's own line breaks always stay. A wrap next to a blank becomes a line break; a
// word broken inside (it is longer than the line) is joined again unless `imWort` allows breaking
// inside words.
[[nodiscard]] Umbruch MesseTextUmbruch(const QFont& schrift, int breite, int hoehe, const QString& text, bool imWort);

}  // namespace seiten
