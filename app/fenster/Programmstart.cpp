#include "app/fenster/Programmstart.h"

#include <cmath>
#include <functional>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFontMetrics>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProcess>

#include "album/Albumoperationen.h"
#include "album/Dialoge.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Medienbefund.h"
#include "album/Meldung.h"
#include "album/Ungespeichert.h"
#include "app/Optionendatei.h"
#include "app/shell/Lebenszyklus.h"
#include "app/shell/LetzteDateien.h"
#include "app/shell/Werkzeugleiste.h"
#include "app/fenster/ExplorerWerkzeuge.h"
#include "app/fenster/Hilfebrowser.h"
#include "app/fenster/PfadSuchen.h"
#include "app/fenster/Signalende.h"
#include "app/fenster/QtSprache.h"
#include "app/fenster/StartWerkzeuge.h"
#include "app/fenster/frmAbout.h"
#include "app/fenster/LetzteDateienSpeicher.h"
#include "app/fenster/Liegengebliebenes.h"
#include "app/fenster/frmMDI.h"
#include "app/fenster/frmSplash.h"
#include "dialogs/hintergrund/frmFrageHintergrund.h"
#include "dialogs/navigation/FrmFrageNavigat.h"
#include "app/wizard/Baufenster.h"
#include "app/wizard/frmWizzard.h"
#include "dialogs/text/FrmFrageText.h"
#include "dialogs/vollbild/frmVollbild.h"
#include "pages/Albumoeffnen.h"
#include "pages/Spielmodus.h"
#include "controls/host/Steuerregister.h"
#include "dialogs/panorama/FrmFragePanorbit.h"
#include "dialogs/bild/frmFrageBild.h"
#include "export/Generatorschritte.h"
#include "export/Webbildwandler.h"
#include "pages/Linkfolge.h"
#include "export/Spezialseiten.h"
#include "export/Spezialseitenwahl.h"
#include "export/fenster/FrmGenerator.h"
#include "export/fenster/FrmHTMLGenerator.h"
#include "export/fenster/frmAuswahl.h"
#include "imaging/Bildurteil.h"
#include "options/Optionsfenster.h"
#include "pages/Seitenbau.h"
#include "pages/Aktivierung.h"
#include "pages/Elementdialoge.h"
#include "pages/werkzeuge/mdiTools.h"
#include "platform/Dateien.h"
#include "platform/Fensterfaden.h"
#include "platform/Fensterpost.h"
#include "platform/Hilfsprogrammfehler.h"
#include "platform/Klangpruefung.h"
#include "pages/Textmessen.h"
#include "pages/frmNotePad.h"
#include "pages/seitenfenster/Albumbefehle.h"
#include "pages/seitenfenster/Formatleiste.h"
#include "pages/seitenfenster/Seitenleben.h"
#include "tools/explorer/fenster/FrmBildviewer.h"
#include "tools/panorama/fenster/Vollbildansicht.h"
#include "tools/print/fenster/QtDrucker.h"
#include "tools/print/fenster/frmDruckenMulti.h"
#include "ui/Arbeitsfenster.h"
#include "ui/Hilfetaste.h"
#include "ui/QtDialoge.h"
#include "ui/Sanduhr.h"
#include "ui/Schliesswache.h"

namespace hauptfenster {

namespace {

// What the web album export needs of the main window: its folder chooser, play mode, mail program.
webexport::Exportdienste ExportDienste()
{
    webexport::Exportdienste d;
    d.PfadSuchen = [](const std::string& start) { return FrageOrdner(start, frmMDI::Instanz()); };
    d.PlaymodeAn = [] { return frmMDI::Instanz() && frmMDI::Instanz()->Knopf(shell::kKnopfStop)->isEnabled(); };
    d.PlaymodeAus = [] { frmMDI::Instanz()->Toolbar1_ButtonClick(shell::kKnopfStop); };
    d.Bildwandler = std::make_shared<webexport::Webbildwandler>();
    // Linux has no shell open action for "mailto:" with an attachment: the desktop's mail program
    // gets the archive, with no recipient (a placeholder would have to be deleted by hand).
    d.OeffneMail = [](const std::string& archiv) {
        QProcess::startDetached(QStringLiteral("xdg-email"), {QStringLiteral("--subject"), QStringLiteral("Hallo"),
                                                              QStringLiteral("--attach"), QString::fromStdString(archiv)});
    };
    return d;
}

// What the special-page generators need of the windows: text measured as a label shows it, the
// main window's progress, the hourglass, the picture converter and the message box for questions.
webexport::Generatordienste GeneratorDienste()
{
    webexport::Generatordienste generator;
    generator.Messe = [](const album::tSchrift& stil, const std::string& text) {
        const QSize groesse = QFontMetrics(seiten::SchriftVon(stil)).size(0, QString::fromStdString(text));
        return platform::Bildgroesse{groesse.width(), groesse.height()};
    };
    generator.ZeigeFortschritt = [](const std::string& text, int wert, int maximum) {
        if (auto* fenster = frmMDI::Instanz())
            fenster->ZeigeFortschritt(QString::fromStdString(text), wert, maximum);
    };
    generator.Sanduhr = ui::SetzeSanduhr;
    generator.Bildwandler = std::make_shared<webexport::Webbildwandler>();
    generator.Frage = album::FrageNachMeldungen;
    return generator;
}

// The new-album wizard over the main window; its finish starts the main window's building timer.
void ZeigeAssistent(bool mitStartfeld)
{
    assistent::frmWizzard::Dienste d;
    d.StarteAlbumbau = [](const assistent::Uebergabe& daten) {
        if (frmMDI* haupt = frmMDI::Instanz())
            haupt->StarteAssistentenAlbum(daten);
    };
    d.FrageOrdner = [](const std::string& start) { return FrageOrdner(start, frmMDI::Instanz()); };
    d.Hilfe = [] { ZeigeHilfeImBuch(shell::kHilfeAssistent); };
    assistent::frmWizzard fenster(std::move(d), mitStartfeld, frmMDI::Instanz());
    fenster.exec();
}

// One options window at a time: showing it again while it is open only switches its panel.
void ZeigeOptionsfenster(const std::string& panel, bool modal)
{
    static QPointer<options::Optionsfenster> offen;
    frmMDI* haupt = frmMDI::Instanz();
    if (!offen) {
        std::vector<std::string> schriften;
        if (haupt)
            for (int i = 0; i < haupt->CmbFonts()->count(); ++i)
                schriften.push_back(haupt->CmbFonts()->itemText(i).toStdString());
        offen = new options::Optionsfenster(std::move(schriften), haupt);
        offen->setAttribute(Qt::WA_DeleteOnClose);
        offen->nachUebernahme = [](const options::Uebernahmefolgen&) {
            // What was applied holds from now on, even when the program does not end cleanly.
            (void)start::SchreibeOptionen(album::kern().Programmpfad, album::kern().ProgrammOptionen);
            SetzeQtSprache(album::kern().ProgrammOptionen.Sprache);
            // The open pages show the link colour and language just applied, and the tool
            // window's grid buttons stand as the grid options now are.
            for (const auto& fenster : album::kern().SeitenFenster)
                if (auto* seite = dynamic_cast<seiten::frmNotePad*>(fenster.get()))
                    seiten::PasseAnOptionenAn(static_cast<int16_t>(seite->Slot()));
            if (frmMDI* h = frmMDI::Instanz(); h && h->Werkzeugfenster())
                h->Werkzeugfenster()->SynchronisiereRaster();
            explorer::FrmBildviewer::Erneuere();
            if (frmMDI* h = frmMDI::Instanz()) {
                h->Sprachumschaltung();
                h->AktualisiereAlbumExplorer();
            }
            for (const auto& fenster : album::kern().SeitenFenster)
                if (auto* seite = dynamic_cast<seiten::frmNotePad*>(fenster.get()))
                    seite->Sprachumschaltung();
        };
        offen->speicherOptimieren = [] {
            if (frmMDI* h = frmMDI::Instanz())
                h->lblRAM_Click();
        };
        offen->zeigeFortschritt = [](const std::string& text, int wert, int maximum) {
            if (frmMDI* h = frmMDI::Instanz())
                h->ZeigeFortschritt(QString::fromStdString(text), wert, maximum);
        };
        offen->spielmodusAus = [] {
            frmMDI* h = frmMDI::Instanz();
            if (h && h->Knopf(shell::kKnopfStop) && h->Knopf(shell::kKnopfStop)->isEnabled())
                h->Toolbar1_ButtonClick(shell::kKnopfStop);
        };
    }
    if (!panel.empty()) {
        offen->modell().ZeigeNurPanel(panel);
        offen->Aktualisiere();
    }
    // A window already open without modality stays so: it is brought to the front.
    if (modal && !offen->isVisible()) {
        offen->exec();
        return;
    }
    offen->show();
    offen->raise();
    offen->activateWindow();
}

// Every service of the main window; the window refuses a set with gaps.
HauptfensterDienste ProgrammDienste()
{
    HauptfensterDienste d;
    d.Assistent = ZeigeAssistent;
    d.BaueAssistentenAlbum = [](const assistent::Uebergabe& daten) {
        assistent::BaueAlbumMitFortschritt(frmMDI::Instanz(), daten, GeneratorDienste());
    };
    d.AlbumNeu = seitenfenster::StarteNeuesAlbum;
    d.AlbumOeffnen = seiten::StarteAlbumOeffnen;
    d.AlbumSpeichern = seitenfenster::SpeichereAlbum;
    d.SeiteLaden = [](int16_t pos, const std::string& name, bool nurDaten) {
        return album::Melde(album::SeiteLaden(pos, name, nurDaten, album::FrageNachMeldungen));
    };
    d.VerschiebeSeite = [](int16_t von, int16_t nach) { album::VerschiebeSeite(von, nach); };
    d.NeueSeite = [](const std::string& name) { return album::haken().NeueSeite(name); };
    d.FrageUngespeichert = [] { return album::FrageUngespeichert(); };
    d.SetzePlaymode = [](bool an) { seiten::SetzePlaymode(an ? album::kWahr : album::kFalsch); };
    d.Farbe = [](int32_t start) { return album::dialogdienst().Farbe(start); };
    d.Explorer = [](album::Explorermodus modus) { explorer::FrmBildviewer::Instanz().ZeigeModal(modus); };
    d.ZeigeOptionen = ZeigeOptionsfenster;
    d.ZeigeInfo = [] {
        frmAbout info(frmMDI::Instanz());
        info.exec();
    };
    d.HTMLGenerieren = [] {
        bool exportieren = false;
        exportui::frmAuswahl auswahl([&exportieren] { exportieren = true; }, frmMDI::Instanz());
        auswahl.Form_Load();
        auswahl.exec();
        if (!exportieren)
            return;
        // The run holds the program's input while the main window goes on (its close stops it).
        auto* generator =
            new exportui::FrmHTMLGenerator(false, webexport::OffenesAlbum(), ExportDienste(), frmMDI::Instanz());
        generator->setAttribute(Qt::WA_DeleteOnClose);
        generator->show();
        generator->Form_Load();
    };
    d.ZeigeGenerator = [] {
        if (!album::Melde(webexport::SpezialseitenMoeglich()))
            return;
        exportui::FrmGenerator::Dienste dienste;
        const auto export_ = ExportDienste();
        dienste.PlaymodeAus = [export_] {
            if (export_.PlaymodeAn())
                export_.PlaymodeAus();
        };
        dienste.Hilfe = [] { ZeigeHilfeImBuch(shell::kHilfeSpezialseiten); };
        dienste.GeneratorDienste = GeneratorDienste();
        exportui::FrmGenerator dialog(dienste, frmMDI::Instanz());
        dialog.Form_Load();
        dialog.exec();
    };
    d.HtmlAlbumForMail = [] {
        auto* generator =
            new exportui::FrmHTMLGenerator(true, webexport::OffenesAlbum(), ExportDienste(), frmMDI::Instanz());
        generator->setAttribute(Qt::WA_DeleteOnClose);
        generator->show();
        generator->Form_Load();
    };
    d.Hilfe = ZeigeHilfeDerSprache;
    return d;
}

// Every page slot opens as a page window in the main window's MDI area; the page building reaches
// the main window's toolbar, status strip and active child through its hooks.
void RichteSeitenfensterEin(const std::function<druck::IDrucker&()>& drucker, const seiten::Seitenfensterteile& teile)
{
    album::haken().SeitenFensterFabrik = [teile](int16_t slot) {
        frmMDI* haupt = frmMDI::Instanz();
        auto fenster = seiten::frmNotePad::Erzeuge(slot, haupt ? haupt->Arbeitsflaeche() : nullptr, teile);
        // The page's album and view menus begin with the main window's own entries.
        if (auto* seite = dynamic_cast<seiten::frmNotePad*>(fenster.get()); seite && haupt) {
            QMenu* albumMenue = seite->Menueleiste(QStringLiteral("mnuAlbum"));
            albumMenue->insertActions(albumMenue->actions().value(0),
                                      {haupt->Menue(QStringLiteral("mnuFNew")), haupt->Menue(QStringLiteral("mnuFOpen"))});
            QMenu* ansicht = seite->Menueleiste(QStringLiteral("mnuAnsicht"));
            ansicht->insertActions(ansicht->actions().value(0),
                                   {haupt->Menue(QStringLiteral("mnuWerkzeug")), haupt->Menue(QStringLiteral("mnuAlbumExplorer")),
                                    haupt->Menue(QStringLiteral("mnuBrisoraExplorer"))});
        }
        return fenster;
    };
    album::haken().UebernimmVorlagenfenster = seitenfenster::UebernimmVorlagenfenster;
    seiten::elementdialoge().Hintergrund = [](seiten::frmNotePad& fenster) {
        hintergrund::frmFrageHintergrund dialog(
            static_cast<int16_t>(fenster.Slot()), [] { ZeigeHilfeImBuch(shell::kHilfeHintergrund); }, frmMDI::Instanz());
        dialog.exec();
    };
    seiten::elementdialoge().Navigation = [](seiten::frmNotePad& fenster) {
        navigation::FrmFrageNavigat dialog(
            static_cast<int16_t>(fenster.Slot()), [] { ZeigeHilfeImBuch(shell::kHilfeNavigation); }, frmMDI::Instanz());
        dialog.exec();
    };
    // The contents page is made in the album, saved or not; it is written with the album.
    seiten::elementdialoge().Inhaltsverzeichnis = [] {
        webexport::Generatordienste dienste = GeneratorDienste();
        (void)webexport::ErzeugeInhaltsverzeichnis(true, dienste);
        album::ZeigeMeldungen(dienste.NimmNachrichten());
    };
    seiten::elementdialoge().Panorama = [](seiten::frmNotePad& fenster, int16_t nr) {
        panoramadialog::ZeigeFragePanorbit(fenster, nr, [] { ZeigeHilfeImBuch(shell::kHilfePanorama); });
    };
    seiten::elementdialoge().Bild = [](seiten::frmNotePad& fenster, int16_t nr) {
        bilddialog::ZeigeBilddialog(static_cast<int16_t>(fenster.Slot()), nr,
                                    [] { ZeigeHilfeImBuch(shell::kHilfeBild); });
    };
    bilddialog::frmFrageBild::Drucken() = [drucker](const std::string& datei, QWidget* eltern) {
        druck::frmDruckenMulti::Oeffne(drucker(), {datei}, eltern);
    };
    seiten::elementdialoge().BildUebernehmen = [](album::ISeitenFenster& fenster, int16_t nr, bool seitenverhaeltnis, bool originalgroesse) {
        bilddialog::UebernimmBild(static_cast<int16_t>(fenster.Slot()), nr, seitenverhaeltnis, originalgroesse);
    };
    auto& bau = seiten::seitenbau();
    bau.StopAktiv = [] { return frmMDI::Instanz() && frmMDI::Instanz()->Knopf(shell::kKnopfStop)->isEnabled(); };
    // Every element dialog's load ends play mode through this: the pages are edited in edit mode.
    bau.SpielmodusAus = [] {
        if (const auto dienste = ExportDienste(); dienste.PlaymodeAn())
            dienste.PlaymodeAus();
    };
    seiten::elementdialoge().Text = [](seiten::frmNotePad& fenster, int16_t nr) {
        textdialog::ZeigeTextdialog(fenster, nr, [] { ZeigeHilfeImBuch(shell::kHilfeText); });
    };
    // A link opens a page as a double click on its node in the album explorer does.
    bau.OeffneSeite = [](int position) {
        if (frmMDI* h = frmMDI::Instanz()) {
            h->WaehleExplorerKnoten(position + 1);
            h->AlbumExplorer_DblClick();
        }
    };
    bau.Seitenweiterschaltung = [](bool an) {
        if (frmMDI* h = frmMDI::Instanz())
            h->Seitenweiterschaltung(an);
    };
    seiten::elementdialoge().Vollbild = vollbild::ZeigeVollbild;
    // The explorer's viewer, shown for play mode: it steps through the page's photos, and F1 in it
    // opens play mode's page.
    seiten::elementdialoge().Bildbetrachter = [](const std::vector<std::string>& fotos, size_t gezeigt) {
        panofenster::Vollbildauftrag auftrag;
        auftrag.datei = fotos.at(gezeigt);
        auftrag.fotos = fotos;
        auftrag.fotoNr = gezeigt;
        auftrag.fenster = "frmPicViewImSpielmodus";
        panofenster::ZeigeImVollbild(auftrag);
    };
    bau.ZeigeFortschritt = [](const QString& text, int32_t wert, int32_t maximum) {
        if (auto* haupt = frmMDI::Instanz())
            haupt->ZeigeFortschritt(text, wert, maximum);
    };
    bau.ZeigeStatus = [](const QString& text) {
        if (auto* haupt = frmMDI::Instanz())
            haupt->ZeigeStatus(text);
    };
    bau.LadeLetzteDateien = [] {
        if (auto* haupt = frmMDI::Instanz())
            haupt->LadeLetzteDateien();
    };
    // The format bar is the main window's while there is one; before, the album's text style.
    seitenfenster::Formatleiste& leiste = *teile.Formatleiste;
    const seitenfenster::Formatleiste ohne;
    auto ausLeiste = [](auto lesen, auto sonst) {
        return [lesen, sonst] { return frmMDI::Instanz() ? lesen(*frmMDI::Instanz()) : sonst(); };
    };
    leiste.Schriftname = ausLeiste([](frmMDI& h) { return h.CmbFonts()->currentText().toStdString(); }, ohne.Schriftname);
    leiste.Groesse = ausLeiste([](frmMDI& h) { return h.CmbFontSize()->currentText().toStdString(); }, ohne.Groesse);
    leiste.SetzeGroesse = [](const std::string& text) {
        if (frmMDI* h = frmMDI::Instanz())
            h->CmbFontSize()->setCurrentText(QString::fromStdString(text));
    };
    leiste.Fett = ausLeiste([](frmMDI& h) { return h.Knopf(shell::kKnopfBold)->isChecked(); }, ohne.Fett);
    leiste.Kursiv = ausLeiste([](frmMDI& h) { return h.Knopf(shell::kKnopfItalic)->isChecked(); }, ohne.Kursiv);
    leiste.Unterstrichen = ausLeiste([](frmMDI& h) { return h.Knopf(shell::kKnopfUnderline)->isChecked(); }, ohne.Unterstrichen);
    leiste.Farbe = ausLeiste([](frmMDI& h) { return h.PicFontColor()->property("farbe").toInt(); }, ohne.Farbe);
    leiste.Zeige = [](const album::tSchrift& schrift) {
        if (frmMDI* h = frmMDI::Instanz())
            h->ZeigeSchrift(schrift);
    };
    // The element controls (image box, panorama, effects) come from the control libraries beside
    // the program; BRISORA_CONTROLS names another folder.
    const QString ordner = qEnvironmentVariableIsSet("BRISORA_CONTROLS")
                               ? qEnvironmentVariable("BRISORA_CONTROLS")
                               : QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../controls"));
    (void)steuerung::Register().LadeBibliotheken(ordner);
}

// While a page window is the active child the menu bar shows its menus, framed by the main
// window's file, extras and help menus; without one, the main window's own.
void ZeigeSeitenmenues(frmMDI& haupt)
{
    const QList<QAction*> eigene = haupt.menuBar()->actions();
    QObject::connect(haupt.Arbeitsflaeche(), &QMdiArea::subWindowActivated, &haupt, [&haupt, eigene] {
        QList<QAction*> soll = eigene;
        if (auto* seite = dynamic_cast<seiten::frmNotePad*>(haupt.Arbeitsflaeche()->currentSubWindow())) {
            const QList<QAction*> menues = seite->Menueleiste();
            soll = {haupt.Menue(QStringLiteral("mnuFile"))};
            soll += menues.mid(0, menues.size() - 1);
            soll += {haupt.Menue(QStringLiteral("mnuExtras")), menues.back(), haupt.Menue(QStringLiteral("mnuHilfe"))};
        }
        QMenuBar* leiste = haupt.menuBar();
        if (leiste->actions() == soll)
            return;
        for (QAction* aktion : leiste->actions())
            leiste->removeAction(aktion);
        leiste->addActions(soll);
    });
}

}  // namespace

Programmstart::Programmstart(std::vector<std::string> argumente, std::string programm)
    : mArgumente(std::move(argumente)),
      mWerkzeuge(std::make_unique<StartWerkzeuge>([this] { mSplash->hide(); }, [](QDialog& fenster) { fenster.exec(); }))
{
    start::StartDienste dienste;
    dienste.werkzeuge = mWerkzeuge.get();
    dienste.argumente = mArgumente;
    dienste.programm = std::move(programm);
    dienste.zeigeHauptfenster = [this] {
        mHauptfenster = std::make_unique<frmMDI>(ProgrammDienste());
        ZeigeSeitenmenues(*mHauptfenster);
        mHauptfenster->MDIForm_Load(
            mArgumente, [this](const QString& text) { mSplash->SetzeStatus(text); }, [this] { mSplash->Entlade(); });
    };
    dienste.spracheGelesen = SetzeQtSprache;
    // The album or page of the command line, or restored kept work, is the start's answer: the
    // wizard's start panel would ask how to begin over it.
    dienste.zeigeAssistent = [this] {
        if (!mHauptfenster || !mHauptfenster->StartMitArbeit())
            ZeigeAssistent(true);
    };
    dienste.beenden = [] { QCoreApplication::exit(0); };
    dienste.raeumeAuf = RaeumeLiegengebliebenesAuf;
    mSplash = std::make_unique<frmSplash>(std::move(dienste));
    mWache = std::make_unique<ui::Schliesswache>([] { return static_cast<QWidget*>(frmMDI::Instanz()); },
                                                 [] { EndeOhneNachfrage(); });

    auto& haken = album::haken();
    haken.AktualisiereAlbumExplorer = [] {
        if (auto* fenster = frmMDI::Instanz())
            fenster->AktualisiereAlbumExplorer();
    };
    haken.WaehleExplorerKnoten = [](int knoten) {
        if (auto* fenster = frmMDI::Instanz())
            fenster->WaehleExplorerKnoten(knoten);
    };
    // The page that the page tools and the page building address: the current page window, also
    // while another window of the program (the floating tools) has the focus.
    seiten::seitenbau().AktiverSlot = []() -> int16_t {
        const frmMDI* fenster = frmMDI::Instanz();
        const QMdiSubWindow* unter = fenster ? fenster->Arbeitsflaeche()->currentSubWindow() : nullptr;
        if (!unter)
            return 0;
        const auto* seite = dynamic_cast<const album::ISeitenFenster*>(unter->widget());
        if (!seite)
            seite = dynamic_cast<const album::ISeitenFenster*>(unter);
        return seite ? static_cast<int16_t>(seite->Slot()) : int16_t{0};
    };
    haken.StatusAktualisieren = [] {
        if (auto* fenster = frmMDI::Instanz())
            fenster->tmrSystemstatus_Timer();
    };
    haken.SchliesseStartfenster = [this] { mSplash->Entlade(); };
    haken.Toolbar1Knopf = [](int index, bool aktiv) {
        if (auto* fenster = frmMDI::Instanz())
            if (QAction* knopf = fenster->Knopf(index))
                knopf->setEnabled(aktiv);
    };
    seiten::seitenbau().WerkzeugGewaehlt = [](const std::string& werkzeug) {
        if (auto* fenster = frmMDI::Instanz(); fenster && fenster->Werkzeugfenster())
            fenster->Werkzeugfenster()->tbrToolBar()->ZeigeWerkzeug(werkzeug);
    };
    haken.Auswahlwerkzeuge = [](int anzahl) {
        if (auto* fenster = frmMDI::Instanz(); fenster && fenster->Werkzeugfenster())
            fenster->Werkzeugfenster()->SetzeAuswahlknoepfe(anzahl);
    };
    haken.NeueLetzteDatei = NeueLetzteDatei;
    // An album save copies into the album's folder only the pictures the program reads and the
    // sounds it plays: a received album's page may name any file of the user's. Judged on the file
    // the copy is made from.
    haken.IstGanzesBild = [](int fd, const std::string& name) { return imaging::IstGanzesBild(fd, name); };
    haken.IstSpielbarerKlang = [](int fd, const std::string&) { return platform::IstSpielbarerKlang(fd); };
    // A helper program missing from the installation is named once, not every file it would read.
    platform::SetzeHilfsprogrammMelder([](const std::string& pfad) { album::ZeigeMeldung(album::HilfsprogrammFehlt(pfad)); });
    // Long work runs away from the window's thread, in a window of the one in front. Work a worker
    // asks for (a web page's sound made while its page is written there) is started from the
    // window's thread, where its window is.
    haken.Nebenher = [](std::string text, album::Arbeit arbeit, album::Danach danach) {
        auto starte = [text = std::move(text), arbeit = std::move(arbeit), danach = std::move(danach)]() mutable {
            QWidget* eigner = QApplication::activeModalWidget();
            ui::ArbeiteNebenher(eigner ? eigner : frmMDI::Instanz(), text, std::move(arbeit), std::move(danach));
        };
        if (platform::IstFensterfaden())
            starte();
        else
            platform::PosteAnFenster(std::move(starte));
    };
    // F1: a dialog's own Help button; any other window its own topic, else that of the window it
    // belongs to.
    ui::F1OeffnetHilfe([](QWidget& fenster) { ZeigeHilfeImBuch(HilfethemaFuer(fenster)); });
    const auto programmdrucker = [this]() -> druck::IDrucker& { return drucker(); };
    RichteSeitenfensterEin(programmdrucker, mSeitenfensterteile);

    explorer::FrmBildviewer::SetzeWerkzeuge(std::make_shared<ExplorerWerkzeuge>(programmdrucker));
    // Closing the explorer of the explorer start mode ends the program with its options saved
    // and its working files (the sounds it made for its previews) removed, as the main window's end does.
    explorer::FrmBildviewer::SetzeProgrammende([] {
        const auto& k = album::kern();
        if (!k.OptionendateiGesperrt)
            start::SchreibeOptionen(k.Programmpfad, k.ProgrammOptionen);
        shell::LeereTemp(k.Programmpfad);
        QCoreApplication::exit(0);
    });

    haken.SucheImAlbum = seiten::SucheUndOeffne;

    // A text label lays its lines out at the font's line distance rounded up to whole pixels.
    haken.Zeilenabstand = [](const album::tSchrift& stil) {
        return static_cast<int>(std::ceil(QFontMetricsF(seiten::SchriftVon(stil)).lineSpacing()));
    };
    // The web pages move each text by what its first line sits lower on the page than in a browser.
    haken.Grundlinienversatz = [](const album::tSchrift& stil) {
        const QFont schrift = seiten::SchriftVon(stil);
        return seiten::Grundlinienversatz(schrift, static_cast<int>(std::ceil(QFontMetricsF(schrift).lineSpacing())));
    };
    // The family the font system resolved the page's font to.
    haken.GezeichneteFamilie = [](const album::tSchrift& stil) {
        return QFontInfo(seiten::SchriftVon(stil)).family().toStdString();
    };

}

Programmstart::~Programmstart()
{
    // The hooks point into this object.
    auto& haken = album::haken();
    haken.SchliesseStartfenster = [] {};
    haken.SeitenFensterFabrik = album::Haken().SeitenFensterFabrik;
    haken.UebernimmVorlagenfenster = [] {};
    haken.Zeilenabstand = album::Haken().Zeilenabstand;
    haken.Grundlinienversatz = album::Haken().Grundlinienversatz;
    haken.GezeichneteFamilie = album::Haken().GezeichneteFamilie;
    seiten::seitenbau().Zuruecksetzen();
    mSeitenfensterteile.Formatleiste->Zuruecksetzen();
    explorer::FrmBildviewer::SetzeProgrammende({});
    bilddialog::frmFrageBild::Drucken() = {};
    explorer::FrmBildviewer::Entlade();
    explorer::FrmBildviewer::SetzeWerkzeuge(nullptr);
    mHauptfenster.reset();
    mSplash.reset();
}

druck::IDrucker& Programmstart::drucker()
{
    if (!mDrucker)
        mDrucker = std::make_unique<druck::QtDrucker>();
    return *mDrucker;
}

void Programmstart::Zeige()
{
    // From the event loop: the toolkit runs the events due (a key, a close, a step) inside the show
    // of a start-up window when no loop runs yet, and the end they bring would end no loop.
    QMetaObject::invokeMethod(mSplash.get(), &QWidget::show, Qt::QueuedConnection);
}

}  // namespace hauptfenster
