// The image box painting a 6000 × 4000 picture turned by 30° into a 1920 × 1080 box: a repaint
// (the drawn copy kept) and a rebuild of the drawn copy (smooth reduction and grey), each into a
// frame of the box's size. Goal: a repaint within 16 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>

#include "controls/imagebox/BRimage.h"
#include "Steuerbild.h"

namespace {

struct Aufbau {
    QApplication& app = bench::Anwendung();  // before any widget
    QWidget seite;
    bildbox::BRimage* box;
    QImage frame{1920, 1080, QImage::Format_ARGB32_Premultiplied};
    Aufbau()
    {
        box = new bildbox::BRimage(&seite);
        box->initProperties();
        box->resize(1920, 1080);
        box->LoadImage_FromStdPicture(bench::Testfoto(6000, 4000));
        box->SetRotateEnabled(true);
        box->SetRotation(30);
    }
    void male()
    {
        frame.fill(Qt::transparent);
        QPainter maler(&frame);
        box->DrawImage(maler);
    }
};

Aufbau& aufbau()
{
    static Aufbau a;
    return a;
}

void BM_BRimage_Neuzeichnen24MP(benchmark::State& state)
{
    Aufbau& a = aufbau();
    a.box->SetGrayScale(0);
    a.male();  // the drawn copy is made once
    for (auto _ : state) {
        a.male();
        benchmark::DoNotOptimize(a.frame.constBits());
    }
}
BENCHMARK(BM_BRimage_Neuzeichnen24MP)->Unit(benchmark::kMillisecond);

void BM_BRimage_NeueKopie24MP(benchmark::State& state)
{
    Aufbau& a = aufbau();
    int i = 0;
    for (auto _ : state) {
        a.box->SetGrayScale(++i % 2);  // a changed formula rebuilds the drawn copy
        a.male();
        benchmark::DoNotOptimize(a.frame.constBits());
    }
    a.box->SetGrayScale(0);
}
BENCHMARK(BM_BRimage_NeueKopie24MP)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
