// Opens an album of one page of COUNT pictures or texts (default 1000 pictures) and prints how long
// the page took until it stood built with every picture in and its window was painted. "programm"
// (the default) starts the program as the user does, offscreen: its start-up window, main window,
// status line and progress bar, page windows in its MDI area; the album is opened through the
// main window's open service once the main window is up. "ohne" builds the same page in process
// without the main window (page windows in a bare MDI area, status and progress going nowhere):
// the work itself. The pictures are 20 photos of 320 × 240 drawn at 60 × 45, each used many
// times; the texts are one line each. Prints too the longest stretch the window's thread ran
// without its event loop meanwhile.
//   brisora_seitenoeffnen bilder|texte [COUNT] [programm|ohne]
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include <QApplication>
#include <QImage>

#include "Benchprogrammlauf.h"
#include "Schleifenluecke.h"
#include "Steuerbild.h"
#include "album/Albumoperationen.h"
#include "album/Dateischreiber.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Meldung.h"
#include "album/Seitenslots.h"
#include "album/Seitentabellen.h"
#include "controls/host/Steuerelement.h"
#include "album/Standards.h"
#include "controls/host/Bildwerte.h"
#include "controls/host/Dispatch.h"
#include "controls/host/Steuerregister.h"
#include "platform/Arbeitspool.h"
#include "pages/Albumoeffnen.h"
#include "pages/Bildlader.h"
#include "pages/Seitenbau.h"
#include "pages/Seitenflaeche.h"
#include "pages/frmNotePad.h"

namespace fs = std::filesystem;
using Uhr = std::chrono::steady_clock;

namespace {

constexpr int kDateien = 20;
constexpr int kSpalten = 100;

// Writes the album with its one page into `ordner`; the core is left without an album.
bool schreibeAlbum(const fs::path& ordner, bool bilder, int anzahl)
{
    std::vector<std::string> fotos;
    if (bilder) {
        const QImage foto = steuerung::AlsQImage(bench::Testfoto(320, 240));
        for (int i = 0; i < kDateien; ++i) {
            fotos.push_back((ordner / ("foto" + std::to_string(i) + ".jpg")).string());
            if (!foto.save(QString::fromStdString(fotos.back()), "JPG", 85))
                return false;
        }
    }
    auto& k = album::kern();
    auto& a = k.AlbumDaten;
    album::LadeStandards(a);
    a.Albumname = "Messung";
    album::tSeite seite;
    for (int i = 0; i < anzahl; ++i) {
        const auto links = static_cast<int16_t>(10 + 64 * (i % kSpalten));
        const auto oben = static_cast<int16_t>(10 + 50 * (i / kSpalten));
        if (bilder) {
            album::tBildElement b;
            b.Links = links;
            b.Oben = oben;
            b.Breite = 60;
            b.Hoehe = 45;
            b.SetzeSkaliertGezeichnet({60, 45});
            b.OriginalBreite = 320;
            b.OriginalHoehe = 240;
            b.Proportional = album::kWahr;
            b.Bilddatei = fotos[static_cast<size_t>(i % kDateien)];
            seite.Bilder.push_back(b);
        } else {
            album::tTextElement t;
            t.Links = links;
            t.Oben = oben;
            t.Breite = 60;
            t.Hoehe = 20;
            t.Eingabetext = "Text " + std::to_string(i + 1);
            t.Anzeigetext() = t.Eingabetext;
            seite.Texte.push_back(t);
        }
    }
    const int16_t slot = album::FreierSeitenIndex();
    k.SeitenDaten[static_cast<size_t>(slot)] = seite;
    const std::string pfad = ordner.string() + "/";
    a.Seitenliste.push_back({"Seite1", pfad, "Seite1.apg", 0});
    ++a.Seitenanzahl;
    if (!album::Melde(album::SpeichereDatei(pfad + "Seite1.apg", slot)))
        return false;
    album::GibSlotFrei(slot);
    const bool geschrieben = album::Melde(album::SpeichereDatei(pfad + "Messung.apr", 0));
    album::SchliesseAlleSeiten();
    return geschrieben;
}

// The open page's pictures drawn so far, or its texts when it has no pictures.
size_t gezeigteElemente()
{
    const seiten::Seitenflaeche* f = seiten::FlaecheVon(1);
    if (!f)
        return 0;
    size_t n = 0;
    for (int32_t i = 1; i <= f->ObergrenzeImage1(); ++i) {
        QVariant bild;
        if (f->Image1(i) && !steuerung::Hole(f->Image1(i), QStringLiteral("Picture"), bild) &&
            !steuerung::AlsQImage(bild.value<platform::PicturePtr>()).isNull())
            ++n;
    }
    for (int32_t i = 1; i <= f->ObergrenzeLabel1(); ++i)
        if (f->Label1(i))
            ++n;
    return n;
}

bool laedtNoch()
{
    const seiten::Seitenflaeche* f = seiten::FlaecheVon(1);
    return f && f->Lader().Laedt();
}

struct Ergebnis {
    double sekunden = -1;
    size_t gezeigt = 0;
    // The longest stretch the window's thread ran without its event loop (between two ticks of a
    // timer of 1 ms): what a key pressed meanwhile waits at most.
    double laengste = 0;
};

// Opens the album and waits until every picture is in and the window was painted with them.
Ergebnis oeffne(const fs::path& album)
{
    Ergebnis e;
    const auto start = Uhr::now();
    const bench::Schleifenluecke luecke;
    if (!bench::Antwort([&](std::function<void(bool)> danach) { seiten::StarteAlbumOeffnen(album.string(), std::move(danach)); }))
        return e;
    while (laedtNoch())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    e.laengste = luecke.Laengste();
    // What is still posted (the repaints Qt asks for the controls it showed), then the window
    // painted with everything in, as the user sees it.
    QCoreApplication::processEvents();
    if (seiten::Seitenflaeche* f = seiten::FlaecheVon(1))
        f->window()->repaint();
    e.sekunden = std::chrono::duration<double>(Uhr::now() - start).count();
    e.gezeigt = gezeigteElemente();
    album::SchliesseAlleSeiten();
    return e;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool bilder = argc < 2 || std::string(argv[1]) != "texte";
    const int anzahl = argc > 2 ? std::clamp(std::atoi(argv[2]), 1, 20000) : 1000;
    const bool programm = argc < 4 || std::string(argv[3]) != "ohne";
    const fs::path arbeit = fs::temp_directory_path() / ("brisora-seitenoeffnen-" + std::to_string(::getpid()));
    if (!bench::RichteProgrammEin(arbeit))
        return 1;
    if (!schreibeAlbum(arbeit, bilder, anzahl))
        return 1;

    Ergebnis e;
    if (programm) {
        bench::LaufeImProgramm([&] { e = oeffne(arbeit / "Messung.apr"); });
    } else {
        bench::LaufeOhneHauptfenster([&] { e = oeffne(arbeit / "Messung.apr"); });
    }
    std::printf("%zu of %d %s shown, %s\n", e.gezeigt, anzahl, bilder ? "pictures" : "texts",
                programm ? "in the started program" : "without the main window");
    std::printf("page open %8.3f s\n", e.sekunden);
    std::printf("longest stretch %8.3f s without the event loop\n", e.laengste);
    (void)platform::BeendePool(std::chrono::steady_clock::now() + platform::kEndfrist);
    std::error_code fehler;
    fs::remove_all(arbeit, fehler);
    return e.sekunden >= 0 && e.gezeigt == static_cast<size_t>(anzahl) ? 0 : 1;
}
