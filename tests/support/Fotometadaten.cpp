/*
 * Two halves of one round trip: the writer gives a picture file a fixed set of metadata, of which
 * only the orientation, the pixel sizes and the thumbnail's pixels vary, and the reader gathers
 * the same entries from a file into plain fields. Both build the colour profile with one helper,
 * so the reader can tell whether it came through byte for byte. The writer collects everything in
 * memory and touches the file only in its last step.
 */
#include "support/Fotometadaten.h"

#include <QBuffer>
#include <QImage>

#include <cstdint>
#include <vector>

#include <exiv2/exiv2.hpp>
#include <gtest/gtest.h>

namespace testhilfe {

namespace {

// A profile exiv2 takes as credible: its length in the first four bytes, the signature at 36.
std::vector<Exiv2::byte> profil()
{
    std::vector<Exiv2::byte> p(200, 7);
    // Big-endian, so 0, 0, 0, 200 reads as 200, the vector's own size; change one and the other
    // must follow.
    p[0] = 0, p[1] = 0, p[2] = 0, p[3] = 200;
    p[36] = 'a', p[37] = 'c', p[38] = 's', p[39] = 'p';
    return p;
}

std::string text(const Exiv2::ExifData& d, const char* k)
{
    // A lookup by `findKey` leaves the data as they are, and a missing tag becomes an empty
    // string.
    const auto it = d.findKey(Exiv2::ExifKey(k));
    return it == d.end() ? std::string() : it->toString();
}

}  // namespace

void SchreibeKamerametadaten(const std::string& jpegPfad, int ausrichtung)
{
    auto bild = Exiv2::ImageFactory::open(jpegPfad);
    bild->readMetadata();
    // A picture the toolkit reads gives the thumbnail its pixels; any other (a TIFF of 16 bits a
    // channel) a grey one of its size.
    QImage pixel(QString::fromStdString(jpegPfad));
    // The fallback takes its size from `bild`, which knows it only after `readMetadata`.
    if (pixel.isNull()) {
        pixel = QImage(bild->pixelWidth(), bild->pixelHeight(), QImage::Format_RGB32);
        pixel.fill(Qt::gray);
    }
    // A failed assertion leaves this function alone: the file stays unwritten and the caller goes
    // on.
    ASSERT_FALSE(pixel.isNull());
    Exiv2::ExifData exif;
    exif["Exif.Image.Make"] = "Brennweite Optik";
    // The integer's type chooses the tag's type: 16 bits here, 32 for the pixel sizes below.
    exif["Exif.Image.Orientation"] = uint16_t(ausrichtung);
    exif["Exif.Photo.DateTimeOriginal"] = "2019:07:14 18:03:22";
    exif["Exif.Photo.ExposureTime"] = Exiv2::URational(1, 250);
    exif["Exif.Photo.PixelXDimension"] = uint32_t(pixel.width());
    exif["Exif.Photo.PixelYDimension"] = uint32_t(pixel.height());
    exif["Exif.GPSInfo.GPSLatitudeRef"] = "N";
    Exiv2::URationalValue breite;
    // Degrees, minutes and seconds as fractions: 48° 8' 12.34".
    breite.read("48/1 8/1 1234/100");
    exif.add(Exiv2::ExifKey("Exif.GPSInfo.GPSLatitude"), &breite);
    // A thumbnail as the camera made it, of the stored (not yet turned) pixels.
    QByteArray thumb;
    {
        QBuffer puffer(&thumb);
        puffer.open(QIODevice::WriteOnly);
        // `scaled` ignores the aspect ratio by default, so the thumbnail is 40 × 30 whatever the
        // picture's shape.
        ASSERT_TRUE(pixel.scaled(40, 30).save(&puffer, "JPG", 80));
    }
    Exiv2::ExifThumb(exif).setJpegThumbnail(reinterpret_cast<const Exiv2::byte*>(thumb.constData()), long(thumb.size()));
    bild->setExifData(exif);
    Exiv2::IptcData iptc;
    iptc["Iptc.Application2.Caption"] = "Abendlicht am See";
    bild->setIptcData(iptc);
    Exiv2::XmpData xmp;
    xmp["Xmp.dc.creator"] = "Ida Sommer";
    xmp["Xmp.tiff.Orientation"] = std::to_string(ausrichtung);
    bild->setXmpData(xmp);
    auto p = profil();
    Exiv2::DataBuf icc(p.data(), long(p.size()));
    bild->setIccProfile(icc, true);
    bild->writeMetadata();
}

Fotoangaben LiesFotoangaben(const std::string& pfad)
{
    Fotoangaben a;
    auto bild = Exiv2::ImageFactory::open(pfad);
    bild->readMetadata();
    a.bildBreite = bild->pixelWidth();
    a.bildHoehe = bild->pixelHeight();
    const Exiv2::ExifData& exif = bild->exifData();
    a.marke = text(exif, "Exif.Image.Make");
    a.aufnahme = text(exif, "Exif.Photo.DateTimeOriginal");
    a.belichtung = text(exif, "Exif.Photo.ExposureTime");
    a.breitengrad = text(exif, "Exif.GPSInfo.GPSLatitude");
    // An absent tag gives 0; text that does not begin with a number makes `stoi` throw.
    const auto zahl = [](const std::string& s) { return s.empty() ? 0 : std::stoi(s); };
    a.ausrichtung = zahl(text(exif, "Exif.Image.Orientation"));
    a.pixelBreite = zahl(text(exif, "Exif.Photo.PixelXDimension"));
    a.pixelHoehe = zahl(text(exif, "Exif.Photo.PixelYDimension"));
    const Exiv2::DataBuf thumb = Exiv2::ExifThumbC(exif).copy();
    if (thumb.size_ > 0) {
        // Bytes that do not decode give a null image, whose sizes are 0, as without a thumbnail.
        const QImage t = QImage::fromData(thumb.pData_, int(thumb.size_));
        a.thumbBreite = t.width();
        a.thumbHoehe = t.height();
    }
    if (bild->iccProfileDefined())
        a.profil.assign(bild->iccProfile()->pData_, bild->iccProfile()->pData_ + bild->iccProfile()->size_);
    const auto p = profil();
    // The size is compared first, as `std::equal` reads 200 bytes from the file's profile and
    // would run past a shorter one.
    a.icc = bild->iccProfileDefined() && bild->iccProfile()->size_ == long(p.size()) &&
            std::equal(p.begin(), p.end(), bild->iccProfile()->pData_);
    const auto caption = bild->iptcData().findKey(Exiv2::IptcKey("Iptc.Application2.Caption"));
    if (caption != bild->iptcData().end())
        a.iptcTitel = caption->toString();
    const Exiv2::XmpData& xmp = bild->xmpData();
    const auto urheber = xmp.findKey(Exiv2::XmpKey("Xmp.dc.creator"));
    if (urheber != xmp.end())
        a.xmpUrheber = urheber->toString();
    const auto xa = xmp.findKey(Exiv2::XmpKey("Xmp.tiff.Orientation"));
    if (xa != xmp.end())
        a.xmpAusrichtung = zahl(xa->toString());
    return a;
}

}  // namespace testhilfe
