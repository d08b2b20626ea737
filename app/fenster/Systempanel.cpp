/*
 * Draws five resource rows in a group box: child labels carry the captions, while paintEvent draws
 * bars and figures from the values last handed to Zeige. Positions, captions and values belong
 * together only by their index, so the three lists must keep one order. Zeige stores a copy and
 * asks for a repaint, and later paints read that copy.
 */
#include "app/fenster/Systempanel.h"

#include <array>

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "album/Kern.h"

namespace hauptfenster {

namespace {

constexpr int kLinks = 32;       // 480 twips
constexpr int kBalkenHoehe = 15;
// Row tops at 15 twips to the pixel, so 525 / 15 = 35. Neighbouring tops must lie at least
// kBalkenHoehe apart or the bars overlap; the last bar ends at 115, inside the fixed height of
// 122.
constexpr std::array<int, 5> kOben{17, 35, 62, 80, 100};  // 255, 525, 930, 1200, 1500 twips

struct Beschriftung {
    const char* name;
    const char* deutsch;
    const char* englisch;
};
constexpr std::array<Beschriftung, 5> kBeschriftung{{
    {"Label3", "RAM", "RAM"},
    {"Label2", "Ausl.", "Swap"},  // the page file
    {"Label5", "GDI", "GDI"},
    {"Label6", "User", "User"},
    {"Label7", "SYS", "SYS"},
}};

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
    QFont klein = font();
    klein.setPointSizeF(klein.pointSizeF() * 0.85);
    for (size_t i = 0; i < kBeschriftung.size(); ++i) {
        auto* zeile = new QLabel(this);
        zeile->setObjectName(QString::fromUtf8(kBeschriftung[i].name));
        zeile->setFont(klein);
        zeile->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
        zeile->setGeometry(4, kOben[i], kLinks - 6, kBalkenHoehe);
        mBeschriftung[i] = zeile;
    }
    // Must follow the loop, because it writes through the label pointers stored there.
    Sprachumschaltung();
}

void Systempanel::Sprachumschaltung()
{
    for (size_t i = 0; i < kBeschriftung.size(); ++i)
        mBeschriftung[i]->setText(QString::fromUtf8(album::Text(kBeschriftung[i].deutsch, kBeschriftung[i].englisch)));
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
    // Same row order as kBeschriftung; a swap here would put a figure beside the wrong caption.
    const std::array<const shell::Zeile*, 5> zeilen{&mAnzeige.ram, &mAnzeige.ausl, &mAnzeige.gdi, &mAnzeige.user,
                                                    &mAnzeige.system};
    QFont klein = font();
    klein.setPointSizeF(klein.pointSizeF() * 0.85);
    maler.setFont(klein);
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const int oben = kOben[i];
        maler.fillRect(kLinks, oben, Referenzbreite(), kBalkenHoehe, QColor(64, 64, 64));
        if (!mGefuellt)
            continue;  // until the first refresh only the grey bars show
        const shell::Zeile& z = *zeilen[i];
        // Keeps the coloured bar inside the grey one: a width of 120 is drawn as 91, a negative
        // one as 0.
        const int breite = qBound(0, static_cast<int>(z.breite), Referenzbreite());
        maler.fillRect(kLinks, oben, breite, kBalkenHoehe, farbe(z.balken));
        maler.setPen(z.textRot ? QColor(255, 0, 0) : QColor(255, 255, 255));
        maler.drawText(QRect(kLinks, oben, Referenzbreite(), kBalkenHoehe), Qt::AlignCenter,
                       QString::fromStdString(z.text));
    }
}

void Systempanel::mousePressEvent(QMouseEvent* ereignis)
{
    // The area paintEvent fills for row 0, so x 32 to 122 and y 17 to 31 react. With no callback
    // set the click does nothing.
    const QRect ram(kLinks, kOben[0], Referenzbreite(), kBalkenHoehe);
    if (ram.contains(ereignis->position().toPoint()) && ramGeklickt)
        ramGeklickt();
}

}  // namespace hauptfenster

#include "moc_Systempanel.cpp"
