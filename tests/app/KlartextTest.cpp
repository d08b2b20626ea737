// Names from outside (files, folders, an album's pages) that look like markup are shown as they
// are wherever the running program shows them, never as formatted text, in German and in English.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "album/Dialoge.h"
#include "album/Kern.h"
#include "album/Nebenlauf.h"
#include "app/Programmdialoge.h"
#include "app/fenster/PfadSuchen.h"
#include "app/fenster/frmMDI.h"
#include "app/wizard/frmWizzard.h"
#include "export/fenster/frmAuswahl.h"
#include "dialogs/hintergrund/frmFrageHintergrund.h"
#include "pages/Seitenbau.h"
#include "pages/frmNotePad.h"
#include "platform/Dateien.h"
#include "support/Albumschritte.h"
#include "support/Markupwache.h"
#include "support/TestUmgebung.h"
#include "tests/app/Programmlauf.h"
#include "tests/app/Sprachentest.h"
#include "tools/explorer/fenster/FrmBildviewer.h"
#include "ui/FrageDialog.h"

namespace klartexttest {

using album::kern;
namespace fs = std::filesystem;

using testhilfe::kMarkup;

class KlartextTest : public programmlauf::Sprachentest {
protected:
    // Runs `schritt` in the window of class T that `oeffne` brings up, once it shows, and looks at
    // every label then; the labels that showed the mark meanwhile.
    template <class T>
    std::set<std::string> gesehenIn(const std::function<void()>& oeffne, const std::function<void(T&)>& schritt)
    {
        mWache->gesehen.clear();
        const auto gelaufen = programmlauf::SobaldOffen<T>([&](T& fenster) {
            schritt(fenster);
            mWache->Sieh();
        });
        QTimer::singleShot(0, oeffne);
        EXPECT_TRUE(programmlauf::WarteBis(
            [&] { return *gelaufen && !QApplication::activeModalWidget() && !programmlauf::ExportfensterOffen(); }))
            << typeid(T).name();
        return mWache->gesehen;
    }

    // Made once the program runs.
    std::optional<testhilfe::Markupwache> mWache;
};

INSTANTIATE_TEST_SUITE_P(Sprachen, KlartextTest, ::testing::Values("deutsch", "englisch"),
                         [](const ::testing::TestParamInfo<const char*>& sprache) { return std::string(sprache.param); });

// The album lies in a folder whose name looks like markup, beside a sound and a photo of such
// names; the program's real windows and Qt's dialogs show them.
TEST_P(KlartextTest, NamenErscheinenWieSieSind)
{
    const std::string ordner = pfad(kMarkup.toStdString() + "/");
    const std::string name = ordner + kMarkup.toStdString();
    fs::create_directories(ordner);
    // A sound that cannot be read: a link to nowhere.
    fs::create_symlink(pfad("nirgends.wav"), name + ".wav");
    // A photo that cannot be turned without a loss: its size is no multiple of the JPEG blocks.
    QImage foto(17, 13, QImage::Format_RGB32);
    foto.fill(Qt::darkGreen);
    ASSERT_TRUE(foto.save(QString::fromStdString(name + ".jpg")));
    EXPECT_TRUE(testhilfe::NeuesAlbum());
    auto& a = kern().AlbumDaten;
    a.Seitenliste[1].Seitenname = kMarkup.toStdString();
    kern().SeitenDaten[static_cast<size_t>(a.Seitenliste[1].Slot)].Seitenklang = name + ".wav";
    a.Albumname = "Reise";
    a.Albumpfad = ordner;
    a.Albumdatei = "Reise.apr";
    programmlauf::SpeichereSeiten(ordner);
    const std::string album = programmlauf::SchreibeAlbumUndOptionen(ordner, "Reise.apr", GetParam());
    hauptfenster::frmMDI* haupt = programmlauf::StarteProgramm(mProgramm, album);
    ASSERT_NE(haupt, nullptr);
    // The open tells once, when the page's sound has been judged beside it, that the sound cannot
    // be played: that message comes before the program's own message boxes stand in below.
    ASSERT_TRUE(programmlauf::WarteBis([&] {
        return std::any_of(mMeldungen->gezeigt.begin(), mMeldungen->gezeigt.end(),
                           [&](const auto& m) { return m.text.find(name + ".wav") != std::string::npos; });
    }));
    album::SetzeDialogdienst(std::make_shared<Programmdialoge>());
    mWache.emplace();

    // Lists every file the explorer knows, as its file type box's entry does, and selects those
    // of the ending.
    const auto waehle = [this](explorer::FrmBildviewer& expl, const std::string& endung) {
        expl.cmbPattern->setCurrentIndex(expl.cmbPattern->findText(
            englisch() ? QStringLiteral("All supported files") : QStringLiteral("Alle unterstützten Dateien")));
        expl.cmbPattern_Click();
        for (int32_t i = 1; i <= expl.ItemAnzahl(); ++i)
            expl.SetzeItemSelected(i, expl.ItemText(i).ends_with(endung));
        expl.showAuswahl();
    };
    const auto explorer = [&] {
        kern().ProgrammOptionen.Startdatei = ordner.substr(0, ordner.size() - 1);
        (void)Programmdialoge().Bildauswahl(kern().ProgrammOptionen.Startdatei, album::Explorermodus::Normal);
    };
    using Gesehen = std::set<std::string>;

    // The explorer's preview names the sound it cannot read.
    EXPECT_EQ(gesehenIn<explorer::FrmBildviewer>(explorer,
                                                 [&](explorer::FrmBildviewer& expl) {
                                                     waehle(expl, ".wav");
                                                     mWache->Sieh();
                                                     expl.cmdAbbrechen->click();
                                                 }),
              Gesehen{"FrmBildviewer/lblMeldung"});

    // The explorer's status line names the photo it copies; here the copy fails for want of
    // space, and the program's message box says so meanwhile.
    fs::create_directories(ordner + "Kopien");
    platform::SetzeSchreibgrenze(ordner + "Kopien", 0);
    album::SetzeMeldungsdienst(std::make_shared<ui::QtMeldungsdienst>());
    EXPECT_EQ(gesehenIn<explorer::FrmBildviewer>(explorer,
                                                 [&](explorer::FrmBildviewer& expl) {
                                                     waehle(expl, ".jpg");
                                                     expl.MenueGeklickt("Kopieren");
                                                     expl.SetzeDir1Path(ordner + "Kopien");
                                                     programmlauf::SobaldOffen<ui::frmFrageJaNeinAlle>(
                                                         [&](ui::frmFrageJaNeinAlle& meldung) {
                                                             mWache->Sieh();
                                                             meldung.Knopf("ok")->click();
                                                         });
                                                     expl.MenueGeklickt("Einfügen");
                                                     expl.cmdAbbrechen->click();
                                                 }),
              (Gesehen{"FrmBildviewer/lblStatus", "frmFrageJaNeinAlle/Label1"}));
    album::SetzeMeldungsdienst(mMeldungen);
    platform::SetzeSchreibgrenze({}, 0);

    // Turning the photo names it in the status line and asks how, naming it.
    mMeldungen->antworten = {"ja"};
    EXPECT_EQ(gesehenIn<explorer::FrmBildviewer>(explorer,
                                                 [&](explorer::FrmBildviewer& expl) {
                                                     waehle(expl, ".jpg");
                                                     programmlauf::SobaldOffen<QInputDialog>([&](QInputDialog& frage) {
                                                         mWache->Sieh();
                                                         frage.reject();
                                                     });
                                                     expl.MenueGeklickt("drehen90rechts");
                                                     // The turn runs beside the window; it asks on the way.
                                                     EXPECT_TRUE(programmlauf::WarteBis(
                                                         [] { return album::LaufendeArbeiten() == 0; }));
                                                     expl.cmdAbbrechen->click();
                                                 }),
              (Gesehen{"FrmBildviewer/lblStatus", "QInputDialog/"}));

    // The page's background names its sound.
    seiten::frmNotePad* seite = programmlauf::Seitenfenster(*haupt, kMarkup.toStdString());
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(gesehenIn<hintergrund::frmFrageHintergrund>(
                  [seite] { seite->Menue(QStringLiteral("mnuHintergrung"))->trigger(); },
                  [](hintergrund::frmFrageHintergrund& dialog) { dialog.reject(); }),
              Gesehen{"frmFrageHintergrund/lblHintergrundMusik"});

    // Saving over an album file that another program changed asks first, naming it.
    std::vector<uint8_t> geaendert = testhilfe::LiesBytes(album);
    geaendert.push_back(0);
    testhilfe::SchreibeBytes(album, geaendert);
    EXPECT_EQ(gesehenIn<QMessageBox>([haupt] { haupt->Menue(QStringLiteral("mnuSpeicherAlbum"))->trigger(); },
                                     [](QMessageBox& frage) { frage.escapeButton()->click(); }),
              Gesehen{"Knopffrage/qt_msgbox_label"});

    // The web export names each page's file it writes.
    fs::create_directories(pfad("web"));
    programmlauf::SobaldOffen<exportui::frmAuswahl>([](exportui::frmAuswahl& auswahl) { auswahl.cmsStarten_Click(); });
    EXPECT_EQ(gesehenIn<hauptfenster::PfadSuchen>([haupt] { haupt->Menue(QStringLiteral("mnuHTMLGenerieren"))->trigger(); },
                                                  [this](hauptfenster::PfadSuchen& wahl) {
                                                      QTest::keyClicks(wahl.txtOrdner(), QString::fromStdString(pfad("web")));
                                                      QTest::keyClick(wahl.txtOrdner(), Qt::Key_Return);
                                                  }),
              Gesehen{"FrmHTMLGenerator/LblStatus"});

    // The wizard names the design and the album's folder, here one typed into the folder chooser.
    kern().ProgrammOptionen.AssistentVorlage = name + ".jpg";
    EXPECT_EQ(gesehenIn<assistent::frmWizzard>([haupt] { haupt->Menue(QStringLiteral("mnuWizzard"))->trigger(); },
                                               [&](assistent::frmWizzard& assistent) {
                                                   assistent.cmdWeiter_Click();
                                                   programmlauf::SobaldOffen<hauptfenster::PfadSuchen>(
                                                       [&](hauptfenster::PfadSuchen& wahl) {
                                                           QTest::keyClicks(wahl.txtOrdner(), QString::fromStdString(ordner));
                                                           QTest::keyClick(wahl.txtOrdner(), Qt::Key_Return);
                                                       });
                                                   assistent.cmdVerzeichnis_Click();
                                                   mWache->Sieh();
                                                   assistent.reject();
                                               }),
              (Gesehen{"frmWizzard/lblBeschreibung", "frmWizzard/lblVerzeichnis"}));

    // The pages and the special pages' makers report through the main window's status line,
    // naming pages.
    mWache->gesehen.clear();
    seiten::seitenbau().ZeigeFortschritt(kMarkup, 1, 2);
    mWache->Sieh();
    EXPECT_EQ(mWache->gesehen, Gesehen{"frmMDI/lblStatus0"});

    EXPECT_EQ(mWache->markup, std::set<std::string>{});
}

}  // namespace klartexttest
