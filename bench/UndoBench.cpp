// Undo snapshots of a 200-element page (50 each of pictures, texts, panoramas with all 21 pictures
// named, and search elements): one step written per element, as a move of all of them records,
// and every step's snapshot read, checked and put back into the page record, as 200 undos do.
// Run build/bench/undo_bench; the snapshots go to a temporary folder (set TMPDIR to pick the disk).
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "album/Seite.h"
#include "pages/bearbeiten/Undoring.h"

namespace {

album::tSeite seiteMit200Elementen()
{
    album::tSeite seite;
    for (int i = 0; i < 50; ++i) {
        album::tBildElement b;
        b.Bilddatei = "/home/anwender/Bilder/Urlaub/IMG_" + std::to_string(1000 + i) + ".jpg";
        b.RahmenTag() = "6,1,1,0,None,1,";
        b.EffektTag() = "Lake, 40, 3, 2";
        seite.Bilder.push_back(b);
        album::tTextElement t;
        t.Eingabetext = "Ein Text mit ein paar Wörtern, Nummer " + std::to_string(i);
        t.Anzeigetext() = t.Eingabetext;
        t.Schrift.Schriftart = "Arial";
        seite.Texte.push_back(t);
        album::tPanoramaElement p;
        for (auto& bild : p.Panoramabilder)
            bild.BildURL = "/home/anwender/Bilder/Panorama/teil" + std::to_string(i) + ".jpg";
        seite.Panoramen.push_back(p);
        seite.Suchmaschinen.push_back(album::tSuchElement{});
    }
    return seite;
}

struct Schritt {
    album::Elementart art;
    int32_t nr;
    std::string datei;
};

constexpr album::Elementart kArten[] = {album::Elementart::Bild, album::Elementart::Text, album::Elementart::Panorama,
                                        album::Elementart::Suchmaschine};

// Records one step per element of the page into fresh rings (a ring holds 99), returning them.
std::vector<Schritt> schreibeAlle(const album::tSeite& seite, const std::string& ordner)
{
    std::vector<Schritt> schritte;
    bearbeiten::Undoring ring;
    for (const album::Elementart art : kArten) {
        for (int32_t nr = 1; nr <= 50; ++nr) {
            ring.MerkeVorher(seite, art, nr);
            if (ring.NeuUndo(seite, "Größenänderung", art, nr, ordner))
                throw std::runtime_error("snapshot not written");
            schritte.push_back({art, nr, ring.UndoDatei[static_cast<size_t>(ring.UndoAktuell)]});
        }
    }
    return schritte;
}

std::string benchOrdner()
{
    const auto ordner = std::filesystem::temp_directory_path() / "brisora-undo-bench";
    std::filesystem::remove_all(ordner);
    std::filesystem::create_directories(ordner);
    return ordner.string() + "/";
}

void BM_Schnappschuesse_Schreiben(benchmark::State& state)
{
    const album::tSeite seite = seiteMit200Elementen();
    const std::string ordner = benchOrdner();
    for (auto _ : state)
        benchmark::DoNotOptimize(schreibeAlle(seite, ordner));
    std::filesystem::remove_all(ordner);
}
BENCHMARK(BM_Schnappschuesse_Schreiben)->Unit(benchmark::kMillisecond);

void BM_Schnappschuesse_Wiederherstellen(benchmark::State& state)
{
    album::tSeite seite = seiteMit200Elementen();
    const std::string ordner = benchOrdner();
    const auto schritte = schreibeAlle(seite, ordner);
    for (auto _ : state) {
        for (const Schritt& s : schritte) {
            std::string fehler;
            const auto schnappschuss = bearbeiten::LiesSchnappschuss(s.datei, {s.art}, fehler);
            if (!schnappschuss || !bearbeiten::SetzeRecord(seite, s.nr, schnappschuss->front().Vorher))
                state.SkipWithError(fehler.c_str());
        }
    }
    std::filesystem::remove_all(ordner);
}
BENCHMARK(BM_Schnappschuesse_Wiederherstellen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
