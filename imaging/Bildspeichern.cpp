/*
 * Chooses a writer by the file name's ending and reports success as a bool. Both plain saves meet
 * in `speichere`: a picture bound for JPEG is first drawn into a section, while a section bound
 * for another format is handed over as a picture. JPEG has two encoders tried in turn, with the
 * thread's stop checked between them. The save with metadata encodes in memory instead, so that
 * the new head and the picture data reach the file in one atomic write.
 */
#include "imaging/Bildspeichern.h"

#include <optional>
#include <span>

#include "imaging/FreeImageHuelle.h"
#include "imaging/JpegDatei.h"
#include "imaging/ToPicture.h"
#include "platform/Bilddateien.h"
#include "platform/Dateien.h"
#include "platform/Lesehalt.h"
#include "platform/Laufzeitfehler.h"
#include "platform/Pfade.h"

namespace imaging {

namespace {

enum class Format { Jpeg, Bmp, Png, Tiff, Keins };

Format formatVon(const std::string& dateiname, bool abschnitt)
{
    // Four characters are compared, so "foto.jpeg" arrives as "jpeg" without its dot, while
    // "foto.jpg" arrives as ".jpg".
    const std::string e = platform::Endung(dateiname);
    if (e == ".jpg" || e == "jpeg" || (abschnitt && e == "&jpg"))
        return Format::Jpeg;
    if (e == ".bmp")
        return Format::Bmp;
    if (e == ".png")
        return Format::Png;
    if (e == ".tif" || e == "tiff")
        return Format::Tiff;
    return Format::Keins;
}

// The section's pixels as a picture, not copied: the writers only read them.
platform::PicturePtr geteilt(const cDIBSection& dib)
{
    return dib.hdc() ? PictureFromBitmap(dib.hdc()->Gewaehlt()) : nullptr;
}

bool alsJpeg(const cDIBSection& dib, const std::string& dateiname, int32_t qualitaet,
             const frmGDIPlusRotateJPGLoosless& ersterSchreiber)
{
    try {
        // Without an encoder or on its failure the second writer follows, so neither is reported.
        if (ersterSchreiber.SavePictureAsJPG(geteilt(dib), dateiname, qualitaet) == Jpegschreibergebnis::Geschrieben)
            return true;
    } catch (const std::exception&) {
        // the second writer follows
    }
    // A stop can be what made the first writer fail; without this check the second would start
    // encoding all over again.
    if (platform::LesenAngehalten())
        return false;
    try {
        return SaveJPG(dib, dateiname, qualitaet);
    } catch (const std::exception&) {
        return false;
    }
}

// The JPEG of the section as `alsJpeg` writes it, in memory.
std::optional<platform::Bytes> jpegBytes(const cDIBSection& dib, int32_t qualitaet)
{
    try {
        if (auto jpeg = frmGDIPlusRotateJPGLoosless().JpegAusPicture(geteilt(dib), qualitaet))
            return jpeg;
    } catch (const std::exception&) {
        // the second writer follows
    }
    // Nullopt stands for a stop as well as for a failed encoding, so the caller need not tell them
    // apart.
    return platform::LesenAngehalten() ? std::nullopt : KodiereJPG(dib, qualitaet);
}

bool speichere(const platform::PicturePtr& picture, const cDIBSection* dib, const std::string& dateiname,
               int32_t qualitaet, Format format, const frmGDIPlusRotateJPGLoosless& ersterJpegSchreiber)
{
    switch (format) {
    case Format::Jpeg: {
        if (dib)
            return alsJpeg(*dib, dateiname, qualitaet, ersterJpegSchreiber);
        // Reached only from `SpeichereBild`, which passes no section; the JPEG path works on
        // sections, and one left without an `hdc` counts as a failed save.
        cDIBSection eigener;
        eigener.CreateFromPicture(picture);
        return eigener.hdc() && alsJpeg(eigener, dateiname, qualitaet, ersterJpegSchreiber);
    }
    case Format::Bmp:
        try {
            if (!picture)
                return false;
            platform::SavePicture(*picture, dateiname);
            return true;
        } catch (const platform::Laufzeitfehler&) {
            return false;
        }
    case Format::Png:
    case Format::Tiff:
        return picture && FreeImageSpeichere24(picture->bitmap, dateiname, format == Format::Tiff);
    case Format::Keins:
        break;
    }
    return false;
}

}  // namespace

bool SpeichereBild(const platform::PicturePtr& picture, const std::string& dateiname, int32_t qualitaet)
{
    return speichere(picture, nullptr, dateiname, qualitaet, formatVon(dateiname, false),
                     frmGDIPlusRotateJPGLoosless());
}

bool SpeichereDIBMit(const cDIBSection& dib, const std::string& dateiname, int32_t qualitaet,
                     const Bildmetadaten& metadaten)
{
    // Metadata go into JPEG alone; for other endings they are dropped here, and an unknown ending
    // gives false further down.
    if (formatVon(dateiname, true) != Format::Jpeg)
        return SpeichereDIB(dib, dateiname, qualitaet);
    if (!dib.hdc() || qualitaet < 1 || qualitaet > 100)
        return false;
    const auto jpeg = jpegBytes(dib, qualitaet);
    // The stop is asked again because it may come after the encoder has finished; the old file
    // then stays.
    if (!jpeg || platform::LesenAngehalten())
        return false;
    const auto kopf = metadaten.Leer() ? std::nullopt : metadaten.KopfFuer(*jpeg);
    if (!kopf)
        return !platform::SchreibeAtomarBisZumHalt(dateiname, {*jpeg});
    // The writer returns a true value on failure, hence the negation. With `rest` at 600 in a
    // stream of 10000 bytes, the new head is followed by the 9400 bytes from offset 600 on.
    return !platform::SchreibeAtomarBisZumHalt(dateiname, {kopf->kopf, std::span<const uint8_t>(*jpeg).subspan(kopf->rest)});
}

bool SpeichereDIB(const cDIBSection& dib, const std::string& dateiname, int32_t qualitaet,
                  const frmGDIPlusRotateJPGLoosless& ersterJpegSchreiber)
{
    const Format format = formatVon(dateiname, true);
    // Leaves before `dib.Picture()` is called for a name that no writer takes.
    if (format == Format::Keins)
        return false;
    // The JPEG writers make their own picture of the section; the others save this one.
    return speichere(format == Format::Jpeg ? nullptr : dib.Picture(), &dib, dateiname, qualitaet, format,
                     ersterJpegSchreiber);
}

}  // namespace imaging
