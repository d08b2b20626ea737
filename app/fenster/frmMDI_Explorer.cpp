// The explorer panel of the main window: title, page up/down buttons, the album explorer tree
// with its double click and label edit, the system panel and the sizer.

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include "album/Kern.h"
#include "album/Protokoll.h"
#include "app/shell/Explorerbaum.h"
#include "app/shell/Panelgeometrie.h"
#include "app/shell/Sprache.h"
#include "platform/Bildschirm.h"
#include "platform/Zahlen.h"
#include "app/fenster/Bilder.h"
#include "app/fenster/LetzteDateienSpeicher.h"
#include "ui/Speicher.h"
#include "app/fenster/Systempanel.h"
#include "app/fenster/frmMDI.h"
#include "pages/seitenfenster/Seitenleben.h"
#include "ui/Qtrechteck.h"

namespace hauptfenster {

using album::kern;

namespace {

// Builds the album explorer panel and turns clicks, drags and label edits in it into calls to the
// album record, the page windows and the services in `mDienste`. `baueExplorer` creates the
// widgets once; from then on a change of panel size leads to `Picture1_Resize`, and a change of
// the album is shown by `AktualisiereAlbumExplorer`, which rebuilds the whole tree. Each node
// carries its 1-based number in `Qt::UserRole`: the album is node 1, and the handlers take page n
// to be node n + 1. Double click, label edit and the up/down buttons work on the tree's current
// item, so a node must be selected before they are called.
constexpr int kTitelHoehe = 18;
constexpr int kKnopfleisteOben = kTitelHoehe + 2;
// The buttons start at 20 and are 24 high, so they end at 44; the tree starts at 46, which leaves
// 2 pixels between them.
constexpr int kBaumOben = kKnopfleisteOben + 26;

// Hands a finished label edit to the main window, which may refuse it.
class Beschriftungsdelegat : public QStyledItemDelegate {
public:
    explicit Beschriftungsdelegat(frmMDI* fenster) : QStyledItemDelegate(fenster), mFenster(fenster) {}
    void setModelData(QWidget* editor, QAbstractItemModel* modell, const QModelIndex& index) const override
    {
        auto* zeile = qobject_cast<QLineEdit*>(editor);
        if (!zeile)
            return;
        QString text = zeile->text();
        // The main window may replace `text` through the reference, so the model stores the name
        // that was accepted, not what was typed. The call has to come before `setData`, because
        // the handler reads the old name from the item.
        if (mFenster->AlbumExplorer_AfterLabelEdit(text))
            modell->setData(index, text, Qt::EditRole);
    }

private:
    frmMDI* mFenster;
};

// The album explorer: a click on the selected node starts editing its label only when the tree
// had the keyboard before; the click that brings the keyboard to the tree only selects, so that
// what is typed next looks for a node and renames none.
class Albumbaum : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;

protected:
    void focusInEvent(QFocusEvent* e) override
    {
        // Qt delivers the focus event before the press of the same click, so the reason is noted
        // here and picked up by `mousePressEvent`.
        mFokusDurchKlick = e->reason() == Qt::MouseFocusReason;
        QTreeWidget::focusInEvent(e);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        // Moves the note to this click and clears it. The first click into the tree gives true; a
        // second click brings no focus event and gives false, so it may start the edit.
        mKlickBrachteFokus = mFokusDurchKlick;
        mFokusDurchKlick = false;
        QTreeWidget::mousePressEvent(e);
    }
    bool edit(const QModelIndex& index, EditTrigger ausloeser, QEvent* e) override
    {
        // Only the edit by clicking a selected node is held back; the edit key still works right
        // after the tree got the focus.
        if (ausloeser == SelectedClicked && mKlickBrachteFokus)
            return false;
        return QTreeWidget::edit(index, ausloeser, e);
    }

private:
    // Set between the focus event and the press that follows it.
    bool mFokusDurchKlick = false;
    // Holds from one press to the next, since Qt may ask for the edit after the press has been
    // handled.
    bool mKlickBrachteFokus = false;
};

// The sizer on the panel's right edge: a drag widens or narrows the panel.
class Sizer : public QWidget {
public:
    explicit Sizer(frmMDI* fenster, QWidget* eltern) : QWidget(eltern), mFenster(fenster)
    {
        setObjectName(QStringLiteral("lblSizeAexplorer"));
        setCursor(Qt::SizeHorCursor);
    }

protected:
    // Screen coordinates are needed because the sizer moves along with the panel's edge; a
    // position relative to the sizer would shift during the drag.
    void mousePressEvent(QMouseEvent* e) override { mFenster->lblSizeAexplorer_MouseDown(e->globalPosition().toPoint().x()); }
    void mouseMoveEvent(QMouseEvent* e) override { mFenster->lblSizeAexplorer_MouseMove(e->globalPosition().toPoint().x()); }
    void mouseReleaseEvent(QMouseEvent*) override { mFenster->lblSizeAexplorer_MouseUp(); }

private:
    frmMDI* mFenster;
};

}  // namespace

// Needs to run before any other method here, since they use these widgets without a null check.
// The child widgets belong to `mPicture1`, which belongs to the window.
void frmMDI::baueExplorer()
{
    mPicture1 = new QWidget(this);
    mPicture1->setObjectName(QStringLiteral("Picture1"));
    mLblAExplorer = new QLabel(QStringLiteral("  Album Explorer"), mPicture1);
    mLblAExplorer->setObjectName(QStringLiteral("lblAExplorer"));
    mLblAExplorer->setStyleSheet(QStringLiteral("color: white; background: rgb(0, 0, 128); font-weight: bold;"));
    auto* x = new QToolButton(mPicture1);
    x->setObjectName(QStringLiteral("imgAexplorerXButton"));
    x->setIcon(Bild(QStringLiteral("X")));
    x->setIconSize(QSize(12, 12));
    x->setFixedSize(14, 14);
    x->setAutoRaise(true);
    x->setToolTip(QString::fromUtf8(album::Text("Album Explorer schließen", "Close the album explorer")));
    connect(x, &QToolButton::clicked, this, &frmMDI::imgAexplorerXButton_Click);
    mImgAexplorerXButton = x;

    mTbarAlbumExpl = new QToolBar(mPicture1);
    mTbarAlbumExpl->setObjectName(QStringLiteral("TbarAlbumExpl"));
    mTbarAlbumExpl->setIconSize(QSize(16, 16));
    const std::pair<const char*, const char*> knoepfe[] = {{"ExplUp", "Seite Nach Oben"},
                                                           {"ExplDown", "Seite Nach Unten"}};
    // The order fixes the numbers: 1 is up, 2 is down. The object name is more than a label, as
    // `TbarAlbumExpl_ButtonClick` passes it on to choose the direction of the move.
    for (int i = 0; i < 2; ++i) {
        QAction* aktion = mTbarAlbumExpl->addAction(Bild(QString::fromUtf8(knoepfe[i].first)),
                                                    QString::fromUtf8(knoepfe[i].first));
        aktion->setObjectName(QString::fromUtf8(knoepfe[i].first));
        aktion->setToolTip(QString::fromUtf8(knoepfe[i].second));
        // Grey until `CheckExplorerMenu` finds a page selected.
        aktion->setEnabled(false);
        connect(aktion, &QAction::triggered, this, [this, i] { TbarAlbumExpl_ButtonClick(i + 1); });
    }

    mAlbumExplorer = new Albumbaum(mPicture1);
    mAlbumExplorer->setObjectName(QStringLiteral("AlbumExplorer"));
    mAlbumExplorer->setHeaderHidden(true);
    mAlbumExplorer->setItemDelegate(new Beschriftungsdelegat(this));
    mAlbumExplorer->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    // A double click opens the page or dialog of a node, so it must not fold the node as well.
    mAlbumExplorer->setExpandsOnDoubleClick(false);
    connect(mAlbumExplorer, &QTreeWidget::itemDoubleClicked, this, [this] { AlbumExplorer_DblClick(); });
    connect(mAlbumExplorer, &QTreeWidget::itemClicked, this, [this] { CheckExplorerMenu(); });
    // Covers selection by keyboard and by code, which `itemClicked` does not report.
    connect(mAlbumExplorer, &QTreeWidget::currentItemChanged, this, [this] { CheckExplorerMenu(); });
    // Swaps a node's picture as it opens or closes, using the names that
    // `AktualisiereAlbumExplorer` stored: role + 2 for open, role + 1 for closed.
    auto bildWechsel = [](QTreeWidgetItem* item, bool offen) {
        item->setIcon(0, Bild(item->data(0, Qt::UserRole + (offen ? 2 : 1)).toString()));
    };
    connect(mAlbumExplorer, &QTreeWidget::itemExpanded, this, [bildWechsel](QTreeWidgetItem* i) { bildWechsel(i, true); });
    connect(mAlbumExplorer, &QTreeWidget::itemCollapsed, this, [bildWechsel](QTreeWidgetItem* i) { bildWechsel(i, false); });

    mSysinfo = new Systempanel(mPicture1);
    mSysinfo->ramGeklickt = [this] { lblRAM_Click(); };
    mLblSizeAexplorer = new Sizer(this, mPicture1);
    setzeExplorerBreite(mExplorerBreiteTwips);
    // Comes last because `Picture1_Resize` touches every widget created above.
    new GroessenBeobachter(mPicture1, [this] { Picture1_Resize(); });
}

// Takes the width in twips and remembers it as the base of the next drag. Fixing the pixel width
// resizes the panel, and the size observer then lays out its contents.
void frmMDI::setzeExplorerBreite(int twips)
{
    mExplorerBreiteTwips = twips;
    mPicture1->setFixedWidth(platform::ZuPixel(twips));
}

void frmMDI::Picture1_Resize()
{
    shell::ExplorerLayout l;
    // When no layout results, the widgets keep the places they had.
    if (!shell::LayoutExplorer(mPicture1->width(), mPicture1->height(), kBaumOben, mSysinfo->height(),
                               mImgAexplorerXButton->width(), l))
        return;
    // In a narrow panel a computed size can fall below zero, so sizes are cut off at 0.
    mAlbumExplorer->setGeometry(0, l.baum.Top, qMax(0, l.baum.Width), qMax(0, l.baum.Height));
    mSysinfo->setGeometry(0, l.sysinfo.Top, qMax(0, l.sysinfo.Width), l.sysinfo.Height);
    mTbarAlbumExpl->setGeometry(0, kKnopfleisteOben, qMax(0, l.werkzeugleiste.Width), 24);
    mLblAExplorer->setGeometry(0, 0, qMax(0, l.titel.Width), kTitelHoehe);
    // Centres the button in the title: (18 - 14) / 2 puts it 2 pixels from the top.
    mImgAexplorerXButton->move(l.schliessen.Left, (kTitelHoehe - mImgAexplorerXButton->height()) / 2);
    mLblSizeAexplorer->setGeometry(ui::AlsQRect(l.sizer));
    // The sizer must lie above the widgets it overlaps to get the mouse; the close button is
    // raised after it and so stays clickable where the two meet.
    mLblSizeAexplorer->raise();
    mImgAexplorerXButton->raise();
}

void frmMDI::imgAexplorerXButton_Click()
{
    // Closing narrows the panel instead of hiding it, and the width it had is overwritten.
    setzeExplorerBreite(shell::GeschlossenBreite());
}

void frmMDI::mnuAlbumExplorer_Click()
{
    // Opens at a fixed width, since the one before closing is not kept.
    setzeExplorerBreite(2010);
    mPicture1->setVisible(true);
}

void frmMDI::lblSizeAexplorer_MouseDown(int cursorX)
{
    mSizerStartX = cursorX == 0 ? 1 : cursorX;  // 0 means "no drag"
    mSizerStartBreite = mExplorerBreiteTwips;
}

void frmMDI::lblSizeAexplorer_MouseMove(int cursorX)
{
    if (mSizerStartX == 0)
        return;
    // Each move reckons from the width and position at the press, not from the last move, so
    // rounding does not add up during a drag.
    setzeExplorerBreite(shell::SizerBreite(mSizerStartBreite, mSizerStartX, cursorX));
}

void frmMDI::lblSizeAexplorer_MouseUp()
{
    mSizerStartX = 0;
}

void frmMDI::lblRAM_Click()
{
    const auto status = Speicherquelle ? Speicherquelle() : std::nullopt;
    // Two divisions by 1024 turn the total into the unit the dialog takes: 8589934592 becomes
    // 8192. Without a source or a reading the click does nothing.
    if (status)
        ui::SpeicherOptimieren(platform::Runde32(static_cast<double>(status->physischGesamt) / 1024.0 / 1024.0));
}

// Throws all nodes away and builds them anew from the album record, so item pointers and the
// selection do not survive a call.
void frmMDI::AktualisiereAlbumExplorer()
{
    const auto spur = [](const std::string& schritt) {
        if (kern().Testmodus)
            album::SchreibeLog("Module 1 - AktualisiereAlbumExplorer - " + schritt);
    };
    spur("Start");
    mAlbumExplorer->clear();
    spur("Knoten definieren");
    spur("Knoten Album Zu");
    const auto& album = kern().AlbumDaten;
    // Feeds the trace alone; the nodes come from `ExplorerKnoten`. Pages count from 1, and the
    // loop stops at the page count or the end of the list, whichever comes first.
    for (int i = 1; i <= album.Seitenanzahl && static_cast<size_t>(i) < album.Seitenliste.size(); ++i)
        spur("Seite" + album.Seitenliste[static_cast<size_t>(i)].Seitenname);
    spur("Knoten Vorlagen");
    const auto knoten = shell::ExplorerKnoten(album, mKnotentexte);
    std::vector<QTreeWidgetItem*> items;
    for (size_t i = 0; i < knoten.size(); ++i) {
        const shell::Knoten& k = knoten[i];
        // `eltern` is the 1-based number of the parent, 0 for a top node: with 1 the parent is
        // `items[0]`. A parent therefore has to stand before its children in the list.
        auto* item = k.eltern == 0 ? new QTreeWidgetItem(mAlbumExplorer) : new QTreeWidgetItem(items[k.eltern - 1]);
        item->setText(0, QString::fromStdString(k.text));
        item->setData(0, Qt::UserRole, static_cast<int>(i + 1));
        item->setData(0, Qt::UserRole + 1, QString::fromStdString(k.bild));
        item->setData(0, Qt::UserRole + 2, QString::fromStdString(k.bildOffen));
        item->setData(0, Qt::UserRole + 3, QString::fromStdString(k.schluessel));
        item->setIcon(0, Bild(QString::fromStdString(k.bild)));
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        items.push_back(item);
        // Expanding fires `itemExpanded`, whose handler reads the picture names, so they must be
        // stored by now.
        if (k.aufgeklappt)
            item->setExpanded(true);
    }
    spur("Ende");
    // After `clear()` no node is current, so this greys the up/down buttons.
    CheckExplorerMenu();
    ZeigeAlbumTitel();
    folgeAlbumtextfarbe();
}

// Shown for every new, opened or renamed album, not only at the load, so it never names an album
// that is no longer open.
void frmMDI::ZeigeAlbumTitel()
{
    setWindowTitle(QStringLiteral("Brisora [%1]").arg(QString::fromStdString(kern().AlbumDaten.Albumname)));
}

// Selects the node with this number, page 3 being node 4. An unknown number leaves the selection
// as it is.
void frmMDI::WaehleExplorerKnoten(int index)
{
    for (QTreeWidgetItemIterator it(mAlbumExplorer); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toInt() == index) {
            mAlbumExplorer->setCurrentItem(*it);
            break;
        }
    // Called directly because selecting the node that is already current sends no change signal.
    CheckExplorerMenu();
}

int frmMDI::GewaehlterKnoten() const
{
    const QTreeWidgetItem* item = mAlbumExplorer->currentItem();
    return item ? item->data(0, Qt::UserRole).toInt() : 0;
}

QAction* frmMDI::ExplorerKnopf(int knopf) const
{
    const auto aktionen = mTbarAlbumExpl->actions();
    return knopf >= 1 && knopf <= aktionen.size() ? aktionen[knopf - 1] : nullptr;
}

void frmMDI::CheckExplorerMenu()
{
    const QTreeWidgetItem* item = mAlbumExplorer->currentItem();
    // A page is recognised by its parent, the album node with number 1.
    const bool seite = item && item->parent() && item->parent()->data(0, Qt::UserRole).toInt() == 1;
    ExplorerKnopf(1)->setEnabled(seite);
    ExplorerKnopf(2)->setEnabled(seite);
}

void frmMDI::AlbumExplorer_DblClick()
{
    if (!PruefeRessourcen())
        return;
    const QTreeWidgetItem* item = mAlbumExplorer->currentItem();
    if (!item)
        return;
    const QString schluessel = item->data(0, Qt::UserRole + 3).toString();
    if (schluessel == "Vorlagen")
        return;
    if (schluessel == "Seitenvorlage" || schluessel == "Umschlagvorlage") {
        // The templates are edited in page windows of their own.
        (void)seitenfenster::OeffneVorlage(schluessel == "Seitenvorlage" ? seitenfenster::Vorlagenart::Seite
                                                                         : seitenfenster::Vorlagenart::Umschlag);
        return;
    }
    const int index = item->data(0, Qt::UserRole).toInt();
    // Node 1 is the album itself, which has no window to open.
    if (index < 2)
        return;
    if (schluessel == "Allgemein") {
        mDienste.ZeigeOptionen("", true);
        return;
    }
    CheckExplorerMenu();
    auto& k = kern();
    bool maximiert = false;
    // An enabled stop button is the sign that play mode runs.
    if (Knopf(shell::kKnopfStop)->isEnabled()) {
        // In play mode every unmodified page closes before the page shows. The page shown keeps
        // the state the user gave the page it follows: with none left open to take it from, a
        // maximised page would come up small.
        const QMdiSubWindow* vorher = mMdi->currentSubWindow();
        maximiert = vorher && vorher->isVisible() && vorher->isMaximized();
        // Slots count from 1. A page closes when its slot is in use and unmodified; pages with
        // changes stay open.
        for (size_t slot = 1; slot < k.SeitenStatus.size() && slot < k.SeitenFenster.size(); ++slot)
            if (k.SeitenStatus[slot].Frei == 0 && k.SeitenStatus[slot].Geaendert == 0 && k.SeitenFenster[slot])
                k.SeitenFenster[slot]->Schliesse(false);
    }
    // The node number less one is the page number: node 4 loads page 3.
    const int16_t slot = mDienste.SeiteLaden(static_cast<int16_t>(index - 1), "", false);
    if (maximiert && slot >= 1 && static_cast<size_t>(slot) < k.SeitenFenster.size())
        if (auto* seite = dynamic_cast<QMdiSubWindow*>(k.SeitenFenster[static_cast<size_t>(slot)].get());
            seite && !seite->isMaximized())
            seite->showMaximized();
}

bool frmMDI::AlbumExplorer_AfterLabelEdit(QString& neuerText)
{
    const QTreeWidgetItem* item = mAlbumExplorer->currentItem();
    if (!item)
        return false;
    const auto& album = kern().AlbumDaten;
    // `album` refers to the live record, which the renaming can change, so the old path is copied
    // first.
    const std::string albumVorher = album.Albumpfad + album.Albumdatei;
    const shell::Umbenennung ergebnis = shell::BenenneKnotenUm(item->data(0, Qt::UserRole).toInt(),
                                                               item->text(0).toStdString(), neuerText.toStdString());
    if (ergebnis.abbrechen)
        return false;
    // Hands the accepted name back to the delegate, which writes it into the tree.
    neuerText = QString::fromStdString(ergebnis.text);
    // The album file took the new name: the recent albums follow it.
    if (const std::string albumNachher = album.Albumpfad + album.Albumdatei;
        !album.Albumdatei.empty() && albumNachher != albumVorher)
        LetzteDateiUmbenannt(albumVorher, albumNachher);
    ZeigeAlbumTitel();  // a renamed album changes the caption too
    return true;
}

void frmMDI::TbarAlbumExpl_ButtonClick(int knopf)
{
    // The keyboard goes back to the tree. This focus change does not count as a click, so the next
    // click on the selected node may edit its label.
    mAlbumExplorer->setFocus();
    QAction* aktion = ExplorerKnopf(knopf);
    const int knoten = GewaehlterKnoten();
    if (!aktion || knoten == 0)
        return;
    // `SeitenZug` gets the page number, the page count and the button's name, and gives the two
    // positions for the move; without a result nothing is moved.
    if (const auto zug = shell::SeitenZug(knoten - 1, kern().AlbumDaten.Seitenanzahl, aktion->objectName().toStdString()))
        mDienste.VerschiebeSeite(static_cast<int16_t>(zug->first), static_cast<int16_t>(zug->second));
}

}  // namespace hauptfenster
