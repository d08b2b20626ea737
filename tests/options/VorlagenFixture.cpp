/*
 * Sets up scripted dialogs, the German language and a Qt application for the template tests, and
 * turns the program's callback and worker-thread operations into plain calls that return a result.
 * Saving and the menu commands finish through a callback, so their wrappers wait until it has
 * delivered; drawing, export, import and archive listing go through a worker and hand back its
 * value. BaueAlbum fills the global album, which a test then saves as a template before exporting
 * it.
 */
#include "VorlagenFixture.h"

#include <filesystem>
#include <optional>

#include <QGuiApplication>
#include <QImage>

#include "album/Dialoge.h"
#include "album/Kern.h"
#include "options/vorlagen/Vorlagenvorschau.h"
#include "support/AufArbeiter.h"
#include "support/WarteBis.h"

namespace vorlagentest {

namespace {

// The preview measures its texts with fonts, which need the application object.
void Anwendung()
{
    // QGuiApplication keeps a reference to argc and uses argv for as long as it lives, so these
    // must be static, not locals.
    static int argc = 1;
    static char name[] = "vorlagen_tests";
    static char* argv[] = {name, nullptr};
    // Created by the first test that gets here and shared by the later ones, since a process may
    // hold only one application object. It is never deleted.
    static QGuiApplication* anwendung = new QGuiApplication(argc, argv);
    (void)anwendung;
}

}  // namespace

void VorlagenTest::SetUp()
{
    Anwendung();
    AlbumTest::SetUp();
    mDialoge = std::make_shared<testhilfe::SkriptDialoge>();
    album::SetzeDialogdienst(mDialoge);
    album::kern().ProgrammOptionen.Sprache = "deutsch";
}

void VorlagenTest::TearDown()
{
    // Unregisters this test's dialogs before the base class tears down, so the next test cannot
    // reach them.
    album::SetzeDialogdienst(nullptr);
    AlbumTest::TearDown();
}

album::Ergebnis<vorlagen::Speicherausgang> VorlagenTest::Speichere(const vorlagen::Fortschritt& fortschritt)
{
    // Empty until the callback has run, which tells "not finished yet" apart from a finished save
    // that failed.
    std::optional<album::Ergebnis<vorlagen::Speicherausgang>> ende;
    vorlagen::SpeichereVorlage(album::FrageNachMeldungen, fortschritt,
                               [&ende](album::Ergebnis<vorlagen::Speicherausgang> e) { ende = std::move(e); });
    EXPECT_TRUE(testhilfe::WarteBis([&] { return ende.has_value(); }));
    // If the wait ends without a result, the test has already failed above; the fallback spares it
    // an access to an empty optional.
    return ende.value_or(album::Ergebnis<vorlagen::Speicherausgang>{vorlagen::Speicherausgang::Fehlgeschlagen, {}});
}

album::Ergebnis<bool> VorlagenTest::Befehl(void (*befehl)(vorlagen::Befehlsende))
{
    std::optional<album::Ergebnis<bool>> ende;
    befehl([&ende](album::Ergebnis<bool> e) { ende = std::move(e); });
    EXPECT_TRUE(testhilfe::WarteBis([&] { return ende.has_value(); }));
    return ende.value_or(album::Ergebnis<bool>{});
}

QImage VorlagenTest::Vorschau(const album::tAlbum& album)
{
    return testhilfe::AufArbeiter(
        [&] { return vorlagen::ZeichneVorlagenvorschau(album, {album::kern().Programmpfad, {}, {}, false}); });
}

vorlagen::Exportergebnis VorlagenTest::Exportiere(const std::string& vorlage, const std::string& archiv)
{
    // The init-capture runs on the calling thread, so the export values are gathered before the
    // worker starts.
    return testhilfe::AufArbeiter([&, werte = vorlagen::WerteFuerDenExport()] {
        album::Fortgang fortgang;
        return vorlagen::ExportiereVorlage(vorlage, archiv, werte, fortgang);
    });
}

vorlagen::Importergebnis VorlagenTest::Importiere(const std::string& archiv)
{
    return testhilfe::AufArbeiter([&] {
        album::Fortgang fortgang;
        return vorlagen::ImportiereVorlage(archiv, fortgang);
    });
}

vorlagen::Archivinhalt VorlagenTest::Inhalt(const std::string& archiv)
{
    return testhilfe::AufArbeiter([&] { return vorlagen::LeseArchivinhalt(archiv); });
}

void VorlagenTest::Bild(const std::string& pfad, int w, int h, QColor farbe)
{
    std::filesystem::create_directories(std::filesystem::path(pfad).parent_path());
    QImage bild(w, h, QImage::Format_RGB32);
    bild.fill(farbe);
    ASSERT_TRUE(bild.save(QString::fromStdString(pfad)));
}

void VorlagenTest::BaueAlbum()
{
    auto& a = album::kern().AlbumDaten;
    a.Albumname = "Urlaub";
    // Pages count from 1: entry 0 stays blank, so one page needs two entries.
    a.Seitenliste.resize(2);
    a.Seitenliste[1].Seitenname = "Seite1";
    a.Seitenanzahl = 1;
    a.Albumpfad = pfad("album/");
    a.Albumdatei = "Urlaub.apr";
    a.HTMLJpegQualitaet = 77;
    a.Schriften.Ueberschrift = {255, "Times", 24, album::kWahr, 0, 0};
    a.Schriften.NormalerText = {0, "Arial", 12, 0, 0, 0};

    Bild(pfad("bilder/papier.bmp"), 20, 20, Qt::yellow);
    Bild(pfad("bilder/zurueck.bmp"), 30, 15, Qt::red);
    Bild(pfad("bilder/inhalt.bmp"), 30, 15, Qt::green);
    Bild(pfad("bilder/vor.bmp"), 30, 15, Qt::blue);
    Bild(pfad("bilder/foto.bmp"), 8, 8, Qt::magenta);
    // Same file name as the picture above but another folder and colour, so an export must keep
    // both, as foto.bmp and foto-2.bmp.
    Bild(pfad("andere/foto.bmp"), 8, 8, Qt::cyan);
    Bild(pfad("bilder/pano.bmp"), 8, 8, Qt::darkGreen);
    // Both templates name the same four files, which lets a test check that a shared picture is
    // packed once.
    for (album::tSeite* s : {&a.Seitenvorlage, &a.Umschlagvorlage}) {
        s->Hintergrundbild = pfad("bilder/papier.bmp");
        s->Navigation.BildZurueck = pfad("bilder/zurueck.bmp");
        s->Navigation.BildInhalt = pfad("bilder/inhalt.bmp");
        s->Navigation.BildVor = pfad("bilder/vor.bmp");
    }
    album::tBildElement b;
    b.Oben = 100;
    b.Links = 50;
    b.Breite = 200;
    b.Hoehe = 100;
    b.Bilddatei = pfad("bilder/foto.bmp");
    a.Seitenvorlage.Bilder.push_back(b);
    b.Bilddatei = pfad("andere/foto.bmp");
    a.Umschlagvorlage.Bilder.push_back(b);
    album::tPanoramaElement p;
    p.Breite = p.Hoehe = 50;
    // The highest used index, not a count: 0 still means one picture, the one set below.
    p.MaxBild = 0;
    p.Panoramabilder[0].BildURL = pfad("bilder/pano.bmp");
    a.Seitenvorlage.Panoramen.push_back(p);
    album::tTextElement t;
    t.Eingabetext = "Willkommen";
    t.Schrift = {0, "DejaVu Sans", 20, 0, 0, 0};
    a.Umschlagvorlage.Texte.push_back(t);
}

}  // namespace vorlagentest
