/*
 * Stands in for the printer and sets up the surroundings of the print tests. The recorder counts
 * calls and answers from fields a test sets beforehand, so a failed start, a failed picture or a
 * cancelled dialog can be scripted. The fixture adds scripted dialogs and writes picture files of
 * known colours, which the recorded top-left pixel identifies later.
 */
#include "Blatthilfe.h"

#include <QLocale>

#include "album/Kern.h"
#include "platform/Bilddateien.h"

namespace drucktest {

bool Aufzeichner::Beginne()
{
    ++begonnen;
    return beginneGelingt;
}

bool Aufzeichner::Zeichne(const imaging::cDIBSection& bild, double links, double oben, double breite, double hoehe)
{
    // The pictures recorded so far number this call: with 1, the first is recorded and the second
    // fails without leaving an entry.
    if (static_cast<int>(zuege.size()) == zeichneScheitertBei)
        return false;
    zuege.push_back({bild.Width(), bild.Height(), explorertest::Pixel(bild, 0, 0), links, oben, breite, hoehe});
    return true;
}

bool Aufzeichner::Beende()
{
    ++beendet;
    return true;
}

bool Aufzeichner::Eigenschaften()
{
    ++eigenschaften;
    if (!dialogFlaeche)
        return false;
    flaeche = *dialogFlaeche;
    return true;
}

void BlattTest::SetUp()
{
    AlbumTest::SetUp();
    album::kern().Programmpfad = mOrdner;
    mDialoge = std::make_shared<testhilfe::SkriptDialoge>();
    album::SetzeDialogdienst(mDialoge);
}

void BlattTest::TearDown()
{
    album::SetzeDialogdienst(nullptr);
    // The default locale belongs to the whole process, so one left changed would reach the next
    // test.
    QLocale::setDefault(QLocale::c());
    AlbumTest::TearDown();
}

std::string BlattTest::bild(const std::string& name, int32_t breite, int32_t hoehe, explorertest::Farbe farbe)
{
    return zweifarbig(name, breite, hoehe, farbe, farbe);
}

std::string BlattTest::zweifarbig(const std::string& name, int32_t breite, int32_t hoehe, explorertest::Farbe links,
                                  explorertest::Farbe rechts)
{
    // With an odd width the right half gets the extra column: of 5 columns, 0 and 1 are left.
    const auto dib = explorertest::Bild(breite, hoehe, [&](int32_t x, int32_t) { return x < breite / 2 ? links : rechts; });
    platform::SavePicture(*dib->Picture(), pfad(name));
    return pfad(name);
}

}  // namespace drucktest
