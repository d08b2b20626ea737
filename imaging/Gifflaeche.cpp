/*
 * Takes the size from the header reader, then steps over the first frame to see whether another
 * follows.
 */
#include "imaging/Gifflaeche.h"

#include "imaging/CImageInfo.h"
#include "platform/Dateien.h"
#include "platform/GifDatei.h"

namespace imaging {

std::optional<Gifflaeche> LiesGifflaeche(const std::string& pfad)
{
    CImageInfo kopf;
    kopf.ReadImageInfo(pfad);
    if (kopf.ImageType() != 1 || kopf.Width() <= 0 || kopf.Height() <= 0)
        return std::nullopt;
    Gifflaeche flaeche{kopf.Width(), kopf.Height(), false};
    if (const auto bytes = platform::LeseDatei(pfad)) {
        // The reader's array shares the memory of `bytes` without copying, so `bytes` must outlive
        // it.
        platform::GifLeser leser(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes->data()),
                                                         static_cast<qsizetype>(bytes->size())));
        // Order matters: a first frame that fails counts as no animation.
        flaeche.animiert = leser.UeberspringeFrame() == platform::GifFehler::Keiner && leser.FolgtFrame();
    }
    return flaeche;
}

}  // namespace imaging
