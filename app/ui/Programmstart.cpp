#include "app/ui/Programmstart.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSettings>

#include "album/Albumoperationen.h"
#include "album/Dialoge.h"
#include "album/Haken.h"
#include "album/Ungespeichert.h"
#include "app/shell/LetzteDateien.h"
#include "app/ui/frmAbout.h"
#include "app/ui/frmMDI.h"
#include "app/ui/frmSplash.h"
#include "options/Optionsfenster.h"

namespace ui {

namespace {

// The tools of the start modes come with the picture explorer and the image tools.
class NochKeineWerkzeuge : public start::IStartWerkzeuge {
public:
    Lauf Explorer(const std::string&) override { return Lauf::Fehlt; }
    Lauf RoteAugen(const std::string&, bool) override { return Lauf::Fehlt; }
    Lauf Bildbearbeitung(const std::string&, bool) override { return Lauf::Fehlt; }
    Lauf Groessenaenderung(const std::string&, bool) override { return Lauf::Fehlt; }
};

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
            if (frmMDI* h = frmMDI::Instanz()) {
                h->Sprachumschaltung();
                h->AktualisiereAlbumExplorer();
            }
        };
        offen->speicherOptimieren = [] {
            if (frmMDI* h = frmMDI::Instanz())
                h->lblRAM_Click();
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

HauptfensterDienste ProgrammDienste()
{
    HauptfensterDienste d = GrundDienste();
    d.AlbumNeu = [] { return album::AlbumNeu(); };
    d.AlbumOeffnen = [](const std::string& name) { return album::AlbumOeffnen(name); };
    d.AlbumSpeichern = [](bool speichernUnter) { return album::AlbumSpeichern(speichernUnter); };
    d.SeiteLaden = [](int16_t pos, const std::string& name, bool nurDaten) {
        return album::SeiteLaden(pos, name, nurDaten);
    };
    d.VerschiebeSeite = [](int16_t von, int16_t nach) { album::VerschiebeSeite(von, nach); };
    d.NeueSeite = [](const std::string& name) { return album::haken().NeueSeite(name); };
    d.FrageUngespeichert = [] { return album::FrageUngespeichert(); };
    d.Farbe = [](int32_t start) { return album::dialogdienst().Farbe(start); };
    d.ZeigeOptionen = ZeigeOptionsfenster;
    d.ZeigeInfo = [] {
        frmAbout info(frmMDI::Instanz());
        info.exec();
    };
    return d;
}

// The recent albums, newest first, in the user's settings.
void NeueLetzteDatei(const std::string& pfad)
{
    QSettings einstellungen(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Brisora"),
                            QStringLiteral("Brisora"));
    einstellungen.beginGroup(QStringLiteral("Recent Files"));
    std::vector<std::string> liste;
    for (int i = 1; i <= shell::kLetzteDateienMax; ++i) {
        const QString eintrag = einstellungen.value(QStringLiteral("RecentFile%1").arg(i)).toString();
        if (!eintrag.isEmpty())
            liste.push_back(eintrag.toStdString());
    }
    shell::NimmInListeAuf(liste, pfad);
    for (int i = 1; i <= shell::kLetzteDateienMax; ++i) {
        const QString schluessel = QStringLiteral("RecentFile%1").arg(i);
        if (i <= static_cast<int>(liste.size()))
            einstellungen.setValue(schluessel, QString::fromStdString(liste[i - 1]));
        else
            einstellungen.remove(schluessel);
    }
    einstellungen.sync();
    if (auto* fenster = frmMDI::Instanz())
        fenster->LadeLetzteDateien();
}

}  // namespace

Programmstart::Programmstart(std::vector<std::string> argumente, std::string programm)
    : mArgumente(std::move(argumente)), mWerkzeuge(std::make_unique<NochKeineWerkzeuge>())
{
    start::StartDienste dienste;
    dienste.werkzeuge = mWerkzeuge.get();
    dienste.argumente = mArgumente;
    dienste.programm = std::move(programm);
    dienste.zeigeHauptfenster = [this] {
        mHauptfenster = std::make_unique<frmMDI>(ProgrammDienste());
        mHauptfenster->MDIForm_Load(
            mArgumente, [this](const QString& text) { mSplash->SetzeStatus(text); }, [this] { mSplash->Entlade(); });
    };
    dienste.zeigeAssistent = [] {};  // the new-album wizard comes with its own window
    dienste.beenden = [] { QCoreApplication::exit(0); };
    mSplash = std::make_unique<frmSplash>(std::move(dienste));

    auto& haken = album::haken();
    haken.AktualisiereAlbumExplorer = [] {
        if (auto* fenster = frmMDI::Instanz())
            fenster->AktualisiereAlbumExplorer();
    };
    haken.WaehleExplorerKnoten = [](int knoten) {
        if (auto* fenster = frmMDI::Instanz())
            fenster->WaehleExplorerKnoten(knoten);
    };
    haken.StatusAktualisieren = [] {
        if (auto* fenster = frmMDI::Instanz())
            fenster->tmrSystemstatus_Timer();
    };
    haken.SchliesseStartfenster = [this] { mSplash->Entlade(); };
    haken.NeueLetzteDatei = NeueLetzteDatei;
}

Programmstart::~Programmstart()
{
    // The hooks point into this object.
    auto& haken = album::haken();
    haken.SchliesseStartfenster = [] {};
    mHauptfenster.reset();
    mSplash.reset();
}

void Programmstart::Zeige()
{
    mSplash->show();
}

}  // namespace ui
