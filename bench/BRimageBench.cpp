// The image box painting a 6000 × 4000 picture turned by 30° into a 1920 × 1080 box: a repaint
// (the drawn copy kept) and a rebuild of the drawn copy (smooth reduction and grey), each into a
// frame of the box's size. Goal: a repaint within 16 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>

#include "controls/imagebox/BRimage.h"
#include "platform/Bitmap.h"

namespace {

QApplication& anwendung()
{
    static int argc = 1;
    static char name[] = "brimage_bench";
    static char* argv[] = {name, nullptr};
    static auto* a = new QApplication(argc, argv);
    return *a;
}

// A photo-like 24-bit picture: gradients with a fine texture.
platform::PicturePtr foto(int breite, int hoehe)
{
    auto p = std::make_shared<platform::Picture>();
    p->art = platform::Picture::Art::Bitmap;
    p->bitmap = platform::Bitmap::Erzeuge(breite, hoehe, 24, true);
    for (int y = 0; y < hoehe; ++y) {
        uint8_t* z = p->bitmap->Daten() + static_cast<size_t>(y) * p->bitmap->Stride();
        for (int x = 0; x < breite; ++x, z += 3) {
            z[0] = static_cast<uint8_t>(x * 255 / breite);
            z[1] = static_cast<uint8_t>(y * 255 / hoehe);
            z[2] = static_cast<uint8_t>((x ^ y) & 0x3F);
        }
    }
    return p;
}

struct Aufbau {
    QApplication& app = anwendung();  // before any widget
    QWidget seite;
    bildbox::BRimage* box;
    QImage frame{1920, 1080, QImage::Format_ARGB32_Premultiplied};
    Aufbau()
    {
        box = new bildbox::BRimage(&seite);
        box->initProperties();
        box->resize(1920, 1080);
        box->LoadImage_FromStdPicture(foto(6000, 4000));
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
