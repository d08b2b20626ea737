// The full-screen view: its caption by language and its picture stretched over the window.

#include <QImage>
#include <QLabel>

#include "album/Kern.h"
#include "album/Albumladeumgebung.h"
#include "dialogs/vollbild/frmVollbild.h"
#include "imaging/Bildladen.h"
#include "support/TestUmgebung.h"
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

TEST_F(Vollbild, BildFuelltDasFensterVerzerrt)
{
    // A wide picture in a window of other proportions: stretched to the whole client area, from
    // 2 pixels (30 twips) above its top.
    const std::string datei = pfad("breit.png");
    QImage bild(200, 20, QImage::Format_RGB32);
    bild.fill(Qt::darkGreen);
    ASSERT_TRUE(bild.save(QString::fromStdString(datei)));
    vollbild::frmVollbild f;
    EXPECT_EQ(f.size(), QSize(426, 290));
    f.SetzeBild(imaging::LadeBildDatei(datei, album::Ladeumgebung()));
    EXPECT_TRUE(f.Image1->hasScaledContents());
    EXPECT_EQ(f.Image1->geometry(), QRect(0, -2, 426, 290));
    f.show();
    f.resize(300, 500);
    EXPECT_EQ(f.Image1->geometry(), QRect(0, -2, 300, 500));
    EXPECT_EQ(f.Image1->pixmap().size(), QSize(200, 20));
    // Minimized and restored: it fills the restored window again.
    f.showMinimized();
    f.showNormal();
    EXPECT_EQ(f.Image1->geometry(), QRect(0, -2, f.width(), f.height()));
    // Nothing readable: an empty box.
    f.SetzeBild(nullptr);
    EXPECT_TRUE(f.Image1->pixmap().isNull());
}

}  // namespace
