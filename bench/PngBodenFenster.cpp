// The floor of the PNG album open in a real window: what any program must do to show the photos
// at their boxes' size. libpng's decoder on THREADS threads as brisora_pngboden decodes (each
// thread takes the next file, reads it whole and decodes it row by row into one buffer), each photo
// made W × H by the nearest rule as its rows come (the rows and columns a page's stretch takes) and
// kept, every photo in one window that paints them ten a row, each as it comes. The window shows
// and waits for the Return key, the click; then the photos are read. klickbisruhe.py times it
// from that key until it settled, as it times the program.
//   brisora_pngboden_fenster THREADS WxH FILE...
// Prints the time from the key to the last photo in; exit status 0 only when every file was
// decoded. The window stays until it is closed.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

#include "Ganzlesen.h"
#include "Pngzeilen.h"

namespace {

class Tafel : public QWidget {
public:
    Tafel(size_t anzahl, QSize box) : mBilder(anzahl), mBox(box) { resize(1400, 900); }

    void Nimm(size_t i, QImage bild)
    {
        mBilder[i] = std::move(bild);
        update(stelle(i));
    }

    std::function<void()> Los;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Return && Los) {
            auto los = std::move(Los);
            Los = nullptr;
            los();
        }
    }

    void paintEvent(QPaintEvent* e) override
    {
        QPainter maler(this);
        for (size_t i = 0; i < mBilder.size(); ++i)
            if (!mBilder[i].isNull() && e->rect().intersects(stelle(i)))
                maler.drawImage(stelle(i).topLeft(), mBilder[i]);
    }

private:
    QRect stelle(size_t i) const
    {
        const int n = static_cast<int>(i);
        return {10 + (n % 10) * (mBox.width() + 10), 10 + (n / 10) * (mBox.height() + 10), mBox.width(), mBox.height()};
    }

    std::vector<QImage> mBilder;
    QSize mBox;
};

// The photo at `box`: each target pixel from the source pixel the nearest rule takes.
bool liesFuerBox(const std::string& datei, QSize box, std::vector<unsigned char>& bytes,
                 std::vector<unsigned char>& zeile, QImage& bild)
{
    const size_t laenge = bench::LiesGanz(datei, bytes);
    if (laenge == 0)
        return false;
    bild = QImage(box, QImage::Format_RGB32);
    png_uint_32 breite = 0, hoehe = 0;
    {
        // The size, from the header in front of the first chunk after IHDR.
        if (laenge < 24)
            return false;
        breite = png_get_uint_32(bytes.data() + 16);
        hoehe = png_get_uint_32(bytes.data() + 20);
    }
    if (breite == 0 || hoehe == 0)
        return false;
    std::vector<uint32_t> spalten(static_cast<size_t>(box.width()));
    for (int x = 0; x < box.width(); ++x)
        spalten[static_cast<size_t>(x)] = static_cast<uint32_t>(int64_t{x} * breite / box.width());
    int naechste = 0;
    const auto jeZeile = [&](png_uint_32 y, const unsigned char* z, int px) {
        for (; naechste < box.height() && int64_t{naechste} * hoehe / box.height() == y; ++naechste) {
            auto* ziel = reinterpret_cast<QRgb*>(bild.scanLine(naechste));
            for (const uint32_t x : spalten) {
                const unsigned char* p = z + static_cast<size_t>(px) * x;
                *ziel++ = qRgb(p[2], p[1], p[0]);
            }
        }
    };
    return bench::DekodierePng(bytes.data(), laenge, zeile, jeZeile);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication anwendung(argc, argv);
    int breite = 0, hoehe = 0;
    if (argc < 4 || std::sscanf(argv[2], "%dx%d", &breite, &hoehe) != 2 || breite < 1 || hoehe < 1) {
        std::fprintf(stderr, "usage: brisora_pngboden_fenster THREADS WxH FILE...\n");
        return 2;
    }
    const int faeden = std::max(1, std::atoi(argv[1]));
    const std::vector<std::string> dateien(argv + 3, argv + argc);
    const QSize box(breite, hoehe);
    Tafel tafel(dateien.size(), box);
    std::atomic<size_t> naechste{0};
    std::atomic<size_t> fehler{0};
    size_t angekommen = 0;
    std::chrono::steady_clock::time_point start;
    std::vector<std::thread> threads;
    tafel.Los = [&] {
        start = std::chrono::steady_clock::now();
        for (int t = 0; t < faeden; ++t)
            threads.emplace_back([&] {
                std::vector<unsigned char> bytes;
                std::vector<unsigned char> zeile;
                for (size_t i; (i = naechste++) < dateien.size();) {
                    QImage bild;
                    if (!liesFuerBox(dateien[i], box, bytes, zeile, bild))
                        ++fehler;
                    QMetaObject::invokeMethod(&tafel, [&, i, bild = std::move(bild)]() mutable {
                        tafel.Nimm(i, std::move(bild));
                        if (++angekommen < dateien.size())
                            return;
                        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                        std::printf("%zu files on %d threads shown in %.3f s, %zu failed\n", dateien.size(), faeden, s,
                                    fehler.load());
                        std::fflush(stdout);
                    });
                }
            });
    };
    tafel.show();
    const int ergebnis = QApplication::exec();
    for (auto& t : threads)
        t.join();
    return ergebnis != 0 || fehler ? 1 : 0;
}
