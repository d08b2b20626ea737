/*
 * Decodes one picture into memory, resizes it there if asked, and encodes it to the target,
 * reporting an unreadable source apart from a failed write.
 */
#include "album/qt/WebbildQt.h"

#include <QImage>
#include <QSaveFile>
#include <QString>

namespace album {

IBildwandler::Ergebnis WebbildQt::Wandle(const std::string& quelle, const std::string& ziel, int32_t breite,
                                          int32_t hoehe, Bildformat format, int32_t qualitaet)
{
    QImage bild(QString::fromStdString(quelle));
    if (bild.isNull())
        return Ergebnis::NichtLesbar;
    // Unless both sides are positive the picture keeps its size: 800 by 0 scales nothing.
    if (breite > 0 && hoehe > 0)
        bild = bild.scaled(breite, hoehe, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const char* art = format == Bildformat::Png ? "PNG" : format == Bildformat::Bmp ? "BMP" : "JPEG";
    if (format == Bildformat::Jpeg)
        bild = bild.convertToFormat(QImage::Format_RGB888);
    // Written beside the target and renamed over it, so a failed write keeps the old picture.
    QSaveFile datei(QString::fromStdString(ziel));
    // Short-circuiting keeps `commit()` from replacing the target after a failed save; -1 means
    // Qt's default quality.
    if (!datei.open(QIODevice::WriteOnly) || !bild.save(&datei, art, format == Bildformat::Jpeg ? qualitaet : -1)
        || !datei.commit())
        return Ergebnis::NichtGeschrieben;
    return Ergebnis::Ok;
}

}  // namespace album
