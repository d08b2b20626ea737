// Holds what the program reads of a picture's header against the decoders' own reading of it:
//   JPEG  our segment walk (`GeheJpegSegmente`, which finds where the picture data start for the
//         check that a file is whole) against libjpeg's header read: the first frame header's size
//         and the end of the first scan header must be the same wherever both read the file; the
//         size libjpeg gives the program (`LiesJpegKopfAus`) must be the size our codec decodes.
//   PNG, TIFF  the size the header read gives (`LiesPngKopf`, `LiesTiffKopf`) must be the size of
//         the picture the decoder makes, and a picture must come only where the header read passed.
// A disagreement aborts. The seeds (fuzz/seeds/fuzz_kopfvergleich) are small forms of the files
// tests/support/Fangdateien.h makes: a JPEG whose 0xFF 0x00 leads a walk to a decoy frame, a TIFF
// whose pages share one strip, a PNG of one colour. Pictures above a megapixel are compared by
// their headers only, so that each input runs fast.

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include <jerror.h>
#include <jpeglib.h>

#include "fuzz/Fuzzordner.h"
#include "fuzz/Speicherleser.h"
#include "imaging/Bildkopf.h"
#include "imaging/JpegDatei.h"
#include "imaging/PngDatei.h"
#include "imaging/TiffDatei.h"
#include "imaging/cDIBSection.h"

namespace {

constexpr int64_t kVerglichenBis = int64_t{1} << 20;

[[noreturn]] void widerspruch(const char* was)
{
    std::fprintf(stderr, "header reads disagree: %s\n", was);
    std::abort();
}

struct Fang {
    jpeg_error_mgr mgr{};
    std::jmp_buf sprung{};
};

// libjpeg's header read of the bytes: the frame's size and the offset just past the first scan
// header; nothing when libjpeg refuses the header.
struct Libjpegkopf {
    uint32_t breite = 0, hoehe = 0;
    uint64_t nachScankopf = 0;
};

bool liesMitLibjpeg(const uint8_t* daten, size_t groesse, Libjpegkopf& kopf)
{
    Fang fang;
    jpeg_decompress_struct d{};
    d.err = jpeg_std_error(&fang.mgr);
    fang.mgr.error_exit = [](j_common_ptr info) { std::longjmp(reinterpret_cast<Fang*>(info->err)->sprung, 1); };
    fang.mgr.emit_message = [](j_common_ptr, int) {};
    jpeg_create_decompress(&d);
    volatile bool gelesen = false;
    if (setjmp(fang.sprung) == 0) {
        jpeg_mem_src(&d, daten, static_cast<unsigned long>(groesse));
        gelesen = jpeg_read_header(&d, TRUE) == JPEG_HEADER_OK;
        kopf = {d.image_width, d.image_height, groesse - d.src->bytes_in_buffer};
    }
    jpeg_destroy_decompress(&d);
    return gelesen;
}

// The walk's first frame header and the end of its first scan header, as far as it comes.
struct Wegkopf {
    std::optional<std::pair<uint32_t, uint32_t>> rahmen;
    std::optional<uint64_t> nachScankopf;
};

Wegkopf geheWeg(const uint8_t* daten, size_t groesse)
{
    const imaging::Kopfleser lies = fuzzhilfe::Speicherleser(daten, groesse);
    const auto istSof = [](uint8_t m) { return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC; };
    Wegkopf weg;
    (void)imaging::GeheJpegSegmente(lies, groesse, [&](uint8_t marker, uint64_t stelle) {
        uint8_t b[7];
        if (istSof(marker) && !weg.rahmen && lies(stelle, b, sizeof b))
            weg.rahmen = std::pair<uint32_t, uint32_t>((b[5] << 8) | b[6], (b[3] << 8) | b[4]);
        if (marker != 0xDA)
            return true;
        if (lies(stelle, b, 2))
            weg.nachScankopf = stelle + ((b[0] << 8) | b[1]);
        return false;
    });
    return weg;
}

void vergleicheJpeg(const uint8_t* daten, size_t groesse, int fd)
{
    Libjpegkopf libjpeg;
    if (!liesMitLibjpeg(daten, groesse, libjpeg))
        return;
    const Wegkopf weg = geheWeg(daten, groesse);
    if (weg.nachScankopf) {
        if (weg.nachScankopf != libjpeg.nachScankopf)
            widerspruch("JPEG scan header");
        if (!weg.rahmen || weg.rahmen->first != libjpeg.breite || weg.rahmen->second != libjpeg.hoehe)
            widerspruch("JPEG frame size");
    }
    const auto gefragt = imaging::LiesJpegKopfAus(fd);
    if (!gefragt || static_cast<uint32_t>(gefragt->breite) != libjpeg.breite ||
        static_cast<uint32_t>(gefragt->hoehe) != libjpeg.hoehe)
        widerspruch("JPEG size given to the program");
    if (int64_t{gefragt->breite} * gefragt->hoehe > kVerglichenBis)
        return;
    imaging::cDIBSection dib;
    if (imaging::LoadJPGAus(dib, fd)) {
        // Upright by its EXIF orientation: a quarter turn swaps the sides.
        const bool gleich = dib.Width() == gefragt->breite && dib.Height() == gefragt->hoehe;
        const bool gedreht = dib.Width() == gefragt->hoehe && dib.Height() == gefragt->breite;
        if (!gleich && !gedreht)
            widerspruch("JPEG size decoded");
    }
}

template <class Kopf, class Lade>
void vergleicheBild(const std::optional<Kopf>& kopf, Lade&& lade, const char* was)
{
    if (kopf && int64_t{kopf->groesse.breite} * kopf->groesse.hoehe > kVerglichenBis)
        return;
    imaging::leser::Bildlesefehler fehler{};
    const platform::PicturePtr bild = lade(fehler);
    if (bild && (!kopf || bild->Breite() != kopf->groesse.breite || bild->Hoehe() != kopf->groesse.hoehe))
        widerspruch(was);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    static const std::string ordner = fuzzhilfe::Ordner("kopfvergleich");
    const std::string pfad = fuzzhilfe::Schreibe(ordner, "bild", daten, groesse);
    const int fd = ::open(pfad.c_str(), O_RDONLY);
    if (fd < 0)
        return 0;
    vergleicheJpeg(daten, groesse, fd);
    vergleicheBild(imaging::LiesPngKopf(fd), [&](auto& fehler) { return imaging::LadePng(fd, fehler); }, "PNG size");
    vergleicheBild(imaging::LiesTiffKopf(fd), [&](auto& fehler) { return imaging::LadeTiff(fd, fehler); }, "TIFF size");
    ::close(fd);
    return 0;
}
