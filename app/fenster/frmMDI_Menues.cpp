// The main window's menus: building them, the language switch, the recent albums and the
// entries' click handlers.

#include <QAction>
#include <QLabel>
#include <QMenuBar>

#include "album/Existenz.h"
#include "album/Kern.h"
#include "app/shell/LetzteDateien.h"
#include "app/shell/Sprache.h"
#include "app/shell/Werkzeugleiste.h"
#include "app/fenster/Bilder.h"
#include "app/fenster/LetzteDateienSpeicher.h"
#include "app/fenster/Systempanel.h"
#include "app/fenster/frmMDI.h"
#include "pages/werkzeuge/mdiTools.h"

namespace hauptfenster {

using album::kern;

void frmMDI::baueMenues()
{
    // Menu title, then its entries; "-" is a separator.
    const std::vector<std::pair<const char*, std::vector<const char*>>> aufbau{
        {"mnuFile", {"mnuNeuAlbum", "mnuOeffneAlbum", "mnuSpeicherAlbum", "mnuSpeichernUnterAlbum", "mnuSpezial",
                     "mnuSeperator1", "mnuFExit"}},
        {"mnuAlbum", {"mnuFNew", "mnuFOpen"}},
        {"mnuAnsicht", {"mnuWerkzeug", "mnuAlbumExplorer", "mnuBrisoraExplorer"}},
        {"mnuExtras", {"mnuWizzard", "mnuGenerieren", "mnuHTMLGenerieren", "mnuHtmlAlbumForMail", "mnuVorlagen",
                       "mnuOptionen"}},
        {"mnuHilfe", {"Hilfe", "mnuLanguage", "mnuInfo"}},
    };
    std::map<QString, QString> entwurf;  // captions before the first switch: the German ones
    for (const auto& e : shell::Menuetabelle())
        entwurf[QString::fromUtf8(e.steuerelement)] = QString::fromUtf8(e.deutsch);

    for (const auto& [titel, eintraege] : aufbau) {
        const QString name = QString::fromUtf8(titel);
        QMenu* menue = menuBar()->addMenu(entwurf[name]);
        menue->setObjectName(name);
        mMenueleisten[name] = menue;
        mMenues[name] = menue->menuAction();
        for (const char* eintrag : eintraege) {
            const QString n = QString::fromUtf8(eintrag);
            QAction* aktion = n == "mnuSeperator1" ? menue->addSeparator() : menue->addAction(entwurf[n]);
            aktion->setObjectName(n);
            mMenues[n] = aktion;
        }
        if (name == "mnuFile") {
            for (int i = 0; i <= 10; ++i) {
                QAction* aktion = i == 0 ? menue->addSeparator() : menue->addAction(QStringLiteral("RecentFile%1").arg(i));
                aktion->setObjectName(QStringLiteral("mnuRecentFile%1").arg(i));
                aktion->setVisible(false);
                mRecentFile[i] = aktion;
                if (i > 0)
                    connect(aktion, &QAction::triggered, this, [this, i] { mnuRecentFile_Click(i); });
            }
        }
    }
    mMenues["mnuSpezial"]->setVisible(false);
    mMenues["mnuFNew"]->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    // The desktop's save key saves the album, in the main window and in every page window (whose
    // menu bar keeps this file menu).
    mMenues["mnuSpeicherAlbum"]->setShortcut(QKeySequence::Save);

    auto verbinde = [this](const char* name, auto methode) {
        connect(mMenues.at(QString::fromUtf8(name)), &QAction::triggered, this, methode);
    };
    verbinde("mnuNeuAlbum", &frmMDI::mnuNeuAlbum_Click);
    verbinde("mnuOeffneAlbum", &frmMDI::mnuOeffneAlbum_Click);
    verbinde("mnuSpeicherAlbum", &frmMDI::mnuSpeicherAlbum_Click);
    verbinde("mnuSpeichernUnterAlbum", &frmMDI::mnuSpeichernUnterAlbum_Click);
    verbinde("mnuFExit", &frmMDI::mnuFExit_Click);
    verbinde("mnuFNew", &frmMDI::mnuFNew_Click);
    verbinde("mnuFOpen", &frmMDI::mnuFOpen_Click);
    verbinde("mnuAlbumExplorer", &frmMDI::mnuAlbumExplorer_Click);
    verbinde("mnuInfo", &frmMDI::mnuInfo_Click);
    verbinde("mnuBrisoraExplorer", &frmMDI::mnuBrisoraExplorer_Click);
    verbinde("mnuHTMLGenerieren", &frmMDI::mnuHTMLGenerieren_Click);
    verbinde("mnuHtmlAlbumForMail", &frmMDI::mnuHtmlAlbumForMail_Click);
    verbinde("mnuOptionen", [this] { mDienste.ZeigeOptionen("", false); });
    verbinde("mnuVorlagen", [this] { mDienste.ZeigeOptionen("picVorlagen", false); });
    // The entry names the language: it opens the options at their language page.
    verbinde("mnuLanguage", [this] { mDienste.ZeigeOptionen("picSprache", false); });
    verbinde("mnuGenerieren", [this] { mDienste.ZeigeGenerator(); });
    verbinde("mnuWerkzeug", &frmMDI::mnuWerkzeug_Click);
    verbinde("mnuWizzard", [this] { mDienste.Assistent(false); });
    verbinde("Hilfe", &frmMDI::Hilfe_Click);
}

QAction* frmMDI::Menue(const QString& steuerelement) const
{
    const auto it = mMenues.find(steuerelement);
    return it == mMenues.end() ? nullptr : it->second;
}

QMenu* frmMDI::Menueleiste(const QString& steuerelement) const
{
    const auto it = mMenueleisten.find(steuerelement);
    return it == mMenueleisten.end() ? nullptr : it->second;
}

// Besides the menus, every word the window shows follows the switch (the format buttons' letters,
// the system panel, the page tools, the idle status line): no half of it keeps the old language.
void frmMDI::Sprachumschaltung()
{
    const auto stand = shell::SprachstandFuer(kern().ProgrammOptionen.Sprache);
    if (!stand)
        return;
    mKnotentexte = stand->knoten;
    for (const auto& b : stand->menues)
        if (QAction* aktion = Menue(QString::fromUtf8(b.steuerelement)))
            aktion->setText(QString::fromUtf8(b.text));
    // The toolbar's pictures in the new language (the format buttons' letters).
    const auto& knoepfe = shell::Toolbar1Knoepfe();
    for (int i = 1; i <= shell::kKnopfAnzahl; ++i)
        if (QAction* knopf = Knopf(i); knopf && *knoepfe[static_cast<size_t>(i - 1)].bild)
            knopf->setIcon(Bild(QString::fromUtf8(knoepfe[static_cast<size_t>(i - 1)].bild)));
    if (mSysinfo)
        mSysinfo->Sprachumschaltung();
    if (mWerkzeuge)
        mWerkzeuge->Sprachumschaltung();
    // The idle status line, which the switch finds in the old language.
    if (const QString status = mLblStatus0->text(); status == QLatin1String("Fertig ...") || status == QLatin1String("Ready ..."))
        mLblStatus0->setText(QString::fromUtf8(album::Text("Fertig ...", "Ready ...")));
}

void frmMDI::LadeLetzteDateien()
{
    const shell::Dateiliste werte = LiesLetzteDateien();
    int anzahl = 0;
    for (int i = 1; i <= shell::kLetzteDateienMax; ++i) {
        const std::string& pfad = werte[static_cast<size_t>(i)];
        if (pfad.empty())
            continue;
        ++anzahl;
        mLetzteDateiPfade[anzahl] = pfad;
        // "&" in a path is shown as itself, not taken as an access key.
        mRecentFile[anzahl]->setText(QString::fromStdString(shell::KuerzePfad(pfad)).replace(QLatin1Char('&'), QStringLiteral("&&")));
        mRecentFile[anzahl]->setVisible(true);
    }
    for (int i = anzahl + 1; i <= 10; ++i) {
        mLetzteDateiPfade[i].clear();
        mRecentFile[i]->setVisible(false);
    }
    mRecentFile[0]->setVisible(anzahl > 0);
}

void frmMDI::mnuNeuAlbum_Click()
{
    albumbefehl([this](std::function<void()> fertig) { mDienste.AlbumNeu([fertig](bool) { fertig(); }); });
}

void frmMDI::mnuOeffneAlbum_Click()
{
    albumbefehl([this](std::function<void()> fertig) { mDienste.AlbumOeffnen("", [fertig](bool) { fertig(); }); });
}

void frmMDI::mnuSpeicherAlbum_Click()
{
    albumbefehl([this](std::function<void()> fertig) {
        mDienste.AlbumSpeichern(false, [fertig](album::Speicherergebnis) { fertig(); });
    });
}

void frmMDI::mnuSpeichernUnterAlbum_Click()
{
    albumbefehl([this](std::function<void()> fertig) {
        mDienste.AlbumSpeichern(true, [fertig](album::Speicherergebnis) { fertig(); });
    });
}

void frmMDI::mnuFExit_Click()
{
    // Ends the program the normal way: the unsaved album is offered for saving, the options are
    // written and the undo snapshots deleted.
    close();
}

void frmMDI::mnuRecentFile_Click(int index)
{
    if (index < 1 || index > 10 || mLetzteDateiPfade[index].empty())
        return;
    const std::string pfad = mLetzteDateiPfade[index];
    albumbefehl([this, pfad](std::function<void()> fertig) {
        mDienste.AlbumOeffnen(pfad, [pfad, fertig](bool offen) {
            // An album that is gone has been reported by the opening; its entry goes.
            if (!offen && !album::Existiert(pfad))
                EntferneVerschwundeneLetzteDateien();
            fertig();
        });
    });
}

void frmMDI::mnuFNew_Click()
{
    if (PruefeRessourcen()) {
        mDienste.NeueSeite("");
        AktualisiereAlbumExplorer();
    }
}

void frmMDI::mnuFOpen_Click()
{
    if (PruefeRessourcen()) {
        mDienste.SeiteLaden(0, "", false);
        AktualisiereAlbumExplorer();
    }
}

void frmMDI::mnuInfo_Click()
{
    mDienste.ZeigeInfo();
}

// Opens the program's own picture explorer (there is no separate explorer program), also from
// every page window, whose menu holds this very entry.
void frmMDI::mnuBrisoraExplorer_Click()
{
    mDienste.Explorer(album::Explorermodus::Normal);
}

void frmMDI::mnuHTMLGenerieren_Click()
{
    mDienste.HTMLGenerieren();
}

void frmMDI::mnuHtmlAlbumForMail_Click()
{
    mDienste.HtmlAlbumForMail();
}

}  // namespace hauptfenster
