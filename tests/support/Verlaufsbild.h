#pragma once
// A picture file for the look-at programs: a diagonal gradient from colour a to colour b, saved in
// the folder under the name (its ending picks the format). Returns the file's path.

#include <string>

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QString>

namespace testhilfe {

inline std::string Verlaufsbild(const QString& ordner, const char* name, int w, int h, QColor a, QColor b,
                                bool streifen = false)
{
    QImage bild(w, h, QImage::Format_RGB32);
    QPainter maler(&bild);
    QLinearGradient verlauf(0, 0, w, h);
    verlauf.setColorAt(0, a);
    verlauf.setColorAt(1, b);
    maler.fillRect(bild.rect(), verlauf);
    // Slanted white stripes, so a moving or mirrored picture shows that it moves.
    if (streifen) {
        maler.setPen(QPen(Qt::white, 3));
        for (int x = 0; x < w; x += 40)
            maler.drawLine(x, h, x + h / 2, 0);
    }
    maler.end();
    const QString pfad = ordner + "/" + name;
    bild.save(pfad);
    return pfad.toStdString();
}

}  // namespace testhilfe
