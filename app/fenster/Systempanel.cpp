#include "app/fenster/Systempanel.h"

#include <array>

#include <QMouseEvent>
#include <QPainter>

namespace hauptfenster {

namespace {

constexpr int kLinks = 32;       // 480 twips
constexpr int kBalkenHoehe = 15;
constexpr std::array<int, 5> kOben{17, 35, 62, 80, 100};  // 255, 525, 930, 1200, 1500 twips
constexpr std::array<const char*, 5> kBeschriftung{"RAM", "Ausl.", "GDI", "User", "SYS"};

QColor farbe(shell::Balkenfarbe f)
{
    return f == shell::Balkenfarbe::Rot ? QColor(255, 0, 0) : QColor(0, 0, 192);
}

}  // namespace

Systempanel::Systempanel(QWidget* eltern) : QGroupBox(eltern)
{
    setObjectName(QStringLiteral("frmSysinfo"));
    setFixedHeight(122);  // 1830 twips
    setMinimumWidth(kLinks + Referenzbreite() + 4);
}

void Systempanel::Zeige(const shell::Systemanzeige& anzeige)
{
    mAnzeige = anzeige;
    mGefuellt = true;
    update();
}

void Systempanel::paintEvent(QPaintEvent* ereignis)
{
    QGroupBox::paintEvent(ereignis);
    QPainter maler(this);
    const std::array<const shell::Zeile*, 5> zeilen{&mAnzeige.ram, &mAnzeige.ausl, &mAnzeige.gdi, &mAnzeige.user,
                                                    &mAnzeige.system};
    QFont klein = font();
    klein.setPointSizeF(klein.pointSizeF() * 0.85);
    maler.setFont(klein);
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const int oben = kOben[i];
        maler.setPen(palette().color(QPalette::WindowText));
        maler.drawText(QRect(4, oben, kLinks - 6, kBalkenHoehe), Qt::AlignVCenter | Qt::AlignLeft,
                       QString::fromUtf8(kBeschriftung[i]));
        maler.fillRect(kLinks, oben, Referenzbreite(), kBalkenHoehe, QColor(64, 64, 64));
        if (!mGefuellt)
            continue;  // until the first refresh only the grey bars show
        const shell::Zeile& z = *zeilen[i];
        const int breite = qBound(0, static_cast<int>(z.breite), Referenzbreite());
        maler.fillRect(kLinks, oben, breite, kBalkenHoehe, farbe(z.balken));
        maler.setPen(z.textRot ? QColor(255, 0, 0) : QColor(255, 255, 255));
        maler.drawText(QRect(kLinks, oben, Referenzbreite(), kBalkenHoehe), Qt::AlignCenter,
                       QString::fromStdString(z.text));
    }
}

void Systempanel::mousePressEvent(QMouseEvent* ereignis)
{
    const QRect ram(kLinks, kOben[0], Referenzbreite(), kBalkenHoehe);
    if (ram.contains(ereignis->position().toPoint()) && ramGeklickt)
        ramGeklickt();
}

}  // namespace hauptfenster

#include "moc_Systempanel.cpp"
