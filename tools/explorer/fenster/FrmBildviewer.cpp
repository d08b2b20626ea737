// The explorer window's controls, life cycle, layout, navigation and chooser hand-back.

#include "album/Dateischreiber.h"
#include "tools/explorer/fenster/FrmBildviewer.h"

#include "platform/Sprachwort.h"
#include "tools/explorer/Audiocd.h"

#include <QApplication>
#include <QCloseEvent>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStorageInfo>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "album/Existenz.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Meldung.h"
#include "platform/Pfade.h"
#include "platform/Textteile.h"
#include "imaging/Bildlesung.h"
#include "imaging/Nebenlesung.h"
#include "tools/explorer/Dateityp.h"
#include "tools/explorer/Explorerdaten.h"
#include "tools/explorer/Ordnerliste.h"
#include "tools/explorer/Thumbordner.h"
#include "tools/explorer/Thumbwerkstatt.h"
#include "tools/explorer/fenster/Dateiliste.h"
#include "tools/explorer/fenster/Thumbflaeche.h"
#include "tools/explorer/fenster/frmMenue.h"
#include "ui/Arbeitsfenster.h"
#include "ui/Bildschirmlage.h"
#include "ui/QtDialoge.h"
#include "ui/Modalanzeige.h"

namespace explorer {

using album::kern;

namespace {

std::unique_ptr<FrmBildviewer>& bildviewerInstanz()
{
    static std::unique_ptr<FrmBildviewer> fenster;
    return fenster;
}

// The tools the program's explorer window is made with.
std::shared_ptr<IExplorerWerkzeuge>& programmwerkzeuge()
{
    static std::shared_ptr<IExplorerWerkzeuge> werkzeuge;
    return werkzeuge;
}

// Set when the options were applied while the window was on the screen.
bool& veraltet()
{
    static bool alt = false;
    return alt;
}

std::function<void()>& programmende()
{
    static std::function<void()> ende;
    return ende;
}

// Designed sizes in pixels.
constexpr int kFrameHoehe = 65, kInfoHoehe = 83, kStatusHoehe = 19, kScrollBreite = 15, kLaufwerkHoehe = 21;
constexpr int kLinksBreite = 160;
constexpr int kSpaltenrand = 8;
constexpr int kMusterlisteZeichen = 56;  // the widest named file type with room to spare  // the room a list cell keeps on either side of its text

bool englisch()
{
    return album::Englisch();
}

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

// The mount root a path lies on.
std::string laufwerkVon(const std::string& pfad)
{
    const QStorageInfo info(q(pfad));
    return info.isValid() ? info.rootPath().toStdString() : std::string("/");
}

}  // namespace

FrmBildviewer::FrmBildviewer(std::shared_ptr<IExplorerWerkzeuge> werkzeuge) : mWerkzeuge(std::move(werkzeuge))
{
    setObjectName(QStringLiteral("FrmBildviewer"));
    setWindowTitle(QStringLiteral("Brisora Explorer"));
    resize(820, 600);
    baueSteuerelemente();
    Form_Load();
}

FrmBildviewer::~FrmBildviewer() = default;

FrmBildviewer& FrmBildviewer::Instanz()
{
    if (veraltet())
        Erneuere();
    if (!bildviewerInstanz())
        bildviewerInstanz() = std::make_unique<FrmBildviewer>(programmwerkzeuge());
    return *bildviewerInstanz();
}

bool FrmBildviewer::Geladen()
{
    return bildviewerInstanz() != nullptr;
}

void FrmBildviewer::Entlade()
{
    if (!bildviewerInstanz())
        return;
    bildviewerInstanz()->Form_Unload();
    bildviewerInstanz().reset();
    veraltet() = false;
}

void FrmBildviewer::Erneuere()
{
    auto& fenster = bildviewerInstanz();
    veraltet() = fenster && fenster->isVisible();
    if (!fenster || veraltet())
        return;
    // Taken out first: this unload is no end of the explorer start mode's program.
    const std::unique_ptr<FrmBildviewer> alt = std::move(fenster);
    alt->Form_Unload();
}

void FrmBildviewer::SetzeWerkzeuge(std::shared_ptr<IExplorerWerkzeuge> werkzeuge)
{
    programmwerkzeuge() = werkzeuge;
    if (bildviewerInstanz())
        bildviewerInstanz()->mWerkzeuge = std::move(werkzeuge);
}

void FrmBildviewer::SetzeProgrammende(std::function<void()> ende)
{
    programmende() = std::move(ende);
}

void FrmBildviewer::ZeigeModal(album::Explorermodus modus)
{
    mModus = modus;
    ui::ZeigeModalBisVerborgen(*this);
}

album::Bildwahl FrmBildviewer::Bildauswahl(album::Explorermodus modus)
{
    if (Geladen() && Instanz().isVisible()) {
        FrmBildviewer zweites(Instanz().mWerkzeuge);
        zweites.ZeigeModal(modus);
        return zweites.mDaten.ExplorerAuswahl;
    }
    FrmBildviewer& fenster = Instanz();
    fenster.mDaten.ExplorerAuswahl = {};
    fenster.ZeigeModal(modus);
    return fenster.mDaten.ExplorerAuswahl;
}

void FrmBildviewer::baueSteuerelemente()
{
    baueWerkzeugleiste();

    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    connect(Drive1, &QComboBox::activated, this,
            [this](int index) { Drive1_Change(Drive1->itemData(index).toString().toStdString()); });

    Dir1 = new QListWidget(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    connect(Dir1, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { SetzeDir1Path(item->data(Qt::UserRole).toString().toStdString()); });
    connect(Dir1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { SetzeDir1Path(item->data(Qt::UserRole).toString().toStdString()); });

    mModell = new QStandardItemModel(0, 11, this);
    ListView1 = new QTreeView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setModel(mModell);
    ListView1->setRootIsDecorated(false);
    ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->header()->setSectionsClickable(true);
    ListView1Symbole = new QListView(this);
    ListView1Symbole->setModel(mModell);
    ListView1Symbole->setSelectionModel(ListView1->selectionModel());
    ListView1Symbole->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListView1Symbole->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1Symbole->setResizeMode(QListView::Adjust);
    ListView1Symbole->hide();
    connect(ListView1->header(), &QHeaderView::sectionClicked, this, [this](int spalte) { ListView1_ColumnClick(spalte); });
    for (QAbstractItemView* ansicht : {static_cast<QAbstractItemView*>(ListView1),
                                       static_cast<QAbstractItemView*>(ListView1Symbole)}) {
        connect(ansicht, &QAbstractItemView::clicked, this,
                [this](const QModelIndex& index) { ListView1_ItemClick(index.row() + 1); });
        ansicht->viewport()->installEventFilter(this);
        ansicht->installEventFilter(this);
    }

    TxtFileinfo = new QPlainTextEdit(this);
    TxtFileinfo->setObjectName(QStringLiteral("TxtFileinfo"));
    TxtFileinfo->setReadOnly(true);

    Picture2 = new Thumbflaeche(this, this);
    Picture2->installEventFilter(this);
    Dir1->installEventFilter(this);
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));

    // The frame around the file name and type boxes has no caption in either language ("Update"
    // would name nothing it holds).
    Frame1 = new QWidget(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label1 = new QLabel(QStringLiteral("Dateiname(n):"), Frame1);
    txtDateiname = new QLineEdit(Frame1);
    txtDateiname->setObjectName(QStringLiteral("txtDateiname"));
    Label2 = new QLabel(QStringLiteral("Dateityp:"), Frame1);
    cmbPattern = new QComboBox(Frame1);
    cmbPattern->setObjectName(QStringLiteral("cmbPattern"));
    connect(cmbPattern, &QComboBox::activated, this, [this] { cmbPattern_Click(); });
    // One entry lists every picture ending: the list opens as wide as the named formats need and
    // cuts that entry at its end (whole in its tip), instead of opening as wide as the screen.
    cmbPattern->view()->setTextElideMode(Qt::ElideRight);
    cmbPattern->view()->window()->setMaximumWidth(cmbPattern->fontMetrics().averageCharWidth() * kMusterlisteZeichen);
    cmdOeffnen = new QPushButton(QStringLiteral("Öffnen"), Frame1);
    cmdAbbrechen = new QPushButton(QStringLiteral("Abbrechen"), Frame1);
    connect(cmdOeffnen, &QPushButton::clicked, this, [this] { cmdOeffnen_Click(); });
    connect(txtDateiname, &QLineEdit::returnPressed, this, [this] { cmdOeffnen_Click(); });
    connect(txtDateiname, &QLineEdit::textEdited, this, [this] { mNameGetippt = true; });
    connect(cmdAbbrechen, &QPushButton::clicked, this, [this] { cmdAbbrechen_Click(); });

    picStatus = new QWidget(this);
    picStatus->setObjectName(QStringLiteral("picStatus"));
    lblStatus = new QLabel(QStringLiteral("OK"), picStatus);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setTextFormat(Qt::PlainText);  // it names files, which may look like markup
    ProgressBar1 = new QProgressBar(picStatus);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->installEventFilter(this);

    picLinks = new QLabel(this);
    picLinks->setObjectName(QStringLiteral("picLinks"));
    picLinks->setWordWrap(true);
    picLinks->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    picLinks->setStyleSheet(QStringLiteral("background: rgb(0, 0, 128); color: white; font-weight: bold; padding-top: 40px;"));
    picLinks->hide();

    Timer2 = new QTimer(this);
    Timer2->setInterval(600);
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });

    setzeStil(3, false);  // the thumbnail view first
    mWerkstatt = std::make_unique<Thumbwerkstatt>([this] { holeFertige(); });
    mThumblesung = new imaging::Nebenlesung(this);
    mVollbildlesung = std::make_unique<imaging::Bildlesung>(
        [this](imaging::Bildlesung::Ergebnis gelesen) { zeigeVollbild(std::move(gelesen)); });
    mMenue = std::make_unique<frmMenue>(*this);
    richteOrdnerwachtEin();
}

frmMenue& FrmBildviewer::Menue()
{
    return *mMenue;
}

void FrmBildviewer::setzeTexte()
{
    const bool en = englisch();
    mModell->setHorizontalHeaderLabels(SpaltenTitel(en));
    for (size_t i = 0; i < mKnoepfe.size(); ++i) {
        const Werkzeugknopf& k = Werkzeugknoepfe()[i];
        mKnoepfe[i]->setToolTip(QString::fromUtf8(en ? k.tippEnglisch : k.tippDeutsch));
    }
    setzeStatus(en ? QStringLiteral("Lines:") : QStringLiteral("OK"));
    cmdOeffnen->setText(en ? QStringLiteral("Open") : QStringLiteral("Öffnen"));
    cmdAbbrechen->setText(en ? QStringLiteral("Cancel") : QStringLiteral("Abbrechen"));
    Label1->setText(en ? QStringLiteral("Filename(s):") : QStringLiteral("Dateiname(n):"));
    Label2->setText(en ? QStringLiteral("Filetype:") : QStringLiteral("Dateityp:"));
    picLinks->setText(en ? QStringLiteral("Please choose an album template")
                         : QStringLiteral("Bitte wählen Sie eine Albumvorlage"));
}

// ---- life cycle ----

void FrmBildviewer::Form_Load()
{
    setzeTexte();
    for (int i = 0; i < 11; ++i) {
        ListView1->setColumnWidth(i, SpaltenBreite(i));
        ListView1->setColumnHidden(i, SpaltenBreite(i) == 0);
    }
    // The date with its time as wide as the font writes it, and its caption in either language.
    const QFontMetrics schrift = ListView1->fontMetrics();
    int datum = schrift.horizontalAdvance(QStringLiteral("88.88.8888 88:88:88"));
    for (const bool en : {false, true})
        datum = std::max(datum, schrift.horizontalAdvance(SpaltenTitel(en)[3]));
    ListView1->setColumnWidth(3, std::max(SpaltenBreite(3), datum + 2 * kSpaltenrand));
    mVerlauf = Verlauf();
    // Until a folder was chosen: where the user's work is, the open album's folder, else the
    // pictures folder.
    mPfad = QDir::cleanPath(ui::DialogStartordner(kern().AlbumDaten.Albumpfad)).toStdString();
    fuelleLaufwerke();
    std::string fehler;
    const std::string datei = OptionLooPfad(kern().Programmpfad);
    mDaten.ExplorerOptionen = LeseExplorerOptionen(datei, &fehler);
    if (!fehler.empty()) {
        mLaedtFehlgeschlagen = true;
        if (platform::IstDeutsch(kern().ProgrammOptionen.Sprache) || englisch())
            album::ZeigeMeldung(album::Text("Fehler beim speichern der Optionen: ", "Error while saving the options: ") +
                                    datei + "\r" + fehler,
                                album::Stil::Ok, "");
        return;
    }
    // The first listing waits for the activation; the filter list and its choice are set now.
    for (const std::string& eintrag : DateitypEintraege()) {
        cmbPattern->addItem(q(eintrag));
        cmbPattern->setItemData(cmbPattern->count() - 1, q(eintrag), Qt::ToolTipRole);
    }
    cmbPattern->setCurrentIndex(GueltigerMusterIndex(mDaten.ExplorerOptionen.MusterIndex & 0xFFFF));
    cmbPattern_Click();
    mGeladen = true;
}

void FrmBildviewer::Form_Activate()
{
    Picture2->setFocus();
    // The window outlives a change of language: each opening speaks the current one.
    setzeTexte();
    if (AktivierungUeberspringen) {
        AktivierungUeberspringen = false;
        return;
    }
    auto& d = mDaten;
    auto& optionen = kern().ProgrammOptionen;
    d.TempPfad = platform::MitTrenner(QDir::tempPath().toStdString());
    std::string startname;
    if (album::Existiert(optionen.Startdatei, true)) {
        const auto teile = platform::TeilePfad(optionen.Startdatei);
        optionen.Startdatei = teile.ordner;
        startname = teile.datei;
    }
    // "." and ".." of a typed or passed path are resolved, so the folder list shows the real chain.
    std::string start = optionen.Startdatei.empty() ? std::string()
                                                    : QDir::cleanPath(q(optionen.Startdatei)).toStdString();
    setzeZellen(vorlagenmodus() || Knopf(kKnopfZoom)->isChecked());
    const std::string zurueck = richteModusEin();
    if (start.find_first_not_of(' ') == std::string::npos)
        start = zurueck;
    while (start.size() > 1 && start.back() == '/')
        start.pop_back();

    if (album::Existfolder(start)) {
        mPfadWirdGesetzt = true;
        mPfad = start;
        setzeThumbOrdner();
        mPfadTrenner = PfadTrenner(start);
    } else {
        if (start.find_first_not_of(' ') != std::string::npos)
            album::ZeigeMeldung(album::Text("Ungültiger Startparameter:\r", "Invalid start parameter:\r") + start +
                                    album::Text("\rDas vorgewählte Verzeichnis ist nicht mehr vorhanden!",
                                                "\rThe preselected directory does not exist any more!"),
                                album::Stil::Ok, "");
        mPfadWirdGesetzt = false;
        if (album::Existfolder(d.ExplorerOptionen.Ordner))
            mPfad = d.ExplorerOptionen.Ordner;
        else
            mPfad = NaechsterVorhandenerOrdner(mPfad);  // deleted while the window was hidden
    }
    mPfadWirdGesetzt = false;
    album::haken().SchliesseStartfenster();
    checkPopup();
    const int32_t zeile = VScrollWert();
    Dir1_Change();
    if (zeile <= VScroll1->maximum())
        SetzeVScrollWert(zeile);
    if (!startname.empty()) {
        for (int32_t i = 1; i <= ItemAnzahl(); ++i)
            SetzeItemSelected(i, ItemText(i) == startname);
        MarkiereAuswahl();
        showAuswahl();
    }
    // Each caller gets the layout of its mode, whichever layout the window had before.
    const int tb = tbToolBar->isVisible() ? tbToolBar->height() : 0;
    if (mVorlagenLayout != vorlagenmodus() || height() - kFrameHoehe - 10 - tb - kStatusHoehe != Picture2->height())
        Form_Resize();
    Timer2->start();
}

bool FrmBildviewer::Form_QueryUnload()
{
    ++mSchliessungen;
    stoppeVorschau();
    // Only the default window unloads; a second chooser window always just hides.
    const bool standard = bildviewerInstanz().get() == this;
    if (standard && (kern().ExplorerGestartet || mDaten.ExplorerEntladen))
        return true;
    auto& optionen = kern().ProgrammOptionen;
    optionen.Startdatei = mPfad;
    // A hidden window makes no thumbnails: its showing draws its folder anew.
    beendeThumbnails();
    hide();
    mModus = album::Explorermodus::Normal;
    schreibeOptionLoo();
    optionen.Startdatei = mPfad;
    return false;
}

void FrmBildviewer::Form_Unload()
{
    beendeThumbnails();
    mModus = album::Explorermodus::Normal;
    schreibeOptionLoo();
    kern().ProgrammOptionen.Startdatei = mPfad;
    if (kern().ExplorerGestartet && programmende() && bildviewerInstanz().get() == this)
        programmende()();
}

void FrmBildviewer::schreibeOptionLoo()
{
    auto& o = mDaten.ExplorerOptionen;
    o.GemerkteZeile = VScrollWert();
    // The catalogue is no folder of the user's: the explorer's own folder and filter are kept.
    const bool vorlagen = vorlagenmodus();
    o.Ordner = vorlagen ? mOrdnerAusserhalbVorlagen : mPfad;
    o.MusterIndex = vorlagen ? mMusterAusserhalbVorlagen : cmbPattern->currentIndex();
    SchreibeExplorerOptionen(OptionLooPfad(kern().Programmpfad), o);
}

void FrmBildviewer::closeEvent(QCloseEvent* e)
{
    // Closing the window that ends the program (also from outside, or TERM) is the Cancel of the
    // scan the user started from it: the command goes no further (no save dialog), the scan and its
    // save are stopped, and the window closes once they ended and took their folder with them.
    if (mScannt && kern().ExplorerGestartet && bildviewerInstanz().get() == this) {
        ++mSchliessungen;
        mSchliesstNachScan = true;
        ui::HalteArbeiten();
        e->ignore();
        return;
    }
    if (Form_QueryUnload()) {
        e->accept();
        Form_Unload();
        hide();
    } else {
        e->ignore();
    }
}

void FrmBildviewer::keyPressEvent(QKeyEvent* e)
{
    const bool beendetProgramm = kern().ExplorerGestartet && bildviewerInstanz().get() == this;
    if (e->matches(QKeySequence::Cancel) && !beendetProgramm) {
        cmdAbbrechen->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

void FrmBildviewer::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (e->spontaneous())
        return;
    Form_Activate();
    bleibeAufDemBildschirm();
}

void FrmBildviewer::bleibeAufDemBildschirm()
{
    // First shown: over the window that opened it, else in the middle of the screen; later where
    // it was, on the screen.
    if (std::exchange(mPlatziert, true)) {
        ui::HalteAufDemSchirm(*this);
        return;
    }
    const QWidget* bezug = QApplication::activeWindow();
    ui::SetzeUeber(*this, bezug == this ? nullptr : bezug);
}

void FrmBildviewer::setzeZellen(bool gross)
{
    mZellen = Zellen(gross);
}

// ---- layout ----

void FrmBildviewer::setzeStatus(const QString& text)
{
    lblStatus->setText(text);
    platziereStatus();
}

void FrmBildviewer::platziereStatus()
{
    // 160 pixels where the box is wider than 170, else 20 less than the box; a longer text widens
    // the label up to a bar a few characters wide, so that what it says is read whole.
    const int sw = picStatus->width();
    const int grund = std::max(0, sw > 170 ? 160 : sw - 20);
    const int hoechstens = std::max(grund, sw - StatusbalkenMindestbreite());
    const int lbl = std::clamp(lblStatus->sizeHint().width(), grund, hoechstens);
    lblStatus->setGeometry(0, 0, lbl, kStatusHoehe);
    ProgressBar1->setGeometry(lbl, 2, std::max(0, sw - lbl), kStatusHoehe - 4);
}

int FrmBildviewer::StatusbalkenMindestbreite() const
{
    return 8 * ProgressBar1->fontMetrics().averageCharWidth();
}

void FrmBildviewer::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Form_Resize();
}

void FrmBildviewer::Form_Resize()
{
    if (mZellen.zellenBreite == 0 || mImLayout)
        return;
    mImLayout = true;
    const int vsw = kScrollBreite;
    int sw = width(), sh = height();
    mVorlagenLayout = vorlagenmodus();
    if (mVorlagenLayout) {
        picLinks->show();
        for (QWidget* w : {static_cast<QWidget*>(Dir1), static_cast<QWidget*>(Drive1),
                           static_cast<QWidget*>(TxtFileinfo), static_cast<QWidget*>(tbToolBar)})
            w->hide();
        int c = (sw - kLinksBreite - vsw) / mZellen.zellenBreite;
        if (c <= 0)
            c = 1;
        const int breite = c * mZellen.zellenBreite + 200;
        if (width() != breite && !isMaximized())
            resize(breite, height());
        if (mZellen.zellenHoehe > height())
            resize(width(), mZellen.zellenHoehe);
        sw = width();
        sh = height();
        c = std::max(0, (sw - kLinksBreite - vsw) / mZellen.zellenBreite);
        const int pw = c * mZellen.zellenBreite + 10;
        const int ph = std::max(0, sh - kFrameHoehe - 10 - kStatusHoehe);
        Picture2->setGeometry(sw - pw - vsw, 0, pw, ph);
        ListView1->setGeometry(sw - pw, 0, pw, ph);
        ListView1Symbole->setGeometry(ListView1->geometry());
        VScroll1->setGeometry(sw - vsw, 0, vsw, ph);
        setWindowTitle(QStringLiteral("Brisora Albumvorlage"));
        picLinks->setGeometry(0, 0, kLinksBreite, sh);
        Frame1->setGeometry(Picture2->x(), ph, pw + vsw, kFrameHoehe);
    } else {
        picLinks->hide();
        for (QWidget* w : {static_cast<QWidget*>(Dir1), static_cast<QWidget*>(Drive1),
                           static_cast<QWidget*>(TxtFileinfo), static_cast<QWidget*>(tbToolBar)})
            w->show();
        setWindowTitle(QStringLiteral("Brisora Explorer"));
        if (mZellen.zellenBreite + kLinksBreite + vsw + 30 > sw)
            resize(mZellen.zellenBreite + kLinksBreite + vsw + 30, height());
        if (mZellen.zellenHoehe > sh)
            resize(width(), mZellen.zellenHoehe);
        sw = width();
        sh = height();
        const int tb = tbToolBar->sizeHint().height();
        tbToolBar->setGeometry(0, 0, sw, tb);
        const int c = std::max(0, (sw - kLinksBreite - vsw - 2) / mZellen.zellenBreite);
        const int pw = c * mZellen.zellenBreite + 10;
        const int ph = std::max(0, sh - kFrameHoehe - 10 - tb - kStatusHoehe);
        Picture2->setGeometry(sw - pw - vsw, tb, pw, ph);
        const int lw = c * mZellen.zellenBreite + 20 + vsw;
        ListView1->setGeometry(sw - lw, tb, lw, ph);
        ListView1Symbole->setGeometry(ListView1->geometry());
        VScroll1->setGeometry(sw - vsw, tb, vsw, ph);
        Frame1->setGeometry(Picture2->x(), tb + ph, pw + vsw, kFrameHoehe);
        const int links = std::max(0, Picture2->x() - 10);
        Drive1->setGeometry(0, tb, links, kLaufwerkHoehe);
        const int dh = std::max(0, sh - kInfoHoehe - kLaufwerkHoehe - tb - kStatusHoehe);
        Dir1->setGeometry(0, tb + kLaufwerkHoehe, links, dh);
        TxtFileinfo->setGeometry(0, tb + kLaufwerkHoehe + dh, links, kInfoHoehe);
    }
    // The bottom panel: the buttons at its right edge, the boxes up to them (100 twips ≈ 7 pixels).
    // The labels keep the room their text needs in the font in use.
    const int knopfLinks = Frame1->width() - 99 - 7;
    const int boxLinks = std::max({79, Label1->sizeHint().width() + 11, Label2->sizeHint().width() + 11});
    Label1->setGeometry(7, 16, boxLinks - 9, 21);
    Label2->setGeometry(7, 40, boxLinks - 9, 21);
    txtDateiname->setGeometry(boxLinks, 13, std::max(0, knopfLinks - boxLinks - 7), 21);
    cmbPattern->setGeometry(boxLinks, 39, std::max(0, knopfLinks - boxLinks - 7), 21);
    cmdOeffnen->setGeometry(knopfLinks, 13, 99, 22);
    cmdAbbrechen->setGeometry(knopfLinks, 39, 99, 22);
    picStatus->setGeometry(0, sh - kStatusHoehe, sw, kStatusHoehe);
    platziereStatus();
    platziereMedienstreifen();
    mImLayout = false;

    BerechneRaster();
    mDaten.ExplorerOptionen.GemerkteZeile = 0;
    ZeigeBilder();
}

// ---- navigation ----

// Linux has no drive letters: the drive list holds the root folder, the home folder and the
// mounted volumes (audio CDs among them). A volume that cannot be read is named, and the list goes
// back to the volume of the folder shown.
void FrmBildviewer::fuelleLaufwerke()
{
    Drive1->clear();
    Drive1->addItem(QStringLiteral("/"), QStringLiteral("/"));
    const QString heim = QDir::homePath();
    Drive1->addItem(heim, heim);
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        const QString wurzel = v.rootPath();
        const QByteArray art = v.fileSystemType();
        if (!v.isValid() || !v.isReady() || wurzel == QStringLiteral("/") || wurzel.startsWith(QStringLiteral("/proc")) ||
            wurzel.startsWith(QStringLiteral("/sys")) || wurzel.startsWith(QStringLiteral("/dev")) ||
            wurzel.startsWith(QStringLiteral("/run")) || art == "squashfs" || art == "overlay" || art == "tmpfs")
            continue;
        const QString name = v.displayName() == wurzel ? wurzel : wurzel + QStringLiteral(" [") + v.displayName() + ']';
        Drive1->addItem(name, wurzel);
    }
    // An audio CD is no file system: it shows as a folder of its track files, made when chosen.
    mAudioCds.clear();
    for (const std::string& laufwerk : AudioCdLaufwerke()) {
        const std::string ordner = SpurOrdner(album::kern().Programmpfad, laufwerk);
        mAudioCds[ordner] = laufwerk;
        Drive1->addItem(QStringLiteral("Audio-CD (%1)").arg(q(laufwerk)), q(ordner));
    }
}

void FrmBildviewer::zeigeLaufwerk()
{
    // The entry the folder shown lies in most deeply: the home folder before the root.
    int bester = 0;
    qsizetype laenge = -1;
    const QString pfad = q(mPfad);
    for (int i = 0; i < Drive1->count(); ++i) {
        const QString wurzel = Drive1->itemData(i).toString();
        const bool darin = pfad == wurzel || pfad.startsWith(wurzel.endsWith('/') ? wurzel : wurzel + '/');
        if (darin && wurzel.size() > laenge) {
            bester = i;
            laenge = wurzel.size();
        }
    }
    Drive1->setCurrentIndex(bester);
}

void FrmBildviewer::fuelleOrdnerliste()
{
    Dir1->clear();
    const QIcon symbol = style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon offen = style()->standardIcon(QStyle::SP_DirOpenIcon);
    std::vector<std::string> kette;
    for (std::string p = mPfad;; p = Elternordner(p)) {
        kette.insert(kette.begin(), p);
        if (p == "/" || p.empty() || Elternordner(p) == p)
            break;
    }
    int tiefe = 0;
    for (const std::string& p : kette) {
        const std::string name = p == "/" ? "/" : p.substr(p.rfind('/') + 1);
        auto* item = new QListWidgetItem(offen, QString(tiefe * 2, ' ') + q(Anzeigename(name)), Dir1);
        item->setData(Qt::UserRole, q(p));
        ++tiefe;
    }
    Dir1->setCurrentRow(Dir1->count() - 1);
    for (const tDateiEintrag& e : LeseVerzeichnis(mPfad, "*").eintraege) {
        if (e.key != "Folder" || e.name.empty() || e.name[0] == '.')
            continue;
        auto* item = new QListWidgetItem(symbol, QString(tiefe * 2, ' ') + q(Anzeigename(e.name)), Dir1);
        item->setData(Qt::UserRole, q(mPfad + PfadTrenner(mPfad) + e.name));
    }
}

void FrmBildviewer::SetzeDir1Path(const std::string& neu)
{
    const std::string pfad = neu.empty() ? neu : QDir::cleanPath(q(neu)).toStdString();
    if (pfad.empty() || pfad == mPfad)
        return;
    mPfad = pfad;
    Dir1_Change();
}

void FrmBildviewer::Dir1_Change()
{
    if (mPfadWirdGesetzt)
        return;
    auto& optionen = kern().ProgrammOptionen;
    int32_t zeile = 0;
    if (mPfad != optionen.Startdatei)
        optionen.Startdatei = mPfad;
    else
        zeile = VScrollWert();
    const std::string fehler = listeOrdner(mPfad, mDateimuster);
    zeigeLaufwerk();
    setzeThumbOrdner();
    stoppeVorschau();
    txtDateiname->clear();
    mNameGetippt = false;
    setzeStatus(fehler.empty() ? QStringLiteral("OK") : q(fehler));
    ProgressBar1->setValue(0);
    mPfadTrenner = PfadTrenner(mPfad);
    mVerlauf.Aufnehmen(mPfad, mVerlaufSchritt);
    mVerlaufSchritt = false;
    checkPopup();
    vergissThumbnails();
    Picture2->Leeren();
    Picture2->update();
    fuelleOrdnerliste();
    beobachteOrdner();
    erneuereDateiinfo();
    if (ItemAnzahl() == 0)
        return;
    BerechneRaster();
    SetzeVScrollWert(std::min(zeile, VScroll1->maximum()));
    ZeigeBilder();
}

void FrmBildviewer::Drive1_Change(const std::string& laufwerk)
{
    if (mPfadWirdGesetzt || laufwerk.empty())
        return;
    if (const auto cd = mAudioCds.find(laufwerk); cd != mAudioCds.end())
        (void)SchreibeSpurdateien(cd->second, cd->first);
    if (::access(laufwerk.c_str(), R_OK | X_OK) != 0) {
        const std::string grund = album::Fehlertext(errno);
        album::ZeigeMeldung(album::Text("Laufwerksfehler: ", "Driveerror: ") + grund, album::Stil::Ausrufezeichen,
                            album::Text("Laufwerk: ", "Drive: ") + laufwerk);
        const std::string zurueck = laufwerkVon(mPfad);
        Drive1->setCurrentIndex(std::max(0, Drive1->findData(q(zurueck))));
        SetzeDir1Path(zurueck);
        return;
    }
    Drive1->setCurrentIndex(std::max(0, Drive1->findData(q(laufwerk))));
    SetzeDir1Path(laufwerk);
}

std::string FrmBildviewer::listeOrdner(const std::string& ordner, const std::string& muster)
{
    mDateimuster = muster;
    Ordnerinhalt inhalt = LeseVerzeichnis(ordner, muster);
    FuelleModell(*mModell, ordner, inhalt.eintraege, style());
    // The list stays sorted as the user chose, also when its folder is listed anew.
    if (mSortschluessel >= 0)
        mModell->sort(mSortschluessel, mSortierung);
    ListView1->setColumnHidden(8, true);
    ListView1->setColumnHidden(9, true);
    ListView1->setColumnHidden(10, true);
    return inhalt.fehler;
}

void FrmBildviewer::FuelleDateiliste(const std::string& ordner, const std::string& muster)
{
    const std::string fehler = listeOrdner(ordner, muster);
    if (!fehler.empty())
        setzeStatus(q(fehler));
}

void FrmBildviewer::cmbPattern_Click()
{
    const Dateitypwahl wahl = WaehleDateityp(cmbPattern->currentText().toStdString());
    mDateimuster = wahl.muster;
    if (mZellen.zellenBreite == 0)
        return;  // not activated yet: the activation lists with this pattern
    FuelleDateiliste(mPfad, wahl.muster);
    if (wahl.layout)
        Form_Resize();
}

std::string FrmBildviewer::richteModusEin()
{
    const QString eintrag = q(EintragVorlagen());
    const int vorlagen = cmbPattern->findText(eintrag);
    std::string zurueck;
    if (vorlagenmodus()) {
        // The catalogue lists its preview pictures, the filter locked; the explorer's filter and
        // folder are kept for its next use.
        if (vorlagen < 0) {
            mMusterAusserhalbVorlagen = cmbPattern->currentIndex();
            mOrdnerAusserhalbVorlagen = mPfad;
            cmbPattern->addItem(eintrag);
        }
        cmbPattern->setCurrentIndex(cmbPattern->findText(eintrag));
        cmbPattern->setEnabled(false);
    } else {
        if (vorlagen >= 0) {
            cmbPattern->removeItem(vorlagen);
            cmbPattern->setCurrentIndex(GueltigerMusterIndex(mMusterAusserhalbVorlagen));
            zurueck = mOrdnerAusserhalbVorlagen;
        }
        cmbPattern->setEnabled(true);
    }
    mDateimuster = WaehleDateityp(cmbPattern->currentText().toStdString()).muster;
    return zurueck;
}

void FrmBildviewer::setzeThumbOrdner()
{
    const Thumbbox box{mZellen.thumbBreite, mZellen.thumbHoehe};
    mThumbs = std::make_unique<Thumbordner>(kern().Programmpfad, mPfad, box, mZoomStufe);
    mThumbs->Einrichten();
    mZeitfehlerGemeldet = false;
    mNichtJetzt.clear();
}

const std::string& FrmBildviewer::ThumbOrdner() const
{
    static const std::string leer;
    return mThumbs ? mThumbs->ThumbOrdner() : leer;
}

// ---- chooser ----

void FrmBildviewer::showAuswahl()
{
    std::vector<std::string> namen;
    for (const std::string& name : AusgewaehlteNamen())
        namen.push_back(Anzeigename(name));
    txtDateiname->setText(q(Auswahltext(namen)));
    mNameGetippt = false;
    starteVorschau();
}

Namenseingabe FrmBildviewer::namenseingabe() const
{
    // The shown names may not be the files' own (a name that is no UTF-8, one holding ";" or
    // blanks at its ends): what was selected goes back by the names the folder holds.
    if (!mNameGetippt)
        return {Namenseingabe::Art::Auswahl, {}, {mPfad, ausgewaehltePfade()}};
    return DeuteNamenseingabe(mPfad, txtDateiname->text().toStdString(), QDir::homePath().toStdString());
}

void FrmBildviewer::cmdOeffnen_Click()
{
    const Namenseingabe eingabe = namenseingabe();
    switch (eingabe.art) {
    case Namenseingabe::Art::Ordner:
        SetzeDir1Path(eingabe.pfad);
        txtDateiname->clear();  // also when the folder typed is the one shown
        mNameGetippt = false;
        return;
    case Namenseingabe::Art::Fehlt:
        album::ZeigeMeldung(album::Text("Datei oder Ordner nicht gefunden:\r", "File or folder not found:\r") + eingabe.pfad,
                            album::Stil::Ausrufezeichen, "Brisora");
        return;
    case Namenseingabe::Art::Auswahl:
        mDaten.ExplorerAuswahl = eingabe.wahl;
        close();
        return;
    }
}

void FrmBildviewer::cmdAbbrechen_Click()
{
    mDaten.ExplorerAuswahl = {};
    close();
}

}  // namespace explorer

#include "moc_FrmBildviewer.cpp"
