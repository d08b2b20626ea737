#include "tools/explorer/fenster/frmPicView.h"

#include <utility>

#include <QApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "album/Kern.h"
#include "controls/panorama/Panorbit.h"
#include "tools/explorer/fenster/FrmBildviewer.h"

namespace explorer {

frmPicView::frmPicView(FrmBildviewer& explorer, const std::string& pfad) : QDialog(&explorer), mExplorer(explorer)
{
    setObjectName(QStringLiteral("frmPicView"));
    setWindowTitle(QStringLiteral("Brisora  Vollbild"));
    // Black where no picture is yet: the control, which draws a grid where it has none, shows only
    // once a picture is in.
    QPalette farben = palette();
    farben.setColor(QPalette::Window, Qt::black);
    setPalette(farben);
    setAutoFillBackground(true);
    Image1 = new panorama::Panorbit(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->hide();
    Image1->installEventFilter(this);
    // A photo viewer shows the whole photo; the panorama maker turns this off for its panoramas.
    Image1->Sicht().GanzesBild = true;
    QFont schrift = font();
    schrift.setBold(true);
    schrift.setPointSizeF(13.5);
    cmdBack = new QPushButton(QStringLiteral("<"), this);
    cmdNext = new QPushButton(QStringLiteral(">"), this);
    for (QPushButton* knopf : {cmdBack, cmdNext}) {
        knopf->setFont(schrift);
        knopf->resize(39, 25);  // 585 × 375 twips
    }
    connect(cmdBack, &QPushButton::clicked, this, [this] { cmdBack_Click(); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { cmdNext_Click(); });
    resize(800, 600);
    Form_Load(pfad);
}

frmPicView::~frmPicView() = default;

void frmPicView::Form_Load(const std::string& pfad)
{
    if (album::Englisch())
        setWindowTitle(QStringLiteral("Brisora: Picture in fullscreen"));
    Image1->SetZoom_Startwert(QStringLiteral("Full"));
    if (!pfad.empty())
        ZeigeDatei(pfad);
    // Each picture that comes in is shown whole.
    Image1->SetZoom_Startwert(QStringLiteral("Min"));
}

void frmPicView::ZeigeDatei(const std::string& pfad)
{
    setCursor(Qt::BusyCursor);
    mExplorer.LiesVollbild(*this, pfad);
}

void frmPicView::ZeigeGelesenes(platform::PicturePtr bild)
{
    unsetCursor();
    Image1->SetPicture(std::move(bild));
    zeigeSteuerung();
}

void frmPicView::zeigeSteuerung()
{
    Image1->setVisible(Image1->Picture() != nullptr);
}

void frmPicView::ZeigeModal(int32_t hoehe)
{
    // It stands over the window that asked for it (the panorama maker, a page in play mode), not
    // over the explorer that reads its pictures, which may be hidden behind them. Only the window
    // system is told: the window that asked does not own the view, which may outlive it. Modal
    // before it shows: a window already on the screen does not become modal.
    QWidget* vorne = QApplication::activeModalWidget();
    if (!vorne)
        vorne = QApplication::activeWindow();
    if (vorne && vorne->window() != this) {
        (void)winId();
        windowHandle()->setTransientParent(vorne->window()->windowHandle());
    }
    setWindowModality(Qt::ApplicationModal);
    zeigeSteuerung();
    if (hoehe > 0) {
        const QRect frei = screen()->availableGeometry();
        setGeometry(frei.left(), frei.top(), frei.width(), hoehe);
        showNormal();
    } else {
        showMaximized();
    }
    exec();
}

void frmPicView::SetzeFotos(std::vector<std::string> fotos, size_t gezeigt)
{
    mFotos = std::move(fotos);
    mFotoNr = gezeigt < mFotos.size() ? gezeigt : 0;
    cmdBack->setVisible(mFotos.size() != 1);
    cmdNext->setVisible(mFotos.size() != 1);
}

void frmPicView::schritt(int richtung)
{
    if (!mFotos.empty()) {
        const size_t anzahl = mFotos.size();
        mFotoNr = (mFotoNr + (richtung < 0 ? anzahl - 1 : 1)) % anzahl;
        ZeigeDatei(mFotos[mFotoNr]);
        return;
    }
    const int32_t anzahl = mExplorer.ItemAnzahl();
    if (anzahl == 0)
        return;  // an empty list has nothing to step to
    int32_t& index = mExplorer.VollbildIndex;
    index += richtung;
    if (index < 1)
        index = anzahl;
    if (index > anzahl)
        index = 1;
    ZeigeDatei(mExplorer.Dir1Path() + mExplorer.PfadTrennerText() + mExplorer.ItemText(index));
}

void frmPicView::cmdBack_Click()
{
    schritt(-1);
}

void frmPicView::cmdNext_Click()
{
    schritt(1);
}

void frmPicView::Form_Resize()
{
    Image1->hide();
    Image1->setGeometry(0, 0, std::max(0, width() - 1), std::max(0, height() - 1));
    zeigeSteuerung();
    cmdBack->move(width() - cmdBack->width() - cmdNext->width(), height() - cmdBack->height());
    cmdNext->move(width() - cmdNext->width(), cmdBack->y());
    cmdBack->raise();
    cmdNext->raise();
}

bool frmPicView::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void frmPicView::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    Form_Resize();
}

}  // namespace explorer

#include "moc_frmPicView.cpp"
