/*
 * Sets up real page windows inside an MDI area on top of the plain page fixture, and takes them
 * down again. Set-up clears the base's page, installs the window factory, the file checks and the
 * scripted dialogs as hooks, and only then opens the album, because its first page already needs
 * them. Tear-down goes the other way and ends with the base's own.
 */
#include "Seitenfensterfixture.h"

#include <QCoreApplication>

#include "album/Albumoperationen.h"
#include "album/Dialoge.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Seitenslots.h"
#include "imaging/Bildurteil.h"
#include "pages/Elementdialoge.h"
#include "pages/frmNotePad.h"
#include "platform/Klangpruefung.h"
#include "support/Albumschritte.h"

namespace testhilfe {

void SeitenfensterTest::SetUp()
{
    SeitenTest::SetUp();
    // The album brings its own pages: none of the base's slots or surface.
    mFlaeche.reset();
    album::kern().Zuruecksetzen();
    album::kern().Programmpfad = mOrdner + "programm/";
    album::kern().ProgrammOptionen.Sprache = "deutsch";
    mBereich = std::make_unique<QMdiArea>();
    mBereich->resize(900, 700);
    mBereich->show();
    album::haken().Zuruecksetzen();
    album::haken().SeitenFensterFabrik = [this](int16_t slot) {
        return seiten::frmNotePad::Erzeuge(slot, mBereich.get(), mTeile);
    };
    // The program's judgements of what a save copies into the album's folder.
    album::haken().IstGanzesBild = [](int fd, const std::string& name) { return imaging::IstGanzesBild(fd, name); };
    album::haken().IstSpielbarerKlang = [](int fd, const std::string&) { return platform::IstSpielbarerKlang(fd); };
    mDialoge = std::make_shared<SkriptDialoge>();
    album::SetzeDialogdienst(mDialoge);
    // Returns before vorDemAlbum, so a test starting without an album has to do such preparations
    // itself.
    if (mStart == Start::OhneAlbum)
        return;
    vorDemAlbum();
    ASSERT_TRUE(testhilfe::NeuesAlbum());
}

void SeitenfensterTest::TearDown()
{
    seiten::elementdialoge().Zuruecksetzen();
    album::SchliesseAlleSeiten();
    mBereich.reset();
    // Deletions asked for with deleteLater wait for an event loop, which is not running here; they
    // are carried out while the dialog service and hooks still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    album::SetzeDialogdienst(nullptr);
    album::haken().Zuruecksetzen();
    SeitenTest::TearDown();
}

seiten::frmNotePad* SeitenfensterTest::fenster(int16_t slot) const
{
    // An empty slot and a window of another type both give nullptr. The slot itself must lie
    // within SeitenFenster.
    return dynamic_cast<seiten::frmNotePad*>(album::kern().SeitenFenster[static_cast<size_t>(slot)].get());
}

}  // namespace testhilfe
