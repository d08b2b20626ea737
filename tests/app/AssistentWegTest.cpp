// The new-album wizard the user's way: started from the main window's menu in the running
// program, finished with pictures and a shipped design, built under a progress window that shows
// every step, and ending with the album's first page open.

#include <filesystem>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include "album/Dialoge.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "app/fenster/Programmstart.h"
#include "app/fenster/frmMDI.h"
#include "app/fenster/frmSplash.h"
#include "app/wizard/frmWizzard.h"
#include "pages/frmNotePad.h"
#include "platform/Programmordner.h"
#include "support/Programmfixture.h"
#include "ui/FrageDialog.h"
#include "support/Testordner.h"

using album::kern;

namespace {

class AssistentWeg : public testhilfe::ProgrammTest {
protected:
    AssistentWeg() : ProgrammTest(testhilfe::kSteuerelementeOrdner) {}

    void SetUp() override
    {
        ProgrammTest::SetUp();
        album::SetzeMeldungsdienst(std::make_shared<ui::QtMeldungsdienst>());
        // A first start: the program folder holds what the program ships, the designs too.
        ASSERT_FALSE(platform::RichteProgrammordnerEin(kern().Programmpfad, platform::ShippedRessourcen()));
    }
};

TEST_F(AssistentWeg, AusDemMenueZumFertigenAlbumMitFortschrittUndErsterSeite)
{
    constexpr int kBilder = 9;
    std::filesystem::create_directories(pfad("fotos"));
    album::Bildwahl auswahl{pfad("fotos/"), {}};
    for (int i = 1; i <= kBilder; ++i) {
        QImage bild(160, 120, QImage::Format_RGB32);
        bild.fill(QColor::fromHsv(i * 20, 180, 200));
        const std::string name = "foto" + std::to_string(i) + ".jpg";
        ASSERT_TRUE(bild.save(QString::fromStdString(pfad("fotos/" + name))));
        auswahl.dateien.push_back(pfad("fotos/" + name));
    }
    mDialoge->bildauswahlen = {auswahl};

    hauptfenster::Programmstart programm({}, "/usr/bin/brisora");
    enum class Stand { Start, Assistent, Bau, Fertig } stand = Stand::Start;
    int hoechsterWert = 0, maximum = 0;
    bool fortschrittSichtbar = false;
    QString ersteSeite;
    QTimer takt;
    takt.setInterval(20);
    QObject::connect(&takt, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* frage = dynamic_cast<ui::frmFrageJaNeinAlle*>(modal)) {
            frage->Knopf("nein")->click();  // the open, empty album is given up unsaved
            return;
        }
        hauptfenster::frmMDI* haupt = programm.Hauptfenster();
        switch (stand) {
        case Stand::Start:
            if (auto* start = dynamic_cast<assistent::frmWizzard*>(modal)) {
                start->Command3_Click();  // the start panel: start normally
                return;
            }
            if (haupt && haupt->isVisible() && programm.Startfenster()->Entladen() && !modal) {
                stand = Stand::Assistent;
                // Outside this tick: the wizard's modal loop lets the ticks go on.
                QTimer::singleShot(0, haupt->Menue(QStringLiteral("mnuWizzard")), &QAction::trigger);
            }
            return;
        case Stand::Assistent:
            if (auto* assistent = dynamic_cast<assistent::frmWizzard*>(modal)) {
                assistent->cmdWeiter_Click();  // the design step: the first shipped design
                assistent->cmdWeiter_Click();
                assistent->cmdBildHinzufuegen_Click();
                stand = Stand::Bau;
                assistent->cmdFertig_Click();
            }
            return;
        case Stand::Bau:
            if (auto* fortschritt = dynamic_cast<QProgressDialog*>(modal)) {
                fortschrittSichtbar = fortschrittSichtbar || fortschritt->isVisible();
                hoechsterWert = std::max(hoechsterWert, fortschritt->value());
                maximum = fortschritt->maximum();
            } else if (!modal && !kern().AlbumDaten.Albumdatei.empty() &&
                       std::filesystem::exists(kern().AlbumDaten.Albumpfad + kern().AlbumDaten.Albumdatei)) {
                if (QMdiSubWindow* aktiv = haupt->Arbeitsflaeche()->activeSubWindow())
                    ersteSeite = aktiv->windowTitle();
                stand = Stand::Fertig;
                haupt->close();
            }
            return;
        case Stand::Fertig:
            return;
        }
    });
    takt.start();
    // A guard of this test alone: a timer left behind would end a later test's dialog loop.
    QTimer notbremse;
    notbremse.setSingleShot(true);
    QObject::connect(&notbremse, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    notbremse.start(20000);
    programm.Zeige();
    EXPECT_EQ(QApplication::exec(), 0);

    ASSERT_EQ(stand, Stand::Fertig);
    EXPECT_TRUE(fortschrittSichtbar);
    // Every picture, the page, the special pages and the album file: the window went all the way.
    EXPECT_EQ(maximum, kBilder + 1 + 2);
    EXPECT_EQ(hoechsterWert, maximum);
    ASSERT_GE(kern().AlbumDaten.Seitenanzahl, 1);
    EXPECT_EQ(ersteSeite.toStdString(), kern().AlbumDaten.Seitenliste[1].Seitenname);
}

}  // namespace
