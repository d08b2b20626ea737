/*
 * Works out the question dialog for a message without drawing it: the style gives symbol, answer
 * words and default button, and each word gets a caption and a left edge. Captions follow the
 * language at the time of the call, while the words stay the same in both languages.
 */
#include "album/Meldungslayout.h"

#include "album/Kern.h"

namespace album {

std::string KnopfBeschriftung(const std::string& wort)
{
    if (wort == "ja") return Text("Ja", "Yes");
    if (wort == "ja alle") return Text("Ja Alle", "Yes All");
    if (wort == "nein") return Text("Nein", "No");
    if (wort == "nein alle") return Text("Nein Alle", "No All");
    if (wort == "ok") return "OK";
    if (wort == "abbrechen") return Text("Abbrechen", "Cancel");
    if (wort == "abbruch") return Text("Abbruch", "Cancel");
    if (wort == "wiederholen") return Text("Wiederholen", "Repeat");
    if (wort == "ignorieren") return "Ignorieren";
    // An unknown word is its own caption, so no button is left blank.
    return wort;
}

std::string FrageTitel()
{
    return Text("Frage", "Question");
}

MeldungsLayout LegeMeldungAus(const std::string& text, Stil stil, const std::string& titel)
{
    MeldungsLayout layout;
    // A zero-width space after each separator lets a long path wrap there without changing it.
    layout.text.push_back('\r');
    for (char c : text) {
        layout.text += c;
        if (c == '/' || c == '\\')
            layout.text += "\u200B";
    }
    layout.titel = titel;
    layout.symbol = SymbolFuerStil(stil);

    const auto worte = KnoepfeFuerStil(stil);
    layout.vorgabe = VorgabeFuerStil(stil);
    if (worte.size() == 4) {
        // The steps are 1410 units wide; the last button ends at 4380 + 1215 = 5595, inside the
        // width of 5775.
        static constexpr double plaetze[4] = {150, 1560, 2970, 4380};
        for (size_t i = 0; i < 4; ++i)
            layout.knoepfe.push_back({worte[i], KnopfBeschriftung(worte[i]), plaetze[i]});
        return layout;
    }
    // Two buttons span 2.1 widths, 2551.5 units: the first starts at (5775 - 2551.5) / 2 =
    // 1611.75, the second 1336.5 further at 2948.25.
    const double spanne = worte.size() == 1 ? 1.0 : worte.size() == 2 ? 2.1 : 3.3;
    double links = (kFrageBreite - spanne * kKnopfBreite) / 2;
    for (const auto& wort : worte) {
        layout.knoepfe.push_back({wort, KnopfBeschriftung(wort), links});
        links += 1.1 * kKnopfBreite;
    }
    return layout;
}

}  // namespace album
