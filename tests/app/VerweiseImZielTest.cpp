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
#include <zip.h>

#include <QApplication>
#include <QImage>
#include <QEvent>
#include <QLabel>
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

    // The folder chooser answered with `ordner` once it shows.
    static void waehle(const std::string& ordner, bool& gesehen)
    {
        if (auto* wahl = dynamic_cast<hauptfenster::PfadSuchen*>(QApplication::activeModalWidget()); wahl && !gesehen) {
            gesehen = true;
            wahl->SetzePfad(ordner);
            QTimer::singleShot(0, wahl, &hauptfenster::PfadSuchen::OK_Click);
        }
    }

    static bool generatorOffen()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<exportui::FrmHTMLGenerator*>(w) && w->isVisible())
                return true;
        return false;
    }

    // Extras, "HTMLAlbum generieren" of every page into `ziel`, to its closing notice.
    void exportiere(hauptfenster::frmMDI& haupt, const std::string& ziel)
    {
        bool auswahlGesehen = false, ordnerGesehen = false;
        QTimer::singleShot(0, haupt.Menue(QStringLiteral("mnuHTMLGenerieren")), &QAction::trigger);
        ASSERT_TRUE(programmlauf::LaufeBis(
            [&] {
                if (auto* auswahl = dynamic_cast<exportui::frmAuswahl*>(QApplication::activeModalWidget());
                    auswahl && !auswahlGesehen) {
                    auswahlGesehen = true;
                    QTimer::singleShot(0, auswahl->findChild<QPushButton*>(QStringLiteral("cmsStarten")), &QPushButton::click);
                }
                waehle(ziel, ordnerGesehen);
            },
            [&] { return ordnerGesehen && !QApplication::activeModalWidget() && !generatorOffen(); }));
        ASSERT_FALSE(mMeldungen->gezeigt.empty());
        EXPECT_EQ(mMeldungen->gezeigt.back().titel, "Export fertig") << mMeldungen->gezeigt.back().text;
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

    exportiere(*haupt, web);

    bool mailordnerGesehen = false;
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

// "HTMLAlbum Mail" while the name of a file it packs is swapped for a link to a private file the
// moment the archive's status line names it: the file was opened when it was judged and is packed
// from there, so the archive holds the export's own bytes and none of the private file.
TEST_F(VerweiseImZielTest, MailarchivPacktWasEsGeprueftHat)
{
    hauptfenster::frmMDI* haupt = programmlauf::StarteProgramm(mProgramm, legeAlbumAn());
    ASSERT_NE(haupt, nullptr);
    const std::string mail = pfad("mail/"), geheim = pfad("geheim");
    fs::create_directories(mail);
    const std::vector<uint8_t> schluessel{'-', '-', 'B', 'E', 'G', 'I', 'N', ' ', 'K', 'E', 'Y'};
    testhilfe::SchreibeBytes(geheim, schluessel);

    // The label repaints at once for every entry it names; the swap comes then.
    struct Tausch : QObject {
        std::string ordner, geheim;
        std::vector<uint8_t> vorher;
        bool getauscht = false;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            const auto* label = qobject_cast<QLabel*>(o);
            if (!getauscht && label && e->type() == QEvent::Paint && label->text() == QStringLiteral("code.html")) {
                getauscht = true;
                vorher = testhilfe::LiesBytes(ordner + "code.html");
                fs::rename(ordner + "code.html", ordner + "code.alt");
                fs::create_symlink(geheim, ordner + "code.html");
            }
            return false;
        }
    } tausch;
    tausch.ordner = mail;
    tausch.geheim = geheim;
    bool ordnerGesehen = false;
    QTimer::singleShot(0, haupt->Menue(QStringLiteral("mnuHtmlAlbumForMail")), &QAction::trigger);
    ASSERT_TRUE(programmlauf::LaufeBis(
        [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* g = dynamic_cast<exportui::FrmHTMLGenerator*>(w))
                    if (auto* status = g->findChild<QLabel*>(QStringLiteral("LblStatus")))
                        status->installEventFilter(&tausch);
            waehle(mail, ordnerGesehen);
        },
        [&] { return ordnerGesehen && !generatorOffen(); }));
    ASSERT_TRUE(tausch.getauscht);
    EXPECT_EQ(mMeldungen->gezeigt.back().titel, "Export fertig") << mMeldungen->gezeigt.back().text;

    int fehler = 0;
    zip_t* za = zip_open((mail + "brUrlaub.zip").c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &fehler);
    ASSERT_NE(za, nullptr);
    zip_stat_t st;
    ASSERT_EQ(zip_stat(za, "code.html", 0, &st), 0);
    std::vector<uint8_t> gepackt(st.size);
    zip_file_t* datei = zip_fopen(za, "code.html", 0);
    ASSERT_NE(datei, nullptr);
    EXPECT_EQ(zip_fread(datei, gepackt.data(), gepackt.size()), static_cast<zip_int64_t>(gepackt.size()));
    zip_fclose(datei);
    zip_close(za);
    EXPECT_EQ(gepackt, tausch.vorher);
    EXPECT_EQ(testhilfe::LiesBytes(geheim), schluessel);
}

// A received album whose picture index keeps its thumbnails in "BildIndexThumps", a link to a
// folder elsewhere (absolute or relative), its photo newer than its thumbnail: "HTMLAlbum
// generieren" ends ready and writes no thumbnail through the link; what it leads to keeps its bytes.
class BildindexVerweisTest : public VerweiseImZielTest, public ::testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(Verweise, BildindexVerweisTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& relativ) { return relativ.param ? "relativ" : "absolut"; });

TEST_P(BildindexVerweisTest, OrdnerAlsVerweisWirdNichtBeschrieben)
{
    const std::string album = pfad("album/"), draussen = pfad("daumen/");
    fs::create_directories(album);
    fs::create_directories(draussen);
    QImage alt(30, 20, QImage::Format_RGB32);
    alt.fill(Qt::blue);
    ASSERT_TRUE(alt.save(QString::fromStdString(draussen + "BRIndex1.jpg")));
    const auto vorher = testhilfe::LiesBytes(draussen + "BRIndex1.jpg");
    fs::create_directory_symlink(GetParam() ? "../daumen" : draussen, album + "BildIndexThumps");
    // The photo comes after its thumbnail: the export would make the thumbnail again.
    QImage bild(60, 40, QImage::Format_RGB32);
    bild.fill(QColor(200, 120, 40));
    ASSERT_TRUE(bild.save(QString::fromStdString(album + "bild.png")));
    album::tBildElement daumen = programmlauf::Fotoelement(album + "BildIndexThumps/BRIndex1.jpg", 10, 30, 20);
    daumen.Link = album + "bild.png";
    const std::string datei = programmlauf::SchreibeUrlaubMit(album, "deutsch", daumen);

    hauptfenster::frmMDI* haupt = programmlauf::StarteProgramm(mProgramm, datei);
    ASSERT_NE(haupt, nullptr);
    exportiere(*haupt, pfad("web/"));
    EXPECT_EQ(testhilfe::LiesBytes(draussen + "BRIndex1.jpg"), vorher);
    EXPECT_EQ(std::distance(fs::directory_iterator(draussen), {}), 1);
    EXPECT_TRUE(fs::is_symlink(album + "BildIndexThumps"));
}

}  // namespace
