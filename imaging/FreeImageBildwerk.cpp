#include "imaging/FreeImageBildwerk.h"

#include <FreeImage.h>

#include <algorithm>
#include <charconv>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "imaging/Leserhilfen.h"
#include "platform/Begrenzterlauf.h"
#include "platform/Zahlen.h"

namespace imaging {

namespace {

// The program's bounds by the clock, past the helper's own: they only end a helper that waits for
// nothing, and leave a machine under heavy load its time.
constexpr platform::Laufgrenzen kGrenzen{std::chrono::seconds(120), std::chrono::seconds(120)};

std::optional<int64_t> zahl(std::string_view text)
{
    int64_t wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (fehler != std::errc() || ende != text.data() + text.size())
        return std::nullopt;
    return wert;
}

// The words of an answer line.
std::vector<std::string_view> woerter(std::string_view zeile)
{
    std::vector<std::string_view> w;
    for (size_t i = 0; i < zeile.size();) {
        const size_t ende = std::min(zeile.find(' ', i), zeile.size());
        if (ende > i)
            w.push_back(zeile.substr(i, ende - i));
        i = ende + 1;
    }
    return w;
}

}  // namespace

bool ImBildwerk(int format)
{
    const auto typ = static_cast<FREE_IMAGE_FORMAT>(format);
    return typ != FIF_UNKNOWN && typ != FIF_PNG && typ != FIF_TIFF && typ != FIF_JPEG && typ != FIF_TARGA &&
           typ != FIF_PCX && typ != FIF_BMP && typ != FIF_GIF;
}

std::optional<Bildwerkkopf> FrageBildwerk(int fd)
{
    const platform::Laufergebnis lauf =
        platform::LaufeBegrenzt(platform::Hilfsprogramm("brisora-bildwerk"), {"kopf"}, fd, kGrenzen);
    if (!lauf.fertig || lauf.zeilen.size() != 1)
        return std::nullopt;
    const auto w = woerter(lauf.zeilen.front());
    if (w.size() != 4 || w[0] != "kopf")
        return std::nullopt;
    const auto breite = zahl(w[1]), hoehe = zahl(w[2]);
    if (!breite || !hoehe)
        return std::nullopt;
    return Bildwerkkopf{{platform::Saettige32(*breite), platform::Saettige32(*hoehe)}, w[3] == "1"};
}

std::optional<Kopfformat> KopfformatVon(int format)
{
    switch (static_cast<FREE_IMAGE_FORMAT>(format)) {
    case FIF_IFF:
        return Kopfformat::Iff;
    case FIF_MNG:
        return Kopfformat::Mng;
    case FIF_JNG:
        return Kopfformat::Jng;
    case FIF_SGI:
        return Kopfformat::Sgi;
    case FIF_DDS:
        return Kopfformat::Dds;
    case FIF_KOALA:
        return Kopfformat::Koala;
    default:
        return std::nullopt;
    }
}

FiBitmap LiesImBildwerk(int fd)
{
    return LiesImBildwerk(fd, platform::Hilfsprogramm("brisora-bildwerk"), kGrenzen);
}

FiBitmap LiesImBildwerk(int fd, const std::string& programm, const platform::Laufgrenzen& grenzen)
{
    FiBitmap bild;
    // The size announced is checked before anything is allocated for it.
    const auto daten = [&bild](std::string_view zeile) -> std::span<uint8_t> {
        const auto w = woerter(zeile);
        if (bild || w.size() != 3 || w[0] != "pixel")
            return {};
        const auto breite = zahl(w[1]), hoehe = zahl(w[2]);
        if (!breite || !hoehe || !leser::GroesseErlaubt(*breite, *hoehe))
            return {};
        bild = FiBitmap(FreeImage_Allocate(static_cast<int>(*breite), static_cast<int>(*hoehe), 32, FI_RGBA_RED_MASK,
                                           FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK));
        if (!bild)
            return {};
        return {FreeImage_GetBits(bild.get()), size_t{FreeImage_GetPitch(bild.get())} * FreeImage_GetHeight(bild.get())};
    };
    const platform::Laufergebnis lauf = platform::LaufeBegrenzt(programm, {}, fd, grenzen, {}, {}, daten);
    // The pixels came whole only when "ende" followed them.
    if (!lauf.fertig || lauf.zeilen.size() != 2 || lauf.zeilen.back() != "ende")
        return {};
    return bild;
}

}  // namespace imaging
