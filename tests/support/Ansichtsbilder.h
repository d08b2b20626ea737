#pragma once
// Photos for the look programs, drawn at run time so nothing is fetched: a landscape of sky, sun,
// hills, a lake and trees. `motiv` shifts the colours and the sun so pictures of one folder differ;
// the fine grain gives the panorama's seam search something to match.

#include <algorithm>
#include <cmath>

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "album/Kern.h"

namespace testhilfe {

// The program folder of a look program: a fresh folder named as a user's might be (the windows
// show the path), removed at the end.
inline QTemporaryDir& Ansichtsordner()
{
    static QTemporaryDir arbeit(QDir::tempPath() + QStringLiteral("/Fotos-XXXXXX"));
    album::kern().Programmpfad = arbeit.path().toStdString() + "/";
    return arbeit;
}

inline QImage Landschaft(int breite, int hoehe, int motiv = 0)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const int abend = motiv % 4;  // 0 noon … 3 evening
    QLinearGradient himmel(0, 0, 0, hoehe * 0.6);
    himmel.setColorAt(0, QColor::fromHsv(210 - 25 * abend, 170, 210 - 10 * abend));
    himmel.setColorAt(1, QColor::fromHsv(200 - 30 * abend, 60 + 20 * abend, 245));
    p.fillRect(bild.rect(), himmel);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromHsv(50 - 10 * abend, 150 + 20 * abend, 255));
    const double sonne = hoehe * 0.09;
    p.drawEllipse(QPointF(breite * (0.2 + 0.17 * (motiv % 5)), hoehe * (0.18 + 0.05 * abend)), sonne, sonne);
    // Three rows of hills, the nearer ones darker.
    for (int reihe = 0; reihe < 3; ++reihe) {
        QPainterPath huegel(QPointF(0, hoehe));
        const double basis = hoehe * (0.45 + 0.12 * reihe);
        for (int x = 0; x <= breite; x += 8) {
            const double welle = std::sin((x + 97.0 * motiv * (reihe + 1)) / (breite * (0.09 + 0.04 * reihe)));
            huegel.lineTo(x, basis - hoehe * 0.08 * welle);
        }
        huegel.lineTo(breite, hoehe);
        p.setBrush(QColor::fromHsv(110 - 12 * reihe + 5 * motiv % 30, 120 + 30 * reihe, 190 - 45 * reihe));
        p.drawPath(huegel);
    }
    p.setBrush(QColor(70, 130, 190));
    p.drawRect(QRectF(0, hoehe * 0.86, breite, hoehe * 0.14));
    // Trees at places that depend on the scene, not the picture, so overlapping cuts match.
    QRandomGenerator zufall(17U + static_cast<unsigned>(motiv));
    for (int i = 0; i < breite / 40; ++i) {
        const double x = zufall.bounded(breite);
        const double y = hoehe * (0.66 + 0.15 * zufall.generateDouble());
        const double h = hoehe * 0.08;
        p.setBrush(QColor(90, 60, 30));
        p.drawRect(QRectF(x - h * 0.06, y, h * 0.12, h * 0.35));
        p.setBrush(QColor::fromHsv(120, 200, 90 + zufall.bounded(60)));
        p.drawEllipse(QPointF(x, y - h * 0.15), h * 0.3, h * 0.45);
    }
    p.end();
    for (int y = 0; y < hoehe; ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < breite; ++x) {
            const int k = zufall.bounded(9) - 4;
            const QRgb c = zeile[x];
            zeile[x] = qRgb(std::clamp(qRed(c) + k, 0, 255), std::clamp(qGreen(c) + k, 0, 255),
                            std::clamp(qBlue(c) + k, 0, 255));
        }
    }
    return bild;
}

}  // namespace testhilfe
