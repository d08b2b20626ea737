// A folder the user chooses for the program's files may hold symbolic links where those files go,
// to files or to a folder elsewhere. Met the user's way, through the running program's menus and
// windows: what the program writes lands in the chosen folder as files of its own, and nothing the
// links lead to changes.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTimer>

#include "album/Kern.h"
#include "app/fenster/PfadSuchen.h"
#include "app/fenster/Programmstart.h"
#include "app/fenster/frmMDI.h"
#include "export/fenster/FrmHTMLGenerator.h"
#include "export/fenster/frmAuswahl.h"
#include "support/Albumschritte.h"
#include "support/Programmfixture.h"
#include "tests/app/Programmlauf.h"

namespace {

using album::kern;
namespace fs = std::filesystem;

class VerweiseImZielTest : public testhilfe::ProgrammTest {
protected:
    void TearDown() override
    {
        mProgramm.reset();
        ProgrammTest::TearDown();
    }

    // The album "Urlaub": a page "Strand" with a picture, written for a start.
    std::string legeAlbumAn()
    {
        return programmlauf::SchreibeUrlaubMitBild(mOrdner, "deutsch");
    }

    // A folder "draussen/<name>/" with a file and a folder holding one, and in `ziel` a link to
    // each of them under every name of `namen` ("/" at the end: the folder), so links to files,
    // to a folder and to nothing stand where the program writes.
    void legeVerweiseAn(const std::string& ziel, const std::string& name, const std::vector<std::string>& namen)
    {
        const std::string draussen = pfad("draussen/" + name + "/");
        fs::create_directories(draussen + "bilder");
        testhilfe::SchreibeBytes(draussen + "fremd", {'f'});
        testhilfe::SchreibeBytes(draussen + "bilder/menu_bar.gif", {'g'});
        fs::create_directories(ziel);
        for (const std::string& n : namen) {
            const bool ordner = n.ends_with('/');
            const std::string eintrag = ordner ? n.substr(0, n.size() - 1) : n;
            fs::create_symlink(ordner ? draussen + "bilder" : n.ends_with(".html") ? draussen + "nirgends" : draussen + "fremd",
                               ziel + eintrag);
        }
    }

    // Every file below "draussen/" with its bytes.
    std::map<std::string, std::vector<uint8_t>> draussen() const
    {
        std::map<std::string, std::vector<uint8_t>> dateien;
        for (const auto& e : fs::recursive_directory_iterator(pfad("draussen")))
            dateien[e.path().string()] = e.is_regular_file() ? testhilfe::LiesBytes(e.path().string()) : std::vector<uint8_t>{};
        return dateien;
    }

    // The entries below `ordner` that are links.
    static std::vector<std::string> verweise(const std::string& ordner)
    {
        std::vector<std::string> gefunden;
        for (const auto& e : fs::recursive_directory_iterator(ordner))
            if (e.is_symlink())
                gefunden.push_back(e.path().string());
        return gefunden;
    }

    std::unique_ptr<hauptfenster::Programmstart> mProgramm;
};

// Extras, "HTMLAlbum generieren" into a folder whose page, frameset, menu script, record and menu
// images' folder are links, then "HTMLAlbum Mail" into one whose archive, menu page and web picture
// are, and whose menu's empty page links to a file elsewhere: each run ends ready, its files stand
// in the folder as files and folders of their own, what the links led to is as it was, and the
// archive holds nothing a link leads to.
TEST_F(VerweiseImZielTest, WebexportSchreibtNurInDenGewaehltenOrdner)
{
    hauptfenster::frmMDI* haupt = programmlauf::StarteProgramm(mProgramm, legeAlbumAn());
    ASSERT_NE(haupt, nullptr);
    // The menu's images, which the program folder may hold.
    const std::string menuebilder = kern().Programmpfad + "Menü/menu-images/";
    fs::create_directories(menuebilder);
    testhilfe::SchreibeBytes(menuebilder + "menu_bar.gif", {'m'});
    const std::string web = pfad("web/"), mail = pfad("mail/");
    legeVerweiseAn(web, "web", {"Strand.htm", "Urlaub.html", "mtmcode.js", ".webalbum-dateien", "menu-images/"});
    legeVerweiseAn(mail, "mail", {"brUrlaub.zip", "code.html", "Strand_b1.jpg"});
    // The menu's empty page, which the mail run packs when something else put it there.
    fs::create_symlink(pfad("draussen/mail/fremd"), mail + "menu_empty.html");
    const auto vorher = draussen();

    // The folder chooser answered with `ordner` once it shows.
    const auto waehle = [](const std::string& ordner, bool& gesehen) {
        if (auto* wahl = dynamic_cast<hauptfenster::PfadSuchen*>(QApplication::activeModalWidget()); wahl && !gesehen) {
            gesehen = true;
            wahl->SetzePfad(ordner);
            QTimer::singleShot(0, wahl, &hauptfenster::PfadSuchen::OK_Click);
        }
    };
    bool auswahlGesehen = false, ordnerGesehen = false;
    QTimer::singleShot(0, haupt->Menue(QStringLiteral("mnuHTMLGenerieren")), &QAction::trigger);
    ASSERT_TRUE(programmlauf::LaufeBis(
        [&] {
            if (auto* auswahl = dynamic_cast<exportui::frmAuswahl*>(QApplication::activeModalWidget());
                auswahl && !auswahlGesehen) {
                auswahlGesehen = true;
                QTimer::singleShot(0, auswahl->findChild<QPushButton*>(QStringLiteral("cmsStarten")), &QPushButton::click);
            }
            waehle(web, ordnerGesehen);
        },
        [&] { return ordnerGesehen && !QApplication::activeModalWidget(); }));
    ASSERT_FALSE(mMeldungen->gezeigt.empty());
    EXPECT_EQ(mMeldungen->gezeigt.back().titel, "Export fertig") << mMeldungen->gezeigt.back().text;

    bool mailordnerGesehen = false;
    const auto generatorOffen = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<exportui::FrmHTMLGenerator*>(w) && w->isVisible())
                return true;
        return false;
    };
    QTimer::singleShot(0, haupt->Menue(QStringLiteral("mnuHtmlAlbumForMail")), &QAction::trigger);
    ASSERT_TRUE(programmlauf::LaufeBis([&] { waehle(mail, mailordnerGesehen); },
                                       [&] { return mailordnerGesehen && !generatorOffen(); }));
    EXPECT_EQ(mMeldungen->gezeigt.back().titel, "Export fertig") << mMeldungen->gezeigt.back().text;

    EXPECT_EQ(draussen(), vorher);
    EXPECT_EQ(verweise(web), std::vector<std::string>{});
    // The link the run does not write stays, and what it leads to stays out of the archive.
    EXPECT_EQ(verweise(mail), std::vector<std::string>{mail + "menu_empty.html"});
    const std::vector<uint8_t> zip = testhilfe::LiesBytes(mail + "brUrlaub.zip");
    const std::string_view eintraege(reinterpret_cast<const char*>(zip.data()), zip.size());
    EXPECT_NE(eintraege.find("code.html"), std::string_view::npos);
    EXPECT_EQ(eintraege.find("menu_empty.html"), std::string_view::npos);
    for (const std::string& datei : {web + "Strand.htm", web + "Urlaub.html", web + "mtmcode.js", web + ".webalbum-dateien",
                                     web + "menu-images/menu_bar.gif", mail + "brUrlaub.zip", mail + "code.html",
                                     mail + "Strand_b1.jpg"})
        EXPECT_TRUE(fs::is_regular_file(datei)) << datei;
    EXPECT_TRUE(haupt->isVisible());
}

}  // namespace
