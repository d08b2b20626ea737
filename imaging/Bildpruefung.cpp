#include "imaging/Bildpruefung.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "imaging/Bildkopf.h"
#include "imaging/FreeImageHuelle.h"
#include "platform/Dateien.h"
#include "platform/Fadenregel.h"

namespace imaging {

bool IstLesbaresBild(const std::string& pfad)
{
    // A rare format's header is read by a helper process, a JPEG's end looked for in its last bytes.
    platform::NieImFensterfaden("imaging::IstLesbaresBild");
    std::error_code fehler;
    if (pfad.empty() || !std::filesystem::is_regular_file(pfad, fehler))
        return false;
    return HatLesbarenBildkopf(pfad) && !JpegEndetVorzeitig(pfad);
}

namespace {

// Where the picture data of the JPEG start (past its first start-of-scan segment); -1 for a file
// cut within the segments before them or whose walk gave up short of them (a walk that knows
// nothing says no), -2 for one that is no JPEG or has no picture.
off_t datenbeginn(int fd, off_t groesse)
{
    off_t beginn = -2;
    const Kopfleser lies = [fd](uint64_t stelle, uint8_t* ziel, size_t n) { return platform::LiesBei(fd, stelle, ziel, n); };
    const Jpegweg weg = GeheJpegSegmente(lies, static_cast<uint64_t>(groesse), [&](uint8_t marker, uint64_t stelle) {
        if (marker != 0xDA)
            return true;
        uint8_t laenge[2];
        if (platform::LiesBei(fd, stelle, laenge, 2))
            beginn = static_cast<off_t>(stelle) + ((off_t{laenge[0]} << 8) | laenge[1]);
        return false;
    });
    return weg == Jpegweg::Abgeschnitten || weg == Jpegweg::Aufgegeben ? -1 : beginn;
}

// The stretches of [von, bis) of the file that hold bytes, in order: the holes of a sparse file
// read as zeros and hold no marker. Where the file system does not tell, the whole range. The
// descriptor's offset is put back.
std::vector<std::pair<off_t, off_t>> datenstrecken(int fd, off_t von, off_t bis)
{
    const off_t hier = ::lseek(fd, 0, SEEK_CUR);
    const struct Zurueck {
        int fd;
        off_t hier;
        ~Zurueck()
        {
            if (hier >= 0)
                (void)::lseek(fd, hier, SEEK_SET);
        }
    } zurueck{fd, hier};
    std::vector<std::pair<off_t, off_t>> strecken;
    for (off_t stelle = von; stelle < bis;) {
        const off_t daten = ::lseek(fd, stelle, SEEK_DATA);
        if (daten < 0) {
            if (errno != ENXIO)  // ENXIO: nothing but a hole up to the end
                strecken.emplace_back(stelle, bis);
            break;
        }
        if (daten >= bis)
            break;
        off_t loch = ::lseek(fd, daten, SEEK_HOLE);
        if (loch <= daten || loch > bis)
            loch = bis;
        strecken.emplace_back(daten, loch);
        stelle = loch;
    }
    return strecken;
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
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return false;
    const off_t groesse = info.st_size;
    const off_t beginn = datenbeginn(fd, groesse);
    if (beginn < 0)
        return beginn == -1;
    // In the picture data a byte 0xFF is always followed by 0 or a restart marker, so 0xFF 0xD9
    // there is the end marker. Looked for from the end, in pieces that overlap by one byte: a whole
    // file has it in its last bytes, and one with more than `kHinterDemEnde` bytes of data behind
    // it (a camera's trailer is far less) is taken as cut short, however big the file.
    constexpr off_t kStueck = off_t{1} << 16;
    constexpr off_t kHinterDemEnde = off_t{16} << 20;
    std::vector<uint8_t> puffer(static_cast<size_t>(kStueck) + 1);
    const auto strecken = datenstrecken(fd, beginn, groesse);
    off_t gelesen = 0;
    for (auto strecke = strecken.rbegin(); strecke != strecken.rend(); ++strecke) {
        const auto [von, bis] = *strecke;
        for (off_t ende = bis; ende > von; gelesen += kStueck) {
            if (gelesen >= kHinterDemEnde)
                return true;
            const off_t anfang = std::max(von, ende - kStueck);
            const size_t n = static_cast<size_t>(std::min(bis, ende + 1) - anfang);
            if (!platform::LiesBei(fd, anfang, puffer.data(), n))
                return false;
            for (const uint8_t* p = puffer.data(); (p = static_cast<const uint8_t*>(std::memchr(
                                                         p, 0xFF, static_cast<size_t>(puffer.data() + n - 1 - p)))) != nullptr;
                 ++p)
                if (p[1] == 0xD9)
                    return false;
            ende = anfang;
        }
    }
    return true;
}

}  // namespace imaging
