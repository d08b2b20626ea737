/*
 * Implements a page surface without real controls, so that editing commands can be tested on plain
 * data. Each control is a rectangle in a map keyed by kind and number, and Stapel holds the same
 * keys in stacking order, the front one last. Records live in the global album; a control takes
 * its place from its record only when Aktiviere is called, so the two can differ in between. The
 * fixture prepares the album before it creates the surface and records the toolbar button states.
 */
#include "Testflaeche.h"

#include <algorithm>

#include "album/Haken.h"
#include "album/Kern.h"
#include "pages/bearbeiten/Elementrecords.h"

using album::Elementart;

namespace testhilfe {

Testflaeche::Testflaeche() : mUndo(std::make_unique<bearbeiten::Undoring>()) {}

// Pages count from 1 here, so SetUp must have resized SeitenDaten to at least 2 entries.
album::tSeite* Testflaeche::Seite() const { return &album::kern().SeitenDaten[1]; }

std::vector<bearbeiten::Auswahl> Testflaeche::AuswahlListe() const
{
    std::vector<bearbeiten::Auswahl> liste;
    // Entry 0 is a placeholder and not part of the selection.
    for (size_t i = 1; i < mAuswahl.MarkierteElemente.size(); ++i)
        liste.push_back({mAuswahl.MarkierteElemente[i].ElementTyp, mAuswahl.MarkierteElemente[i].ElementNr});
    return liste;
}

void Testflaeche::PicWorkspace_Click()
{
    if (!mAuswahl.PicWorkspace_Click())
        return;
    // Leaves one default entry instead of none, which keeps the placeholder at index 0.
    mAuswahl.MarkierteElemente.assign(1, geometrie::tMarkierung{});
    GriffeSichtbar = false;
}

void Testflaeche::SetzAnker(Elementart typ, int32_t nr, int16_t modus)
{
    if (mAuswahl.SetzAnker(typ, nr, modus))
        GriffeSichtbar = true;
}

std::optional<platform::Pixelrechteck> Testflaeche::Steuerlage(Elementart typ, int32_t nr) const
{
    const auto it = mSteuerelemente.find({typ, nr});
    if (it == mSteuerelemente.end())
        return std::nullopt;
    return it->second;
}

// Moves the control alone; the record keeps its old place.
void Testflaeche::Verschiebe(Elementart typ, int32_t nr, int32_t links, int32_t oben)
{
    if (const auto it = mSteuerelemente.find({typ, nr}); it != mSteuerelemente.end()) {
        it->second.Left = links;
        it->second.Top = oben;
    }
}

void Testflaeche::NachVorne(Elementart typ, int32_t nr)
{
    const bearbeiten::Auswahl element{typ, nr};
    const auto it = std::find(Stapel.begin(), Stapel.end(), element);
    if (it == Stapel.end())
        return;
    Stapel.erase(it);
    Stapel.push_back(element);
}

bool Testflaeche::LadeSteuerelement(Elementart typ, int32_t nr)
{
    // try_emplace comes last, so a refused kind or number leaves no entry behind. For a control
    // that already exists it fails and keeps the old rectangle.
    if (typ == Elementart::Keine || nr < 1 || !mSteuerelemente.try_emplace({typ, nr}).second)
        return false;
    Stapel.push_back({typ, nr});
    return true;
}

bool Testflaeche::EntladeElement(Elementart typ, int32_t nr)
{
    if (mSteuerelemente.erase({typ, nr}) == 0)
        return false;
    // Keeps the stacking order in step with the map.
    std::erase(Stapel, bearbeiten::Auswahl{typ, nr});
    return true;
}

void Testflaeche::Aktiviere(Elementart typ, int32_t nr)
{
    const auto it = mSteuerelemente.find({typ, nr});
    const auto record = bearbeiten::HoleRecord(*Seite(), typ, nr);
    if (it == mSteuerelemente.end() || !record)
        return;
    std::visit([&](const auto& r) { it->second = {r.Links, r.Oben, r.Breite, r.Hoehe}; }, *record);
}

void Testflaeche::BaueAuf()
{
    // Loading appends to Stapel, so pictures end up at the back and search elements in front.
    // Entries whose Frei is not 0 get no control.
    for (const Elementart art : {Elementart::Bild, Elementart::Text, Elementart::Panorama, Elementart::Suchmaschine})
        bearbeiten::MitElementliste(*Seite(), art, [&](const auto& liste) {
            for (size_t i = 1; i < liste.size(); ++i)
                if (liste[i].Frei == 0 && LadeSteuerelement(art, static_cast<int32_t>(i)))
                    Aktiviere(art, static_cast<int32_t>(i));
        });
}

void FlaechenTest::SetUp()
{
    AlbumTest::SetUp();
    auto& k = album::kern();
    k.SeitenDaten.resize(2);
    k.SeitenStatus.resize(2);
    mFlaeche = std::make_unique<Testflaeche>();
    // The hook captures this fixture, so TearDown has to reset it before the fixture goes away.
    album::haken().Toolbar1Knopf = [this](int index, bool aktiv) { mKnoepfe[index] = aktiv; };
}

void FlaechenTest::TearDown()
{
    album::haken().Zuruecksetzen();
    mFlaeche.reset();
    AlbumTest::TearDown();
}

}  // namespace testhilfe
