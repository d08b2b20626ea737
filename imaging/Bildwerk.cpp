// brisora-bildwerk: FreeImage's reading of the open file on its standard input, for the formats it
// reads only here, bounded (FreeImageBildwerk.h). Answers what the header declares as the "kopf" line
// below, then "pixel BREITE HOEHE", the pixels (rows from the bottom, blue, green, red, alpha; alpha
// 255 unless the picture has transparency) and "ende". A decoder that met the file's end before
// its picture was whole gives none.
// brisora-bildwerk kopf: what the header declares, nothing decoded: "kopf BREITE HOEHE
// DURCHSICHTIG" (0 0 where it declares no size). Either answers "gross BREITE HOEHE" for a header
// that declares a picture beyond the pixel limit, "nein" where it reads nothing, and
// "art TYP" (FreeImage's number of the type) for a file of a type the program reads itself, which
// it leaves alone. The program asks it the type of every file it does not know by a look of its
// own: FreeImage's probes of the types run here, where a file that ends them takes down no more
// than the helper.

#include <FreeImage.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "imaging/Bildkopf.h"
#include "imaging/FreeImageBildwerk.h"
#include "imaging/FreeImageHuelle.h"
#include "imaging/Leserhilfen.h"
#include "platform/Dateien.h"
#include "platform/Hilfsprozess.h"

namespace {

using imaging::FiBitmap;
using imaging::Kopfmass;

// What the helper may take before it knows the picture's size, and beyond it: its libraries, the
// header's reading, a decoder's buffers.
constexpr uint64_t kAnfangsspeicher = uint64_t{3} << 30;
constexpr uint64_t kSpielraum = uint64_t{64} << 20;
// Bytes a pixel the decoders and the conversions take at most (a float picture with alpha, tone
// mapped, and the copy of 32 bits handed back).
constexpr uint64_t kBytesJePixel = 32;
constexpr std::chrono::milliseconds kGrundzeit = imaging::kBildwerkGrundzeit;
constexpr std::chrono::nanoseconds kZeitJePixel = imaging::kBildwerkZeitJePixel;
constexpr std::chrono::milliseconds kHoechstzeit = imaging::kBildwerkHoechstzeit;

// Set when a read of the decoder's met the file's end short of what it asked for: its rows, or
// what it read to make them, were not all there. FreeImage's decoders fill such rows with what
// their buffers held and call the picture good.
bool gKurz = false;

// The helper's standard input, read through FreeImage's handle.
class Eingabe {
public:
    Eingabe()
    {
        mIo.read_proc = [](void* puffer, unsigned groesse, unsigned anzahl, fi_handle h) -> unsigned {
            const size_t gelesen = std::fread(puffer, groesse, anzahl, static_cast<std::FILE*>(h));
            gKurz = gKurz || gelesen < anzahl;
            return static_cast<unsigned>(gelesen);
        };
        mIo.write_proc = [](void*, unsigned, unsigned, fi_handle) -> unsigned { return 0; };
        mIo.seek_proc = [](fi_handle h, long versatz, int ab) { return std::fseek(static_cast<std::FILE*>(h), versatz, ab); };
        mIo.tell_proc = [](fi_handle h) { return std::ftell(static_cast<std::FILE*>(h)); };
    }
    FreeImageIO* io() { return &mIo; }
    fi_handle vonAnfang()
    {
        std::rewind(stdin);
        return stdin;
    }
    [[nodiscard]] uintmax_t groesse() const
    {
        struct stat info {};
        return ::fstat(STDIN_FILENO, &info) == 0 ? static_cast<uintmax_t>(info.st_size) : 0;
    }
    std::vector<uint8_t> anfang(size_t anzahl)
    {
        std::vector<uint8_t> bytes(anzahl);
        bytes.resize(std::fread(bytes.data(), 1, anzahl, static_cast<std::FILE*>(vonAnfang())));
        return bytes;
    }
    bool lies(uint64_t stelle, uint8_t* ziel, size_t n) const { return platform::LiesBei(STDIN_FILENO, stelle, ziel, n); }

private:
    FreeImageIO mIo{};
};

struct Befund {
    std::optional<Kopfmass> mass;  // nothing: the header gives no size
    bool durchsichtig = false;
};

// The size the header declares, and its transparency: our walk for the types FreeImage cannot load
// without pixels, else that load, with no more memory than a header takes. Nothing at all for a
// header that cannot be read.
std::optional<Befund> liesKopf(FREE_IMAGE_FORMAT typ, Eingabe& eingabe)
{
    if (const auto format = imaging::KopfformatVon(typ)) {
        const auto mass = imaging::LiesKopfmass(*format, eingabe.anfang(64 << 10));
        return mass ? std::optional<Befund>(Befund{mass, false}) : std::nullopt;
    }
    if (!FreeImage_FIFSupportsNoPixels(typ))
        return Befund{};
    platform::hilfsprozess::Begrenze(kSpielraum, kGrundzeit);
    const FiBitmap kopf(FreeImage_LoadFromHandle(typ, eingabe.io(), eingabe.vonAnfang(), FIF_LOAD_NOPIXELS));
    if (!kopf)
        return std::nullopt;
    return Befund{imaging::FreeImageKopfmass(typ, static_cast<int64_t>(FreeImage_GetWidth(kopf.get())),
                                    static_cast<int64_t>(FreeImage_GetHeight(kopf.get()))),
                  imaging::FreeImageKopfDurchsichtig(kopf)};
}

// Whether the file holds the data its header says follow it, where the walk knows its format (a
// PSD's sections and rows): a file cut short is refused before its decoder allocates the picture.
bool datenDa(FREE_IMAGE_FORMAT typ, const Eingabe& eingabe)
{
    if (typ != FIF_PSD)
        return true;
    const imaging::Kopfleser lies = [&eingabe](uint64_t stelle, uint8_t* ziel, size_t n) { return eingabe.lies(stelle, ziel, n); };
    return imaging::PsdDatenDa(lies, eingabe.groesse());
}

// The decoded picture as 32 bits a pixel: its alpha where it has transparency, else 255.
FiBitmap als32Bits(const FiBitmap& dib)
{
    const bool alphakanal = FreeImage_GetBPP(dib.get()) == 32 && FreeImage_GetColorType(dib.get()) == FIC_RGBALPHA;
    const bool durchsichtig = alphakanal || FreeImage_IsTransparent(dib.get());
    FiBitmap rgba(FreeImage_ConvertTo32Bits(dib.get()));
    if (!rgba || durchsichtig)
        return rgba;
    const unsigned breite = FreeImage_GetWidth(rgba.get()), hoehe = FreeImage_GetHeight(rgba.get());
    for (unsigned y = 0; y < hoehe; ++y) {
        BYTE* z = FreeImage_GetScanLine(rgba.get(), static_cast<int>(y));
        for (unsigned x = 0; x < breite; ++x)
            z[4 * x + FI_RGBA_ALPHA] = 255;
    }
    return rgba;
}

bool schreibe(const void* daten, size_t n)
{
    return std::fwrite(daten, 1, n, stdout) == n;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool nurKopf = argc == 2 && std::strcmp(argv[1], "kopf") == 0;
    platform::hilfsprozess::Beginne(kAnfangsspeicher, kHoechstzeit);
    const imaging::FreeImageSitzung sitzung;
    Eingabe eingabe;
    const FREE_IMAGE_FORMAT typ = FreeImage_GetFileTypeFromHandle(eingabe.io(), eingabe.vonAnfang(), 16);
    if (typ != FIF_UNKNOWN && !imaging::ImBildwerk(typ)) {
        platform::hilfsprozess::Antworte("art " + std::to_string(static_cast<int>(typ)));
        return 0;
    }
    const std::optional<Befund> kopf = typ == FIF_UNKNOWN ? std::nullopt : liesKopf(typ, eingabe);
    const auto erlaubt = [&](const Kopfmass& m) {
        return imaging::leser::MassErlaubt(m.groesse.breite, m.groesse.hoehe, eingabe.groesse(), m.pixelJeByte);
    };
    // A picture beyond the pixel limit is named with its size: it is one, too large for the program.
    if (kopf && kopf->mass && kopf->mass->groesse.breite >= 1 && kopf->mass->groesse.hoehe >= 1 &&
        !imaging::leser::GroesseErlaubt(kopf->mass->groesse.breite, kopf->mass->groesse.hoehe)) {
        platform::hilfsprozess::Antworte("gross " + std::to_string(kopf->mass->groesse.breite) + " " +
                                         std::to_string(kopf->mass->groesse.hoehe));
        return 0;
    }
    if (!kopf || (kopf->mass && !erlaubt(*kopf->mass)) || !datenDa(typ, eingabe)) {
        platform::hilfsprozess::Antworte("nein");
        return 0;
    }
    const platform::Bildgroesse g = kopf->mass ? kopf->mass->groesse : platform::Bildgroesse{};
    platform::hilfsprozess::Antworte("kopf " + std::to_string(g.breite) + " " + std::to_string(g.hoehe) + " " +
                                     (kopf->durchsichtig ? "1" : "0"));
    if (nurKopf)
        return 0;
    // The decoder gets the memory and time of the size declared; without one, of the largest
    // picture the readers take.
    const int64_t pixel = kopf->mass ? int64_t{kopf->mass->groesse.breite} * kopf->mass->groesse.hoehe
                                     : imaging::leser::kGroesstePixelzahl;
    const auto zeit = std::min<std::chrono::milliseconds>(
        kHoechstzeit, kGrundzeit + std::chrono::duration_cast<std::chrono::milliseconds>(kZeitJePixel * pixel));
    platform::hilfsprozess::Begrenze(kSpielraum + static_cast<uint64_t>(pixel) * kBytesJePixel, zeit);
    const fi_handle datei = eingabe.vonAnfang();
    gKurz = false;
    FiBitmap geladen(FreeImage_LoadFromHandle(typ, eingabe.io(), datei, 0));
    if (gKurz)
        geladen = FiBitmap();
    const FiBitmap dib = imaging::FreeImageZeichenbar(std::move(geladen));
    const FiBitmap rgba = dib ? als32Bits(dib) : FiBitmap();
    if (!rgba || !imaging::leser::GroesseErlaubt(FreeImage_GetWidth(rgba.get()), FreeImage_GetHeight(rgba.get()))) {
        platform::hilfsprozess::Antworte("nein");
        return 0;
    }
    const unsigned breite = FreeImage_GetWidth(rgba.get()), hoehe = FreeImage_GetHeight(rgba.get());
    const std::string anfang = "pixel " + std::to_string(breite) + " " + std::to_string(hoehe) + "\n";
    bool gut = schreibe(anfang.data(), anfang.size());
    for (unsigned y = 0; gut && y < hoehe; ++y)
        gut = schreibe(FreeImage_GetScanLine(rgba.get(), static_cast<int>(y)), size_t{breite} * 4);
    if (gut)
        platform::hilfsprozess::Antworte("ende");
    return gut ? 0 : 1;
}

