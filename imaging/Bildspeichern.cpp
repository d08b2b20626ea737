#include "imaging/Bildspeichern.h"

#include "imaging/FreeImageHuelle.h"
#include "imaging/JpegDatei.h"
#include "platform/Bilddateien.h"
#include "platform/Laufzeitfehler.h"
#include "platform/Pfade.h"

namespace imaging {

namespace {

enum class Format { Jpeg, Bmp, Png, Tiff, Keins };

Format formatVon(const std::string& dateiname, bool abschnitt)
{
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

bool alsJpeg(const cDIBSection& dib, const std::string& dateiname, int32_t qualitaet,
             const frmGDIPlusRotateJPGLoosless& ersterSchreiber)
{
    try {
        // Without an encoder or on its failure the second writer follows, so neither is reported.
        if (ersterSchreiber.SavePictureAsJPG(dib.Picture(), dateiname, qualitaet) == Jpegschreibergebnis::Geschrieben)
            return true;
    } catch (const std::exception&) {
        // the second writer follows
    }
    try {
        return SaveJPG(dib, dateiname, qualitaet);
    } catch (const std::exception&) {
        return false;
    }
}

bool speichere(const platform::PicturePtr& picture, const cDIBSection* dib, const std::string& dateiname,
               int32_t qualitaet, Format format, const frmGDIPlusRotateJPGLoosless& ersterJpegSchreiber)
{
    switch (format) {
    case Format::Jpeg: {
        if (dib)
            return alsJpeg(*dib, dateiname, qualitaet, ersterJpegSchreiber);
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

bool SpeichereBild(const platform::PictureBox& box, const std::string& dateiname, int32_t qualitaet)
{
    return SpeichereBild(box.Picture(), dateiname, qualitaet);
}

bool SpeichereBild(const platform::PicturePtr& picture, const std::string& dateiname, int32_t qualitaet)
{
    return speichere(picture, nullptr, dateiname, qualitaet, formatVon(dateiname, false),
                     frmGDIPlusRotateJPGLoosless());
}

bool SpeichereDIB(const cDIBSection& dib, const std::string& dateiname, int32_t qualitaet,
                  const frmGDIPlusRotateJPGLoosless& ersterJpegSchreiber)
{
    const Format format = formatVon(dateiname, true);
    if (format == Format::Keins)
        return false;
    // The JPEG writers make their own picture of the section; the others save this one.
    return speichere(format == Format::Jpeg ? nullptr : dib.Picture(), &dib, dateiname, qualitaet, format,
                     ersterJpegSchreiber);
}

}  // namespace imaging
