#include "imaging/PngDatei.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstring>
#include <memory>
#include <vector>

#include <png.h>

#include "imaging/ToPicture.h"
#include "imaging/cDIBSection.h"
#include "platform/Dateien.h"
#include "platform/Geraetekontext.h"
#include "platform/Lesehalt.h"

namespace imaging {

namespace {

constexpr uint8_t kSignatur[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Deflate gives at most 1032 bytes a byte: 8 × 1032 bits a byte of the file.
constexpr int64_t kBitsJeByte = 8 * 1032;

// Of the ancillary chunks the reader uses only tRNS, which holds at most 256 entries. libpng
// passes over every other one and any it does not know, neither kept nor inflated (a text of a
// megabyte packs into a kilobyte); the bounds of what it keeps stand for any it still would.
constexpr png_byte kUngenutzteChunks[] = "bKGD\0cHRM\0cICP\0eXIf\0gAMA\0hIST\0iCCP\0iTXt\0oFFs\0pCAL\0pHYs\0sBIT\0sCAL\0"
                                         "sPLT\0sRGB\0tEXt\0tIME\0zTXt\0acTL\0fcTL\0fdAT";
constexpr png_uint_32 kHoechsteZusatzchunks = 64;
constexpr png_alloc_size_t kGroessterZusatzchunk = png_alloc_size_t{1} << 20;

constexpr size_t kLesestueck = size_t{64} << 10;

// The file as libpng reads it: in pieces from its start, by offset (the descriptor's own offset
// stays the caller's), bytes in memory, or a PNG inside another file. The piece's buffer is the
// thread's and serves every file it reads.
struct Lesequelle {
    int fd = -1;
    std::span<const uint8_t> speicher;  // the bytes, where there is no file
    const Kopfleser* leser = nullptr;   // the reads of a PNG inside another file
    uint64_t groesse = 0;
    uint64_t stelle = 0;  // of the first byte not yet in the buffer
    std::vector<uint8_t>* puffer = nullptr;
    size_t da = 0;        // bytes in the buffer
    size_t gelesen = 0;   // of them handed on
    bool abgeschnitten = false;
    const std::function<void(const std::string&)>* spur = nullptr;
    std::string fehler;
};

std::vector<uint8_t>& fadenpuffer()
{
    thread_local std::vector<uint8_t> puffer(kLesestueck);
    return puffer;
}

// `n` bytes of the file or the memory from `stelle` on into `ziel`.
bool liesBei(const Lesequelle& q, uint64_t stelle, uint8_t* ziel, size_t n)
{
    if (q.fd >= 0)
        return platform::LiesBei(q.fd, stelle, ziel, n);
    if (q.leser)
        return stelle <= q.groesse && n <= q.groesse - stelle && (*q.leser)(stelle, ziel, n);
    if (stelle > q.speicher.size() || q.speicher.size() - stelle < n)
        return false;
    std::memcpy(ziel, q.speicher.data() + stelle, n);
    return true;
}

void lies(png_structp png, png_bytep ziel, size_t anzahl)
{
    auto& q = *static_cast<Lesequelle*>(png_get_io_ptr(png));
    while (anzahl > 0) {
        if (q.gelesen == q.da) {
            const size_t n = static_cast<size_t>(std::min<uint64_t>(kLesestueck, q.groesse - std::min(q.groesse, q.stelle)));
            if (n == 0 || !liesBei(q, q.stelle, q.puffer->data(), n)) {
                q.abgeschnitten = true;
                png_error(png, "file cut short");
            }
            q.stelle += n;
            q.da = n;
            q.gelesen = 0;
        }
        const size_t stueck = std::min(anzahl, q.da - q.gelesen);
        std::memcpy(ziel, q.puffer->data() + q.gelesen, stueck);
        q.gelesen += stueck;
        ziel += stueck;
        anzahl -= stueck;
    }
}

void melde(const Lesequelle& q, const char* art, png_const_charp text)
{
    if (q.spur && *q.spur)
        (*q.spur)(std::string("libpng - ") + art + " -> " + (text ? text : "?"));
}

[[noreturn]] void pngFehler(png_structp png, png_const_charp text)
{
    auto& q = *static_cast<Lesequelle*>(png_get_error_ptr(png));
    q.fehler = text ? text : "";
    melde(q, "error", text);
    png_longjmp(png, 1);
}

void pngWarnung(png_structp png, png_const_charp text)
{
    melde(*static_cast<Lesequelle*>(png_get_error_ptr(png)), "warning", text);
}

// After each row (of each pass): the stop put up for the thread ends the read there.
void nachZeile(png_structp png, png_uint_32, int)
{
    if (platform::LesenAngehalten())
        png_error(png, "stopped");
}

// One read of a PNG: libpng's structures and what the read found, kept outside the function that
// holds the jump back, whose locals stay trivial.
struct Lesung {
    Lesequelle quelle;
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::vector<png_bytep> zeilen;
    int durchgaenge = 1;  // 7 for an interlaced file, whose rows come in passes
    leser::Bildlesefehler fehler = leser::Bildlesefehler::Keiner;
    Lesung() = default;
    Lesung(const Lesung&) = delete;
    Lesung& operator=(const Lesung&) = delete;
    ~Lesung() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

uint64_t dateigroesse(int fd)
{
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) ? static_cast<uint64_t>(info.st_size) : 0;
}

// Where a read takes the PNG from: the open file `fd`, else `leser` (of `groesse` bytes), else the
// bytes of `speicher`.
struct Pngquelle {
    int fd = -1;
    std::span<const uint8_t> speicher;
    const Kopfleser* leser = nullptr;
    uint64_t groesse = 0;

    static Pngquelle datei(int fd) { return {fd, {}, nullptr, 0}; }
    static Pngquelle bytes(std::span<const uint8_t> speicher) { return {-1, speicher, nullptr, 0}; }
    static Pngquelle teil(const Kopfleser& leser, uint64_t groesse) { return {-1, {}, &leser, groesse}; }
};

// Checks the signature and makes libpng's structures with the bounds set; false (and the reason)
// for a file that is no PNG or when libpng cannot start.
bool beginne(Lesung& l, const Pngquelle& von, const std::function<void(const std::string&)>* spur)
{
    l.quelle.fd = von.fd;
    l.quelle.speicher = von.speicher;
    l.quelle.leser = von.fd < 0 ? von.leser : nullptr;
    l.quelle.groesse = von.fd >= 0 ? dateigroesse(von.fd) : von.leser ? von.groesse : von.speicher.size();
    l.quelle.puffer = &fadenpuffer();
    l.quelle.spur = spur;
    uint8_t signatur[sizeof kSignatur];
    if (!liesBei(l.quelle, 0, signatur, sizeof signatur) || !IstPng(signatur)) {
        l.fehler = leser::Bildlesefehler::Fremd;
        return false;
    }
    l.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &l.quelle, pngFehler, pngWarnung);
    l.info = l.png ? png_create_info_struct(l.png) : nullptr;
    if (!l.info) {
        l.fehler = leser::Bildlesefehler::Unlesbar;
        return false;
    }
    // libpng refuses a side longer than a bitmap's as it reads IHDR, before it allocates for the
    // rows; the area is checked after it.
    png_set_user_limits(l.png, platform::kGroessteSeite, platform::kGroessteSeite);
    png_set_keep_unknown_chunks(l.png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
    png_set_keep_unknown_chunks(l.png, PNG_HANDLE_CHUNK_NEVER, kUngenutzteChunks, sizeof kUngenutzteChunks / 5);
    png_set_chunk_cache_max(l.png, kHoechsteZusatzchunks);
    png_set_chunk_malloc_max(l.png, kGroessterZusatzchunk);
    png_set_read_fn(l.png, &l.quelle, lies);
    png_set_read_status_fn(l.png, nachZeile);
    return true;
}

// Why libpng stopped.
leser::Bildlesefehler grund(const Lesung& l)
{
    return l.quelle.abgeschnitten ? leser::Bildlesefehler::Abgeschnitten : leser::Bildlesefehler::Beschaedigt;
}

// The size within the pixel limit and no more pixels than the file's bytes can give at its bits a
// pixel.
bool massErlaubt(const Lesung& l)
{
    const int64_t bitsJePixel = int64_t{png_get_bit_depth(l.png, l.info)} * png_get_channels(l.png, l.info);
    return leser::MassErlaubt(png_get_image_width(l.png, l.info), png_get_image_height(l.png, l.info),
                              l.quelle.groesse, kBitsJeByte / std::max<int64_t>(bitsJePixel, 1));
}

bool hatDurchsicht(const Lesung& l)
{
    return (png_get_color_type(l.png, l.info) & PNG_COLOR_MASK_ALPHA) != 0 ||
           png_get_valid(l.png, l.info, PNG_INFO_tRNS) != 0;
}

// Reads the header up to the picture data; false and the reason when libpng refuses it or its size.
bool liesKopf(Lesung& l)
{
    if (setjmp(png_jmpbuf(l.png))) {
        l.fehler = grund(l);
        return false;
    }
    png_read_info(l.png, l.info);
    if (!massErlaubt(l)) {
        l.fehler = leser::Bildlesefehler::ZuGross;
        return false;
    }
    return true;
}

// Sets the transformations that give blue, green, red (and the opacity) at 8 bits each.
bool waehleAusgabe(Lesung& l)
{
    png_structp png = l.png;
    if (setjmp(png_jmpbuf(png))) {
        l.fehler = grund(l);
        return false;
    }
    png_set_strip_16(png);  // the high byte of each sample
    png_set_palette_to_rgb(png);
    png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, l.info, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    l.durchgaenge = png_set_interlace_handling(png);
    png_read_update_info(png, l.info);
    return true;
}

// Decodes the rows into `zeilen` (one pointer a row, top row first) and reads the file to its end,
// so that a file damaged after the picture data is refused too.
bool dekodiere(Lesung& l)
{
    if (setjmp(png_jmpbuf(l.png))) {
        l.fehler = grund(l);
        return false;
    }
    png_read_image(l.png, l.zeilen.data());
    png_read_end(l.png, nullptr);
    return true;
}

// Whether some pixel of the 32-bit bitmap is not fully opaque.
bool durchsichtig(const platform::Bitmap& b)
{
    for (int32_t y = 0; y < b.Hoehe(); ++y) {
        const uint8_t* p = b.Daten() + static_cast<size_t>(y) * b.Stride();
        for (int32_t x = 0; x < b.Breite(); ++x, p += 4)
            if (p[3] != 255)
                return true;
    }
    return false;
}

platform::PicturePtr mitAlpha(Lesung& l, int32_t breite, int32_t hoehe)
{
    platform::HBitmap bitmap = platform::Bitmap::ErzeugeZumUeberschreiben(breite, hoehe, 32, true);
    if (!bitmap) {
        l.fehler = leser::Bildlesefehler::ZuGross;
        return nullptr;
    }
    l.zeilen.resize(static_cast<size_t>(hoehe));
    for (int32_t y = 0; y < hoehe; ++y)
        l.zeilen[static_cast<size_t>(y)] = bitmap->Daten() + static_cast<size_t>(y) * bitmap->Stride();
    if (!dekodiere(l))
        return nullptr;
    const bool alpha = durchsichtig(*bitmap);
    platform::PicturePtr bild = PictureFromBitmap(std::move(bitmap));
    if (bild)
        bild->alpha = alpha;
    return bild;
}

platform::PicturePtr ohneAlpha(Lesung& l, int32_t breite, int32_t hoehe)
{
    cDIBSection dib;
    if (!dib.CreateForOverwrite(breite, hoehe)) {
        l.fehler = leser::Bildlesefehler::ZuGross;
        return nullptr;
    }
    l.zeilen.resize(static_cast<size_t>(hoehe));
    const auto stride = static_cast<size_t>(dib.BytesPerScanLine());
    for (int32_t y = 0; y < hoehe; ++y)
        l.zeilen[static_cast<size_t>(y)] = dib.m_lPtr() + static_cast<size_t>(hoehe - 1 - y) * stride;
    return dekodiere(l) ? dib.GibAlsPicture() : nullptr;
}

// The picture of a read for a smaller size (`Verkleinerung`), filled as the file's rows come: each
// row goes into every target row that takes it, each target pixel from the column it takes.
struct Stichprobe {
    cDIBSection ziel;
    std::vector<int32_t> spalten;  // the source column of each target column
    int32_t quellHoehe = 0;
    size_t pixelBytes = 3;         // of a decoded row: 4 with the opacity
    std::array<uint8_t, 3> unter{};
    int32_t naechste = 0;          // the first target row (from the top) not written yet
    // Rows of an interlaced file: the slot of each source row in `zeilen` (-1: not taken).
    std::vector<int32_t> platz;
    uint8_t* zeilen = nullptr;
    size_t zeilenBytes = 0;

    void nimm(int32_t y, const uint8_t* zeile)
    {
        const int32_t hoehe = ziel.Height();
        const auto stride = static_cast<size_t>(ziel.BytesPerScanLine());
        for (; naechste < hoehe && platform::NaechsteQuelle(naechste, quellHoehe, hoehe) == y; ++naechste) {
            uint8_t* z = ziel.m_lPtr() + static_cast<size_t>(hoehe - 1 - naechste) * stride;
            for (const int32_t x : spalten) {
                const uint8_t* q = zeile + pixelBytes * static_cast<size_t>(x);
                for (size_t k = 0; k < 3; ++k)
                    z[k] = pixelBytes == 4 ? UeberUnterlage(q[k], q[3], unter[k]) : q[k];
                z += 3;
            }
        }
    }
};

// Decodes every row, each into its slot or the spare row `rest`, and hands the rows taken on;
// libpng's jump back passes over this function, which holds nothing to free.
void liesZeilen(png_structp png, Stichprobe& p, int durchgaenge, uint8_t* rest)
{
    const bool verschraenkt = durchgaenge > 1;
    for (int d = 0; d < durchgaenge; ++d)
        for (int32_t y = 0; y < p.quellHoehe; ++y) {
            const int32_t slot = verschraenkt ? p.platz[static_cast<size_t>(y)] : -1;
            uint8_t* zeile = slot >= 0 ? p.zeilen + static_cast<size_t>(slot) * p.zeilenBytes : rest;
            png_read_row(png, zeile, nullptr);
            if (!verschraenkt)
                p.nimm(y, zeile);
        }
    for (int32_t y = 0; verschraenkt && y < p.quellHoehe; ++y)
        if (const int32_t slot = p.platz[static_cast<size_t>(y)]; slot >= 0)
            p.nimm(y, p.zeilen + static_cast<size_t>(slot) * p.zeilenBytes);
}

bool dekodiereFuer(Lesung& l, Stichprobe& p, uint8_t* rest)
{
    if (setjmp(png_jmpbuf(l.png))) {
        l.fehler = grund(l);
        return false;
    }
    liesZeilen(l.png, p, l.durchgaenge, rest);
    png_read_end(l.png, nullptr);
    return true;
}

platform::PicturePtr verkleinert(Lesung& l, int32_t breite, int32_t hoehe, bool alpha, const Verkleinerung& fuer)
{
    Stichprobe p;
    if (!p.ziel.CreateForOverwrite(fuer.groesse.breite, fuer.groesse.hoehe)) {
        l.fehler = leser::Bildlesefehler::ZuGross;
        return nullptr;
    }
    p.spalten.resize(static_cast<size_t>(fuer.groesse.breite));
    for (int32_t x = 0; x < fuer.groesse.breite; ++x)
        p.spalten[static_cast<size_t>(x)] = static_cast<int32_t>(platform::NaechsteQuelle(x, breite, fuer.groesse.breite));
    p.quellHoehe = hoehe;
    p.pixelBytes = alpha ? 4 : 3;
    p.unter = UnterlageBgr(fuer.unterlage);
    p.zeilenBytes = png_get_rowbytes(l.png, l.info);
    // An interlaced file's row is whole only after the last pass: the rows taken wait in slots.
    size_t slots = 0;
    if (l.durchgaenge > 1) {
        p.platz.assign(static_cast<size_t>(hoehe), -1);
        for (int32_t y = 0; y < fuer.groesse.hoehe; ++y) {
            int32_t& slot = p.platz[static_cast<size_t>(platform::NaechsteQuelle(y, hoehe, fuer.groesse.hoehe))];
            if (slot < 0)
                slot = static_cast<int32_t>(slots++);
        }
    }
    // One row, and for an interlaced file the rows taken: never kept past the read, as they can
    // come near a whole picture. Left unfilled, they take memory only as the rows come, so a file
    // cut short costs no more than its rows read: never more than the whole read.
    const auto zeilen = std::make_unique_for_overwrite<uint8_t[]>((slots + 1) * p.zeilenBytes);
    p.zeilen = zeilen.get();
    return dekodiereFuer(l, p, zeilen.get() + slots * p.zeilenBytes) ? p.ziel.GibAlsPicture() : nullptr;
}

// `LadePng`, for the size `fuer` names when it is given.
platform::PicturePtr lade(const Pngquelle& von, const Verkleinerung* fuer, leser::Bildlesefehler& fehler,
                          const std::function<void(const std::string&)>& spur)
{
    Lesung l;
    platform::PicturePtr bild;
    if (beginne(l, von, &spur) && liesKopf(l)) {
        const auto breite = static_cast<int32_t>(png_get_image_width(l.png, l.info));
        const auto hoehe = static_cast<int32_t>(png_get_image_height(l.png, l.info));
        const bool alpha = hatDurchsicht(l);
        if (waehleAusgabe(l)) {
            if (fuer && !(alpha && fuer->durchsichtigGanz))
                bild = verkleinert(l, breite, hoehe, alpha, *fuer);
            else
                bild = alpha ? mitAlpha(l, breite, hoehe) : ohneAlpha(l, breite, hoehe);
        }
    }
    fehler = bild ? leser::Bildlesefehler::Keiner : l.fehler;
    return bild;
}

}  // namespace

bool IstPng(std::span<const uint8_t> anfang)
{
    return anfang.size() >= sizeof kSignatur && std::memcmp(anfang.data(), kSignatur, sizeof kSignatur) == 0;
}

namespace {

std::optional<Pngkopf> kopf(const Pngquelle& von, leser::Bildlesefehler* fehler)
{
    Lesung l;
    const bool gelesen = beginne(l, von, nullptr) && liesKopf(l);
    if (fehler)
        *fehler = l.fehler;
    if (!gelesen)
        return std::nullopt;
    return Pngkopf{{static_cast<int32_t>(png_get_image_width(l.png, l.info)),
                    static_cast<int32_t>(png_get_image_height(l.png, l.info))},
                   hatDurchsicht(l)};
}

}  // namespace

std::optional<Pngkopf> LiesPngKopf(int fd, leser::Bildlesefehler* fehler)
{
    return kopf(Pngquelle::datei(fd), fehler);
}

platform::PicturePtr LadePng(int fd, leser::Bildlesefehler& fehler, const std::function<void(const std::string&)>& spur)
{
    return lade(Pngquelle::datei(fd), nullptr, fehler, spur);
}

platform::PicturePtr LadePngAus(std::span<const uint8_t> bytes, leser::Bildlesefehler& fehler)
{
    return lade(Pngquelle::bytes(bytes), nullptr, fehler, {});
}

platform::PicturePtr LadePngAus(const Kopfleser& lies, uint64_t groesse, leser::Bildlesefehler& fehler)
{
    return lade(Pngquelle::teil(lies, groesse), nullptr, fehler, {});
}

platform::PicturePtr LadePngFuer(int fd, const Verkleinerung& fuer, leser::Bildlesefehler& fehler,
                                 const std::function<void(const std::string&)>& spur)
{
    return lade(Pngquelle::datei(fd), &fuer, fehler, spur);
}

}  // namespace imaging
