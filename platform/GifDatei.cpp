/*
 * Decodes a GIF with giflib, one frame at a time, from bytes in memory or from a file read in
 * pieces. giflib pulls its input through `lies`, whose position also tells how many bytes are
 * left. Both constructors check the signature and end in `oeffne`; from then on `bisZumBild` moves
 * to the next image descriptor, and `NaechsterFrame` or `UeberspringeFrame` consumes that image to
 * its end. An error or the end of the file stays in `mZustand`, and later calls return it without
 * touching giflib again. The giflib handle may be null or stand mid-record then, so new methods
 * must check `mZustand` first.
 */
#include "platform/GifDatei.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <gif_lib.h>

#include "platform/Fadenregel.h"
#include "platform/Lesehalt.h"

namespace platform {

// The reader's state lives in a namespace of its own, not an anonymous one: `GifLeser` holds it.
namespace gifintern {

// The bytes giflib reads: in memory, or read from a file in pieces.
struct Leser {
    const uint8_t* daten = nullptr;
    size_t groesse = 0;
    size_t pos = 0;
    Bytequelle quelle;             // the file's reads, where the bytes are not in memory
    std::vector<uint8_t> stueck;   // the piece of it read last
    size_t stueckAnfang = 0;
};

// Returns fewer bytes than asked for at the end of the input or after a failed read, which giflib
// reports as an error. `pos` never passes `groesse`, so the subtractions of the two cannot wrap.
int lies(GifFileType* gif, GifByteType* ziel, int anzahl)
{
    auto* l = static_cast<Leser*>(gif->UserData);
    const size_t n = std::min(static_cast<size_t>(std::max(anzahl, 0)), l->groesse - l->pos);
    if (!l->quelle) {
        std::memcpy(ziel, l->daten + l->pos, n);
        l->pos += n;
        return static_cast<int>(n);
    }
    for (size_t gelesen = 0; gelesen < n;) {
        // An empty `stueck` always counts as a miss, so the first call loads a piece. A request
        // may span two: with 100000 bytes and `pos` 65530, 10 bytes take 6 from the first piece,
        // then 4 from the next, which holds the remaining 34464.
        if (l->pos < l->stueckAnfang || l->pos >= l->stueckAnfang + l->stueck.size()) {
            l->stueck.resize(std::min<size_t>(size_t{1} << 16, l->groesse - l->pos));
            l->stueckAnfang = l->pos;
            if (!l->quelle(l->pos, l->stueck.data(), l->stueck.size())) {
                // The buffer's content is unknown after a failed read; emptied, it cannot be taken
                // for a loaded piece.
                l->stueck.clear();
                return static_cast<int>(gelesen);
            }
        }
        const size_t teil = std::min(n - gelesen, l->stueckAnfang + l->stueck.size() - l->pos);
        std::memcpy(ziel + gelesen, l->stueck.data() + (l->pos - l->stueckAnfang), teil);
        l->pos += teil;
        gelesen += teil;
    }
    return static_cast<int>(n);
}

struct GifSchliesser {
    void operator()(GifFileType* gif) const
    {
        int fehler = 0;
        DGifCloseFile(gif, &fehler);
    }
};
using GifHandle = std::unique_ptr<GifFileType, GifSchliesser>;

// Frame settings of the graphic control extension that precedes an image.
struct Steuerung {
    int16_t delay = 0;
    int32_t disposal = 0;
    int transparent = -1;
};

}  // namespace gifintern

namespace {

using gifintern::Steuerung;

// The most pixels one byte of a frame's data can give: LZW's longest string, 4096 pixels, for a
// code of 12 bits.
constexpr int64_t kPixelJeByte = 4096 * 8 / 12 + 1;

GifFehler ausGiflib(int code)
{
    switch (code) {
    case D_GIF_ERR_READ_FAILED:
    case D_GIF_ERR_EOF_TOO_SOON:
        return GifFehler::Abgeschnitten;
    case D_GIF_ERR_NOT_GIF_FILE:
    case D_GIF_ERR_NO_SCRN_DSCR:
        return GifFehler::KeinGif;
    case D_GIF_ERR_NOT_ENOUGH_MEM:
        return GifFehler::ZuGross;
    default:
        return GifFehler::Beschaedigt;
    }
}

}  // namespace

// Members are destroyed in reverse order, so `gif` is closed while the `leser` its UserData points
// to still exists.
struct GifLeser::Zustaende {
    gifintern::Leser leser;
    gifintern::GifHandle gif;
    gifintern::Steuerung steuerung;
};

bool IstGif(const QByteArray& bytes)
{
    return bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a");
}

GifLeser::GifLeser(QByteArray bytes, Grenzen grenzen)
    : mBytes(std::move(bytes)), mGrenzen(grenzen), mIntern(std::make_unique<Zustaende>())
{
    if (!NieImFensterfaden("platform::GifLeser")) {
        mZustand = GifFehler::Abgebrochen;
        return;
    }
    if (mBytes.size() < 6 || !IstGif(mBytes)) {
        mZustand = GifFehler::KeinGif;
        return;
    }
    // The pointer goes into `mBytes`, which must stay unchanged for the reader's whole life.
    mIntern->leser.daten = reinterpret_cast<const uint8_t*>(mBytes.constData());
    mIntern->leser.groesse = static_cast<size_t>(mBytes.size());
    oeffne();
}

GifLeser::GifLeser(Bytequelle lies, uint64_t groesse, Grenzen grenzen)
    : mGrenzen(grenzen), mIntern(std::make_unique<Zustaende>())
{
    if (!NieImFensterfaden("platform::GifLeser")) {
        mZustand = GifFehler::Abgebrochen;
        return;
    }
    char anfang[6] = {};
    // These six bytes are only looked at: `pos` is still 0, so giflib reads the signature again
    // itself.
    if (groesse < sizeof anfang || !lies(0, reinterpret_cast<uint8_t*>(anfang), sizeof anfang) ||
        !IstGif(QByteArray::fromRawData(anfang, sizeof anfang))) {
        mZustand = GifFehler::KeinGif;
        return;
    }
    mIntern->leser.quelle = std::move(lies);
    mIntern->leser.groesse = static_cast<size_t>(groesse);
    oeffne();
}

void GifLeser::oeffne()
{
    int fehler = 0;
    // Without a handle there is no `gif->Error` to ask, so the reason comes back through `fehler`.
    // `mIntern` lives on the heap and keeps the address given here valid.
    mIntern->gif.reset(DGifOpen(&mIntern->leser, gifintern::lies, &fehler));
    if (!mIntern->gif) {
        mZustand = ausGiflib(fehler);
        return;
    }
    mScreenBreite = mIntern->gif->SWidth;
    mScreenHoehe = mIntern->gif->SHeight;
    if (mScreenBreite < 1 || mScreenHoehe < 1)
        mZustand = GifFehler::Beschaedigt;
    else if (int64_t{mScreenBreite} * mScreenHoehe > mGrenzen.screenPixel)
        mZustand = GifFehler::ZuGross;
}

// Defined here because `Zustaende` is complete only in this source, and the `unique_ptr` needs the
// full type to delete it.
GifLeser::~GifLeser() = default;

// Reads records up to the next image descriptor (whose record type it consumes), taking the
// frame settings of a graphic control extension on the way.
GifFehler GifLeser::bisZumBild()
{
    // Once a descriptor is announced, further calls read nothing, so `FolgtFrame` can be asked
    // repeatedly before the frame is taken.
    if (mZustand != GifFehler::Keiner || mBildFolgt)
        return mZustand;
    GifFileType* gif = mIntern->gif.get();
    for (;;) {
        GifRecordType art;
        // Input that stops without a trailer record fails here and gives Abgeschnitten, not
        // KeinBild.
        if (DGifGetRecordType(gif, &art) == GIF_ERROR)
            return mZustand = ausGiflib(gif->Error);
        switch (art) {
        case IMAGE_DESC_RECORD_TYPE:
            mBildFolgt = true;
            return GifFehler::Keiner;
        case EXTENSION_RECORD_TYPE: {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif, &code, &block) == GIF_ERROR)
                return mZustand = ausGiflib(gif->Error);
            if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) {
                GraphicsControlBlock gcb;
                DGifExtensionToGCB(block[0], block + 1, &gcb);
                Steuerung& st = mIntern->steuerung;
                // The unsigned 16-bit value wraps to signed: 40000 becomes -25536.
                st.delay = static_cast<int16_t>(static_cast<uint16_t>(gcb.DelayTime));
                st.disposal = gcb.DisposalMode;
                st.transparent = gcb.TransparentColor;
            }
            // The remaining sub-blocks must be read up to the terminator, where `block` becomes
            // null; otherwise the next record type would be taken from the extension's data.
            while (block) {
                if (DGifGetExtensionNext(gif, &block) == GIF_ERROR)
                    return mZustand = ausGiflib(gif->Error);
            }
            break;
        }
        case TERMINATE_RECORD_TYPE:
            return mZustand = GifFehler::KeinBild;
        default:
            return mZustand = GifFehler::Beschaedigt;
        }
    }
}

bool GifLeser::FolgtFrame()
{
    return bisZumBild() == GifFehler::Keiner;
}

GifFehler GifLeser::UeberspringeFrame(bool* sichtbar)
{
    if (bisZumBild() != GifFehler::Keiner)
        return mZustand;
    mBildFolgt = false;
    // The settings hold for one image only; left in place, they would pass to a following frame
    // that has none of its own.
    mIntern->steuerung = Steuerung();
    GifFileType* gif = mIntern->gif.get();
    if (DGifGetImageDesc(gif) == GIF_ERROR)
        return mZustand = ausGiflib(gif->Error);
    if (const GifFehler f = pruefeBild(); f != GifFehler::Keiner)
        return mZustand = f;
    // Set as soon as the size check passes, so it may be written even when reading the blocks then
    // fails.
    if (sichtbar)
        *sichtbar = !ausschnitt().empty();
    int codegroesse = 0;
    GifByteType* block = nullptr;
    if (DGifGetCode(gif, &codegroesse, &block) == GIF_ERROR)
        return mZustand = ausGiflib(gif->Error);
    // Blocks are read but not decompressed, and the frame does not count towards `gesamtPixel`. A
    // stop leaves the input inside the image, hence the lasting error.
    while (block) {
        if (LesenAngehalten())
            return mZustand = GifFehler::Abgebrochen;
        if (DGifGetCodeNext(gif, &block) == GIF_ERROR)
            return mZustand = ausGiflib(gif->Error);
    }
    return GifFehler::Keiner;
}

GifFehler GifLeser::NaechsterFrame(GifFrame& aus)
{
    if (bisZumBild() != GifFehler::Keiner)
        return mZustand;
    mBildFolgt = false;
    const GifFehler f = leseBild(aus);
    // Reset only after `leseBild`, which copies delay, disposal and transparency from it.
    mIntern->steuerung = Steuerung();
    if (f != GifFehler::Keiner)
        mZustand = f;
    return f;
}

GifFehler GifLeser::pruefeBild() const
{
    const GifImageDesc& d = mIntern->gif->Image;
    if (d.Width < 1 || d.Height < 1)
        return GifFehler::Beschaedigt;
    // The frame's own size bounds the decoding work, however little of it the screen shows, and so
    // do the bytes left in the file, which can give no more.
    if (int64_t{d.Width} * d.Height > mGrenzen.screenPixel)
        return GifFehler::ZuGross;
    // giflib has already taken the descriptor, so this counts what is left for the pixels. With
    // 1000 bytes left, a frame may have at most 1000 × 2731 = 2731000 pixels.
    const auto rest = static_cast<int64_t>(mIntern->leser.groesse - mIntern->leser.pos);
    if (int64_t{d.Width} * d.Height > rest * kPixelJeByte)
        return GifFehler::ZuGross;
    return GifFehler::Keiner;
}

// On a screen 100 wide, a frame at 90 with width 20 gives 90 to 100; one at 120 gives 100 to 100,
// which is empty. Once `pruefeBild` has passed, an end never lies before its start, so the sizes
// taken from it are not negative.
GifLeser::Ausschnitt GifLeser::ausschnitt() const
{
    const GifImageDesc& d = mIntern->gif->Image;
    return {std::min(d.Left, mScreenBreite), std::min(d.Top, mScreenHoehe), std::min<int32_t>(d.Left + d.Width, mScreenBreite),
            std::min<int32_t>(d.Top + d.Height, mScreenHoehe)};
}

GifFehler GifLeser::leseBild(GifFrame& aus)
{
    GifFileType* gif = mIntern->gif.get();
    if (DGifGetImageDesc(gif) == GIF_ERROR)
        return ausGiflib(gif->Error);
    const GifImageDesc& d = gif->Image;
    // The frame's own palette wins over the screen's; both may be absent, and then every index but
    // the transparent one shows black.
    const ColorMapObject* palette = d.ColorMap ? d.ColorMap : gif->SColorMap;
    if (const GifFehler f = pruefeBild(); f != GifFehler::Keiner)
        return f;
    const Ausschnitt a = ausschnitt();
    const int32_t x0 = a.x0, y0 = a.y0, x1 = a.x1, y1 = a.y1;
    // Every row of the frame is decoded, also those the screen does not show.
    mDekodiert += int64_t{d.Width} * d.Height;
    if (mDekodiert > mGrenzen.gesamtPixel)
        return GifFehler::ZuGross;
    const Steuerung& st = mIntern->steuerung;
    GifFrame f;
    f.links = x0;
    f.oben = y0;
    f.breite = x1 - x0;
    f.hoehe = y1 - y0;
    f.delay = st.delay;
    f.disposal = st.disposal;
    // The rows are made as they come; an interlaced frame's come in passes over all its height.
    const size_t flaeche = static_cast<size_t>(f.breite) * static_cast<size_t>(f.hoehe);
    // Interlaced rows arrive out of order, so their whole area must exist first; the others are
    // appended one by one into reserved room.
    if (d.Interlace)
        f.pixel.assign(flaeche, 0u);
    else
        f.pixel.reserve(flaeche);
    // One entry for every value a pixel byte can take, so the row loop needs no range check.
    uint32_t farben[256];
    for (int i = 0; i < 256; ++i) {
        if (palette && i < palette->ColorCount && i != st.transparent) {
            const GifColorType& c = palette->Colors[i];
            farben[i] = 0xFF000000u | (uint32_t{c.Red} << 16) | (uint32_t{c.Green} << 8) | c.Blue;
        } else {
            farben[i] = i == st.transparent ? 0u : 0xFF000000u;  // an index past the palette shows black
        }
    }
    std::vector<GifPixelType> zeile(static_cast<size_t>(d.Width));
    // Interlaced images deliver their rows in four passes.
    static constexpr int kStart[] = {0, 4, 2, 1};
    static constexpr int kSchritt[] = {8, 8, 4, 2};
    const int durchgaenge = d.Interlace ? 4 : 1;
    for (int p = 0; p < durchgaenge; ++p) {
        const int start = d.Interlace ? kStart[p] : 0;
        const int schritt = d.Interlace ? kSchritt[p] : 1;
        // For 10 rows the passes take 0, 8; then 4; then 2, 6; then 1, 3, 5, 7, 9: each row once.
        for (int y = start; y < d.Height; y += schritt) {
            if (LesenAngehalten())
                return GifFehler::Abgebrochen;
            // Hidden rows must be decoded too: the compressed data run on from row to row, and
            // giflib reaches the next record only after the last pixel.
            if (DGifGetLine(gif, zeile.data(), d.Width) == GIF_ERROR)
                return ausGiflib(gif->Error);
            const int32_t sy = d.Top + y;
            if (sy < y0 || sy >= y1 || f.breite == 0)
                continue;
            const size_t anfang = static_cast<size_t>(sy - y0) * static_cast<size_t>(f.breite);
            if (!d.Interlace)
                f.pixel.resize(anfang + static_cast<size_t>(f.breite));
            uint32_t* ziel = f.pixel.data() + anfang;
            // Rows with no visible width were skipped above, so `x0` equals `d.Left` here and
            // clipping only shortens the row on the right.
            const GifPixelType* q = zeile.data() + (x0 - d.Left);
            for (int32_t x = 0; x < f.breite; ++x)
                ziel[x] = farben[q[x]];
        }
    }
    // `aus` is written only now, so a failed frame leaves the caller's old one untouched.
    aus = std::move(f);
    return GifFehler::Keiner;
}

}  // namespace platform
