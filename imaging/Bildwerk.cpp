// brisora-bildwerk: FreeImage's reading, bounded (FreeImageBildwerk.h), of the files the program
// sends it one after another (platform/Hilfsdienst.h). A request "lies" is answered with what the
// header declares as the "kopf" line below; the helper then waits for the program's "los" (once
// the program has room for its memory) and answers "pixel BREITE HOEHE", the pixels (rows from
// the bottom, blue, green, red, alpha; alpha 255 unless the picture has transparency) and "ende".
// A decoder that met the file's end before its picture was whole gives none.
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
namespace hilfsprozess = platform::hilfsprozess;

// Set when a read of the decoder's met the file's end short of what it asked for: its rows, or
// what it read to make them, were not all there. FreeImage's decoders fill such rows with what
// their buffers held and call the picture good.
bool gKurz = false;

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
        gKurz = gKurz || gelesen < gewollt;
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
    // The type and depth of the bitmap its decoder makes (a FREE_IMAGE_TYPE; -1 where the header
    // tells none).
    int art = -1;
    unsigned bits = 0;
};

// The size the header declares, its transparency and depth: our walk for the types FreeImage cannot load
// without pixels, else that load, with no more memory than a header takes. Nothing at all for a
// header that cannot be read; `geladen` tells whether FreeImage's decoder read it.
std::optional<Befund> liesKopf(FREE_IMAGE_FORMAT typ, Eingabe& eingabe, bool& geladen)
{
    geladen = false;
    if (const auto format = imaging::KopfformatVon(typ)) {
        const auto mass = imaging::LiesKopfmass(*format, eingabe.anfang(64 << 10));
        return mass ? std::optional<Befund>(Befund{mass}) : std::nullopt;
    }
    if (!FreeImage_FIFSupportsNoPixels(typ))
        return Befund{};
    geladen = true;
    const FiBitmap kopf(FreeImage_LoadFromHandle(typ, eingabe.io(), eingabe.vonAnfang(), FIF_LOAD_NOPIXELS));
    if (!kopf)
        return std::nullopt;
    return Befund{imaging::FreeImageKopfmass(typ, static_cast<int64_t>(FreeImage_GetWidth(kopf.get())),
                                    static_cast<int64_t>(FreeImage_GetHeight(kopf.get()))),
                  imaging::FreeImageKopfDurchsichtig(kopf), static_cast<int>(FreeImage_GetImageType(kopf.get())),
                  FreeImage_GetBPP(kopf.get())};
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
    const uint64_t speicher = imaging::BildwerkSpeicher(pixel, imaging::BildwerkBytesJePixel(typ, kopf->art, kopf->bits));
    hilfsprozess::Antworte("kopf " + std::to_string(g.breite) + " " + std::to_string(g.hoehe) + " " +
                           (kopf->durchsichtig ? "1" : "0") + " " + std::to_string(pixel) + " " +
                           std::to_string(speicher));
    if (nurKopf)
        return true;
    if (!hilfsprozess::WarteAufLos())
        return false;
    hilfsprozess::Begrenze(speicher, imaging::BildwerkZeit(pixel));
    const fi_handle handle = eingabe.vonAnfang();
    gKurz = false;
    FiBitmap geladenesBild(FreeImage_LoadFromHandle(typ, eingabe.io(), handle, 0));
    if (gKurz)
        geladenesBild = FiBitmap();
    const FiBitmap dib = imaging::FreeImageZeichenbar(std::move(geladenesBild));
    const FiBitmap rgba = dib ? als32Bits(dib) : FiBitmap();
    if (!rgba || !imaging::leser::GroesseErlaubt(FreeImage_GetWidth(rgba.get()), FreeImage_GetHeight(rgba.get()))) {
        hilfsprozess::Antworte("nein");
        return false;
    }
    const unsigned breite = FreeImage_GetWidth(rgba.get()), hoehe = FreeImage_GetHeight(rgba.get());
    const std::string anfang = "pixel " + std::to_string(breite) + " " + std::to_string(hoehe) + "\n";
    bool gut = schreibe(anfang.data(), anfang.size());
    for (unsigned y = 0; gut && y < hoehe; ++y)
        gut = schreibe(FreeImage_GetScanLine(rgba.get(), static_cast<int>(y)), size_t{breite} * 4);
    if (gut)
        hilfsprozess::Antworte("ende");
    return gut;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2 || std::strcmp(argv[1], "dienst") != 0)
        return 2;
    if (!hilfsprozess::BeginneDienst(imaging::kBildwerkHoechstspeicher))
        return 1;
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
