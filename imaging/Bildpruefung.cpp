#include "imaging/Bildpruefung.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "imaging/Bildkopf.h"
#include "imaging/FreeImageHuelle.h"
#include "platform/Dateien.h"
#include "platform/Fadenregel.h"

namespace imaging {

bool IstLesbaresBild(const std::string& pfad)
{
    // A rare format's header is read by a helper process, a JPEG's scans walked to their end.
    if (!platform::NieImFensterfaden("imaging::IstLesbaresBild"))
        return false;
    std::error_code fehler;
    if (pfad.empty() || !std::filesystem::is_regular_file(pfad, fehler))
        return false;
    return HatLesbarenBildkopf(pfad) && !JpegEndetVorzeitig(pfad);
}

namespace {

// Where the open file `fd` holds bytes from `stelle` on: a sparse file's holes are passed over.
// Where the file system does not tell, at `stelle` itself.
uint64_t datenAb(int fd, uint64_t stelle, uint64_t groesse)
{
    const off_t daten = ::lseek(fd, static_cast<off_t>(stelle), SEEK_DATA);
    if (daten >= 0)
        return static_cast<uint64_t>(daten);
    return errno == ENXIO ? groesse : stelle;  // ENXIO: nothing but a hole up to the end
}

}  // namespace

bool JpegEndetVorzeitig(const std::string& pfad)
{
    const int fd = platform::OeffneZumLesen(pfad);
    if (fd < 0)
        return false;
    const bool vorzeitig = JpegEndetVorzeitig(fd);
    ::close(fd);
    return vorzeitig;
}

bool JpegEndetVorzeitig(int fd)
{
    const Jpegdaten befund = GeheJpegScansAus(fd, {}, Jpegblick::Codes);
    return befund != Jpegdaten::Ganz && befund != Jpegdaten::KeinBild;
}

Jpegdaten GeheJpegScansAus(int fd, const std::function<bool(Scankomponenten ids)>& scan, Jpegblick blick)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return Jpegdaten::KeinBild;
    const auto groesse = static_cast<uint64_t>(info.st_size);
    // The holes are asked for by moving the descriptor's offset, which is put back.
    const off_t hier = ::lseek(fd, 0, SEEK_CUR);
    const Kopfleser lies = platform::BytequelleAus(fd);
    const Jpegdaten befund =
        GeheJpegScans(lies, groesse, scan, [fd, groesse](uint64_t stelle) { return datenAb(fd, stelle, groesse); }, blick);
    if (hier >= 0)
        (void)::lseek(fd, hier, SEEK_SET);
    return befund;
}

}  // namespace imaging
