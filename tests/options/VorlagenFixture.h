#pragma once
// Ground for the template tests: a private program folder, scripted dialogs and message box, and
// a small album whose templates name picture files made in the test's folder.

#include <memory>
#include <string>

#include <QColor>
#include <QImage>

#include "album/Seite.h"
#include "options/vorlagen/Vorlagenbefehle.h"
#include "options/vorlagen/Vorlagenexport.h"
#include "options/vorlagen/Vorlagenimport.h"
#include "options/vorlagen/Vorlagespeichern.h"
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

    // The template commands to their end, as the window's thread takes them: the save, and the
    // export and import of archives.
    static album::Ergebnis<vorlagen::Speicherausgang> Speichere(const vorlagen::Fortschritt& fortschritt = {});
    static album::Ergebnis<bool> Befehl(void (*befehl)(vorlagen::Befehlsende));
    // The drawing, the export, the import and the archive's list, run on a thread of their own as
    // the program runs them beside the window.
    static QImage Vorschau(const album::tAlbum& album);
    static vorlagen::Exportergebnis Exportiere(const std::string& vorlage, const std::string& archiv);
    static vorlagen::Importergebnis Importiere(const std::string& archiv);
    static vorlagen::Archivinhalt Inhalt(const std::string& archiv);

    std::shared_ptr<testhilfe::SkriptDialoge> mDialoge;
};

}  // namespace vorlagentest
