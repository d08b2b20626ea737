// The picture dialog opened on a picture element whose file is a 6000 × 4000 JPEG with the lake
// effect: made, loaded and shown on its "Animation" tab with the lake preview built and its events
// processed, as the user waits for it. Goal: within 300 ms. The previews are decoded reduced; the
// file's size comes from its header.
#include <benchmark/benchmark.h>

#include <QTabWidget>
#include <QTemporaryDir>

#include "Steuerbild.h"
#include "album/Kern.h"
#include "dialogs/bild/Dialogbilder.h"
#include "dialogs/bild/frmFrageBild.h"
#include "imaging/JpegDatei.h"

namespace {

struct Aufbau {
    QApplication& app = bench::Anwendung();
    QTemporaryDir ordner;
    Aufbau()
    {
        imaging::cDIBSection dib;
        bench::Testbild(dib, 6000, 4000);
        const std::string datei = ordner.filePath(QStringLiteral("foto.jpg")).toStdString();
        imaging::SaveJPG(dib, datei, 90);
        auto& k = album::kern();
        k.SeitenDaten.resize(2);
        k.SeitenStatus.resize(2);
        k.SeitenFenster.resize(2);
        album::tBildElement b;
        b.Bilddatei = datei;
        b.Breite = 600;
        b.Hoehe = 400;
        b.Proportional = album::kWahr;
        b.EffektTag() = "Lake,40,50,0,0,0";
        k.SeitenDaten[1].Bilder.push_back(b);
    }
};

Aufbau& aufbau()
{
    static Aufbau a;
    return a;
}

void BM_Bilddialog_Oeffnen24MP(benchmark::State& state)
{
    (void)aufbau();
    for (auto _ : state) {
        bilddialog::frmFrageBild dialog(1, 1);
        dialog.Form_Load();
        dialog.SSTab1()->setCurrentIndex(3);
        dialog.show();
        // Open once its picture is in, read beside the window.
        do
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        while (dialog.Logik().Liest());
        benchmark::DoNotOptimize(dialog.Logik().Bild().breite);
    }
}
BENCHMARK(BM_Bilddialog_Oeffnen24MP)->Unit(benchmark::kMillisecond);

// The picture file alone: its size and the reduced preview.
void BM_Bilddialog_Bildinfo24MP(benchmark::State& state)
{
    (void)aufbau();
    const std::string datei = album::kern().SeitenDaten[1].Bilder[1].Bilddatei;
    for (auto _ : state)
        benchmark::DoNotOptimize(bilddialog::LiesBildinfo(datei, 280, 210, {}));
}
BENCHMARK(BM_Bilddialog_Bildinfo24MP)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
