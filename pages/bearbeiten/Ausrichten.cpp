/*
 * Works out new left or top edges for the selected rectangles and writes the changed ones to the
 * page; sizes stay as they are. The calculation works on its own copy of the rectangles and
 * touches no page state. The command gathers them, then compares the result with what it gathered.
 * Index k ties a result to its element, so the calculation must keep the list's order and length.
 */
#include "pages/bearbeiten/Ausrichten.h"

#include <algorithm>

#include "album/Kern.h"
#include "pages/bearbeiten/Elementrecords.h"
#include "pages/bearbeiten/Steuerelemente.h"
#include "pages/bearbeiten/Undo.h"
#include "pages/geometrie/Auswahl.h"
#include "platform/Text.h"
#include "platform/Zahlen.h"

namespace bearbeiten {

namespace ausrichtung {

// Halves go to the even number, so 5 gives 2 and 7 gives 4.
int32_t haelfte(int64_t wert) { return platform::Runde32(static_cast<double>(wert) / 2.0); }

// Spreads along one axis: `pos` and `groesse` pick Left/Width or Top/Height.
void verteile(std::vector<platform::Pixelrechteck>& lagen, int32_t anfang, int32_t laenge,
              int32_t platform::Pixelrechteck::*pos, int32_t platform::Pixelrechteck::*groesse,
              int32_t (*raster)(const geometrie::tRaster&, int32_t), const geometrie::tRaster& r)
{
    // A single element would make the divisor below zero, and for none n - 1 would wrap around.
    const size_t n = lagen.size();
    if (n < 2)
        return;
    // Distance between the division points, counted from `anfang`. Where snapping changes nothing,
    // start 100, length 300 and four elements 40 wide give a step of 100 and the edges 100, 180,
    // 280 and 360: the inner middles lie on 200 and 300, the outer elements touch the ends.
    const int32_t schritt = platform::Runde32(static_cast<double>(laenge) / static_cast<double>(n - 1));
    const int64_t ende = int64_t{anfang} + laenge;
    for (size_t i = 0; i < n; ++i) {
        auto& l = lagen[i];
        const int32_t g = l.*groesse;
        int32_t p;
        if (i == 0)
            p = raster(r, anfang);
        else if (i == n - 1)
            p = raster(r, platform::Saettige32(ende - g));
        else
            p = raster(r, platform::Saettige32(int64_t{schritt} * static_cast<int64_t>(i) + anfang - haelfte(g)));
        // Snapping or a large element can carry the far edge past the end, so it is pulled back.
        // The start is tested after this and wins when an element is longer than the span.
        if (int64_t{p} + g > ende)
            p = raster(r, platform::Saettige32(ende - g));
        if (p < anfang)
            p = raster(r, anfang);
        l.*pos = p;
    }
}

}  // namespace ausrichtung

std::optional<std::vector<platform::Pixelrechteck>> Ausrichtung(const std::string& aktion,
                                                           std::vector<platform::Pixelrechteck> lagen,
                                                           const platform::Pixelrechteck& rahmen,
                                                           const geometrie::tRaster& raster)
{
    using geometrie::RasterX;
    using geometrie::RasterY;
    using R = platform::Pixelrechteck;
    const std::string wort = platform::KleinAscii(aktion);
    if (wort == "setleft" || wort == "settop") {
        const auto pos = wort == "setleft" ? &R::Left : &R::Top;
        int32_t m = 99999999;
        for (const auto& l : lagen)
            m = std::min(m, l.*pos);
        m = wort == "setleft" ? RasterX(raster, m) : RasterY(raster, m);
        for (auto& l : lagen)
            l.*pos = m;
    } else if (wort == "setright" || wort == "setdown") {
        const bool x = wort == "setright";
        const auto pos = x ? &R::Left : &R::Top;
        const auto groesse = x ? &R::Width : &R::Height;
        int64_t m = -99999999;
        for (const auto& l : lagen)
            m = std::max(m, int64_t{l.*pos} + l.*groesse);
        const int32_t kante = x ? RasterX(raster, platform::Saettige32(m)) : RasterY(raster, platform::Saettige32(m));
        // Only the shared edge is snapped: with it at 130, an element 45 wide goes to 85, on the
        // grid or not.
        for (auto& l : lagen)
            l.*pos = platform::Saettige32(int64_t{kante} - l.*groesse);
    } else if (wort == "setcenterver") {
        // A box at 10 with width 101 has its centre at 10 + 50 = 60; an element 31 wide then
        // starts at 60 - 16 = 44 before snapping.
        const int64_t c = int64_t{rahmen.Left} + ausrichtung::haelfte(rahmen.Width);
        for (auto& l : lagen)
            l.Left = RasterX(raster, platform::Saettige32(c - ausrichtung::haelfte(l.Width)));
    } else if (wort == "setcenterhor") {
        const int64_t c = int64_t{rahmen.Top} + ausrichtung::haelfte(rahmen.Height);
        for (auto& l : lagen)
            l.Top = RasterY(raster, platform::Saettige32(c - ausrichtung::haelfte(l.Height)));
    } else if (wort == "setaufthor") {
        ausrichtung::verteile(lagen, rahmen.Left, rahmen.Width, &R::Left, &R::Width, RasterX, raster);
    } else if (wort == "setauftver") {
        ausrichtung::verteile(lagen, rahmen.Top, rahmen.Height, &R::Top, &R::Height, RasterY, raster);
    } else {
        // Tells an unknown word apart from a list that needed no move; the caller then stops
        // before it touches undo or handles.
        return std::nullopt;
    }
    return lagen;
}

void Ausrichten(IBearbeitungsflaeche& flaeche, const std::string& aktion)
{
    album::tSeite* seite = flaeche.Seite();
    if (!seite)
        return;
    std::vector<Auswahl> elemente;
    std::vector<platform::Pixelrechteck> lagen;
    std::vector<geometrie::Steuerlage> steuerlagen;
    for (const auto& e : flaeche.AuswahlListe()) {
        const auto g = flaeche.Steuerlage(e.Typ, e.Nr);
        if (!g || !geometrie::ElementVorhanden(*seite, e.Typ, e.Nr))
            continue;
        elemente.push_back(e);
        lagen.push_back(*g);
        steuerlagen.push_back({static_cast<double>(g->Left), static_cast<double>(g->Top), static_cast<double>(g->Width),
                               static_cast<double>(g->Height)});
    }
    // With nothing usable selected there is no box; the empty rectangle stands in and the loop
    // below has nothing to move.
    const auto rahmen = geometrie::calcAuswahlRechteck(steuerlagen);
    const auto neu = Ausrichtung(aktion, lagen, rahmen.value_or(platform::Pixelrechteck{}), geometrie::Editierraster());
    if (!neu)
        return;
    // One undo step for every element the alignment moved; one it leaves where it was records
    // nothing, so no empty step pushes a real one out of the ring.
    const Undoschritt schritt(flaeche);
    for (size_t k = 0; k < elemente.size(); ++k) {
        const auto& [art, nr] = elemente[k];
        const platform::Pixelrechteck& l = (*neu)[k];
        if (l == lagen[k])
            continue;
        // The old state has to be noted before the control and the record change; NeuUndo follows
        // once both hold the new place.
        MerkeVorher(flaeche, art, nr);
        flaeche.Verschiebe(art, nr, l.Left, l.Top);
        const auto index = static_cast<size_t>(nr);  // clang 14 captures no structured binding
        MitElementliste(*seite, art, [&](auto& liste) {
            auto& record = liste[index];
            // The record's place is held to 16 bits, so 40000 is stored as 32767.
            record.Links = platform::Saettige16(l.Left);
            record.Oben = platform::Saettige16(l.Top);
        });
        MarkiereGeaendert(flaeche);
        NeuUndo(flaeche, "Größenänderung", art, nr);
    }
    const geometrie::Seitenauswahl& zustand = flaeche.Auswahlzustand();
    const album::Elementart fokus = zustand.FokusTyp;
    flaeche.SetzAnker(fokus, zustand.FokusNr, -1);
}

}  // namespace bearbeiten
