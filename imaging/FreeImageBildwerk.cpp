#include "imaging/FreeImageBildwerk.h"

#include <FreeImage.h>

#include <algorithm>
#include <charconv>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "imaging/Leserhilfen.h"
#include "imaging/ToPicture.h"
#include "platform/Begrenzterlauf.h"
#include "platform/Bitmap.h"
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

// The helper program: the real one, unless a test stands in for it (`SetzeBildwerk`).
std::mutex& bildwerkSperre()
{
    static std::mutex sperre;
    return sperre;
}

std::string& bildwerkProgramm()
{
    static std::string programm;
    return programm;
}

std::string bildwerk()
{
    const std::lock_guard sperre(bildwerkSperre());
    return bildwerkProgramm().empty() ? platform::Hilfsprogramm("brisora-bildwerk") : bildwerkProgramm();
}

// Asked while the helper runs: the stop put up for the caller's thread kills it.
bool nichtAngehalten()
{
    return !platform::LesenAngehalten();
}

// The helper's answer to `frage` (one request): asked once more of a new helper where the machine
// kept the first from its end (`Laufergebnis::verloren`); lost again, its no says nothing of the
// file.
template <class Frage>
platform::Laufergebnis fragePruefend(const Frage& frage)
{
    platform::Laufergebnis lauf = frage();
    if (lauf.verloren && nichtAngehalten())
        lauf = frage();
    return lauf;
}

// The outcome of a request that gave no picture, where that says nothing of the file; nothing
// where it is the file's verdict.
std::optional<Leseausgang> ohneUrteil(const platform::Laufergebnis& lauf)
{
    if (platform::LesenAngehalten())
        return Leseausgang::Angehalten;
    if (lauf.programmFehlt)
        return Leseausgang::OhneHelfer;
    if (lauf.verloren)
        return Leseausgang::NichtJetzt;
    return std::nullopt;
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

uint64_t BildwerkBytesJePixel(int format, int art, unsigned bits, bool durchsichtig)
{
    const auto typ = static_cast<FREE_IMAGE_FORMAT>(format);
    // The decoders that read their rows straight into the bitmap their header declares.
    const bool nurDasBild = typ == FIF_PSD || typ == FIF_HDR || typ == FIF_PFM || typ == FIF_PBM || typ == FIF_PBMRAW ||
                            typ == FIF_PGM || typ == FIF_PGMRAW || typ == FIF_PPM || typ == FIF_PPMRAW ||
                            typ == FIF_RAS || typ == FIF_CUT || typ == FIF_PCD;
    if (!nurDasBild || art < 0)
        return kBildwerkBytesJePixel;
    const uint64_t geladen = std::max<uint64_t>(1, (uint64_t{bits} + 7) / 8);
    // What the conversion for drawing makes of it, and what it holds beside the bitmap meanwhile.
    uint64_t gewandelt = geladen, dabei = 0;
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
    // Then the picture as the program keeps it: one of 24 bits as it is; one of 32 made 24 beside
    // it where every pixel is opaque; one of fewer bits made 24, or where it may be transparent
    // first 32 and then maybe 24.
    uint64_t behalten = gewandelt;
    if (gewandelt == 4)
        behalten = 4 + 3;
    else if (gewandelt != 3)
        behalten = durchsichtig ? std::max<uint64_t>(gewandelt + 4, 4 + 3) : gewandelt + 3;
    return std::max(geladen + dabei, behalten);
}

uint64_t BildwerkSpeicher(int64_t pixel, uint64_t jePixel, uint64_t daneben)
{
    const auto anzahl = static_cast<uint64_t>(std::clamp<int64_t>(pixel, 0, leser::kGroesstePixelzahl));
    const uint64_t je = std::min(jePixel, kBildwerkBytesJePixel);
    return std::min(kBildwerkHoechstspeicher, kBildwerkSpielraum + anzahl * je + std::min(daneben, kBildwerkHoechstspeicher));
}

std::chrono::milliseconds BildwerkZeit(int64_t pixel)
{
    const auto zeit = std::chrono::duration_cast<std::chrono::milliseconds>(
        kBildwerkZeitJePixel * std::clamp<int64_t>(pixel, 0, leser::kGroesstePixelzahl));
    return std::min(kBildwerkHoechstzeit, kBildwerkGrundzeit + zeit);
}

std::optional<Bildwerkkopf> FrageBildwerk(int fd)
{
    const platform::Laufergebnis lauf = fragePruefend([fd] {
        // The helper's reading of the header counts in the reads' budget while it runs.
        bool erlaubt = true;
        const platform::Lesebelastung gezaehlt(kBildwerkSpielraum, erlaubt);
        if (!erlaubt)
            return platform::Laufergebnis{};
        return platform::FrageDienst(bildwerk(), "kopf", fd, kGrenzen, {}, nichtAngehalten);
    });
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

Leseergebnis LiesImBildwerk(int fd, std::optional<int>* eigenerTyp, const Verkleinerung* fuer)
{
    return LiesImBildwerk(fd, bildwerk(), kGrenzen, eigenerTyp, fuer);
}

void SetzeBildwerk(std::string programm)
{
    const std::lock_guard sperre(bildwerkSperre());
    bildwerkProgramm() = std::move(programm);
}

Leseergebnis LiesImBildwerk(int fd, const std::string& programm, const platform::Laufgrenzen& grenzen,
                            std::optional<int>* eigenerTyp, const Verkleinerung* fuer)
{
    const std::string befehl = fuer ? "lies " + std::to_string(fuer->groesse.breite) + " " +
                                          std::to_string(fuer->groesse.hoehe) + " " +
                                          std::to_string(fuer->unterlage & 0xFFFFFF) + " " +
                                          (fuer->durchsichtigGanz ? "1" : "0")
                                    : "lies";
    // What the read holds, in the reads' budget from the ask on: the helper's reading of the header;
    // from its answer the memory its decoder gets and the pixels it hands back, counted together
    // before it goes on, so the read never waits for room again while its helper holds memory. The
    // bitmap the pixels come to counts itself once it is made; the helper's part goes when it is
    // done.
    platform::Lesebelastung gezaehlt;
    bool erlaubt = true;
    platform::HBitmap bild;
    std::optional<platform::Bildgroesse> kopf;  // as the header declared it; 0 × 0 for none
    int64_t hoechstens = 0;                     // the most pixels its decoder may make
    bool erste = true;
    // Every answer line the program does not take ends the helper: after "los" only the pixels
    // ("pixel", or "nein" for none) and then "ende" come, and no bytes of pixels not taken are
    // ever read as lines.
    platform::Dienstschritt aufgeben;
    aufgeben.weiter = false;
    const auto schritt = [&](std::string_view zeile) -> platform::Dienstschritt {
        if (erste) {
            erste = false;
            kopf = groesseIn(zeile, "kopf", 6);
            // Another answer of the helper's ("art", "gross", "nein") is the whole of it.
            if (!kopf)
                return eigenerTypIn(zeile) || groesseIn(zeile, "gross", 3) || zeile == "nein" ? platform::Dienstschritt{}
                                                                                             : aufgeben;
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
            // that holds nothing. The pixels handed back are the size named, where one is (a
            // picture for a box may come smaller than its decoder's).
            const int64_t zurueck = *kopf != platform::Bildgroesse{} ? int64_t{kopf->breite} * kopf->hoehe : *pixel;
            gezaehlt = platform::Lesebelastung();
            gezaehlt = platform::Lesebelastung(static_cast<uint64_t>(*speicher) + 4 * static_cast<uint64_t>(zurueck), erlaubt);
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
        if (bild)
            return zeile == "ende" ? platform::Dienstschritt{} : aufgeben;
        if (zeile == "nein")
            return {};
        // The size announced is checked against the header's, the most pixels the decoder may
        // make and the pixel limit before anything is allocated for it; the pixels go straight to
        // the bitmap the picture keeps.
        const auto groesse = groesseIn(zeile, "pixel", 4);
        if (!groesse || !leser::GroesseErlaubt(groesse->breite, groesse->hoehe) ||
            int64_t{groesse->breite} * groesse->hoehe > hoechstens)
            return aufgeben;
        if (*kopf != platform::Bildgroesse{} && *kopf != *groesse)
            return aufgeben;
        const auto bits = zahl(woerter(zeile)[3]);
        if (bits != 24 && bits != 32)
            return aufgeben;
        bild = platform::Bitmap::ErzeugeZumUeberschreiben(groesse->breite, groesse->hoehe, static_cast<int>(*bits), *bits == 32);
        if (!bild)
            return aufgeben;
        // The bitmap counts its own bytes, which were counted with the helper's.
        gezaehlt.Verringere(bild->Groesse());
        platform::Dienstschritt pixel;
        pixel.daten = {bild->Daten(), bild->Groesse()};
        return pixel;
    };
    const platform::Laufergebnis lauf = fragePruefend([&] {
        // A request asked once more starts from its beginning, its count too.
        bild.reset();
        kopf.reset();
        erste = true;
        gezaehlt = platform::Lesebelastung(kBildwerkSpielraum, erlaubt);
        if (!erlaubt)
            return platform::Laufergebnis{};
        const platform::Laufergebnis einmal = platform::FrageDienst(programm, befehl, fd, grenzen, schritt, nichtAngehalten);
        gezaehlt = platform::Lesebelastung();
        return einmal;
    });
    const bool einzeilig = lauf.fertig && lauf.zeilen.size() == 1;
    if (eigenerTyp)
        *eigenerTyp = einzeilig ? eigenerTypIn(lauf.zeilen.front()) : std::nullopt;
    Leseergebnis ergebnis;
    // The pixels came whole only when "ende" followed them.
    if (lauf.fertig && lauf.zeilen.size() == 3 && lauf.zeilen.back() == "ende" && bild) {
        ergebnis.bild = PictureFromBitmap(std::move(bild));
        ergebnis.bild->alpha = ergebnis.bild->bitmap->Bits() == 32;
        ergebnis.ausgang = Leseausgang::Bild;
    } else if (const auto gross = einzeilig ? groesseIn(lauf.zeilen.front(), "gross", 3) : std::nullopt) {
        ergebnis.ausgang = Leseausgang::ZuGross;
        ergebnis.groesse = *gross;
    } else if (const auto ohne = ohneUrteil(lauf)) {
        ergebnis.ausgang = *ohne;
    }
    return ergebnis;
}

}  // namespace imaging
