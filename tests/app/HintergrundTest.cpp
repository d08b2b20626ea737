// The tool windows end their load on the shared background tile, as the program's other windows
// do: each window and the panels and bars it shows its tools on.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <QWidget>

#include "imaging/cDIBSection.h"
#include "support/Programmfixture.h"
#include "tools/editor/fenster/frmBildteilen.h"
#include "tools/editor/fenster/frmRedEYe.h"
#include "tools/editor/fenster/frmRezise.h"
#include "tools/panorama/Nahteditor.h"
#include "tools/panorama/fenster/frmMakePano.h"
#include "tools/panorama/fenster/frmMakePanoNaht.h"
#include "tools/print/fenster/frmAVImaker.h"
#include "ui/Gestaltung.h"

namespace {

class Hintergrund : public testhilfe::ProgrammTest {};

// The window itself, a child of its by name, or the parent of a named button (a tool bar).
using Teil = std::function<const QWidget*(const QWidget& fenster)>;

Teil selbst()
{
    return [](const QWidget& f) { return &f; };
}

// The lambda keeps the bare pointer, so the name has to outlive the table; the string literals
// below do. The search goes through all descendants, and a name not found gives null, which the
// test reports as a missing part.
Teil kind(const char* name)
{
    return [name](const QWidget& f) { return f.findChild<QWidget*>(QString::fromLatin1(name)); };
}

// The bar is reached through a button on it, so the button has to be a direct child of the bar. A
// missing button gives null instead of a call through a null pointer.
Teil leisteVon(const char* knopf)
{
    return [knopf](const QWidget& f) -> const QWidget* {
        const auto* k = f.findChild<QPushButton*>(QString::fromLatin1(knopf));
        return k ? k->parentWidget() : nullptr;
    };
}

TEST_F(Hintergrund, WerkzeugfensterLiegenAufDemGemeinsamenHintergrund)
{
    // Real pictures on disk, written before the first case runs; only the panorama wizard is
    // handed their paths.
    for (const char* name : {"a.jpg", "b.jpg"}) {
        QImage bild(64, 48, QImage::Format_RGB32);
        bild.fill(Qt::darkCyan);
        ASSERT_TRUE(bild.save(QString::fromStdString(pfad(name)), "JPEG"));
    }
    struct Fensterfall {
        const char* name;
        // Builds the window only when its row is reached, so one of these windows exists at a time
        // and a failure while building falls under its own trace.
        std::function<std::unique_ptr<QWidget>()> mache;
        std::vector<Teil> teile;
    };
    const Fensterfall faelle[] = {
        {"the panorama wizard and its three steps",
         [this] {
             return std::make_unique<panofenster::frmMakePano>(mOrdner, std::vector<std::string>{pfad("a.jpg"), pfad("b.jpg")},
                                                               mOrdner);
         },
         {selbst(), kind("PicSchritt1"), kind("PicSchritt2"), kind("PicSchritt3")}},
        {"the seam editor and its tool bar",
         [] {
             auto links = std::make_unique<imaging::cDIBSection>();
             auto rechts = std::make_unique<imaging::cDIBSection>();
             // EXPECT, not ASSERT: a fatal check returns without a value, which a lambda that
             // returns a window cannot do.
             EXPECT_TRUE(links->Create(40, 30) && rechts->Create(40, 30));
             return std::make_unique<panofenster::frmMakePanoNaht>(
                 std::make_unique<panowerk::Nahteditor>(std::move(links), std::move(rechts), 0, 0));
         },
         {selbst(), leisteVon("cmdAbbrechen")}},
        {"the AVI maker and its wait panel",
         [this] { return std::make_unique<druck::frmAVImaker>(mOrdner, std::vector<druck::Explorereintrag>{}); },
         {selbst(), kind("Picture1")}},
        {"the resize settings", [] { return std::make_unique<editor::frmRezise>(); }, {selbst()}},
        {"the red-eye window", [] { return std::make_unique<editor::frmRedEYe>(); }, {selbst()}},
        {"the splitter", [] { return std::make_unique<editor::frmBildteilen>(std::vector<std::string>{}); }, {selbst()}},
    };
    for (const Fensterfall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto fenster = fall.mache();
        for (size_t i = 0; i < fall.teile.size(); ++i) {
            const QWidget* w = fall.teile[i](*fenster);
            ASSERT_NE(w, nullptr) << "part " << i;
            // Qt fills a child widget with its Window brush only while this flag is on; the right
            // texture without it would stay unseen.
            EXPECT_TRUE(w->autoFillBackground()) << "part " << i;
            // Cache keys match only when both pixmaps refer to the same contents, so a window that
            // loads its own copy of the picture fails even if it looks the same.
            EXPECT_EQ(w->palette().brush(QPalette::Window).texture().cacheKey(), ui::FrmDummy::PicBackround1().cacheKey())
                << "part " << i;
        }
    }
}

}  // namespace
