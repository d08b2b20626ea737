#pragma once
// Ground for the template tests: a private program folder, scripted dialogs and message box, and
// a small album whose templates name picture files made in the test's folder.

#include <memory>
#include <string>

#include <QColor>

#include "album/Seite.h"
#include "support/SkriptDialoge.h"
#include "support/TestUmgebung.h"

namespace vorlagentest {

class VorlagenTest : public testhilfe::AlbumTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A w × h picture of one colour at the path (folders made); the ending picks the format.
    static void Bild(const std::string& pfad, int w, int h, QColor farbe);
    // Page and cover templates with a background, buttons, a picture, a panorama and a text, whose
    // pictures lie in the test's folder; also sets text styles and an album name and page.
    void BaueAlbum();

    std::shared_ptr<testhilfe::SkriptDialoge> mDialoge;
};

}  // namespace vorlagentest
