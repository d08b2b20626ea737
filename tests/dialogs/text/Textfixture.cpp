#include "Textfixture.h"

#include <filesystem>

#include <QCoreApplication>

#include "album/Albumoperationen.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Seitenslots.h"
#include "pages/Elementdialoge.h"
#include "pages/Seitenbau.h"
#include "pages/frmNotePad.h"
#include "ui/QtAnwendung.h"

namespace testhilfe {

void TextdialogTest::SetUp()
{
    AlbumTest::SetUp();
    (void)Anwendung();
    seiten::seitenbau().Zuruecksetzen();
    album::kern().ProgrammOptionen.Sprache = "deutsch";
    mBereich = std::make_unique<QMdiArea>();
    mBereich->resize(900, 700);
    album::haken().Zuruecksetzen();
    album::haken().SeitenFensterFabrik = [this](int16_t slot) { return seiten::frmNotePad::Erzeuge(slot, mBereich.get()); };
    mDialoge = std::make_shared<SkriptDialoge>();
    album::SetzeDialogdienst(mDialoge);
    ASSERT_TRUE(album::AlbumNeu());
}

void TextdialogTest::TearDown()
{
    seiten::elementdialoge().Zuruecksetzen();
    album::SchliesseAlleSeiten();
    mBereich.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    album::SetzeDialogdienst(nullptr);
    album::haken().Zuruecksetzen();
    seiten::seitenbau().Zuruecksetzen();
    AlbumTest::TearDown();
}

seiten::frmNotePad& TextdialogTest::fenster() const
{
    return *dynamic_cast<seiten::frmNotePad*>(album::kern().SeitenFenster[1].get());
}

int16_t TextdialogTest::text(const std::string& inhalt, int16_t x, int16_t y)
{
    const album::tSchrift schrift{0, "Liberation Sans", 12, 0, 0, 0};
    return fenster().ErzeugeTextElement(x, y, inhalt, schrift);
}

album::tTextElement& TextdialogTest::record(int16_t nr) const
{
    return album::kern().SeitenDaten[1].Texte[static_cast<size_t>(nr)];
}

}  // namespace testhilfe
