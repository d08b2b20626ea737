/*
 * Encodes a picture's bitmap as a JPEG in memory and, for a file, hands the finished bytes to the
 * atomic write, so an encode that failed or was stopped does not touch the disk. Both ways first
 * ask whether an encoder exists. The thread's stop is looked at while the rows are copied, at each
 * piece the encoder writes, and once more after it.
 */
#include "imaging/JpegSchreiber.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <algorithm>

#include "platform/Dateien.h"
#include "platform/Lesehalt.h"
#include "platform/Text.h"

namespace imaging {

namespace {

// The encoder's output; a write fails once a stop is put up for the thread, and the encoder ends
// at its next piece of output.
class Haltepuffer : public QBuffer {
public:
    using QBuffer::QBuffer;

protected:
    qint64 writeData(const char* daten, qint64 laenge) override
    {
        return platform::LesenAngehalten() ? -1 : QBuffer::writeData(daten, laenge);
    }
};

// The bitmap as the encoder takes it; null when a stop ended the copy.
QImage alsBild(const platform::Bitmap& bitmap)
{
    QImage bild(bitmap.Breite(), bitmap.Hoehe(), QImage::Format_RGB32);
    platform::DibAnsicht ansicht = const_cast<platform::Bitmap&>(bitmap).Ansicht();
    for (int32_t y = 0; y < ansicht.hoehe; ++y) {
        // Row 0 is tested too, so a stop already put up ends the copy before any row.
        if (y % 64 == 0 && platform::LesenAngehalten())
            return {};
        auto* zeile = reinterpret_cast<platform::RgbQuad*>(bild.scanLine(y));
        platform::LeseZeile(ansicht, y, 0, ansicht.breite, zeile);
        // Format_RGB32 expects 0xFF in each pixel's fourth byte.
        for (int32_t x = 0; x < ansicht.breite; ++x)
            zeile[x].frei = 0xFF;
    }
    return bild;
}

}  // namespace

bool frmGDIPlusRotateJPGLoosless::FindEncoderClsid(const std::string& mime) const
{
    const std::string gesucht = platform::KleinAscii(mime);
    // A set list replaces Qt's even when empty, which then means no encoder.
    if (mEigeneListe)
        return std::any_of(mEncoder.begin(), mEncoder.end(),
                           [&](const std::string& m) { return platform::KleinAscii(m) == gesucht; });
    const auto liste = QImageWriter::supportedMimeTypes();
    return std::any_of(liste.begin(), liste.end(),
                       [&](const QByteArray& m) { return platform::KleinAscii(m.toStdString()) == gesucht; });
}

Jpegschreibergebnis frmGDIPlusRotateJPGLoosless::SavePictureAsJPG(const platform::PicturePtr& picture,
                                                                  const std::string& dateiname,
                                                                  int32_t qualitaet) const
{
    if (!picture || !picture->bitmap)
        return Jpegschreibergebnis::Fehler;
    // Asked here as well, since the empty result of `JpegAusPicture` does not tell a missing
    // encoder from a failed encode.
    if (!FindEncoderClsid("image/jpeg"))
        return Jpegschreibergebnis::KeinEncoder;
    const auto inhalt = JpegAusPicture(picture, qualitaet);
    // A true value from the write counts as its failure.
    return !inhalt || platform::SchreibeAtomar(dateiname, *inhalt) ? Jpegschreibergebnis::Fehler : Jpegschreibergebnis::Geschrieben;
}

std::optional<platform::Bytes> frmGDIPlusRotateJPGLoosless::JpegAusPicture(const platform::PicturePtr& picture,
                                                                           int32_t qualitaet) const
{
    if (!picture || !picture->bitmap || !FindEncoderClsid("image/jpeg"))
        return std::nullopt;
    QByteArray jpeg;
    Haltepuffer puffer(&jpeg);
    puffer.open(QIODevice::WriteOnly);
    QImageWriter schreiber(&puffer, "jpeg");
    // Qt takes -1 as its default quality; the clamp makes it 0 instead.
    schreiber.setQuality(std::clamp(qualitaet, 0, 100));
    const QImage bild = alsBild(*picture->bitmap);
    // The last test drops a JPEG whose stop came too late for the encoder to fail on it.
    if (bild.isNull() || !schreiber.write(bild) || platform::LesenAngehalten())
        return std::nullopt;
    return platform::Bytes(jpeg.begin(), jpeg.end());
}

}  // namespace imaging
