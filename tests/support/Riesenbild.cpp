/*
 * Fills an image in memory with one colour and has Qt encode it as PNG.
 */
#include "support/Riesenbild.h"

#include <QImage>
#include <QString>

namespace testhilfe {

bool SchreibeRiesenPng(const std::string& pfad)
{
    QImage bild(8192, 8192, QImage::Format_RGB888);
    bild.fill(QColor(40, 120, 200));
    return bild.save(QString::fromStdString(pfad), "PNG");
}

}  // namespace testhilfe
