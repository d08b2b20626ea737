/*
 * Builds a fixed-size notice dialog in code and runs it through load, answer and unload. The
 * constructor ends with `Form_Load`, which empties Qt's stack of override pointers into `mZeiger`;
 * `Form_Unload` puts them back, reached from `done` or, failing that, from the destructor. The
 * notice number travels as text in a hidden label: `FuelleHinweis` writes it there and
 * `cmdOK_Click` reads it back, so the window has to be filled before OK is handled.
 */
#include "app/frmHinweis.h"

#include <QEvent>
#include <QGuiApplication>

#include "album/Hinweis.h"
#include "album/Kern.h"
#include "platform/Bildschirm.h"
#include "ui/Gestaltung.h"

namespace {

// Positions in twips, as the window was laid out.
QRect twips(int links, int oben, int breite, int hoehe)
{
    using platform::ZuPixel;
    return QRect(ZuPixel(links), ZuPixel(oben), ZuPixel(breite), ZuPixel(hoehe));
}

QFont fett(double punkte)
{
    QFont schrift("MS Sans Serif");
    schrift.setPointSizeF(punkte);
    schrift.setBold(true);
    return schrift;
}

// A plain grey background of its own for a control over the tiled window.
void grauerGrund(QWidget& control)
{
    QPalette palette = control.palette();
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    control.setPalette(palette);
    // Without this a child control leaves its background unpainted and the tiles of the window
    // show through.
    control.setAutoFillBackground(true);
}

}  // namespace

frmHinweis::frmHinweis(QWidget* eltern)
    : QDialog(eltern), chkNichtMehr(new QCheckBox(this)), cmdOK(new QPushButton("OK", this)),
      lblHinwnummer(new QLabel(this)), lblHinweistext(new QLabel(this)),
      Label1(new QLabel("   Diesen Hinweis nicht mehr melden", this))
{
    setWindowTitle("Hinweis");
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(platform::ZuPixel(6075), platform::ZuPixel(3930));
    grauerGrund(*this);
    chkNichtMehr->setGeometry(twips(120, 3030, 195, 210));
    grauerGrund(*chkNichtMehr);
    cmdOK->setGeometry(twips(2400, 3420, 1215, 435));
    cmdOK->setAutoDefault(false);
    lblHinwnummer->setGeometry(twips(3150, 2490, 675, 255));
    // Never shown to the user: it only holds the number that `cmdOK_Click` needs.
    lblHinwnummer->setVisible(false);
    lblHinweistext->setGeometry(twips(105, 165, 5820, 2760));
    lblHinweistext->setWordWrap(true);
    lblHinweistext->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblHinweistext->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblHinweistext->setFont(fett(9.75));
    grauerGrund(*lblHinweistext);
    Label1->setGeometry(twips(330, 3030, 4980, 255));
    Label1->setFont(fett(8.25));
    // A QLabel has no clicked signal, so the mouse release is caught in `eventFilter`.
    Label1->installEventFilter(this);
    setTabOrder(chkNichtMehr, cmdOK);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    Form_Load();
}

frmHinweis::~frmHinweis()
{
    // Covers a window destroyed without passing through `done`; after `done` it finds `mGeladen`
    // false and does nothing.
    Form_Unload();
}

void frmHinweis::Form_Load()
{
    if (album::Englisch())
        Label1->setText("This notice will no longer report");
    ui::GestalteControls(*this);
    // A repeated load renews only texts and styling. Taking pointers again would mix ones set
    // since then into the saved stack.
    if (mGeladen)
        return;
    mGeladen = true;
    // The copy comes before the restore, because the restore pops the very entry `zeiger` points
    // to. With A set first and B on top, `mZeiger` becomes {B, A}.
    while (const QCursor* zeiger = QGuiApplication::overrideCursor()) {
        mZeiger.push_back(*zeiger);
        QGuiApplication::restoreOverrideCursor();
    }
}

void frmHinweis::Form_Unload()
{
    if (!mGeladen)
        return;
    mGeladen = false;
    // Backwards, so the oldest is set first: {B, A} sets A, then B, and B is on top again.
    for (auto it = mZeiger.rbegin(); it != mZeiger.rend(); ++it)
        QGuiApplication::setOverrideCursor(*it);
    mZeiger.clear();
}

void frmHinweis::done(int ergebnis)
{
    // Before the base class, whose `done` emits the finished signals: their handlers already find
    // the application's pointers restored.
    Form_Unload();
    QDialog::done(ergebnis);
}

void frmHinweis::cmdOK_Click()
{
    const int nummer = lblHinwnummer->text().toInt();
    album::SetzeHinweisAus(nummer, chkNichtMehr->isChecked());
    accept();
}

void frmHinweis::Label1_Click()
{
    chkNichtMehr->setChecked(!chkNichtMehr->isChecked());
}

bool frmHinweis::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == Label1 && ereignis->type() == QEvent::MouseButtonRelease) {
        Label1_Click();
        return true;
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void frmHinweis::resizeEvent(QResizeEvent* ereignis)
{
    ui::KachelFormHintergrund(*this, ui::FrmDummy::PicBackround1());
    QDialog::resizeEvent(ereignis);
}

void FuelleHinweis(frmHinweis& fenster, int nummer, const std::string& text)
{
    QString zeilen = QString::fromStdString(text);
    // The pair goes first; otherwise "a\r\nb" would become two line breaks instead of one.
    zeilen.replace("\r\n", "\n");
    zeilen.replace('\r', '\n');
    fenster.lblHinwnummer->setText(QString::number(nummer));
    fenster.lblHinweistext->setText(zeilen);
}
