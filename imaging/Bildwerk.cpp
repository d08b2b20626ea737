// brisora-bildwerk: FreeImage's reading, bounded (FreeImageBildwerk.h), of the files the program
// sends it one after another (platform/Hilfsdienst.h). A request "lies" is answered with what the
// header declares as the "kopf" line below; the helper then waits for the program's "los" (once
// the program has room for its memory) and answers "pixel BREITE HOEHE BITS", the pixels as the
// program's bitmap keeps them (rows padded to 4 bytes; of 24 bits, blue, green, red, from the
// bottom; of 32 bits, with the opacity, from the top, where some pixel is not opaque) and "ende".
// A decoder that reads past the file's end gives none: the helper answers "nein" at that read and
// ends. WebP files are decoded by libwebp itself (`WebpLeser.h`), which stops where the data end;
// OpenEXR files by OpenEXR itself, a chunk at a time (`ExrLeser.h`).
// A request "kopf": what the header declares, nothing decoded: "kopf BREITE HOEHE DURCHSICHTIG
// PIXEL SPEICHER" (0 0 where it declares no size; PIXEL the most the decoder may make, bounded by
// what the file's bytes can give; SPEICHER the bytes its reading of them takes, to which it is
// held). Either answers "gross BREITE HOEHE" for a header that declares a picture
// beyond the pixel limit, "nein" where it reads nothing, and "art TYP" (FreeImage's number of the
// type) for a file of a type the program reads itself, which it leaves alone. The program asks it
// the type of every file it does not know by a look of its own: FreeImage's probes of the types
// run here, where a file that ends them takes down no more than the helper. A file whose decoder
// refused it ends the helper after its answer: nothing that decoder left behind meets the next
// file.

#include <FreeImage.h>

#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "imaging/Bildkopf.h"
#include "imaging/Chunkdaten.h"
#include "imaging/ExrDatei.h"
#include "imaging/ExrLeser.h"
#include "imaging/FreeImageBildwerk.h"
#include "imaging/FreeImageHuelle.h"
#include "imaging/Leserhilfen.h"
#include "imaging/SgiTiefe.h"
#include "imaging/WebpLeser.h"
#include "platform/Dateien.h"
#include "platform/Hilfsprozess.h"

namespace {

using imaging::FiBitmap;
using imaging::Kopfmass;
namespace hilfsprozess = platform::hilfsprozess;

// Set while the decoder runs. A read of its that meets the file's end short of what it asked for
// refuses the file there: its rows, or what it read to make them, are not all there. FreeImage's
// decoders would fill such rows with what their buffers held and call the picture good, or go on
// reading nothing for as long as the picture they allocated is large.
bool gDekodiert = false;

// The file's verdict where its decoder read past its end: no picture, and the helper ends.
[[noreturn]] void endeAmDateiende()
{
    hilfsprozess::Antworte("nein");
    hilfsprozess::BeendeAnfrage(false);
    std::_Exit(0);
}

// The file of a request, read through FreeImage's handle in blocks of its own: a decoder that asks
// for a byte at a time costs a copy, not a call into the system.
class Eingabe {
public:
    explicit Eingabe(int datei) : mDatei(datei)
    {
        struct stat info {};
        mGroesse = ::fstat(datei, &info) == 0 ? static_cast<uint64_t>(info.st_size) : 0;
        mIo.read_proc = [](void* puffer, unsigned groesse, unsigned anzahl, fi_handle h) -> unsigned {
            return static_cast<Eingabe*>(h)->liesStueck(static_cast<uint8_t*>(puffer), groesse, anzahl);
        };
        mIo.write_proc = [](void*, unsigned, unsigned, fi_handle) -> unsigned { return 0; };
        mIo.seek_proc = [](fi_handle h, long versatz, int ab) { return static_cast<Eingabe*>(h)->suche(versatz, ab); };
        mIo.tell_proc = [](fi_handle h) { return static_cast<long>(static_cast<Eingabe*>(h)->mStelle); };
    }
    Eingabe(const Eingabe&) = delete;
    Eingabe& operator=(const Eingabe&) = delete;

    FreeImageIO* io() { return &mIo; }
    fi_handle vonAnfang()
    {
        mStelle = 0;
        return this;
    }
    [[nodiscard]] uintmax_t groesse() const { return mGroesse; }
    std::vector<uint8_t> anfang(size_t anzahl)
    {
        std::vector<uint8_t> bytes(std::min<uint64_t>(anzahl, mGroesse));
        if (!platform::LiesBei(mDatei, 0, bytes.data(), bytes.size()))
            bytes.clear();
        return bytes;
    }
    bool lies(uint64_t stelle, uint8_t* ziel, size_t n) const { return platform::LiesBei(mDatei, stelle, ziel, n); }
    [[nodiscard]] imaging::Kopfleser leser() const
    {
        return [this](uint64_t stelle, uint8_t* ziel, size_t n) { return lies(stelle, ziel, n); };
    }
    // The file read through the decoder's blocks: a walk over many small chunks costs a copy each,
    // not a call into the system.
    [[nodiscard]] imaging::Kopfleser gepufferterLeser()
    {
        return [this](uint64_t stelle, uint8_t* ziel, size_t n) {
            mStelle = stelle;
            return n <= UINT_MAX && liesStueck(ziel, 1, static_cast<unsigned>(n)) == n;
        };
    }

private:
    // FreeImage's read: the items the file still holds whole; the bytes of a last part of one are
    // read too, as stdio reads them.
    unsigned liesStueck(uint8_t* ziel, unsigned groesse, unsigned anzahl)
    {
        if (groesse == 0)
            return 0;
        const uint64_t gewollt = uint64_t{groesse} * anzahl;
        // Most reads are a few bytes within the block (a decoder's byte at a time).
        if (mStelle >= mBlockAb && mStelle + gewollt <= mBlockAb + mBlock.size()) {
            std::memcpy(ziel, mBlock.data() + (mStelle - mBlockAb), gewollt);
            mStelle += gewollt;
            return anzahl;
        }
        uint64_t gelesen = 0;
        while (gelesen < gewollt) {
            if (mStelle < mBlockAb || mStelle >= mBlockAb + mBlock.size()) {
                const uint64_t rest = mStelle < mGroesse ? mGroesse - mStelle : 0;
                mBlock.resize(std::min<uint64_t>(rest, kBlock));
                mBlockAb = mStelle;
                if (mBlock.empty() || !platform::LiesBei(mDatei, mStelle, mBlock.data(), mBlock.size())) {
                    mBlock.clear();
                    break;
                }
            }
            const uint64_t imBlock = mBlockAb + mBlock.size() - mStelle;
            const uint64_t n = std::min(imBlock, gewollt - gelesen);
            std::memcpy(ziel + gelesen, mBlock.data() + (mStelle - mBlockAb), n);
            gelesen += n;
            mStelle += n;
        }
        if (gelesen < gewollt && gDekodiert)
            endeAmDateiende();
        return static_cast<unsigned>(gelesen / groesse);
    }
    int suche(long versatz, int ab)
    {
        if (ab != SEEK_SET && ab != SEEK_CUR && ab != SEEK_END)
            return -1;
        const int64_t basis = ab == SEEK_SET ? 0 : ab == SEEK_CUR ? static_cast<int64_t>(mStelle) : static_cast<int64_t>(mGroesse);
        const int64_t ziel = basis + versatz;
        if (ziel < 0)
            return -1;
        mStelle = static_cast<uint64_t>(ziel);
        return 0;
    }

    static constexpr uint64_t kBlock = uint64_t{64} << 10;
    int mDatei;
    uint64_t mGroesse = 0;
    uint64_t mStelle = 0;
    std::vector<uint8_t> mBlock;
    uint64_t mBlockAb = 0;
    FreeImageIO mIo{};
};

struct Befund {
    std::optional<Kopfmass> mass;  // nothing: the header gives no size
    bool durchsichtig = false;
    std::optional<imaging::Webpkopf> webp;  // a WebP's, which libwebp decodes
    // The type and depth of the bitmap its decoder makes (a FREE_IMAGE_TYPE; -1 where the header
    // tells none).
    int art = -1;
    unsigned bits = 0;
    std::optional<imaging::Exrkopf> exr{};  // an OpenEXR's, which OpenEXR decodes
};

// The size the header declares, its transparency and depth: our walk for WebP, OpenEXR and the
// types FreeImage cannot load without pixels, else that load, with no more memory than a header takes.
// Nothing at all for a header that cannot be read; `geladen` tells whether FreeImage's decoder
// read it.
std::optional<Befund> liesKopf(FREE_IMAGE_FORMAT typ, Eingabe& eingabe, bool& geladen)
{
    geladen = false;
    if (typ == FIF_WEBP) {
        const auto webp = imaging::LiesWebpKopf(eingabe.gepufferterLeser(), eingabe.groesse());
        if (!webp)
            return std::nullopt;
        return Befund{imaging::FreeImageKopfmass(typ, webp->groesse.breite, webp->groesse.hoehe), webp->durchsichtig, webp};
    }
    if (typ == FIF_EXR) {
        const auto exr = imaging::LiesExrKopf(eingabe.gepufferterLeser(), eingabe.groesse());
        if (!exr)
            return std::nullopt;
        Befund befund;
        befund.mass = imaging::Kopfmass{exr->groesse, exr->pixelJeByte};
        befund.exr = exr;
        return befund;
    }
    if (const auto format = imaging::KopfformatVon(typ)) {
        const auto mass = imaging::LiesKopfmass(*format, eingabe.anfang(64 << 10));
        return mass ? std::optional<Befund>(Befund{mass, false, std::nullopt}) : std::nullopt;
    }
    if (!FreeImage_FIFSupportsNoPixels(typ))
        return Befund{};
    geladen = true;
    const FiBitmap kopf(FreeImage_LoadFromHandle(typ, eingabe.io(), eingabe.vonAnfang(), FIF_LOAD_NOPIXELS));
    if (!kopf)
        return std::nullopt;
    return Befund{imaging::FreeImageKopfmass(typ, static_cast<int64_t>(FreeImage_GetWidth(kopf.get())),
                                    static_cast<int64_t>(FreeImage_GetHeight(kopf.get()))),
                  imaging::FreeImageKopfDurchsichtig(kopf), std::nullopt, static_cast<int>(FreeImage_GetImageType(kopf.get())),
                  FreeImage_GetBPP(kopf.get())};
}

// An SGI of 2 bytes a channel, which FreeImage's reader refuses, read by it at 1 byte a channel.
FiBitmap sgiMit16Bit(const Eingabe& eingabe)
{
    std::optional<std::vector<uint8_t>> sgi = imaging::SgiMit8Bit(eingabe.leser(), eingabe.groesse());
    if (!sgi)
        return {};
    const std::unique_ptr<FIMEMORY, decltype(&FreeImage_CloseMemory)> speicher(
        FreeImage_OpenMemory(sgi->data(), static_cast<DWORD>(sgi->size())), &FreeImage_CloseMemory);
    return FiBitmap(speicher ? FreeImage_LoadFromMemory(FIF_SGI, speicher.get(), 0) : nullptr);
}

// Whether the file holds the data its header says follow it, where a walk knows its format (a
// PSD's sections and rows, an IFF's chunks and its picture's rows, the chunks of a JNG or MNG up to
// its first picture, an OpenEXR's chunks of its picture): a file cut short is refused before its
// decoder allocates the picture, or an OpenEXR's decodes a chunk.
bool datenDa(FREE_IMAGE_FORMAT typ, Eingabe& eingabe)
{
    switch (typ) {
    case FIF_PSD:
        return imaging::PsdDatenDa(eingabe.leser(), eingabe.groesse());
    case FIF_IFF:
        return imaging::IffDatenDa(eingabe.gepufferterLeser(), eingabe.groesse());
    case FIF_JNG:
    case FIF_MNG:
        return imaging::MngDatenDa(eingabe.gepufferterLeser(), eingabe.groesse());
    case FIF_EXR:
        return imaging::ExrDatenDa(eingabe.gepufferterLeser(), eingabe.groesse());
    default:
        return true;
    }
}

// The decoded picture as the program keeps it: of 32 bits (blue, green, red, opacity) where some
// pixel is not opaque, else of 24 bits, each converted only where it is not so already.
FiBitmap wieBehalten(FiBitmap dib, bool& durchsichtig)
{
    durchsichtig = false;
    const bool alphakanal = FreeImage_GetBPP(dib.get()) == 32 && FreeImage_GetColorType(dib.get()) == FIC_RGBALPHA;
    if (alphakanal || FreeImage_IsTransparent(dib.get())) {
        if (!alphakanal)
            dib = FiBitmap(FreeImage_ConvertTo32Bits(dib.get()));
        if (!dib)
            return {};
        const unsigned breite = FreeImage_GetWidth(dib.get()), hoehe = FreeImage_GetHeight(dib.get());
        for (unsigned y = 0; y < hoehe && !durchsichtig; ++y) {
            const BYTE* z = FreeImage_GetScanLine(dib.get(), static_cast<int>(y));
            for (unsigned x = 0; x < breite && !durchsichtig; ++x)
                durchsichtig = z[4 * x + FI_RGBA_ALPHA] != 255;
        }
        if (durchsichtig)
            return dib;
    }
    if (FreeImage_GetBPP(dib.get()) == 24 && FreeImage_GetImageType(dib.get()) == FIT_BITMAP)
        return dib;
    return FiBitmap(FreeImage_ConvertTo24Bits(dib.get()));
}

bool schreibe(const void* daten, size_t n)
{
    return std::fwrite(daten, 1, n, stdout) == n;
}

// The picture handed to the program: "pixel BREITE HOEHE BITS", the rows of `bytes` each as the
// program's bitmap keeps them (the first `zeile(0)`: at 24 bits the bottom one, at 32 the top one),
// and "ende". Whether it went out whole.
template <class Zeile>
bool sende(unsigned breite, unsigned hoehe, unsigned bits, size_t bytes, const Zeile& zeile)
{
    const std::string anfang = "pixel " + std::to_string(breite) + " " + std::to_string(hoehe) + " " + std::to_string(bits) + "\n";
    bool gut = schreibe(anfang.data(), anfang.size());
    for (unsigned y = 0; gut && y < hoehe; ++y)
        gut = schreibe(zeile(y), bytes);
    if (gut)
        hilfsprozess::Antworte("ende");
    return gut;
}

// A WebP decoded by libwebp, as FreeImage's reader made it: of 32 bits (blue, green, red, alpha)
// where it declares an alpha channel, else of 24, rows from the bottom; empty where libwebp gave
// no picture. Its pixels are allocated only once the picture is whole.
FiBitmap webpBitmap(Eingabe& eingabe, const imaging::Webpkopf& kopf)
{
    const auto bild = imaging::DekodiereWebp(eingabe.gepufferterLeser(), kopf);
    if (!bild)
        return {};
    const platform::Bildgroesse g = bild->groesse();
    const unsigned bytes = kopf.durchsichtig ? 4 : 3;
    FiBitmap dib(FreeImage_Allocate(g.breite, g.hoehe, static_cast<int>(8 * bytes), FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK,
                                    FI_RGBA_BLUE_MASK));
    for (int32_t y = 0; dib && y < g.hoehe; ++y) {
        const uint8_t* q = bild->zeile(y);
        BYTE* z = FreeImage_GetScanLine(dib.get(), g.hoehe - 1 - y);
        for (int32_t x = 0; x < g.breite; ++x, q += 4, z += bytes)
            std::memcpy(z, q, bytes);
    }
    return dib;
}

// One request on the open file `datei`; whether the helper may serve the next one: no decoder of
// FreeImage's refused this file.
bool bearbeite(bool nurKopf, int datei)
{
    Eingabe eingabe(datei);
    hilfsprozess::Begrenze(imaging::kBildwerkSpielraum, imaging::kBildwerkGrundzeit);
    const FREE_IMAGE_FORMAT typ = FreeImage_GetFileTypeFromHandle(eingabe.io(), eingabe.vonAnfang(), 16);
    if (typ != FIF_UNKNOWN && !imaging::ImBildwerk(typ)) {
        hilfsprozess::Antworte("art " + std::to_string(static_cast<int>(typ)));
        return true;
    }
    bool geladen = false;
    const std::optional<Befund> kopf = typ == FIF_UNKNOWN ? std::nullopt : liesKopf(typ, eingabe, geladen);
    // No more pixels than the bytes can give, at the type's bound or, where the header names it,
    // its packing's.
    const int64_t jeByte = kopf && kopf->mass && kopf->mass->pixelJeByte > 0 ? kopf->mass->pixelJeByte
                                                                            : imaging::FreeImagePixelJeByte(typ);
    const auto erlaubt = [&](const Kopfmass& m) {
        return imaging::leser::MassErlaubt(m.groesse.breite, m.groesse.hoehe, eingabe.groesse(), jeByte);
    };
    // A picture beyond the pixel limit is named with its size: it is one, too large for the program.
    if (kopf && kopf->mass && kopf->mass->groesse.breite >= 1 && kopf->mass->groesse.hoehe >= 1 &&
        !imaging::leser::GroesseErlaubt(kopf->mass->groesse.breite, kopf->mass->groesse.hoehe)) {
        hilfsprozess::Antworte("gross " + std::to_string(kopf->mass->groesse.breite) + " " +
                               std::to_string(kopf->mass->groesse.hoehe));
        return true;
    }
    if (!kopf || (kopf->mass && !erlaubt(*kopf->mass)) || !datenDa(typ, eingabe)) {
        hilfsprozess::Antworte("nein");
        return !geladen || kopf.has_value();
    }
    const platform::Bildgroesse g = kopf->mass ? kopf->mass->groesse : platform::Bildgroesse{};
    // The decoder gets the memory and time of the size declared; without one, of the most pixels
    // the bytes can give. Its memory is what its picture needs at its depth, which the program
    // counts in the reads' budget before it lets it go on.
    const int64_t pixel =
        kopf->mass ? int64_t{g.breite} * g.hoehe
                   : static_cast<int64_t>(std::min<uintmax_t>(imaging::leser::kGroesstePixelzahl,
                                                              eingabe.groesse() * static_cast<uintmax_t>(jeByte)));
    const uint64_t speicher =
        kopf->exr ? imaging::BildwerkSpeicher(pixel, imaging::kExrBytesJePixel, imaging::ExrDaneben(*kopf->exr))
                  : imaging::BildwerkSpeicher(pixel, imaging::BildwerkBytesJePixel(typ, kopf->art, kopf->bits, kopf->durchsichtig),
                                              kopf->webp ? kopf->webp->laenge : 0);
    hilfsprozess::Antworte("kopf " + std::to_string(g.breite) + " " + std::to_string(g.hoehe) + " " +
                           (kopf->durchsichtig ? "1" : "0") + " " + std::to_string(pixel) + " " +
                           std::to_string(speicher));
    if (nurKopf)
        return true;
    if (!hilfsprozess::WarteAufLos())
        return false;
    hilfsprozess::Begrenze(speicher, imaging::BildwerkZeit(pixel));
    gDekodiert = true;
    if (kopf->exr) {
        auto bild = imaging::DekodiereExr(eingabe.gepufferterLeser(), eingabe.groesse(), *kopf->exr);
        gDekodiert = false;
        if (!bild) {
            hilfsprozess::Antworte("nein");
            return false;
        }
        // From the bottom, each row's memory given back once it went out: as the program's
        // picture grows, the helper's shrinks.
        const auto hoehe = static_cast<int32_t>(g.hoehe);
        return sende(static_cast<unsigned>(g.breite), static_cast<unsigned>(hoehe), 24, bild->ZeilenBytes(), [&](unsigned y) {
            bild->GibZurueckAb(hoehe - static_cast<int32_t>(y));
            return bild->Zeile(hoehe - 1 - static_cast<int32_t>(y));
        });
    }
    FiBitmap geladenesBild = kopf->webp ? webpBitmap(eingabe, *kopf->webp)
                             : typ == FIF_SGI && imaging::IstSgiMit16Bit(eingabe.leser(), eingabe.groesse())
                                 ? sgiMit16Bit(eingabe)
                                 : FiBitmap(FreeImage_LoadFromHandle(typ, eingabe.io(), eingabe.vonAnfang(), 0));
    gDekodiert = false;
    FiBitmap dib = imaging::FreeImageZeichenbar(std::move(geladenesBild));
    bool durchsichtig = false;
    const FiBitmap bild = dib ? wieBehalten(std::move(dib), durchsichtig) : FiBitmap();
    if (!bild || !imaging::leser::GroesseErlaubt(FreeImage_GetWidth(bild.get()), FreeImage_GetHeight(bild.get()))) {
        hilfsprozess::Antworte("nein");
        return false;
    }
    // The rows whole, as the program's bitmap keeps them: from the bottom at 24 bits, from the top
    // at 32.
    const unsigned breite = FreeImage_GetWidth(bild.get()), hoehe = FreeImage_GetHeight(bild.get());
    return sende(breite, hoehe, durchsichtig ? 32 : 24, FreeImage_GetPitch(bild.get()), [&](unsigned y) {
        return FreeImage_GetScanLine(bild.get(), static_cast<int>(durchsichtig ? hoehe - 1 - y : y));
    });
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2 || std::strcmp(argv[1], "dienst") != 0)
        return 2;
    if (!hilfsprozess::BeginneDienst(imaging::kBildwerkHoechstspeicher))
        return 1;
    // A decoder's thread (libwebp's) allocates from the one heap: a heap of its own would take 64 MiB
    // of address space first, beyond what a picture's memory (`BildwerkSpeicher`) holds room for.
    ::mallopt(M_ARENA_MAX, 1);
    const imaging::FreeImageSitzung sitzung;
    while (const auto anfrage = hilfsprozess::NaechsteAnfrage()) {
        const bool lies = anfrage->befehl == "lies";
        const bool bleibt = (lies || anfrage->befehl == "kopf") && bearbeite(!lies, anfrage->datei);
        ::close(anfrage->datei);
        hilfsprozess::BeendeAnfrage(bleibt);
        if (!bleibt)
            return 0;
    }
    return 0;
}
