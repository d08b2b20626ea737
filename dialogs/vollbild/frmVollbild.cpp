#include "dialogs/vollbild/frmVollbild.h"

#include <QLabel>
#include <QPixmap>

#include "album/Kern.h"
#include "album/Albumladeumgebung.h"
#include "controls/host/Bildwerte.h"
#include "imaging/Bildladen.h"
#include "platform/Bildschirm.h"
#include "ui/Gestaltung.h"

namespace vollbild {

frmVollbild::frmVollbild(QWidget* eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("frmVollbild"));
    setWindowTitle(QStringLiteral("Brisora Vollbild Viewer"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    resize(platform::ZuPixelGerundet(kBreiteTwips), platform::ZuPixelGerundet(kHoeheTwips));
    Form_Load();
}

void frmVollbild::Form_Load()
{
    if (album::Englisch())
        setWindowTitle(QStringLiteral("Brisora Fullscreen"));
    Image1->setScaledContents(true);
    Form_Resize();
}

void frmVollbild::Form_Resize()
{
    Image1->setGeometry(0, -platform::ZuPixelGerundet(30), width(), height());
}

void frmVollbild::SetzeBild(const platform::PicturePtr& bild)
{
    if (bild)
        Image1->setPixmap(QPixmap::fromImage(steuerung::AlsQImage(bild)));
    else
        Image1->clear();
}

void frmVollbild::resizeEvent(QResizeEvent* ereignis)
{
    QDialog::resizeEvent(ereignis);
    Form_Resize();
}

void ZeigeVollbild(const std::string& datei)
{
    frmVollbild fenster;
    fenster.SetzeBild(imaging::LadeBildDatei(datei, album::Ladeumgebung()));
    fenster.setWindowState(Qt::WindowMaximized);
    fenster.exec();
}

}  // namespace vollbild

#include "moc_frmVollbild.cpp"
