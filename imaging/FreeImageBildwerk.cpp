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
#include "platform/Lesestoerung.h"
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
// kept the first from its end (`Laufergebnis::verloren`); lost again, the read is marked so
// (`platform::Lesestoerung`), and its no says nothing of the file.
template <class Frage>
platform::Laufergebnis fragePruefend(const Frage& frage)
{
    platform::Laufergebnis lauf = frage();
    if (lauf.verloren && nichtAngehalten())
        lauf = frage();
    if (lauf.verloren && nichtAngehalten())
        platform::MeldeLesestoerung();
    return lauf;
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

uint64_t BildwerkSpeicher(int64_t pixel)
{
    const auto bytes = static_cast<uint64_t>(std::clamp<int64_t>(pixel, 0, leser::kGroesstePixelzahl)) * kBildwerkBytesJePixel;
    return std::min(kBildwerkHoechstspeicher, kBildwerkSpielraum + bytes);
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
        return platform::FrageDienst(bildwerk(), "kopf", fd, kGrenzen, {}, nichtAngehalten);
    });
    if (!lauf.fertig || lauf.zeilen.size() != 1)
        return std::nullopt;
    if (const auto typ = eigenerTypIn(lauf.zeilen.front()))
        return Bildwerkkopf{{}, false, typ};
    if (const auto gross = groesseIn(lauf.zeilen.front(), "gross", 3))
        return Bildwerkkopf{*gross, false, std::nullopt, true};
    const auto groesse = groesseIn(lauf.zeilen.front(), "kopf", 5);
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

platform::PicturePtr LiesImBildwerk(int fd, std::optional<int>* eigenerTyp)
{
    return LiesImBildwerk(fd, bildwerk(), kGrenzen, eigenerTyp);
}

void SetzeBildwerk(std::string programm)
{
    const std::lock_guard sperre(bildwerkSperre());
    bildwerkProgramm() = std::move(programm);
}

platform::PicturePtr LiesImBildwerk(int fd, const std::string& programm, const platform::Laufgrenzen& grenzen,
                                    std::optional<int>* eigenerTyp)
{
    platform::HBitmap bild;
    std::optional<platform::Bildgroesse> kopf;  // as the header declared it; 0 × 0 for none
    // The helper's memory, counted in the reads' budget while it may use it.
    std::shared_ptr<platform::Lesekonto::Stand> konto;
    uint64_t belastet = 0;
    bool erste = true;
    platform::Dienstschritt aufgeben;
    aufgeben.weiter = false;
    const auto schritt = [&](std::string_view zeile) -> platform::Dienstschritt {
        if (erste) {
            erste = false;
            kopf = groesseIn(zeile, "kopf", 5);
            // Any other answer ("art", "gross", "nein") is the whole of it.
            if (!kopf)
                return {};
            // The header answered, with the most pixels its decoder may make; it starts once their
            // memory has room.
            const auto pixel = zahl(woerter(zeile)[4]);
            if (!pixel || *pixel < 0 || *pixel > leser::kGroesstePixelzahl ||
                int64_t{kopf->breite} * kopf->hoehe > *pixel)
                return aufgeben;
            bool erlaubt = true;
            belastet = BildwerkSpeicher(*pixel);
            konto = platform::lesespeicher::Belaste(belastet, erlaubt);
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
        // The size announced is checked against the header's and the pixel limit before anything
        // is allocated for it; the pixels go straight to the bitmap the picture keeps.
        const auto groesse = groesseIn(zeile, "pixel", 4);
        if (bild || !groesse || !leser::GroesseErlaubt(groesse->breite, groesse->hoehe))
            return {};
        if (*kopf != platform::Bildgroesse{} && *kopf != *groesse)
            return {};
        const auto bits = zahl(woerter(zeile)[3]);
        if (bits != 24 && bits != 32)
            return {};
        bild = platform::Bitmap::ErzeugeZumUeberschreiben(groesse->breite, groesse->hoehe, static_cast<int>(*bits), *bits == 32);
        if (!bild)
            return {};
        platform::Dienstschritt pixel;
        pixel.daten = {bild->Daten(), bild->Groesse()};
        return pixel;
    };
    const platform::Laufergebnis lauf = fragePruefend([&] {
        // A request asked once more starts from its beginning.
        bild.reset();
        kopf.reset();
        erste = true;
        const platform::Laufergebnis einmal = platform::FrageDienst(programm, "lies", fd, grenzen, schritt, nichtAngehalten);
        if (konto)
            platform::lesespeicher::Entlaste(*konto, std::exchange(belastet, 0));
        konto.reset();
        return einmal;
    });
    if (eigenerTyp)
        *eigenerTyp = lauf.fertig && lauf.zeilen.size() == 1 ? eigenerTypIn(lauf.zeilen.front()) : std::nullopt;
    // The pixels came whole only when "ende" followed them.
    if (!lauf.fertig || lauf.zeilen.size() != 3 || lauf.zeilen.back() != "ende")
        return nullptr;
    platform::PicturePtr picture = PictureFromBitmap(std::move(bild));
    picture->alpha = picture->bitmap->Bits() == 32;
    return picture;
}

}  // namespace imaging
