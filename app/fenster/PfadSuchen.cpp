#include "app/fenster/PfadSuchen.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStorageInfo>
#include <QTimer>
#include <QTreeView>

#include "album/Dateischreiber.h"
#include "album/Existenz.h"
#include "album/Kern.h"
#include "album/Meldung.h"
#include "app/shell/Hilfsdialoge.h"
#include "platform/Bildschirm.h"
#include "platform/Dateien.h"
#include "platform/Pfade.h"
#include "tools/explorer/Fensterregeln.h"
#include "ui/QtDialoge.h"

namespace hauptfenster {

using platform::ZuPixel;

using album::kern;

PfadSuchen::PfadSuchen(const std::string& start, QWidget* eltern) : QDialog(eltern), mAntwort("cancel")
{
    const bool englisch = album::Englisch();
    setObjectName(QStringLiteral("PfadSuchen"));
    setWindowTitle(englisch ? QStringLiteral("Brisora Choose an Directory") : QStringLiteral("Brisora Pfad wählen"));
    // The typed folder's row stands between the tree and the new folder's, so the window is one
    // row higher than the chooser without it.
    setFixedSize(ZuPixel(4440), ZuPixel(7440));

    Drive1 = new QComboBox(this);
    Drive1->setGeometry(ZuPixel(135), ZuPixel(165), ZuPixel(4155), 22);
    for (const QStorageInfo& laufwerk : QStorageInfo::mountedVolumes())
        if (laufwerk.isValid() && laufwerk.isReady())
            Drive1->addItem(laufwerk.rootPath());
    if (Drive1->findText(QStringLiteral("/")) < 0)
        Drive1->insertItem(0, QStringLiteral("/"));

    mModell = new QFileSystemModel(this);
    mModell->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    mModell->setRootPath(QStringLiteral("/"));
    Dir1 = new QTreeView(this);
    Dir1->setModel(mModell);
    for (int spalte = 1; spalte < mModell->columnCount(); ++spalte)
        Dir1->hideColumn(spalte);
    Dir1->setHeaderHidden(true);
    Dir1->setGeometry(ZuPixel(120), ZuPixel(495), ZuPixel(4185), ZuPixel(5265));
    // The current folder, whether reached by a click or by the keys, is what OK answers.
    connect(Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& index) {
        if (index.isValid())
            mPfad = mModell->filePath(index).toStdString();
        mFolgen = mFolgen && mSelbst;
        if (!mSelbst)
            lasseVorschlag();
    });
    // The model reads the folders on the way after the window shows, one folder at a time, and each
    // one read moves the rows below it: the folder is scrolled to again until the user moves.
    const auto losgelassen = [this] { mFolgen = mFolgen && mSelbst; };
    connect(Dir1, &QTreeView::expanded, this, losgelassen);
    connect(Dir1, &QTreeView::collapsed, this, losgelassen);
    connect(Dir1->verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { mFolgen = false; });
    connect(mModell, &QFileSystemModel::rowsInserted, this, &PfadSuchen::zeigeOrdner);
    connect(mModell, &QFileSystemModel::layoutChanged, this, &PfadSuchen::zeigeOrdner);
    connect(mModell, &QFileSystemModel::directoryLoaded, this, &PfadSuchen::zeigeOrdner);

    auto* ordnerText = new QLabel(englisch ? QStringLiteral("Folder:") : QStringLiteral("Ordner:"), this);
    ordnerText->setGeometry(ZuPixel(120), ZuPixel(5850), ZuPixel(750), ZuPixel(390));
    mTxtOrdner = new QLineEdit(this);
    mTxtOrdner->setObjectName(QStringLiteral("txtOrdner"));
    mTxtOrdner->setGeometry(ZuPixel(900), ZuPixel(5850), ZuPixel(3450), ZuPixel(390));
    ordnerText->setBuddy(mTxtOrdner);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setGeometry(ZuPixel(120), ZuPixel(6960), ZuPixel(1920), ZuPixel(390));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &PfadSuchen::OK_Click);
    auto* abbrechen = new QPushButton(englisch ? QStringLiteral("Cancel") : QStringLiteral("Abbrechen"), this);
    abbrechen->setGeometry(ZuPixel(2415), ZuPixel(6975), ZuPixel(1905), ZuPixel(375));
    abbrechen->setAutoDefault(false);
    connect(abbrechen, &QPushButton::clicked, this, &PfadSuchen::Abbrechen_Click);
    auto* neu = new QPushButton(englisch ? QStringLiteral("New Directory") : QStringLiteral("neues Verzeichnis"), this);
    neu->setGeometry(ZuPixel(120), ZuPixel(6330), ZuPixel(1755), ZuPixel(390));
    neu->setObjectName(QStringLiteral("cmdNewDir"));
    neu->setAutoDefault(false);
    connect(neu, &QPushButton::clicked, this, &PfadSuchen::cmdNewDir_Click);
    mTxtNewDir = new QLineEdit(this);
    mTxtNewDir->setGeometry(ZuPixel(1920), ZuPixel(6330), ZuPixel(2430), ZuPixel(390));
    // "kein Pfad" ("no folder") answers "FREI". It lies below the window's inner area, where no one
    // sees or clicks it; it takes no keys either (Tab would reach it unseen and Space press it).
    // Escape is "Abbrechen", never this answer: the callers take "cancel" as the user's no.
    auto* keinPfad = new QPushButton(QStringLiteral("kein Pfad"), this);
    keinPfad->setObjectName(QStringLiteral("keinPfad"));
    keinPfad->setGeometry(ZuPixel(1260), height() + ZuPixel(345), ZuPixel(1125), ZuPixel(315));
    keinPfad->setAutoDefault(false);
    keinPfad->setFocusPolicy(Qt::NoFocus);
    connect(keinPfad, &QPushButton::clicked, this, &PfadSuchen::keinPfad_Click);

    // A folder not made yet (a proposal) opens at the nearest folder above it, the rest of its way
    // in the box; no folder at all where the user's work is, never at the working folder, which is
    // the hidden program folder.
    SetzePfad(platform::IstAbsoluterPfad(start) ? explorer::NaechsterVorhandenerOrdner(start)
                                                : ui::DialogStartordner(kern().AlbumDaten.Albumpfad).toStdString());
    if (platform::IstAbsoluterPfad(start)) {
        const std::string ziel = platform::GetippterPfad("/", start, {});
        if (ziel != mPfad && ziel.rfind(platform::MitTrenner(mPfad), 0) == 0) {
            mVorschlag = ziel;
            mVorschlagstext = QString::fromStdString(ziel.substr(platform::MitTrenner(mPfad).size()));
            mTxtOrdner->setText(mVorschlagstext);
            // The box has the keys when the chooser opens, its proposal marked: a name typed takes
            // its place, and Return takes either; they never go to the drive list or the tree.
            mTxtOrdner->selectAll();
            mTxtOrdner->setFocus();
        }
    }
    // The drive list shows the mount point that holds the folder the list starts on.
    const QString laufwerk = QStorageInfo(QString::fromStdString(mPfad)).rootPath();
    if (const int eintrag = Drive1->findText(laufwerk); eintrag >= 0)
        Drive1->setCurrentIndex(eintrag);
    connect(Drive1, &QComboBox::currentTextChanged, this, &PfadSuchen::Drive1_Change);
}

void PfadSuchen::SetzePfad(const std::string& pfad)
{
    lasseVorschlag();
    std::string p = pfad;
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    mPfad = p;
    const QModelIndex index = mModell->index(QString::fromStdString(p));
    if (!index.isValid())
        return;
    const QScopedValueRollback selbst(mSelbst, true);
    mFolgen = true;
    Dir1->setCurrentIndex(index);
    Dir1->expand(index);
    zeigeOrdner();
}

void PfadSuchen::lasseVorschlag()
{
    if (!mVorschlagstext.isEmpty() && mTxtOrdner->text() == mVorschlagstext)
        mTxtOrdner->clear();
}

void PfadSuchen::zeigeOrdner()
{
    if (!mFolgen)
        return;
    const QScopedValueRollback selbst(mSelbst, true);
    Dir1->scrollTo(Dir1->currentIndex(), QAbstractItemView::PositionAtCenter);
}

void PfadSuchen::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    zeigeOrdner();
}

void PfadSuchen::changeEvent(QEvent* ereignis)
{
    QDialog::changeEvent(ereignis);
    // The chooser has no minimise button. A window manager that offers one anyway takes the
    // program's windows along, and the program would wait on an answer no one can see: it comes
    // back at once, and the windows with it.
    if (ereignis->type() == QEvent::WindowStateChange && isMinimized())
        QTimer::singleShot(0, this, [this] {
            if (!isMinimized() || !isVisible())
                return;
            setWindowState(windowState() & ~Qt::WindowMinimized);
            activateWindow();
        });
}

void PfadSuchen::Drive1_Change()
{
    const std::string laufwerk = Drive1->currentText().toStdString();
    if (album::Existfolder(laufwerk))
        SetzePfad(laufwerk);
}

void PfadSuchen::cmdNewDir_Click()
{
    const auto ziel = shell::NeuerOrdnerPfad(mPfad, mTxtNewDir->text().toStdString());
    if (!ziel)
        return;
    // A name that exists already just goes there; a folder that takes no new one says why.
    if (const auto fehler = platform::LegeOrdnerAn(*ziel)) {
        album::ZeigeMeldung(album::Fehlertext(*fehler, mPfad) + "\r" + *ziel, album::Stil::Ausrufezeichen, "Brisora");
        return;
    }
    SetzePfad(*ziel);
    // The new folder is the choice now, not a folder typed before.
    mTxtOrdner->clear();
}

void PfadSuchen::OK_Click()
{
    const shell::Ordnereingabe getippt =
        shell::DeuteOrdnereingabe(mPfad, mTxtOrdner->text().toStdString(), QDir::homePath().toStdString());
    // The proposal not made yet is taken as it is: its caller makes it.
    if (!mVorschlag.empty() && getippt.pfad == mVorschlag && !album::Existiert(mVorschlag)) {
        mAntwort = mVorschlag;
        accept();
        return;
    }
    if (!getippt.fehler.empty()) {
        album::ZeigeMeldung(getippt.fehler, album::Stil::Ausrufezeichen, "Brisora");
        mTxtOrdner->setFocus();
        return;
    }
    mAntwort = getippt.pfad.empty() ? mPfad : getippt.pfad;
    accept();
}

void PfadSuchen::Abbrechen_Click()
{
    mAntwort = "cancel";
    reject();
}

void PfadSuchen::keinPfad_Click()
{
    mAntwort = "FREI";
    accept();
}

void PfadSuchen::keyPressEvent(QKeyEvent* taste)
{
    // Escape is "Abbrechen", as every close is.
    if (taste->key() == Qt::Key_Escape && taste->modifiers() == Qt::NoModifier)
        Abbrechen_Click();
    else
        QDialog::keyPressEvent(taste);
}

std::string FrageOrdner(const std::string& start, QWidget* eltern)
{
    PfadSuchen waehler(start, eltern);
    waehler.exec();
    return waehler.Antwort();
}

}  // namespace hauptfenster

#include "moc_PfadSuchen.cpp"
