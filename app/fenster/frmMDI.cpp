#include "app/fenster/frmMDI.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include <QApplication>
#include <QCloseEvent>
#include <QColor>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPalette>
#include <QProgressBar>
#include <QRect>
#include <QSessionManager>
#include <QSizeGrip>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include "album/Existenz.h"
#include "album/Kern.h"
#include "album/Meldung.h"
#include "album/Nebenlauf.h"
#include "album/Protokoll.h"
#include "app/shell/Panelgeometrie.h"
#include "app/shell/Lebenszyklus.h"
#include "app/fenster/Bilder.h"
#include "app/shell/Hilfe.h"
#include "app/fenster/Fensterlage.h"
#include "app/fenster/Systempanel.h"
#include "pages/werkzeuge/mdiTools.h"
#include "pages/frmNotePad.h"
#include "platform/Bildschirm.h"
#include "platform/Farbwert.h"
#include "ui/Fenstermenue.h"
#include "ui/Modalanzeige.h"
#include "ui/Qtrechteck.h"

namespace hauptfenster {

using album::kern;

namespace {

frmMDI* gInstanz = nullptr;

}  // namespace

GroessenBeobachter::GroessenBeobachter(QWidget* ziel, std::function<void()> beiGroesse)
    : QObject(ziel), mBeiGroesse(std::move(beiGroesse))
{
    ziel->installEventFilter(this);
}

bool GroessenBeobachter::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::Resize)
        mBeiGroesse();
    return QObject::eventFilter(objekt, ereignis);
}

namespace {

void protokolliere(const std::string& zeile)
{
    if (kern().Testmodus)
        album::SchreibeLog(zeile);
}

}  // namespace

std::vector<std::string> UngesetzteDienste(const HauptfensterDienste& d)
{
    // A service added to the set must be checked here too.
    static_assert(sizeof(HauptfensterDienste) == 18 * sizeof(std::function<void()>));
    std::vector<std::string> fehlend;
    auto pruefe = [&fehlend](const auto& dienst, const char* name) {
        if (!dienst)
            fehlend.emplace_back(name);
    };
    pruefe(d.AlbumNeu, "AlbumNeu");
    pruefe(d.AlbumOeffnen, "AlbumOeffnen");
    pruefe(d.AlbumSpeichern, "AlbumSpeichern");
    pruefe(d.SeiteLaden, "SeiteLaden");
    pruefe(d.VerschiebeSeite, "VerschiebeSeite");
    pruefe(d.NeueSeite, "NeueSeite");
    pruefe(d.FrageUngespeichert, "FrageUngespeichert");
    pruefe(d.SetzePlaymode, "SetzePlaymode");
    pruefe(d.Farbe, "Farbe");
    pruefe(d.ZeigeInfo, "ZeigeInfo");
    pruefe(d.Explorer, "Explorer");
    pruefe(d.HTMLGenerieren, "HTMLGenerieren");
    pruefe(d.HtmlAlbumForMail, "HtmlAlbumForMail");
    pruefe(d.ZeigeGenerator, "ZeigeGenerator");
    pruefe(d.ZeigeOptionen, "ZeigeOptionen");
    pruefe(d.Assistent, "Assistent");
    pruefe(d.BaueAssistentenAlbum, "BaueAssistentenAlbum");
    pruefe(d.Hilfe, "Hilfe");
    return fehlend;
}

frmMDI* frmMDI::Instanz()
{
    return gInstanz;
}

frmMDI::frmMDI(HauptfensterDienste dienste, QWidget* eltern) : QMainWindow(eltern), mDienste(std::move(dienste))
{
    if (const auto fehlend = UngesetzteDienste(mDienste); !fehlend.empty()) {
        std::string namen;
        for (const auto& name : fehlend)
            namen += " " + name;
        throw std::logic_error("frmMDI: Dienste nicht gesetzt:" + namen);
    }
    gInstanz = this;
    setObjectName(QStringLiteral("frmMDI"));
    setWindowTitle(QStringLiteral("Brisora"));
    StelleFensterlageHer(*this);

    auto* mitte = new QWidget(this);
    auto* spalte = new QVBoxLayout(mitte);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    auto* zeile = new QHBoxLayout;
    zeile->setSpacing(0);
    mMdi = new QMdiArea(mitte);
    mMdi->setObjectName(QStringLiteral("MDIArea"));
    mMdi->setBackground(QColor(128, 128, 128));
    ui::FensterwechselPerTastatur(*this, *mMdi);
    mSpalte = spalte;
    mZeile = zeile;
    baueMenues();
    baueWerkzeugleiste();
    baueExplorer();
    baueDock();
    baueStatusleiste();
    zeile->addWidget(mPicture1);
    zeile->addWidget(mMdi, 1);
    spalte->addWidget(mPicDocked);
    spalte->addLayout(zeile, 1);
    spalte->addWidget(mPicStatusbar);
    setCentralWidget(mitte);

    for (int i = 1; i <= shell::kKnopfAnzahl; ++i)
        Knopf(i)->setEnabled(shell::AnfangsAktiv(i));

    Speicherquelle = [] { return shell::AktuellerSpeicherstatus(); };
    mTmrSystemstatus.setInterval(1000);
    connect(&mTmrSystemstatus, &QTimer::timeout, this, &frmMDI::tmrSystemstatus_Timer);
    mTmrSystemstatus.start();
    mTmrWizzard.setInterval(1000);
    mTmrWizzard.setSingleShot(true);
    connect(&mTmrWizzard, &QTimer::timeout, this, &frmMDI::tmrWizzard_Timer);
    mTmrAnimation.setInterval(1000);
    connect(&mTmrAnimation, &QTimer::timeout, this, &frmMDI::tmrAnimation_Timer);

    // The session's end asks what the close box asks; a cancel there keeps the session going.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& sitzung) {
        if (!sitzung.allowsInteraction())
            return;
        if (!close())
            sitzung.cancel();
        sitzung.release();
    });
    // An end that closed no window still writes the options and deletes the snapshots.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &frmMDI::MDIForm_Unload);
    // The album's commands are greyed while work runs: a job, a page's save, another album command.
    mArbeitsbeobachter = album::BeobachteArbeiten([this](int laufend) { setzeAlbumbefehle(laufend == 0); });
}

frmMDI::~frmMDI()
{
    // The page windows close with the area after this window's own part is gone: the area's
    // signals reach nothing of it any more.
    disconnect(mMdi, nullptr, this, nullptr);
    if (gInstanz == this)
        gInstanz = nullptr;
}

void frmMDI::passeSchriftboxenAn()
{
    // Smaller font boxes until the toolbar is taller than them, but never below 4 points.
    QFont schrift = mCmbFonts->font();
    while (mToolbar1->sizeHint().height() <= mCmbFonts->sizeHint().height() && schrift.pointSize() > 4) {
        schrift.setPointSize(schrift.pointSize() - 1);
        mCmbFonts->setFont(schrift);
    }
    mCmbFontSize->setFont(schrift);
}

void frmMDI::MDIForm_Load(const std::vector<std::string>& argumente, const std::function<void(const QString&)>& status,
                          const std::function<void()>& schliesseStartfenster)
{
    auto& k = kern();
    bool startfensterDa = static_cast<bool>(schliesseStartfenster);
    auto fortschritt = [&](const char* text) {
        if (startfensterDa && status)
            status(QString::fromUtf8(text));
    };
    passeSchriftboxenAn();
    k.Testmodus = album::Existiert(k.Programmpfad + "testmodus.txt");
    if (k.ProgrammOptionen.Sprache.empty())
        k.ProgrammOptionen.Sprache = "deutsch";
    Sprachumschaltung();
    // The load's steps speak the program's language, as everything the English program says.
    fortschritt(album::Text("MDI am laden ...", "Loading the main window ..."));
    fortschritt(album::Text("Pfade prüfen ...", "Checking the paths ..."));
    fortschritt(album::Text("Optionen laden ...", "Loading the options ..."));
    fortschritt(album::Text("Fonts laden ...", "Loading the fonts ..."));
    mCmbFonts->clear();
    mCmbFonts->addItems(QFontDatabase::families());
    fortschritt(album::Text("Standardfont: Arial", "Standard font: Arial"));
    mCmbFonts->setCurrentText(QStringLiteral("Arial"));
    if (mCmbFonts->currentText() != QStringLiteral("Arial"))  // the family that stands in for it here
        mCmbFonts->setCurrentText(QFontInfo(QFont(QStringLiteral("Arial"))).family());
    fortschritt(album::Text("Fontgrößen laden ...", "Loading the font sizes ..."));
    mCmbFontSize->clear();
    for (int groesse : shell::Schriftgroessen())
        mCmbFontSize->addItem(QString::number(groesse));
    mCmbFontSize->setCurrentText(QString::number(shell::kStandardSchriftgroesse));
    fortschritt(album::Text("Standardalbum = Album", "Standard album = Album"));
    k.AlbumDaten.Albumname = "Album";
    ZeigeAlbumTitel();
    fortschritt(album::Text("Zeigen MDI ...", "Showing the main window ..."));
    show();
    fortschritt(album::Text("Ins Verzeichnis ...", "Into the folder ..."));
    // Names on the command line count from where the user started the program.
    const std::string startordner = QDir::currentPath().toStdString();
    QDir::setCurrent(QString::fromStdString(k.Programmpfad));
    fortschritt(album::Text("Splash entfernen ...", "Removing the start-up window ..."));
    fortschritt(album::Text("Komando auswerten ...", "Evaluating the command ..."));
    // Undo snapshots of the first page need the folder before the page exists.
    shell::LegeTempAn(k.Programmpfad);

    // The first page closes the start-up window; nothing may show it again.
    auto startfensterZu = [&] {
        if (startfensterDa) {
            schliesseStartfenster();
            startfensterDa = false;
        }
    };
    const shell::Kommando kommando = shell::WerteKommandoAus(argumente, startordner);
    protokolliere(kommando.protokoll);
    // At the start the album is new and unchanged: nothing is saved, so each command goes on at once.
    switch (kommando.fall) {
    case shell::Kommandofall::Album:
        mDienste.AlbumNeu([](bool) {});
        startfensterZu();
        mStartMitArbeit = true;
        mDienste.AlbumOeffnen(kommando.name, [](bool) {});
        break;
    case shell::Kommandofall::Seite:
        mDienste.AlbumNeu([](bool neu) {
            if (!neu)
                return;
            // The new album's empty first page gives way to the page from the command line.
            auto& fenster = kern().SeitenFenster;
            auto& a = kern().AlbumDaten;
            if (a.Seitenanzahl == 1 && a.Seitenliste.size() > 1) {
                const int16_t slot = a.Seitenliste[1].Slot;
                if (slot >= 1 && slot < static_cast<int16_t>(fenster.size()) && fenster[slot])
                    fenster[slot]->Schliesse(true);
                a.Seitenliste.erase(a.Seitenliste.begin() + 1);
                a.Seitenanzahl = 0;
            }
        });
        startfensterZu();
        mStartMitArbeit = true;
        if (const int16_t slot = mDienste.SeiteLaden(0, kommando.name, false);
            slot >= 1 && static_cast<size_t>(slot) < k.SeitenStatus.size()) {
            // The new album holds the page as its file holds it: nothing of it is the user's change
            // yet, and closing at once asks nothing.
            k.AlbumDaten.Geaendert = album::kFalsch;
            k.SeitenStatus[static_cast<size_t>(slot)].Geaendert = album::kFalsch;
        }
        AktualisiereAlbumExplorer();
        break;
    default:
        mDienste.AlbumNeu([](bool) {});
        break;
    }
    startfensterZu();
    if (!kommando.meldung.empty())
        album::ZeigeMeldung(kommando.meldung, album::Stil::Ausrufezeichen, "Brisora");
    mWerkzeuge->SynchronisiereRaster();
    fortschritt("Recent Files ...");
    LadeLetzteDateien();
    fortschritt("Find Direction ...");
    fortschritt("Aktivate Language ...");
    startfensterZu();
    // Work a program ended by a signal kept for this start is offered, so nothing the user made is lost.
    if (shell::BieteSicherungenAn(k.Programmpfad))
        mStartMitArbeit = true;
    AktualisiereAlbumExplorer();
}

void frmMDI::MDIForm_QueryUnload(std::function<void(bool bleibt)> danach)
{
    shell::Beendenfrage({mDienste.FrageUngespeichert, mDienste.AlbumSpeichern}, std::move(danach));
}

void frmMDI::MDIForm_Unload()
{
    if (mEntladen)
        return;
    mEntladen = true;
    SpeichereFensterlage(*this);
    mTmrSystemstatus.stop();
    shell::EntladeHauptfenster(kern().Programmpfad);
}

void frmMDI::closeEvent(QCloseEvent* ereignis)
{
    // Answered while a save the question asked for copied its files: the close goes through now.
    if (std::exchange(mSchliessenFrei, false)) {
        MDIForm_Unload();
        ereignis->accept();
        return;
    }
    // A modal window over it (the explorer, a tool's window, a folder chooser) is cancelled first;
    // the close comes again once that window's wait is over. One that keeps itself (it asked)
    // keeps the main window too. The close's own question is not such a window.
    if (QWidget* vorne = QApplication::activeModalWidget(); vorne && vorne != this && !mSchliessfrage.Fragt()) {
        ereignis->ignore();
        if (ui::BrecheModaleFensterAb())
            QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    // A close that came while that save runs waits for it too.
    const bool frei = mSchliessfrage.DarfSchliessen(
        *this,
        [this](ui::Schliessfrage::Antwort antwort) {
            MDIForm_QueryUnload(std::move(antwort));
        },
        [this] {
            mSchliessenFrei = true;
            close();
        });
    if (!frei) {
        ereignis->ignore();
        return;
    }
    MDIForm_Unload();
    ereignis->accept();
}

void frmMDI::setzeAlbumbefehle(bool frei)
{
    for (const char* name : {"mnuNeuAlbum", "mnuOeffneAlbum", "mnuSpeicherAlbum", "mnuSpeichernUnterAlbum"})
        if (QAction* befehl = Menue(QString::fromLatin1(name)))
            befehl->setEnabled(frei);
    for (int i = 1; i < static_cast<int>(mRecentFile.size()); ++i)
        if (mRecentFile[static_cast<size_t>(i)])
            mRecentFile[static_cast<size_t>(i)]->setEnabled(frei);
    for (const int knopf : {shell::kKnopfAlbumOeffnen, shell::kKnopfAlbumSpeichern})
        if (QAction* befehl = Knopf(knopf))
            befehl->setEnabled(frei);
}

void frmMDI::albumbefehl(const std::function<void(std::function<void()> fertig)>& befehl)
{
    // One album command at a time, and none while other work runs (its save's copies run beside
    // the window): the command counts in the record of running work until it has ended.
    if (album::LaufendeArbeiten() > 0)
        return;
    auto laufend = std::make_shared<std::optional<album::LaufendeArbeit>>(std::in_place);
    befehl([laufend] { laufend->reset(); });
}

void frmMDI::resizeEvent(QResizeEvent* ereignis)
{
    QMainWindow::resizeEvent(ereignis);
    if (mPicStatusEcke)
        mPicStatusEcke->setVisible(!isMaximized());
    if (mWerkzeuge)
        mWerkzeuge->HauptfensterGroesse();
}

// ---- toolbar -------------------------------------------------------------------------------

void frmMDI::baueWerkzeugleiste()
{
    mToolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    mToolbar1->setObjectName(QStringLiteral("Toolbar1"));
    mToolbar1->setMovable(false);
    mToolbar1->setIconSize(QSize(16, 16));
    mToolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    const auto& knoepfe = shell::Toolbar1Knoepfe();
    for (int i = 1; i <= shell::kKnopfAnzahl; ++i) {
        const shell::Knopf& k = knoepfe[i - 1];
        QAction* aktion = nullptr;
        switch (k.art) {
        case shell::Knopf::Art::Trenner:
            aktion = mToolbar1->addSeparator();
            break;
        case shell::Knopf::Art::Platzhalter: {
            auto* boxen = new QWidget(mToolbar1);
            auto* reihe = new QHBoxLayout(boxen);
            reihe->setContentsMargins(2, 0, 2, 0);
            mCmbFonts = new QComboBox(boxen);
            mCmbFonts->setObjectName(QStringLiteral("CmbFonts"));
            mCmbFonts->setMinimumContentsLength(14);
            mCmbFonts->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            mCmbFontSize = new QComboBox(boxen);
            mCmbFontSize->setObjectName(QStringLiteral("CmbFontSize"));
            mCmbFontSize->setMinimumContentsLength(3);
            mCmbFontSize->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            mPicFontColor = new QLabel(boxen);
            mPicFontColor->setObjectName(QStringLiteral("PicFontColor"));
            mPicFontColor->setFixedSize(16, 16);
            mPicFontColor->setAutoFillBackground(true);
            setzeSchriftfarbe(0);
            reihe->addWidget(mCmbFonts);
            reihe->addWidget(mCmbFontSize);
            reihe->addWidget(mPicFontColor);
            aktion = mToolbar1->addWidget(boxen);
            connect(mCmbFonts, &QComboBox::activated, this, &frmMDI::CmbFonts_Click);
            connect(mCmbFontSize, &QComboBox::activated, this, &frmMDI::CmbFontSize_Click);
            break;
        }
        default: {
            aktion = new QAction(mToolbar1);
            if (*k.bild)
                aktion->setIcon(Bild(QString::fromUtf8(k.bild)));
            aktion->setText(QString::fromUtf8(*k.beschriftung ? k.beschriftung : k.beschreibung));
            aktion->setToolTip(QString::fromUtf8(k.tipp));
            aktion->setCheckable(k.art == shell::Knopf::Art::Umschalter);
            mToolbar1->addAction(aktion);
            if (*k.beschriftung) {
                if (auto* knopf = qobject_cast<QToolButton*>(mToolbar1->widgetForAction(aktion)))
                    knopf->setToolButtonStyle(Qt::ToolButtonTextOnly);
            }
            connect(aktion, &QAction::triggered, this, [this, i] { Toolbar1_ButtonClick(i); });
            break;
        }
        }
        aktion->setObjectName(QStringLiteral("Toolbar1_%1").arg(i));
        mKnoepfe[i - 1] = aktion;
    }
}

QAction* frmMDI::Knopf(int index) const
{
    return index >= 1 && index <= shell::kKnopfAnzahl ? mKnoepfe[index - 1] : nullptr;
}

void frmMDI::Hilfe_Click()
{
    mDienste.Hilfe(shell::kHilfeUebersicht);
}

void frmMDI::setzeSchriftfarbe(int32_t farbe)
{
    mPicFontColor->setProperty("farbe", farbe);
    mPicFontColor->setStyleSheet(
        QStringLiteral("background: %1; border: 1px solid #808080;").arg(platform::AlsQColor(farbe).name()));
}

void frmMDI::folgeAlbumtextfarbe()
{
    // A new text takes the bar's colour: on a design whose pages are dark, the light colour it
    // gives its normal text, not black. The bar takes it only when the album's changes (another
    // album, another design), so a colour chosen meanwhile stays through new pages.
    const int32_t farbe = kern().AlbumDaten.Schriften.NormalerText.Farbe;
    if (mAlbumtextfarbe == farbe)
        return;
    mAlbumtextfarbe = farbe;
    setzeSchriftfarbe(farbe);
}

void frmMDI::ZeigeSchrift(const album::tSchrift& schrift)
{
    setzeSchriftfarbe(schrift.Farbe);
    mCmbFontSize->setCurrentText(QString::number(schrift.Groesse));
    // A font the box does not list leaves the box as it is.
    if (const int i = mCmbFonts->findText(QString::fromStdString(schrift.Schriftart)); i >= 0)
        mCmbFonts->setCurrentIndex(i);
    Knopf(shell::kKnopfBold)->setChecked(schrift.Fett != 0);
    Knopf(shell::kKnopfItalic)->setChecked(schrift.Kursiv != 0);
    Knopf(shell::kKnopfUnderline)->setChecked(schrift.Unterstrichen != 0);
}

void frmMDI::schriftAendern()
{
    // The active page window takes the whole bar into its selected texts; without one the font
    // boxes and style buttons change nothing.
    if (auto* seite = dynamic_cast<seiten::frmNotePad*>(mMdi->activeSubWindow()))
        seite->Font_Change();
}

namespace {

// The page window of the active child window, or nullptr when none is active or it is no page.
album::ISeitenFenster* aktivesSeitenfensterIn(QMdiArea* mdi)
{
    QMdiSubWindow* kind = mdi->activeSubWindow();
    if (!kind)
        return nullptr;
    if (auto* seite = dynamic_cast<album::ISeitenFenster*>(kind))
        return seite;
    return dynamic_cast<album::ISeitenFenster*>(kind->widget());
}

}  // namespace

void frmMDI::Toolbar1_ButtonClick(int index)
{
    QAction* knopf = Knopf(index);
    if (!knopf)
        return;
    const std::string beschreibung = shell::Toolbar1Knoepfe()[index - 1].beschreibung;
    protokolliere("frmMDI - ToolButton Klick" + beschreibung);
    using B = shell::ToolbarBefehl;
    switch (shell::BefehlFuerBeschreibung(beschreibung)) {
    case B::Explorer:
        mnuBrisoraExplorer_Click();
        break;
    case B::NeueSeite:
        if (PruefeRessourcen()) {
            knopf->setEnabled(false);
            mDienste.NeueSeite("");
            AktualisiereAlbumExplorer();
            knopf->setEnabled(true);  // one click makes one page; the button stays usable
        }
        break;
    case B::AlbumOeffnen:
        mnuOeffneAlbum_Click();
        break;
    case B::AlbumSpeichern:
        if (kern().AlbumDaten.Albumdatei.empty())
            mnuSpeichernUnterAlbum_Click();
        else
            mnuSpeicherAlbum_Click();
        break;
    case B::Abspielen:
        Knopf(shell::kKnopfPlay)->setEnabled(false);
        Knopf(shell::kKnopfStop)->setEnabled(true);
        mDienste.SetzePlaymode(true);
        break;
    case B::Anhalten:
        Knopf(shell::kKnopfPlay)->setEnabled(true);
        Knopf(shell::kKnopfStop)->setEnabled(false);
        mDienste.SetzePlaymode(false);
        break;
    case B::Farbe:
        if (const auto farbe = mDienste.Farbe(mPicFontColor->property("farbe").toInt()))
            setzeSchriftfarbe(*farbe);
        schriftAendern();
        break;
    case B::Schrift:
        schriftAendern();
        break;
    case B::Assistent:
        mDienste.Assistent(false);
        break;
    case B::Loeschen: case B::Ausschneiden: case B::Kopieren: case B::Einfuegen:
        // Commands of the active page window; without one they do nothing.
        if (auto* seite = dynamic_cast<seiten::frmNotePad*>(mMdi->activeSubWindow())) {
            const auto befehl = shell::BefehlFuerBeschreibung(beschreibung);
            if (befehl == B::Loeschen)
                seite->mnuEDelete_Click();
            else if (befehl == B::Ausschneiden)
                seite->mnuECut_Click();
            else if (befehl == B::Kopieren)
                seite->mnuECopy_Click();
            else
                seite->mnuEPaste_Click();
        }
        break;
    case B::Rueckgaengig:
        if (album::ISeitenFenster* seite = aktivesSeitenfensterIn(mMdi))
            seite->MachUndo();
        break;
    case B::Wiederholen:
        if (album::ISeitenFenster* seite = aktivesSeitenfensterIn(mMdi))
            seite->MachRedo();
        break;
    case B::Keiner:
        break;
    }
}

void frmMDI::CmbFonts_Click()
{
    schriftAendern();
}

void frmMDI::CmbFontSize_Click()
{
    schriftAendern();
}

// ---- status strip and system panel -----------------------------------------------------------

void frmMDI::baueStatusleiste()
{
    mPicStatusbar = new QWidget(this);
    mPicStatusbar->setObjectName(QStringLiteral("PicStatusbar"));
    mPicStatusbar->setFixedHeight(22);  // 330 twips
    mLblStatus0 = new QLabel(mPicStatusbar);
    mLblStatus0->setObjectName(QStringLiteral("lblStatus0"));
    mLblStatus0->setTextFormat(Qt::PlainText);  // page names and other texts of the user's
    mLblStatus0->setFrameShape(QFrame::StyledPanel);
    mLblStatus0->setFrameShadow(QFrame::Sunken);
    mLblStatus0->setAutoFillBackground(true);  // a long text covers the field beside it
    mLblStatus1 = new QLabel(mPicStatusbar);
    mLblStatus1->setFrameShape(QFrame::StyledPanel);
    mLblStatus1->setFrameShadow(QFrame::Sunken);
    mProgressBar1 = new QProgressBar(mPicStatusbar);
    mProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    mProgressBar1->setTextVisible(false);
    mProgressBar1->setRange(0, 100);
    mProgressBar1->setValue(0);
    mPicStatusEcke = new QSizeGrip(mPicStatusbar);
    mPicStatusEcke->setFixedSize(13, 13);
    new GroessenBeobachter(mPicStatusbar, [this] { PicStatusbar_Resize(); });
}

void frmMDI::PicStatusbar_Resize()
{
    const int sw = mPicStatusbar->width();
    const int hoehe = mPicStatusbar->height() - 2;
    const shell::StatusLayout l = shell::LayoutStatus(sw, 0, mPicStatusEcke->width());
    // A status text longer than its field (a tool's hint) reaches over the progress field, which
    // shows nothing then, so the hint is not cut; progress texts keep to the field beside their
    // bar. The second field ends before the size grip, which would cover its end.
    int textbreite = l.text.Width;
    if (mStatusUeberFortschritt) {
        const int noetig =
            mLblStatus0->fontMetrics().horizontalAdvance(mLblStatus0->text()) + 2 * mLblStatus0->frameWidth() + 6;
        textbreite = std::clamp(noetig, l.text.Width, std::max(l.text.Width, l.eckeLinks - l.text.Left));
    }
    mLblStatus0->setGeometry(l.text.Left, 1, textbreite, hoehe);
    mLblStatus0->raise();
    mLblStatus1->setGeometry(l.feld.Left, 1, l.feld.Width - mPicStatusEcke->width(), hoehe);
    mProgressBar1->setGeometry(mLblStatus1->geometry().adjusted(1, 2, -1, -2));
    mPicStatusEcke->move(l.eckeLinks, mPicStatusbar->height() - mPicStatusEcke->height());
    mPicStatusEcke->setVisible(!isMaximized());
}

void frmMDI::StarteAssistentenAlbum(assistent::Uebergabe daten)
{
    mAssistentenAlbum = std::move(daten);
    mTmrWizzard.start();
}

void frmMDI::tmrWizzard_Timer()
{
    mTmrWizzard.stop();
    mDienste.BaueAssistentenAlbum(mAssistentenAlbum);
}

void frmMDI::Seitenweiterschaltung(bool an)
{
    mWeiterschaltZaehler = 0;
    if (an)
        mTmrAnimation.start();
    else
        mTmrAnimation.stop();
}

void frmMDI::tmrAnimation_Timer()
{
    const auto& k = kern();
    const album::ISeitenFenster* aktiv = aktivesSeitenfensterIn(mMdi);
    const int slot = aktiv ? aktiv->Slot() : 0;
    if (slot < 1 || static_cast<size_t>(slot) >= k.SeitenDaten.size())
        return;
    const int32_t zeit = k.SeitenDaten[static_cast<size_t>(slot)].Navigation.Weiterschaltzeit();
    if (zeit == 0) {
        mWeiterschaltZaehler = 0;
        return;
    }
    if (++mWeiterschaltZaehler < std::abs(int64_t{zeit}))
        return;
    mWeiterschaltZaehler = 0;
    const auto& a = k.AlbumDaten;
    for (int p = 1; p <= a.Seitenanzahl && p < static_cast<int>(a.Seitenliste.size()); ++p) {
        if (a.Seitenliste[static_cast<size_t>(p)].Slot != slot)
            continue;
        // The first and the last page have no page before or after them: the turn stops there.
        const int ziel = zeit > 0 ? p + 1 : p - 1;
        if (ziel >= 1 && ziel <= a.Seitenanzahl) {
            WaehleExplorerKnoten(ziel + 1);
            AlbumExplorer_DblClick();
        }
        return;
    }
}

void frmMDI::tmrSystemstatus_Timer()
{
    protokolliere("frmMDI - tmrSystemstatus : Anfang");
    const auto status = Speicherquelle ? Speicherquelle() : std::nullopt;
    if (!status)
        return;  // the panel keeps what it showed
    mAnzeige = shell::BerechneSystemanzeige(*status, Systempanel::Referenzbreite());
    mSysinfo->Zeige(mAnzeige);
}

bool frmMDI::PruefeRessourcen()
{
    return shell::PruefeRessourcen(
        [this] {
            tmrSystemstatus_Timer();
            return mAnzeige;
        },
        [] { return album::ZeigeMeldung(shell::RessourcenWarnung(), album::Stil::AbbruchWiederholenIgnorieren, shell::kRessourcenTitel); });
}

void frmMDI::ZeigeStatus(const QString& text)
{
    mLblStatus0->setText(text);
    mStatusUeberFortschritt = true;
    PicStatusbar_Resize();
    zeichneStatusleiste();
}

void frmMDI::ZeigeFortschritt(const QString& text, int wert, int maximum)
{
    mLblStatus0->setText(text);
    if (std::exchange(mStatusUeberFortschritt, false))
        PicStatusbar_Resize();
    if (maximum > 0)
        mProgressBar1->setMaximum(maximum);
    if (wert >= mProgressBar1->minimum() && wert <= mProgressBar1->maximum()) {
        // The bar paints itself at once on each visible step; the status line below decides when.
        mProgressBar1->setUpdatesEnabled(false);
        mProgressBar1->setValue(wert);
        mProgressBar1->setUpdatesEnabled(true);
    }
    zeichneStatusleiste();
}

void frmMDI::zeichneStatusleiste()
{
    // Status and progress come once per element while a page is built on this thread; a painting
    // each time waits for the display every time and took most of a large page's opening. They are
    // painted at once a few times a second, and otherwise when the event loop next runs.
    constexpr qint64 kAbstandMs = 100;
    if (mStatusGezeichnet.isValid() && mStatusGezeichnet.elapsed() < kAbstandMs) {
        mLblStatus0->update();
        mProgressBar1->update();
        return;
    }
    mStatusGezeichnet.start();
    mLblStatus0->repaint();
    mProgressBar1->repaint();
}

// ---- docking panel ---------------------------------------------------------------------------

void frmMDI::baueDock()
{
    mPicDocked = new QWidget(this);
    mPicDocked->setObjectName(QStringLiteral("picDocked"));
    mPicDocked->setAutoFillBackground(true);
    QPalette grau = mPicDocked->palette();
    grau.setColor(QPalette::Window, QColor(192, 192, 192));
    mPicDocked->setPalette(grau);
    mPicDocked->setFixedHeight(30);
    // The etched edge toward the pages: a grey and a white line of one pixel, under the title.
    const auto linie = [this](const char* name, QColor farbe) {
        auto* l = new QWidget(mPicDocked);
        l->setObjectName(QLatin1String(name));
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, farbe);
        l->setPalette(p);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);  // a double click on it is one on the panel
        l->hide();
        return l;
    };
    mLine2 = linie("Line2", QColor(128, 128, 128));
    mLine1 = linie("Line1", Qt::white);
    mLblDocked = new QLabel(QStringLiteral("Tool"), mPicDocked);
    mLblDocked->setObjectName(QStringLiteral("lblDocked"));
    mLblDocked->setStyleSheet(QStringLiteral("color: white; background: rgb(0, 0, 128);"));
    auto* x = new QToolButton(mPicDocked);
    x->setIcon(Bild(QStringLiteral("X")));
    x->setIconSize(QSize(12, 12));
    x->setFixedSize(12, 12);  // the layout places it by this size before it is ever shown
    x->setAutoRaise(true);
    connect(x, &QToolButton::clicked, this, &frmMDI::imgDockedXButton_Click);
    mImgDockedXButton = x;
    new GroessenBeobachter(mPicDocked, [this] { picDocked_Resize(); });
    mPicDocked->hide();  // shown once the page tools are docked into it
    baueWerkzeugfenster();
}

void frmMDI::picDocked_Resize()
{
    const shell::DockLayout l =
        shell::LayoutDock(mDockAusrichtung, mPicDocked->width(), mPicDocked->height(), mImgDockedXButton->width());
    if (!l.geaendert)
        return;
    mLblDocked->setGeometry(ui::AlsQRect(l.titel));
    mImgDockedXButton->move(l.schliessen.Left, l.schliessen.Top);
    // A line covers its two end points; on the right the panel keeps no edge.
    const auto zeichne = [&](QWidget* linie, const shell::Linie& von) {
        linie->setGeometry(QRect(QPoint(von.x1, von.y1), QPoint(von.x2, von.y2)).normalized());
        linie->setVisible(l.linienSichtbar);
    };
    zeichne(mLine2, l.grau);
    zeichne(mLine1, l.weiss);
}

void frmMDI::enableAll(bool an)
{
    auto& k = kern();
    for (size_t slot = 1; slot < k.SeitenStatus.size() && slot < k.SeitenFenster.size(); ++slot)
        if (k.SeitenStatus[slot].Frei == 0 && k.SeitenFenster[slot])
            if (auto* fenster = dynamic_cast<QWidget*>(k.SeitenFenster[slot].get()))
                fenster->setEnabled(an);
    mToolbar1->setEnabled(an);
    mPicture1->setEnabled(an);
    mPicStatusbar->setEnabled(an);
}

int frmMDI::MDIForm_DragOver(double x, double y) const
{
    // The button height of the page tools.
    const double d = platform::ZuTwips(mWerkzeuge->tbrToolBar()->KnopfHoehe());
    return shell::Andockzone(x, y, platform::ZuTwips(centralWidget()->width()),
                             platform::ZuTwips(centralWidget()->height()), d);
}

void frmMDI::MDIForm_DragDrop(double x, double y)
{
    enableAll(true);
    const int seite = MDIForm_DragOver(x, y);
    if (seite == shell::Schwebend) {
        const QPoint zeiger = QCursor::pos();
        PlatziereToolbar(seite, zeiger.x(), zeiger.y());
    } else {
        PlatziereToolbar(seite);
    }
}

void frmMDI::imgDockedXButton_Click()
{
    kern().ProgrammOptionen.WerkzeugSeite = 0;
    PlatziereToolbar(0);
    // Closed, not only hidden: the next resize of the main window must not bring the tools back.
    mWerkzeuge->Form_Unload();
}

}  // namespace hauptfenster

#include "moc_frmMDI.cpp"
