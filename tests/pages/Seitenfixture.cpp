/*
 * Prepares a page that tests can fill and build without the program around it, and offers helpers
 * that make element records and picture files. Set-up registers the control classes, redirects
 * progress texts and sound into recorders, and creates the slots and a surface for slot 1. Tests
 * then add elements, call NeuZeichnen and, where pictures matter, wait with seitenbilderDa.
 */
#include "Seitenfixture.h"

#include <QImage>

#include "album/Kern.h"
#include "controls/animgif/Bibliothek.h"
#include "controls/effects/uscLakeFx.h"
#include "controls/effects/uscPanoFx.h"
#include "controls/effects/uscRainFx.h"
#include "controls/effects/uscWaterFx.h"
#include "controls/host/Steuerregister.h"
#include "controls/imagebox/Bibliothek.h"
#include "controls/panorama/Bibliothek.h"
#include "pages/Bildlader.h"
#include "pages/Seitenbau.h"
#include "support/WarteBis.h"
#include "ui/QtAnwendung.h"

namespace testhilfe {

void SeitenTest::SetUp()
{
    AlbumTest::SetUp();
    (void)Anwendung();
    steuerung::Steuerregister& reg = steuerung::Register();
    bildbox::Registriere(reg);
    panorama::Registriere(reg);
    gifbild::Registriere(reg);
    effekte::RegistriereLakeFx(reg);
    effekte::RegistriereRainFx(reg);
    effekte::RegistriereWaterFx(reg);
    effekte::RegistrierePanoFx(reg);
    seiten::seitenbau().Zuruecksetzen();
    // The hook writes into this fixture's own list, so it must not outlive the test; the reset in
    // TearDown removes it.
    seiten::seitenbau().ZeigeFortschritt = [this](const QString& t, int32_t w, int32_t m) {
        mFortschritt.push_back({t, w, m});
    };
    album::kern().ProgrammOptionen.Sprache = "deutsch";
    seiten::SetzeKlanggeraet(std::make_shared<Klangprotokoll>());  // no test plays a sound
    legeSlotsAn(1);
}

void SeitenTest::TearDown()
{
    // The surface goes first, while the page building and album state it works with are still in
    // place.
    mFlaeche.reset();
    seiten::seitenbau().Zuruecksetzen();
    AlbumTest::TearDown();
}

// Slot 0 stays unused, hence one entry more than asked for: 3 slots give 4 entries. Calling it
// again with a larger number keeps the existing pages and the surface, so a test can add slots
// after SetUp.
void SeitenTest::legeSlotsAn(int anzahl)
{
    album::Kern& k = album::kern();
    k.SeitenDaten.resize(static_cast<size_t>(anzahl) + 1);
    k.SeitenStatus.resize(static_cast<size_t>(anzahl) + 1);
    k.SeitenFenster.resize(static_cast<size_t>(anzahl) + 1);
    if (!mFlaeche) {
        mFlaeche = std::make_unique<seiten::Seitenflaeche>();
        mFlaeche->resize(816, 616);  // 800 × 600 visible beside the scroll bars
        mFlaeche->SetzeSlot(1);
    }
}

album::tSeite& SeitenTest::seite(int slot) { return album::kern().SeitenDaten[static_cast<size_t>(slot)]; }

bool SeitenTest::seitenbilderDa() const
{
    // Pictures are read on workers, so this waits until the loader has nothing left; false means
    // the deadline passed first.
    return WarteBis([this] { return !mFlaeche->Lader().Laedt(); });
}

std::string SeitenTest::bilddatei(const std::string& name, int breite, int hoehe, QColor farbe) const
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(farbe);
    const std::string datei = pfad(name);
    // A failed save is reported here, at its cause, and not later as a picture missing from the
    // page.
    EXPECT_TRUE(bild.save(QString::fromStdString(datei)));
    return datei;
}

album::tBildElement BildElement(const std::string& datei, int16_t links, int16_t oben, int16_t breite, int16_t hoehe)
{
    album::tBildElement b;
    b.Bilddatei = datei;
    b.Links = links;
    b.Oben = oben;
    b.Breite = breite;
    b.Hoehe = hoehe;
    // As an inserted picture's record carries it: drawn at the size of its box.
    b.SetzeSkaliertGezeichnet({breite, hoehe});
    return b;
}

album::tTextElement TextElement(const std::string& text, int16_t links, int16_t oben)
{
    album::tTextElement t;
    t.Eingabetext = text;
    t.Links = links;
    t.Oben = oben;
    // A fixed font and size keep the text's look from depending on the record's defaults.
    t.Schrift.Schriftart = "Liberation Sans";
    t.Schrift.Groesse = 12;
    return t;
}

album::tSuchElement SuchElement(int16_t links, int16_t oben, int16_t breite, int16_t hoehe)
{
    album::tSuchElement e;
    e.Links = links;
    e.Oben = oben;
    e.Breite = breite;
    e.Hoehe = hoehe;
    return e;
}

}  // namespace testhilfe
