// One mouse move of a drag with 100 selected elements on a shown page surface (40 pictures,
// 40 texts, 10 panoramas, 10 search elements): every record and control moved, the handles and
// the status line updated, and the surface repainted at once, at full and at half size (zoom 50).
// Run build/bench/elementziehen_bench (QT_QPA_PLATFORM=offscreen). Goal: under 16 ms a move, with
// live moving and with the outline.
#include <filesystem>
#include <memory>

#include <benchmark/benchmark.h>

#include <QImage>

#include "Steuerbild.h"
#include "album/Kern.h"
#include "controls/anwahl/Anwahlgruppe.h"
#include "controls/host/Bildwerte.h"
#include "controls/host/Steuerregister.h"
#include "controls/imagebox/Bibliothek.h"
#include "controls/panorama/Bibliothek.h"
#include "pages/Seitenflaeche.h"
#include "pages/bearbeiten/Auswahlbefehle.h"

namespace {

// Sets up the shared album core with one page of 100 elements and shows it on a surface with
// everything selected; the destructor takes it all down again, so each benchmark run starts from a
// fresh page.
struct Seite {
    std::filesystem::path ordner;
    std::unique_ptr<seiten::Seitenflaeche> flaeche;

    Seite(bool live, int32_t zoom)
    {
        bench::Anwendung();
        bildbox::Registriere(steuerung::Register());
        panorama::Registriere(steuerung::Register());
        ordner = std::filesystem::temp_directory_path() / "brisora-elementziehen";
        std::filesystem::create_directories(ordner);
        const std::string foto = (ordner / "foto.jpg").string();
        steuerung::AlsQImage(bench::Testfoto(640, 480)).save(QString::fromStdString(foto), "JPG", 85);
        album::Kern& k = album::kern();
        k.Zuruecksetzen();
        k.Programmpfad = ordner.string() + "/";
        k.ProgrammOptionen.LiveMove = live ? album::kWahr : album::kFalsch;
        // The page lives in slot 1, so the three lists need two entries each; index 0 stays
        // unfilled.
        k.SeitenDaten.resize(2);
        k.SeitenStatus.resize(2);
        k.SeitenFenster.resize(2);
        album::tSeite& s = k.SeitenDaten[1];
        // Lays the elements out in rows of ten, 100 apart across and 70 down, so the 90 × 60 boxes
        // never overlap: number 57 lands at 700, 350.
        auto kasten = [](auto& e, int i) {
            e.Links = static_cast<int16_t>(100 * (i % 10));
            e.Oben = static_cast<int16_t>(70 * (i / 10));
            e.Breite = 90;
            e.Hoehe = 60;
        };
        // Runs on through all three loops, so that every element gets its own cell of the grid.
        int i = 0;
        for (int n = 0; n < 40; ++n, ++i) {
            album::tBildElement b;
            kasten(b, i);
            b.Bilddatei = foto;
            s.Bilder.push_back(b);
            // The order list names an element by its kind and its number within that kind, counted
            // from 1.
            s.Reihenfolge.push_back({n + 1, "bild"});
        }
        for (int n = 0; n < 40; ++n, ++i) {
            album::tTextElement t;
            kasten(t, i);
            t.Eingabetext = "Text " + std::to_string(n);
            t.Schrift.Schriftart = "Arial";
            t.Schrift.Groesse = 12;
            s.Texte.push_back(t);
            s.Reihenfolge.push_back({n + 1, "text"});
        }
        for (int n = 0; n < 10; ++n, ++i) {
            album::tPanoramaElement p;
            kasten(p, i);
            s.Panoramen.push_back(p);
            album::tSuchElement e;
            // A second step of `i` in the same pass: panoramas take cells 80, 82 to 98 and search
            // elements 81, 83 to 99.
            kasten(e, ++i);
            s.Suchmaschinen.push_back(e);
            s.Reihenfolge.push_back({n + 1, "panorama"});
            s.Reihenfolge.push_back({n + 1, "suchmaschine"});
        }
        flaeche = std::make_unique<seiten::Seitenflaeche>();
        flaeche->resize(1216, 916);
        flaeche->SetzeSlot(1);
        flaeche->show();
        flaeche->SetzeZoomProzent(zoom);
        flaeche->NeuZeichnen();
        bearbeiten::mnuESelectAll_Click(*flaeche);
    }
    ~Seite()
    {
        // The surface goes before the core is reset; left to the member's own destruction, it
        // would outlive the page it shows.
        flaeche.reset();
        album::kern().Zuruecksetzen();
        // With an error code `remove_all` reports a failed deletion instead of throwing, which in
        // a destructor would end the program.
        std::error_code fehler;
        std::filesystem::remove_all(ordner, fehler);
    }
};

void Zugschritt(benchmark::State& state)
{
    Seite seite(state.range(0) != 0, static_cast<int32_t>(state.range(1)));
    seiten::Seitenflaeche& f = *seite.flaeche;
    QWidget* griff = f.Griffe().Griff(8);
    // The pointer's place on the page, given to the handle in its own coordinates as it moves.
    const QPointF start = griff->mapTo(f.PicWorkspace(), QPointF(4, 4));
    // Must be worked out anew for each move, because the handle's own coordinates shift with it.
    auto aufGriff = [&](QPointF p) { return griff->mapFrom(f.PicWorkspace(), p); };
    QPointF p = aufGriff(start);
    f.Fokus_MouseDown(8, 1, 0, static_cast<float>(p.x()), static_cast<float>(p.y()));
    int schritt = 0;
    for (auto _ : state) {
        ++schritt;
        // Offsets count from the fixed start, x from -20 to 19 and y from -15 to 12, so the
        // selection stays near its place however many iterations run. Step 1 gives -19, -12; x
        // differs at every step, so no move is empty.
        p = aufGriff(start + QPointF(schritt % 40 - 20, (schritt * 3) % 30 - 15));
        f.Fokus_MouseMove(8, 1, 0, static_cast<float>(p.x()), static_cast<float>(p.y()));
        // Paints before returning; `update()` would only queue the painting, and no event loop
        // runs here to carry it out within the timing.
        f.repaint();
    }
    f.Fokus_MouseUp(8, 1, 0, static_cast<float>(p.x()), static_cast<float>(p.y()));
    // Reports the selection's size beside the times, to show that the drag really carried all 100
    // elements.
    state.counters["Elemente"] = static_cast<double>(f.AuswahlListe().size());
}
// Four runs: live moving and outline, each at zoom 100 and 50.
BENCHMARK(Zugschritt)->ArgsProduct({{1, 0}, {100, 50}})->ArgNames({"live", "zoom"})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
