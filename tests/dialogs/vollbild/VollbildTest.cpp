// The full-screen view: its caption by language and its picture shown whole, undistorted and centred
// on black, whatever the window's proportions.

#include <future>
#include <thread>

#include <QImage>
#include <QLabel>

#include "album/Kern.h"
#include "album/Albumladeumgebung.h"
#include "dialogs/vollbild/frmVollbild.h"
#include "imaging/Bildladen.h"
#include "support/AufArbeiter.h"
#include "support/TestUmgebung.h"
#include "support/WarteBis.h"
#include "ui/QtAnwendung.h"

namespace {

class Vollbild : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        AlbumTest::SetUp();
        (void)testhilfe::Anwendung();
    }
};

TEST_F(Vollbild, BeschriftungNachSprache)
{
    for (const auto& [sprache, titel] : {std::pair{"deutsch", "Brisora Vollbild Viewer"}, std::pair{"englisch", "Brisora Fullscreen"},
                                         std::pair{"französisch", "Brisora Vollbild Viewer"}}) {
        album::kern().ProgrammOptionen.Sprache = sprache;
        vollbild::frmVollbild f;
        EXPECT_EQ(f.windowTitle().toStdString(), titel) << sprache;
    }
}

// Where the window shows a picture: the box around every pixel that is not black.
QRect gezeigtesBild(QWidget& fenster)
{
    const QImage bild = fenster.grab().toImage();
    QRect box;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixelColor(x, y) != Qt::black)
                box |= QRect(x, y, 1, 1);
    return box;
}

TEST_F(Vollbild, BildBehaeltSeineProportionenMittigAufSchwarz)
{
    // As large as the window holds it, undistorted, centred; the rest of the window black.
    struct Fall {
        const char* name;
        QSize bild;
        QSize fenster;
        QRect erwartet;
    };
    const Fall faelle[] = {
        {"hoch", {90, 160}, {426, 290}, {132, 0, 163, 290}},
        {"breit", {200, 20}, {300, 500}, {0, 235, 300, 30}},
        {"klein", {10, 10}, {426, 290}, {68, 0, 290, 290}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const std::string datei = pfad(std::string(fall.name) + ".png");
        QImage bild(fall.bild, QImage::Format_RGB32);
        bild.fill(Qt::darkGreen);
        ASSERT_TRUE(bild.save(QString::fromStdString(datei)));
        vollbild::frmVollbild f;
        f.SetzeBild(testhilfe::AufArbeiter([&] { return imaging::LadeBildDatei(datei, album::Ladeumgebung()).bild; }));
        f.show();
        f.resize(fall.fenster);
        const QRect box = gezeigtesBild(f);
        EXPECT_NEAR(box.left(), fall.erwartet.left(), 1);
        EXPECT_NEAR(box.top(), fall.erwartet.top(), 1);
        EXPECT_NEAR(box.width(), fall.erwartet.width(), 1);
        EXPECT_NEAR(box.height(), fall.erwartet.height(), 1);
    }
}

TEST_F(Vollbild, FolgtDemFensterUndZeigtOhneBildNurSchwarz)
{
    const std::string datei = pfad("hoch.png");
    QImage bild(90, 160, QImage::Format_RGB32);
    bild.fill(Qt::darkGreen);
    ASSERT_TRUE(bild.save(QString::fromStdString(datei)));
    vollbild::frmVollbild f;
    EXPECT_EQ(f.size(), QSize(426, 290));
    f.SetzeBild(testhilfe::AufArbeiter([&] { return imaging::LadeBildDatei(datei, album::Ladeumgebung()).bild; }));
    f.show();
    // Minimized and restored: it fits the restored window again.
    f.showMinimized();
    f.showNormal();
    EXPECT_EQ(f.Image1->geometry(), QRect(0, 0, f.width(), f.height()));
    const QRect box = gezeigtesBild(f);
    EXPECT_NEAR(box.height(), f.height(), 1);
    EXPECT_NEAR(static_cast<double>(box.width()) / box.height(), 90.0 / 160.0, 0.01);
    // Nothing readable: a black window.
    f.SetzeBild(nullptr);
    EXPECT_TRUE(gezeigtesBild(f).isEmpty());
}

// The view opens at once and reads its file beside the window: black while the read is held,
// the picture once it is in.
TEST_F(Vollbild, OeffnetSofortUndZeigtDasBildWennEsDaIst)
{
    const std::string datei = pfad("breit.png");
    QImage bild(160, 90, QImage::Format_RGB32);
    bild.fill(Qt::darkGreen);
    ASSERT_TRUE(bild.save(QString::fromStdString(datei)));
    // Reads until `los` is set; a read on this thread passes at once (it would hold the test itself).
    const auto gehalten = [](std::promise<void>& los) {
        platform::Ladeumgebung u = album::Ladeumgebung();
        u.sucheDatei = [losgelassen = los.get_future().share(), hier = std::this_thread::get_id(),
                        suche = u.sucheDatei](std::string& p) {
            if (std::this_thread::get_id() != hier)
                losgelassen.wait();
            return suche(p);
        };
        return u;
    };
    std::promise<void> los;
    vollbild::frmVollbild f;
    f.resize(320, 200);
    f.Lies(datei, gehalten(los));
    f.show();
    EXPECT_TRUE(gezeigtesBild(f).isEmpty());
    los.set_value();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return f.BildGezeigt(); }));
    EXPECT_EQ(gezeigtesBild(f).size(), QSize(320, 180));
    // Closed while its read is held, a view goes at once; what it read is dropped.
    std::promise<void> spaeter;
    {
        vollbild::frmVollbild zu;
        zu.Lies(datei, gehalten(spaeter));
    }
    spaeter.set_value();
    // A file nothing reads leaves it black.
    f.SetzeBild(nullptr);
    f.Lies(pfad("fehlt.png"), album::Ladeumgebung());
    ASSERT_TRUE(testhilfe::WarteBis([&] { return f.BildGezeigt(); }));
    EXPECT_TRUE(gezeigtesBild(f).isEmpty());
}

}  // namespace
