#include "platform/GifDatei.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include <gif_lib.h>
#include <unistd.h>

#include "platform/Dateien.h"
#include "platform/Fadenregel.h"

namespace platform {

namespace {

struct Leser {
    const uint8_t* daten;
    size_t groesse;
    size_t pos = 0;
};

int lies(GifFileType* gif, GifByteType* ziel, int anzahl)
{
    auto* l = static_cast<Leser*>(gif->UserData);
    const size_t n = std::min(static_cast<size_t>(std::max(anzahl, 0)), l->groesse - l->pos);
    std::memcpy(ziel, l->daten + l->pos, n);
    l->pos += n;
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

// Frame settings of the graphic control extension that precedes an image.
struct Steuerung {
    int16_t delay = 0;
    int32_t disposal = 0;
    int transparent = -1;
};

GifFehler leseBild(GifFileType* gif, const Steuerung& st, GifDatei& aus, int64_t& gespeichert, const Grenzen& g)
{
    if (DGifGetImageDesc(gif) == GIF_ERROR)
        return ausGiflib(gif->Error);
    const GifImageDesc& d = gif->Image;
    const ColorMapObject* palette = d.ColorMap ? d.ColorMap : gif->SColorMap;
    if (d.Width < 1 || d.Height < 1)
        return GifFehler::Beschaedigt;
    // The frame's rectangle clipped to the logical screen.
    const int32_t x0 = std::min(d.Left, aus.screenBreite);
    const int32_t y0 = std::min(d.Top, aus.screenHoehe);
    const int32_t x1 = std::min<int32_t>(d.Left + d.Width, aus.screenBreite);
    const int32_t y1 = std::min<int32_t>(d.Top + d.Height, aus.screenHoehe);
    GifFrame f;
    f.links = x0;
    f.oben = y0;
    f.breite = x1 - x0;
    f.hoehe = y1 - y0;
    f.delay = st.delay;
    f.disposal = st.disposal;
    gespeichert += int64_t{f.breite} * f.hoehe;
    if (gespeichert > g.gesamtPixel)
        return GifFehler::ZuGross;
    f.pixel.assign(static_cast<size_t>(f.breite) * static_cast<size_t>(f.hoehe), 0u);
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
        for (int y = start; y < d.Height; y += schritt) {
            if (DGifGetLine(gif, zeile.data(), d.Width) == GIF_ERROR)
                return ausGiflib(gif->Error);
            const int32_t sy = d.Top + y;
            if (sy < y0 || sy >= y1 || f.breite == 0)
                continue;
            uint32_t* ziel = f.pixel.data() + static_cast<size_t>(sy - y0) * static_cast<size_t>(f.breite);
            const GifPixelType* q = zeile.data() + (x0 - d.Left);
            for (int32_t x = 0; x < f.breite; ++x)
                ziel[x] = farben[q[x]];
        }
    }
    aus.frames.push_back(std::move(f));
    return GifFehler::Keiner;
}

GifFehler dekodiere(GifFileType* gif, GifDatei& aus, const Grenzen& g)
{
    aus.screenBreite = gif->SWidth;
    aus.screenHoehe = gif->SHeight;
    if (aus.screenBreite < 1 || aus.screenHoehe < 1)
        return GifFehler::Beschaedigt;
    if (int64_t{aus.screenBreite} * aus.screenHoehe >= g.screenPixel)
        return GifFehler::ZuGross;
    Steuerung st;
    int64_t gespeichert = 0;
    for (;;) {
        GifRecordType art;
        if (DGifGetRecordType(gif, &art) == GIF_ERROR)
            return ausGiflib(gif->Error);
        switch (art) {
        case IMAGE_DESC_RECORD_TYPE: {
            const GifFehler f = leseBild(gif, st, aus, gespeichert, g);
            if (f != GifFehler::Keiner)
                return f;
            st = Steuerung();
            break;
        }
        case EXTENSION_RECORD_TYPE: {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif, &code, &block) == GIF_ERROR)
                return ausGiflib(gif->Error);
            if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) {
                GraphicsControlBlock gcb;
                DGifExtensionToGCB(block[0], block + 1, &gcb);
                st.delay = static_cast<int16_t>(static_cast<uint16_t>(gcb.DelayTime));
                st.disposal = gcb.DisposalMode;
                st.transparent = gcb.TransparentColor;
            }
            while (block) {
                if (DGifGetExtensionNext(gif, &block) == GIF_ERROR)
                    return ausGiflib(gif->Error);
            }
            break;
        }
        case TERMINATE_RECORD_TYPE:
            return aus.frames.empty() ? GifFehler::KeinBild : GifFehler::Keiner;
        default:
            return GifFehler::Beschaedigt;
        }
    }
}

}  // namespace

GifFehler DekodiereGif(const QByteArray& bytes, GifDatei& aus, Grenzen grenzen)
{
    aus = GifDatei();
    if (bytes.size() < 6 || (!bytes.startsWith("GIF87a") && !bytes.startsWith("GIF89a")))
        return GifFehler::KeinGif;
    Leser leser{reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size())};
    int fehler = 0;
    GifHandle gif(DGifOpen(&leser, lies, &fehler));
    if (!gif)
        return ausGiflib(fehler);
    GifDatei ergebnis;
    const GifFehler f = dekodiere(gif.get(), ergebnis, grenzen);
    if (f == GifFehler::Keiner)
        aus = std::move(ergebnis);
    return f;
}

GifFehler LadeGif(const std::string& pfad, GifDatei& aus, Grenzen grenzen)
{
    NieImFensterfaden("platform::LadeGif");
    aus = GifDatei();
    // The signature first: a large photo is not read whole only to learn that it is no GIF.
    const int fd = platform::OeffneZumLesen(pfad);
    if (fd < 0)
        return GifFehler::Datei;
    char kopf[6] = {};
    const ssize_t gelesen = ::read(fd, kopf, sizeof kopf);
    ::close(fd);
    if (gelesen != static_cast<ssize_t>(sizeof kopf) || (std::memcmp(kopf, "GIF87a", 6) != 0 && std::memcmp(kopf, "GIF89a", 6) != 0))
        return GifFehler::KeinGif;
    const auto bytes = platform::LeseDatei(pfad);
    if (!bytes)
        return GifFehler::Datei;
    return DekodiereGif(QByteArray(reinterpret_cast<const char*>(bytes->data()), static_cast<qsizetype>(bytes->size())),
                        aus, grenzen);
}

}  // namespace platform
