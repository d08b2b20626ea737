// Building a page of 200 pictures of 2 megapixels (1632 × 1224 JPEG files, 160 × 120 on the page)
// and switching it to play mode and back. Every fourth picture carries an effect (lake, rain,
// underwater, scrolling panorama in turn). The rebuild runs once with the album loading pictures
// at their displayed size (the built-in default: the scaled way) and once loading them whole.
#include <filesystem>

#include <benchmark/benchmark.h>

#include <QImage>

#include "album/Kern.h"
#include "controls/effects/uscLakeFx.h"
#include "controls/effects/uscPanoFx.h"
#include "controls/effects/uscRainFx.h"
#include "controls/effects/uscWaterFx.h"
#include "controls/host/Bildwerte.h"
#include "controls/host/Steuerregister.h"
#include "controls/imagebox/Bibliothek.h"
#include "pages/Seitenflaeche.h"
#include "pages/Spielmodus.h"
#include "Steuerbild.h"

namespace {

constexpr int kBilder = 200;
// Ten pictures share each file: picture 0, 20, 40 and so on up to 180 all name foto0.jpg.
constexpr int kDateien = 20;

// Holds the page for one benchmark run. It fills the one global core and uses a folder of fixed
// name, both of which its destructor clears, so only one may live at a time.
struct Seite {
    std::filesystem::path ordner;
    std::unique_ptr<seiten::Seitenflaeche> flaeche;

    explicit Seite(bool verkleinert)
    {
        bench::Anwendung();
        steuerung::Steuerregister& reg = steuerung::Register();
        bildbox::Registriere(reg);
        effekte::RegistriereLakeFx(reg);
        effekte::RegistriereRainFx(reg);
        effekte::RegistriereWaterFx(reg);
        effekte::RegistrierePanoFx(reg);
        ordner = std::filesystem::temp_directory_path() / "brisora-seitenaufbau";
        std::filesystem::create_directories(ordner);
        const QImage foto = steuerung::AlsQImage(bench::Testfoto(1632, 1224));
        album::Kern& k = album::kern();
        k.Zuruecksetzen();
        k.Programmpfad = ordner.string() + "/";
        k.AlbumDaten.LadenVerkleinert = verkleinert ? album::kWahr : album::kFalsch;
        // Two entries so that index 1 exists: the page lives in slot 1, and slot 0 stays unfilled
        // here.
        k.SeitenDaten.resize(2);
        k.SeitenStatus.resize(2);
        k.SeitenFenster.resize(2);
        album::tSeite& s = k.SeitenDaten[1];
        const char* effekte[] = {"Lake, 60, 50,0,0,0,", "Rain, 40, 10,0,0,0,", "UnderWater, 30, 12, 4, 20,0,0,0,",
                                 "Pano, 25, 3,"};
        for (int i = 0; i < kBilder; ++i) {
            const std::string datei = (ordner / ("foto" + std::to_string(i % kDateien) + ".jpg")).string();
            // The first twenty passes write the files; later passes only name them again.
            if (i < kDateien)
                foto.save(QString::fromStdString(datei), "JPG", 85);
            album::tBildElement b;
            b.Bilddatei = datei;
            // Ten columns and twenty rows: picture 199 lies at 1530, 2470, so the grid reaches
            // well past the surface of 1200 × 900.
            b.Links = static_cast<int16_t>(170 * (i % 10));
            b.Oben = static_cast<int16_t>(130 * (i / 10));
            b.Breite = 160;
            b.Hoehe = 120;
            // Picture 0 gets the lake, 4 the rain, 8 the underwater, 12 the panorama, and 16 the
            // lake again: 50 pictures with an effect in all.
            if (i % 4 == 0)
                b.EffektTag() = effekte[(i / 4) % 4];
            s.Bilder.push_back(b);
            // The order list counts pictures from 1, so i = 0 is entered as 1.
            s.Reihenfolge.push_back({i + 1, "bild"});
        }
        flaeche = std::make_unique<seiten::Seitenflaeche>();
        flaeche->resize(1200, 900);
        flaeche->SetzeSlot(1);
    }
    ~Seite()
    {
        // The surface goes before the core's page data is reset; left to the member's own
        // destruction, it would outlive that data.
        flaeche.reset();
        album::kern().Zuruecksetzen();
        // With an error code, a folder that cannot be removed doesn't throw out of the destructor.
        std::error_code fehler;
        std::filesystem::remove_all(ordner, fehler);
    }
};

void Aufbau(benchmark::State& state)
{
    // Built ahead of the loop, so drawing and writing the JPEG files isn't timed.
    Seite seite(state.range(0) != 0);
    for (auto _ : state)
        seite.flaeche->NeuZeichnen();
}
BENCHMARK(Aufbau)->Arg(1)->Arg(0)->ArgName("verkleinert")->Unit(benchmark::kMillisecond)->Iterations(3);

void SpielmodusAnUndAus(benchmark::State& state)
{
    Seite seite(true);
    // The page is built once untimed, leaving just the switches to the loop.
    seite.flaeche->NeuZeichnen();
    // One iteration is both switches, so the time printed is their sum, and each starts with play
    // mode off.
    for (auto _ : state) {
        seiten::SetzePlaymode(album::kWahr);
        seiten::SetzePlaymode(album::kFalsch);
    }
}
BENCHMARK(SpielmodusAnUndAus)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
