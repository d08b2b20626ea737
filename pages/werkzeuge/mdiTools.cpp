/*
 * Moves one toolbar between two parents: this window while it floats and the main window's panel
 * while it is docked. The stored options decide which: `HauptfensterGroesse` reads them and goes
 * either through `ToolbarInFenster` or straight to `PlatziereToolbar`, which writes the new state
 * back. The title passes its mouse events to the window, where a double click docks and a drag
 * hands the window to the system. Loading comes before floating, because it puts the window at its
 * stored place before given coordinates override it.
 */
#include "pages/werkzeuge/mdiTools.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolButton>
#include <QWindow>

#include "album/Kern.h"
#include "pages/geometrie/Auswahl.h"
#include "pages/werkzeuge/Werkzeugbilder.h"
#include "platform/Bildschirm.h"
#include "ui/Qtrechteck.h"
#include "ui/Bildschirmlage.h"

namespace werkzeuge {

namespace {

using album::kFalsch;
using album::kWahr;

// A reference into the program's options: what the handlers write here is the stored state itself,
// not a copy.
album::tOptionen& optionen()
{
    return album::kern().ProgrammOptionen;
}

// The title: a double click docks the tools, a drag moves the window.
class Titel : public QLabel {
public:
    Titel(mdiTools* fenster) : QLabel(QStringLiteral("Tools"), fenster), mFenster(fenster) {}

protected:
    // The base handler would treat the second press of a double click as a press; without it,
    // docking leaves no drag start behind.
    void mouseDoubleClickEvent(QMouseEvent*) override { mFenster->lblDocked_DblClick(); }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            mFenster->lblDocked_MouseDown(e->globalPosition().toPoint());
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        // A move event names no single button in `button()`, so the held ones are asked.
        if (e->buttons() & Qt::LeftButton)
            mFenster->lblDocked_MouseMove(e->globalPosition().toPoint());
    }
    void mouseReleaseEvent(QMouseEvent*) override { mFenster->lblDocked_MouseUp(); }

private:
    // The window is also the title's parent and deletes it, so the pointer holds as long as the
    // title lives.
    mdiTools* mFenster;
};

// Keeps a toolbar docked at a side as high as its panel.
class Panelbeobachter : public QObject {
public:
    Panelbeobachter(QWidget* panel, Knopfleiste* toolbar) : QObject(panel), mToolbar(toolbar) { panel->installEventFilter(this); }
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        const int seite = optionen().WerkzeugSeite;
        // Only a strip at the left or right follows the panel's height: a panel grown from 400 to
        // 600 pixels makes the toolbar 600 high at its old width. While the toolbar floats, its
        // parent is the window and not the panel, so the panel's resizes leave it alone.
        if (ereignis->type() == QEvent::Resize && mToolbar && mToolbar->parent() == objekt && optionen().WerkzeugSchwebend == kFalsch
            && (seite == 3 || seite == 4))
            mToolbar->resize(mToolbar->width(), static_cast<QWidget*>(objekt)->height());
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    // The observer belongs to the panel and may outlive the toolbar; the pointer turns null when
    // the toolbar is deleted.
    QPointer<Knopfleiste> mToolbar;
};

}  // namespace

void SetzeBesitzer(QWidget& fenster, QWidget* besitzer)
{
    // Read first and passed on, because `setParent` without flags resets them and would turn the
    // tool window into an ordinary child.
    const Qt::WindowFlags art = fenster.windowFlags();
    fenster.setParent(besitzer, art);
}

mdiTools::mdiTools(QWidget* hauptfenster, QWidget* panel, std::function<void(int seite, int dicke)> richtePanelAus)
    // The tools never take the focus: the page they act on stays the active one.
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus), mPanel(panel), mRichtePanelAus(std::move(richtePanelAus))
{
    setObjectName(QStringLiteral("mdiTools"));
    setWindowTitle(QStringLiteral("Tools"));
    SetzeBesitzer(*this, hauptfenster);
    mLblDocked = new Titel(this);
    mLblDocked->setObjectName(QStringLiteral("lblDocked"));
    mLblDocked->setStyleSheet(QStringLiteral("color: white; background: rgb(0, 0, 128);"));
    mImgDockedXButton = new QToolButton(this);
    mImgDockedXButton->setObjectName(QStringLiteral("imgDockedXButton"));
    mImgDockedXButton->setIcon(Werkzeugbild(QStringLiteral("X")));
    mImgDockedXButton->setIconSize(QSize(12, 12));
    mImgDockedXButton->setFixedSize(12, 12);
    mImgDockedXButton->setAutoRaise(true);
    mImgDockedXButton->setStyleSheet(QStringLiteral("border: none;"));
    connect(mImgDockedXButton, &QToolButton::clicked, this, [this] { imgDockedXButton_Click(); });
    Sprachumschaltung();
    mToolbar = new Knopfleiste(this);
    mToolbar->ButtonClick = [this](int index) { tbrToolBar_ButtonClick(index); };
    SetzeAuswahlknoepfe(0);  // nothing is selected before a page is
    // The panel owns the observer and deletes it.
    new Panelbeobachter(mPanel, mToolbar);
    Systemzug = [this] {
        // There is no window handle before the native window is created; a drag then does nothing.
        if (QWindow* fenster = windowHandle())
            fenster->startSystemMove();
    };
    // The size is worked out from the toolbar's buttons, so this has to come after the toolbar is
    // made.
    setFixedSize(fenstergroesse());
    hide();
}

// Two buttons wide with 5 pixels at each side, 20 above for the title and 5 below. With buttons 24
// wide and a toolbar 240 high at width 48, the window is 58 × 265.
QSize mdiTools::fenstergroesse() const
{
    const int breite = 2 * mToolbar->KnopfBreite();
    return {breite + 10, 20 + mToolbar->HoeheFuerBreite(breite) + 5};
}

void mdiTools::Form_Load()
{
    // `PlatziereToolbar` calls this whenever it floats the toolbar; a loaded window must not jump
    // back to the stored place.
    if (mGeladen)
        return;
    mGeladen = true;
    auto& o = optionen();
    o.WerkzeugOffen = kWahr;
    move(platform::ZuPixel(o.WerkzeugLinks), platform::ZuPixel(o.WerkzeugOben));
}

// Leaves the side and the floating mark as they are; with the tools marked closed,
// `HauptfensterGroesse` does not bring them back.
void mdiTools::Form_Unload()
{
    mGeladen = false;
    optionen().WerkzeugOffen = kFalsch;
    hide();
}

void mdiTools::Form_Resize()
{
    // A docked toolbar is laid out by `PlatziereToolbar` in the panel's coordinates and must not
    // be touched here.
    if (mToolbar->parentWidget() == this) {
        const int breite = 2 * mToolbar->KnopfBreite();
        mToolbar->setGeometry(5, 20, breite, mToolbar->HoeheFuerBreite(breite));
    }
    mLblDocked->setGeometry(4, 4, width() - 7, 15);
    // One pixel inside the title's right end: in a window 58 wide the title starts at 4 and is 51
    // wide, so the 12 pixel button stands at x = 42.
    mImgDockedXButton->move(mLblDocked->x() + mLblDocked->width() - mImgDockedXButton->width() - 1, mLblDocked->y() + 2);
}

void mdiTools::resizeEvent(QResizeEvent*)
{
    Form_Resize();
}

void mdiTools::moveEvent(QMoveEvent*)
{
    // Only a window the user sees moves by the user's hand; loading moves it to the stored place.
    if (!isVisible())
        return;
    // Dropped partly beyond the screen's edge, its buttons would be out of reach.
    ui::HalteAufDemSchirm(*this);
    // Read after the call above, so that a place it corrects is the one stored.
    optionen().WerkzeugLinks = platform::ZuTwips(x());
    optionen().WerkzeugOben = platform::ZuTwips(y());
}

void mdiTools::paintEvent(QPaintEvent*)
{
    // A raised border: light outer and white inner lines at the top and left, black outer and
    // dark grey inner lines at the bottom and right.
    QPainter m(this);
    const int r = width() - 1;
    const int u = height() - 1;
    m.setPen(QColor(0xE0, 0xE0, 0xE0));
    m.drawLine(0, 0, r, 0);
    m.drawLine(0, 0, 0, u);
    m.setPen(Qt::white);
    m.drawLine(1, 1, r - 1, 1);
    m.drawLine(1, 1, 1, u - 1);
    // Drawn after the light lines, so the corners they share at the top right and bottom left end
    // up dark.
    m.setPen(Qt::black);
    m.drawLine(0, u, r, u);
    m.drawLine(r, 0, r, u);
    m.setPen(QColor(0x80, 0x80, 0x80));
    m.drawLine(1, u - 1, r - 1, u - 1);
    m.drawLine(r - 1, 1, r - 1, u - 1);
}

void mdiTools::closeEvent(QCloseEvent* ereignis)
{
    Form_Unload();
    ereignis->accept();
}

void mdiTools::imgDockedXButton_Click()
{
    Form_Unload();
    // Forgets the docking side as well: the next double click on the title starts from the right
    // side again.
    optionen().WerkzeugSeite = 0;
}

void mdiTools::lblDocked_DblClick()
{
    auto& o = optionen();
    // Floating keeps the last side, so a double click returns the toolbar there; only without one
    // does it go to the right.
    if (o.WerkzeugSeite == 0)
        o.WerkzeugSeite = 4;
    ToolbarInFenster(o.WerkzeugSeite);
}

void mdiTools::lblDocked_MouseDown(const QPoint& bildschirm)
{
    mZugStart = bildschirm;
}

void mdiTools::lblDocked_MouseMove(const QPoint& bildschirm)
{
    // The window system takes the pointer once the window moves: it starts only when the pointer
    // went beyond a click's play, so that the second click of a double click reaches the title.
    if (!mZugStart || (bildschirm - *mZugStart).manhattanLength() < QApplication::startDragDistance())
        return;
    // Cleared before the handover, so one press starts at most one move.
    mZugStart.reset();
    if (Systemzug)
        Systemzug();
}

void mdiTools::lblDocked_MouseUp()
{
    mZugStart.reset();
}

void mdiTools::tbrToolBar_ButtonClick(int index)
{
    const QToolButton* knopf = mToolbar->Knopf(index);
    if (!knopf)
        return;
    // A missing `Ziel` function and a page it does not find both arrive as a null target.
    WerkzeugknopfGeklickt(Knopfleiste::Schluessel(index).toStdString(), knopf->isChecked(), Ziel ? Ziel() : nullptr);
}

void mdiTools::setzeToolbarInsFenster()
{
    if (mToolbar->parentWidget() != this)
        mToolbar->setParent(this);
    // The toolbar still has its place from the panel; this gives it the one below the title.
    // Changing the parent also hid it, hence the `show()` after it.
    Form_Resize();
    mToolbar->show();
}

void mdiTools::PlatziereToolbar(int seite, int x, int y)
{
    auto& o = optionen();
    const int bw = mToolbar->KnopfBreite();
    const int bh = mToolbar->KnopfHoehe();
    if (seite >= 1 && seite <= 4) {
        // Both options are written before the panel is aligned, because a resize of the panel
        // makes `Panelbeobachter` read them.
        o.WerkzeugSchwebend = kFalsch;
        o.WerkzeugSeite = seite;
        if (mToolbar->parentWidget() != mPanel)
            mToolbar->setParent(mPanel);
        // The thickness is taken with a height of 0, since the panel is not on its side yet; the
        // strip is worked out afterwards from the height the panel then has.
        mRichtePanelAus(seite, PlatzierungFuer(seite, bw, bh, 0).dicke);
        const platform::Pixelrechteck r = PlatzierungFuer(seite, bw, bh, mPanel->height()).leiste;
        mToolbar->setGeometry(ui::AlsQRect(r));
        mToolbar->show();
        mToolbar->raise();
        return;
    }
    // `WerkzeugSeite` stays unchanged here, so the title's double click still knows the last side.
    o.WerkzeugSchwebend = kWahr;
    Form_Load();
    setzeToolbarInsFenster();
    // The point (300, 200) puts the window at (283, 187). The coordinates count separately, so one
    // of them can be 0 and keep the loaded place.
    if (x > 0)
        move(x - 17, this->y());
    if (y > 0)
        move(this->x(), y - 13);
    mPanel->hide();
    show();
    raise();
    // `moveEvent` ignores moves made while the window was hidden, so the place is checked here
    // once it is shown.
    ui::HalteAufDemSchirm(*this);
}

void mdiTools::ToolbarInFenster(int seite)
{
    hide();
    if (mToolbar->parentWidget() != mPanel)
        mToolbar->setParent(mPanel);
    mToolbar->move(platform::ZuPixel(100), platform::ZuPixel(100));
    mPanel->show();
    // Sets the final geometry and replaces the provisional place above. A side outside 1 … 4 would
    // float the toolbar again and hide the panel.
    PlatziereToolbar(seite);
}

void mdiTools::HauptfensterGroesse()
{
    const auto& o = optionen();
    if (o.WerkzeugOffen == kFalsch)
        return;
    // Docking needs both a side and no floating mark; a stored side 0 ends up floating even when
    // the mark is off.
    if (o.WerkzeugSchwebend == kFalsch && o.WerkzeugSeite != 0) {
        Form_Load();
        ToolbarInFenster(o.WerkzeugSeite);
        return;
    }
    PlatziereToolbar(0);
}

// The indexes are used without a null check, so the toolbar must have a button at each of them.
void mdiTools::SetzeAuswahlknoepfe(int anzahl)
{
    const geometrie::Ausrichtung ausrichtung = geometrie::AusrichtungFuer(anzahl);
    for (int index : {7, 8, 9, 10})
        mToolbar->Knopf(index)->setEnabled(anzahl > 0);
    for (int index : {13, 14, 15, 16, 17, 18})
        mToolbar->Knopf(index)->setEnabled(ausrichtung.ausrichten);
    for (int index : {19, 20})
        mToolbar->Knopf(index)->setEnabled(ausrichtung.verteilen);
}

void mdiTools::SynchronisiereRaster()
{
    // Whatever differs from `kFalsch` counts as on.
    mToolbar->Knopf(kKnopfUseGrid)->setChecked(optionen().RasterBenutzen != kFalsch);
    mToolbar->Knopf(kKnopfShowGrid)->setChecked(optionen().RasterZeigen != kFalsch);
}

// The constructor calls this before the toolbar exists, so nothing here may use `mToolbar`.
void mdiTools::Sprachumschaltung()
{
    mImgDockedXButton->setToolTip(QString::fromUtf8(album::Text("Tools schließen", "Close tools")));
}

}  // namespace werkzeuge
