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
#include "platform/Hilfsdienst.h"
#include "platform/Lesehalt.h"
#include "platform/Lesespeicher.h"
#include "platform/Zahlen.h"

namespace imaging {

namespace {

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

// The program's bounds of a request's own time (which a busy machine does not use up): the time
// the helper gives itself for the header, and a moment to answer; once it has answered the pixels
// it may make, their time too.
constexpr std::chrono::milliseconds kAntwortzeit{1000};
constexpr platform::Laufgrenzen kGrenzen{kBildwerkGrundzeit + kAntwortzeit, kBildwerkGrundzeit + kAntwortzeit};

// Asked while the helper runs: the stop put up for the caller's thread kills it.
bool nichtAngehalten()
{
    return !platform::LesenAngehalten();
}

// The size of a line "WORT BREITE HOEHE …"; nothing for another line.
std::optional<platform::Bildgroesse> groesseIn(std::string_view zeile, std::string_view wort, size_t woerterAnzahl)
{
    const auto w = woerter(zeile);
    if (w.size() != woerterAnzahl || w[0] != wort)
        return std::nullopt;
    const auto breite = zahl(w[1]), hoehe = zahl(w[2]);
    if (!breite || !hoehe)
        return std::nullopt;
    return platform::Bildgroesse{platform::Saettige32(*breite), platform::Saettige32(*hoehe)};
}

// The type of a line "art TYP": a type the program reads itself; nothing for another line.
std::optional<int> eigenerTypIn(std::string_view zeile)
{
    const auto w = woerter(zeile);
    const auto typ = w.size() == 2 && w[0] == "art" ? zahl(w[1]) : std::nullopt;
    if (!typ || *typ < 0 || *typ > FIF_JXR || ImBildwerk(static_cast<int>(*typ)))
        return std::nullopt;
    return static_cast<int>(*typ);
}

}  // namespace

bool ImBildwerk(int format)
{
    const auto typ = static_cast<FREE_IMAGE_FORMAT>(format);
    return typ != FIF_UNKNOWN && typ != FIF_PNG && typ != FIF_TIFF && typ != FIF_JPEG && typ != FIF_TARGA &&
           typ != FIF_PCX && typ != FIF_BMP && typ != FIF_GIF && typ != FIF_ICO;
}

uint64_t BildwerkBytesJePixel(int format, int art, unsigned bits)
{
    // The decoders that read their rows straight into the bitmap their header declares.
    const auto typ = static_cast<FREE_IMAGE_FORMAT>(format);
    const bool nurDasBild = typ == FIF_PSD || typ == FIF_HDR || typ == FIF_PFM || typ == FIF_PBM || typ == FIF_PBMRAW ||
                            typ == FIF_PGM || typ == FIF_PGMRAW || typ == FIF_PPM || typ == FIF_PPMRAW ||
                            typ == FIF_RAS || typ == FIF_CUT || typ == FIF_PCD;
    if (!nurDasBild || art < 0)
        return kBildwerkBytesJePixel;
    const uint64_t geladen = std::max<uint64_t>(1, (uint64_t{bits} + 7) / 8);
    // What the conversion for drawing makes (0: none), and what it holds beside the bitmap.
    uint64_t gewandelt = 0, dabei = 0;
    switch (static_cast<FREE_IMAGE_TYPE>(art)) {
    case FIT_RGBF:
    case FIT_RGBAF:
        // Tone mapping works on a float copy, then makes 24 bits.
        gewandelt = 3;
        dabei = 12 + 3;
        break;
    case FIT_RGBA16:
        gewandelt = dabei = 4;
        break;
    case FIT_RGB16:
        gewandelt = dabei = 3;
        break;
    case FIT_BITMAP:
        if (bits == 16 || bits == 2)
            gewandelt = dabei = 3;
        break;
    default:
        gewandelt = dabei = 1;
        break;
    }
    const uint64_t vor32 = gewandelt > 0 ? gewandelt : geladen;
    return std::max(geladen + dabei, vor32 + 4);
}

uint64_t BildwerkSpeicher(int64_t pixel, uint64_t jePixel)
{
    const auto anzahl = static_cast<uint64_t>(std::clamp<int64_t>(pixel, 0, leser::kGroesstePixelzahl));
    const uint64_t je = std::min(jePixel, kBildwerkBytesJePixel);
    return std::min(kBildwerkHoechstspeicher, kBildwerkSpielraum + anzahl * je);
}

std::chrono::milliseconds BildwerkZeit(int64_t pixel)
{
    const auto zeit = std::chrono::duration_cast<std::chrono::milliseconds>(
        kBildwerkZeitJePixel * std::clamp<int64_t>(pixel, 0, leser::kGroesstePixelzahl));
    return std::min(kBildwerkHoechstzeit, kBildwerkGrundzeit + zeit);
}

std::optional<Bildwerkkopf> FrageBildwerk(int fd)
{
    // The helper's reading of the header counts in the reads' budget while it runs.
    bool erlaubt = true;
    const platform::Lesebelastung gezaehlt(kBildwerkSpielraum, erlaubt);
    if (!erlaubt)
        return std::nullopt;
    const platform::Laufergebnis lauf = platform::FrageDienst(platform::Hilfsprogramm("brisora-bildwerk"), "kopf", fd,
                                                              kGrenzen, {}, nichtAngehalten);
    if (!lauf.fertig || lauf.zeilen.size() != 1)
        return std::nullopt;
    if (const auto typ = eigenerTypIn(lauf.zeilen.front()))
        return Bildwerkkopf{{}, false, typ};
    if (const auto gross = groesseIn(lauf.zeilen.front(), "gross", 3))
        return Bildwerkkopf{*gross, false, std::nullopt, true};
    const auto groesse = groesseIn(lauf.zeilen.front(), "kopf", 6);
    if (!groesse)
        return std::nullopt;
    return Bildwerkkopf{*groesse, woerter(lauf.zeilen.front())[3] == "1", std::nullopt};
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

FiBitmap LiesImBildwerk(int fd, std::optional<int>* eigenerTyp)
{
    return LiesImBildwerk(fd, platform::Hilfsprogramm("brisora-bildwerk"), kGrenzen, eigenerTyp);
}

FiBitmap LiesImBildwerk(int fd, const std::string& programm, const platform::Laufgrenzen& grenzen,
                        std::optional<int>* eigenerTyp)
{
    // What the read holds, in the reads' budget from the ask on: the helper's reading of the header;
    // from its answer the memory its decoder gets and the pixels it hands back, counted together
    // before it goes on, so the read never waits for room again while its helper holds memory. The
    // helper's part goes when it is done, the pixels' with the bitmap.
    bool erlaubt = true;
    platform::Lesebelastung gezaehlt(kBildwerkSpielraum, erlaubt);
    if (!erlaubt)
        return {};
    FiBitmap bild;
    std::optional<platform::Bildgroesse> kopf;  // as the header declared it; 0 × 0 for none
    int64_t hoechstens = 0;                     // the most pixels its decoder may make
    bool erste = true;
    platform::Dienstschritt aufgeben;
    aufgeben.weiter = false;
    const auto schritt = [&](std::string_view zeile) -> platform::Dienstschritt {
        if (erste) {
            erste = false;
            kopf = groesseIn(zeile, "kopf", 6);
            // Any other answer ("art", "gross", "nein") is the whole of it.
            if (!kopf)
                return {};
            // The header answered, with the most pixels its decoder may make and the memory its
            // reading of them takes; it starts once that and the pixels have room.
            const auto w = woerter(zeile);
            const auto pixel = zahl(w[4]);
            const auto speicher = zahl(w[5]);
            if (!pixel || *pixel < 0 || *pixel > leser::kGroesstePixelzahl ||
                int64_t{kopf->breite} * kopf->hoehe > *pixel || !speicher || *speicher < 0 ||
                static_cast<uint64_t>(*speicher) > kBildwerkHoechstspeicher)
                return aufgeben;
            hoechstens = *pixel;
            // The header's reading is over: a read that holds nothing else waits for room as one
            // that holds nothing.
            gezaehlt = platform::Lesebelastung();
            gezaehlt = platform::Lesebelastung(static_cast<uint64_t>(*speicher) + 4 * static_cast<uint64_t>(*pixel), erlaubt);
            if (!erlaubt)
                return aufgeben;
            const auto zeit = grenzen.gesamt + BildwerkZeit(*pixel) + kAntwortzeit;
            platform::Dienstschritt los;
            los.antwort = "los";
            los.grenzen = platform::Laufgrenzen{zeit, zeit};
            return los;
        }
        if (!kopf)
            return aufgeben;
        // The size announced is checked against the header's, the most pixels the decoder may
        // make and the pixel limit before anything is allocated for it.
        const auto groesse = groesseIn(zeile, "pixel", 3);
        if (bild || !groesse || !leser::GroesseErlaubt(groesse->breite, groesse->hoehe) ||
            int64_t{groesse->breite} * groesse->hoehe > hoechstens)
            return {};
        if (*kopf != platform::Bildgroesse{} && *kopf != *groesse)
            return {};
        FIBITMAP* neu = FreeImage_Allocate(groesse->breite, groesse->hoehe, 32, FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK,
                                           FI_RGBA_BLUE_MASK);
        if (!neu)
            return {};
        const size_t bytes = size_t{FreeImage_GetPitch(neu)} * FreeImage_GetHeight(neu);
        bild = FiBitmap(neu, gezaehlt.Teil(bytes));
        platform::Dienstschritt pixel;
        pixel.daten = {FreeImage_GetBits(neu), bytes};
        return pixel;
    };
    const platform::Laufergebnis lauf = platform::FrageDienst(programm, "lies", fd, grenzen, schritt, nichtAngehalten);
    gezaehlt = platform::Lesebelastung();
    if (eigenerTyp)
        *eigenerTyp = lauf.fertig && lauf.zeilen.size() == 1 ? eigenerTypIn(lauf.zeilen.front()) : std::nullopt;
    // The pixels came whole only when "ende" followed them.
    if (!lauf.fertig || lauf.zeilen.size() != 3 || lauf.zeilen.back() != "ende")
        return {};
    return bild;
}

}  // namespace imaging
