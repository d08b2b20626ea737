// brisora-bildwerk: FreeImage's reading, bounded (FreeImageBildwerk.h), of the files the program
// sends it one after another (platform/Hilfsdienst.h). A request "lies" is answered with what the
// header declares as the "kopf" line below; the helper then waits for the program's "los" (once
// the program has room for its memory) and answers "pixel BREITE HOEHE BITS", the pixels as the
// program's bitmap keeps them (rows padded to 4 bytes; of 24 bits, blue, green, red, from the
// bottom; of 32 bits, with the opacity, from the top, where some pixel is not opaque) and "ende".
// A decoder that reads past the file's end gives none: the helper answers "nein" at that read and
// ends. WebP files are decoded by libwebp itself (`WebpLeser.h`), which stops where the data end,
// straight into the rows the answer sends; OpenEXR files by OpenEXR itself, a chunk at a time
// (`ExrLeser.h`). A request "lies BREITE HOEHE UNTERLAGE GANZ" asks for the
// picture for a box of BREITE × HOEHE: a WebP then comes at that size, scaled by libwebp while it
// decodes, each pixel over the colour UNTERLAGE (red in the low byte) at 24 bits, unless it is no
// larger than the box, or it declares transparency and GANZ is 1: then whole, as any other file;
// its "kopf" line names the size it comes at.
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
#include "imaging/DdsDaten.h"
#include "imaging/ExrDatei.h"
#include "imaging/ExrLeser.h"
#include "imaging/FreeImageBildwerk.h"
#include "imaging/FreeImageHuelle.h"
#include "imaging/JngDatei.h"
#include "imaging/Leserhilfen.h"
#include "imaging/SgiTiefe.h"
#include "imaging/Verkleinerung.h"
#include "imaging/WebpLeser.h"
#include "platform/Bitmap.h"
#include "platform/Dateien.h"
#include "platform/Hilfsprozess.h"
#include "platform/Picture.h"
#include "platform/Pixelspeicher.h"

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
    // Its decoder reads the two bytes at each of `stellen` as zeros (a PSD's resource id that no
    // resource has).
    void verdecke(std::vector<uint64_t> stellen)
    {
        mVerdeckt = std::move(stellen);
        mBlock.clear();
    }
    // The file's bytes as the program's readers read them: through the blocks, its holes told.
    [[nodiscard]] imaging::Bytefolge folge()
    {
        return {gepufferterLeser(), mGroesse,
                [datei = mDatei, groesse = mGroesse](uint64_t stelle) { return platform::DatenAb(datei, stelle, groesse); },
                platform::HatLoch(mDatei, mGroesse)};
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
                for (const uint64_t stelle : mVerdeckt)
                    for (uint64_t i = stelle; i < stelle + 2; ++i)
                        if (i >= mBlockAb && i < mBlockAb + mBlock.size())
                            mBlock[i - mBlockAb] = 0;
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
    std::vector<uint64_t> mVerdeckt;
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
        return mass ? std::optional<Befund>(Befund{mass, mass->durchsichtig, std::nullopt}) : std::nullopt;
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
// its first picture, an OpenEXR's chunks of its picture, a DDS's top level at its kind's bytes): a
// file cut short is refused before its decoder allocates the picture, or an OpenEXR's decodes a
// chunk.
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
    case FIF_DDS:
        return imaging::DdsDatenDa(eingabe.leser(), eingabe.groesse());
    default:
        return true;
    }
}

// A PSD's thumbnails (JPEG data) and metadata are resources the merged picture does not need: its
// decoder reads them as ones it passes over, never decoding nor holding them, also where it reads
// the header alone (a PSD of 2 × 2 pixels with a thumbnail of 16384 × 16384 cost FreeImage's load
// 3 s and 500 MB; one of 64 × 64 with an XMP of 512 MB as much memory, refused by the helper's
// bound or not as the machine's load had it). False for more than a PSD holds.
bool verdeckeNebenressourcen(FREE_IMAGE_FORMAT typ, Eingabe& eingabe)
{
    if (typ != FIF_PSD)
        return true;
    std::optional<std::vector<uint64_t>> stellen = imaging::PsdNebenressourcen(eingabe.leser(), eingabe.groesse());
    if (stellen)
        eingabe.verdecke(std::move(*stellen));
    return stellen.has_value();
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

// A picture of the program's own readings handed to the program: of 32 bits from the top where some
// pixel is not opaque, else of 24 bits from the bottom.
bool sendeBild(const platform::Picture& bild)
{
    platform::DibAnsicht a = bild.bitmap->Ansicht();
    const auto breite = static_cast<unsigned>(a.breite), hoehe = static_cast<unsigned>(a.hoehe);
    if (bild.alpha)
        return sende(breite, hoehe, 32, a.Stride(), [&a](unsigned y) { return a.Zeile(static_cast<int32_t>(y)); });
    std::vector<uint8_t> zeile(platform::ZeilenBytes(breite, 24));
    return sende(breite, hoehe, 24, zeile.size(), [&](unsigned y) -> const uint8_t* {
        const uint8_t* q = a.Zeile(static_cast<int32_t>(hoehe - 1 - y));
        if (a.bits == 24)
            return q;
        for (unsigned x = 0; x < breite; ++x)
            std::memcpy(zeile.data() + 3 * x, q + static_cast<size_t>(a.bits / 8) * x, 3);
        return zeile.data();
    });
}

// The box a request "lies" names, if any.
struct Kasten {
    platform::Bildgroesse groesse;
    int32_t unterlage = 0xFFFFFF;
    bool ganzWennDurchsichtig = false;
};

std::optional<Kasten> kastenIn(const std::string& befehl)
{
    Kasten k;
    int ganz = 0;
    char rest = 0;
    if (std::sscanf(befehl.c_str(), "lies %d %d %d %d%c", &k.groesse.breite, &k.groesse.hoehe, &k.unterlage, &ganz, &rest) != 4 ||
        k.groesse.breite < 1 || k.groesse.hoehe < 1 || (ganz != 0 && ganz != 1))
        return std::nullopt;
    k.ganzWennDurchsichtig = ganz == 1;
    return k;
}

// A WebP's picture as the answer sends it: its size (the box's, where libwebp scales it), and the
// rows libwebp writes, of 24 bits from the bottom, or of 32 from the top where it declares an alpha
// channel and comes whole.
struct Webpausgabe {
    platform::Bildgroesse groesse;
    bool alpha = false;
    int32_t unterlage = -1;  // a picture for a box with alpha: sent at 24 bits over this colour
    [[nodiscard]] size_t abstand() const
    {
        return alpha ? 4 * size_t(groesse.breite) : (3 * size_t(groesse.breite) + 3) & ~size_t{3};
    }
    [[nodiscard]] uint64_t bytes() const { return uint64_t{abstand()} * uint64_t(groesse.hoehe); }
};

Webpausgabe webpAusgabe(const imaging::Webpkopf& kopf, const std::optional<Kasten>& kasten)
{
    const platform::Bildgroesse g = kopf.groesse;
    if (kasten && !(kopf.durchsichtig && kasten->ganzWennDurchsichtig) && kasten->groesse.breite <= g.breite &&
        kasten->groesse.hoehe <= g.hoehe && kasten->groesse != g)
        return {kasten->groesse, kopf.durchsichtig, kopf.durchsichtig ? kasten->unterlage : -1};
    return {g, kopf.durchsichtig};
}

// Decodes the WebP into the rows its answer sends, and sends them: 24 bits where it is for a box,
// or every pixel is opaque (each row made of the 32-bit one), else its 32 bits. False where libwebp
// gave no picture (nothing sent) or the program went away.
bool sendeWebp(Eingabe& eingabe, const imaging::Webpkopf& kopf, const Webpausgabe& a)
{
    // Mapped from the system in huge pages, as the program's bitmap is: a few page faults, not one
    // for every 4 KB the decoder writes.
    const platform::Pixelspeicher pixel =
        platform::Pixelspeicher::Anfordern(static_cast<size_t>(a.bytes()), platform::Pixelspeicher::Anfang::Unbestimmt);
    const imaging::Webpziel ziel{a.groesse, a.alpha, !a.alpha, pixel.data(), a.abstand()};
    if (pixel.empty() || !imaging::DekodiereWebp(eingabe.gepufferterLeser(), kopf, ziel)) {
        hilfsprozess::Antworte("nein");
        return false;
    }
    const auto zeile = [&](int32_t y) { return pixel.data() + size_t(y) * a.abstand(); };
    bool durchsichtig = false;
    for (int32_t y = 0; a.alpha && a.unterlage < 0 && y < a.groesse.hoehe && !durchsichtig; ++y)
        for (int32_t x = 0; x < a.groesse.breite && !durchsichtig; ++x)
            durchsichtig = zeile(y)[4 * x + 3] != 255;
    const auto breite = static_cast<unsigned>(a.groesse.breite), hoehe = static_cast<unsigned>(a.groesse.hoehe);
    if (!a.alpha || durchsichtig)
        return sende(breite, hoehe, durchsichtig ? 32 : 24, a.abstand(), [&](unsigned y) { return zeile(int32_t(y)); });
    // Rows of 24 bits from the bottom, over the box's colour where it has one.
    const auto unter = imaging::UnterlageBgr(std::max(a.unterlage, 0));
    std::vector<uint8_t> z((3 * size_t(breite) + 3) & ~size_t{3});
    return sende(breite, hoehe, 24, z.size(), [&](unsigned y) {
        const uint8_t* q = zeile(int32_t(hoehe - 1 - y));
        for (size_t x = 0; x < breite; ++x, q += 4)
            for (size_t k = 0; k < 3; ++k)
                z[3 * x + k] = a.unterlage < 0 ? q[k] : imaging::UeberUnterlage(q[k], q[3], unter[k]);
        return z.data();
    });
}

// One request on the open file `datei`; whether the helper may serve the next one: no decoder of
// FreeImage's refused this file.
bool bearbeite(bool nurKopf, const std::optional<Kasten>& kasten, int datei)
{
    Eingabe eingabe(datei);
    hilfsprozess::Begrenze(imaging::kBildwerkSpielraum, imaging::kBildwerkGrundzeit);
    const FREE_IMAGE_FORMAT typ = FreeImage_GetFileTypeFromHandle(eingabe.io(), eingabe.vonAnfang(), 16);
    if (typ != FIF_UNKNOWN && !imaging::ImBildwerk(typ)) {
        hilfsprozess::Antworte("art " + std::to_string(static_cast<int>(typ)));
        return true;
    }
    // FreeImage's reading of a PSD's header decodes its thumbnails and reads its metadata too.
    if (!verdeckeNebenressourcen(typ, eingabe)) {
        hilfsprozess::Antworte("nein");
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
    platform::Bildgroesse g = kopf->mass ? kopf->mass->groesse : platform::Bildgroesse{};
    // The decoder gets the memory and time of the size declared; without one, of the most pixels
    // the bytes can give. Its memory is what its picture needs at its depth, which the program
    // counts in the reads' budget before it lets it go on; a WebP's, what libwebp's decoding of its
    // kind holds beside the rows it sends, for a box the box's.
    const int64_t pixel =
        kopf->mass ? int64_t{g.breite} * g.hoehe
                   : static_cast<int64_t>(std::min<uintmax_t>(imaging::leser::kGroesstePixelzahl,
                                                              eingabe.groesse() * static_cast<uintmax_t>(jeByte)));
    std::optional<Webpausgabe> webp;
    if (kopf->webp) {
        webp = webpAusgabe(*kopf->webp, kasten);
        g = webp->groesse;
    }
    const uint64_t speicher =
        webp        ? std::min(imaging::kBildwerkHoechstspeicher,
                               imaging::kBildwerkSpielraum + imaging::WebpDekodierspeicher(*kopf->webp) + webp->bytes())
        : kopf->exr ? imaging::BildwerkSpeicher(pixel, imaging::kExrBytesJePixel, imaging::ExrDaneben(*kopf->exr))
                    : imaging::BildwerkSpeicher(pixel, imaging::BildwerkBytesJePixel(typ, kopf->art, kopf->bits, kopf->durchsichtig));
    hilfsprozess::Antworte("kopf " + std::to_string(g.breite) + " " + std::to_string(g.hoehe) + " " +
                           (kopf->durchsichtig ? "1" : "0") + " " + std::to_string(pixel) + " " +
                           std::to_string(speicher));
    if (nurKopf)
        return true;
    if (!hilfsprozess::WarteAufLos())
        return false;
    hilfsprozess::Begrenze(speicher, imaging::BildwerkZeit(pixel));
    if (webp)
        return sendeWebp(eingabe, *kopf->webp, *webp);
    gDekodiert = true;
    // A JNG or MNG by the program's own readings, JPEG data by its one JPEG reading.
    if (typ == FIF_JNG || typ == FIF_MNG) {
        const platform::PicturePtr bild =
            typ == FIF_JNG ? imaging::LadeJng(eingabe.folge(), pixel) : imaging::LadeMng(eingabe.folge(), pixel);
        gDekodiert = false;
        if (!bild || !bild->bitmap || !imaging::leser::GroesseErlaubt(bild->Breite(), bild->Hoehe())) {
            hilfsprozess::Antworte("nein");
            return false;
        }
        return sendeBild(*bild);
    }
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
    FiBitmap geladenesBild = typ == FIF_SGI && imaging::IstSgiMit16Bit(eingabe.leser(), eingabe.groesse())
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
        const std::optional<Kasten> kasten = kastenIn(anfrage->befehl);
        const bool lies = anfrage->befehl == "lies" || kasten;
        const bool bleibt = (lies || anfrage->befehl == "kopf") && bearbeite(!lies, kasten, anfrage->datei);
        ::close(anfrage->datei);
        hilfsprozess::BeendeAnfrage(bleibt);
        if (!bleibt)
            return 0;
    }
    return 0;
}
