/*
 * Turns a sheet's picture placements into template text and back, and moves that text between
 * memory and disk. Saving builds the whole text first and hands it to the atomic writer; loading
 * reads the whole file, parses it and sorts the outcome into complete, short or unusable. The text
 * functions touch no files; the file functions return failures as messages. Writer and parser rely
 * on the same field order, so a change to one needs the same change in the other.
 */
#include "tools/print/Druckvorlage.h"

#include <string_view>
#include <utility>

#include "album/Dateischreiber.h"
#include "album/Eingabe.h"
#include "album/Kern.h"
#include "platform/Dateien.h"
#include "platform/Zahlen.h"
#include "tools/print/Zahlform.h"

namespace druck {

namespace {

// A template of a few thousand pictures is a few hundred kilobytes; anything far larger is no
// template and is not read into memory.
constexpr uint64_t kGroessteVorlage = uint64_t{16} << 20;

album::Nachricht vorlagenmeldung(std::string text)
{
    return {std::move(text), album::Stil::Ausrufezeichen, album::Text("Druckvorlage", "Print template")};
}

}  // namespace

std::string DruckvorlageText(const std::vector<Platzierung>& bilder, char trenner)
{
    std::string text;
    // The order of the four values is the file format: the parser assigns fields by line position
    // alone.
    for (const Platzierung& p : bilder)
        for (float wert : {p.links, p.oben, p.breite, p.hoehe})
            text += Druckform(wert, trenner) + "\r\n";
    return text;
}

std::optional<std::vector<Platzierung>> LiesDruckvorlageText(const std::string& text, size_t anzahl)
{
    std::vector<Platzierung> bilder(anzahl);
    size_t anfang = 0;
    for (size_t i = 0; i < 4 * anzahl; ++i) {
        // Reached after a last line with or without a line end, since `anfang` is then at or past
        // the size. If ten lines were read, 10 / 4 keeps two pictures and drops the half-filled
        // third.
        if (anfang >= text.size()) {
            // A template of fewer pictures: the whole ones it holds.
            bilder.resize(i / 4);
            return bilder;
        }
        size_t ende = text.find('\n', anfang);
        if (ende == std::string::npos)
            ende = text.size();
        std::string_view zeile(text.data() + anfang, ende - anfang);
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.remove_suffix(1);
        const auto wert = platform::LiesZahl(zeile, ',');
        // The limit lies just below the largest float, because converting a double outside the
        // float range is undefined.
        if (!wert || *wert > 3.4e38 || *wert < -3.4e38)
            return std::nullopt;
        float* felder[] = {&bilder[i / 4].links, &bilder[i / 4].oben, &bilder[i / 4].breite, &bilder[i / 4].hoehe};
        *felder[i % 4] = static_cast<float>(*wert);
        anfang = ende + 1;
    }
    return bilder;
}

album::Erfolg SpeichereDruckvorlage(const std::string& pfad, const std::vector<Platzierung>& bilder)
{
    const std::string text = DruckvorlageText(bilder, album::Dezimalzeichen());
    const auto fehler = platform::SchreibeAtomar(pfad, platform::Bytes(text.begin(), text.end()));
    if (!fehler)
        return {};
    return vorlagenmeldung(album::Text("Die Druckvorlage konnte nicht gespeichert werden:",
                                       "The print template could not be saved:") +
                           std::string("\r\n") + pfad + "\r\n" + album::Fehlertext(*fehler));
}

album::Ergebnis<std::optional<std::vector<Platzierung>>> LadeDruckvorlage(const std::string& pfad, size_t anzahl)
{
    album::Ergebnis<std::optional<std::vector<Platzierung>>> ergebnis;
    platform::DateiFehler fehler;
    // A file above the size limit comes back as a read failure and takes the same path as an
    // unreadable one.
    const auto bytes = platform::LeseDatei(pfad, &fehler, kGroessteVorlage);
    if (!bytes) {
        ergebnis.nachrichten.push_back(vorlagenmeldung(
            album::Text("Die Druckvorlage kann nicht gelesen werden:", "The print template cannot be read:") +
            std::string("\r\n") + pfad + "\r\n" + album::Fehlertext(fehler)));
        return ergebnis;
    }
    auto& bilder = ergebnis.wert;
    bilder = LiesDruckvorlageText(std::string(bytes->begin(), bytes->end()), anzahl);
    // A short template is still a usable result: the list stays in `wert` and the message is added
    // beside it.
    if (bilder && bilder->size() < anzahl)
        ergebnis.nachrichten.push_back(vorlagenmeldung(
            album::Text("Die Druckvorlage enthält nur ", "The print template holds only ") +
            std::to_string(bilder->size()) + album::Text(" von ", " of ") + std::to_string(anzahl) +
            album::Text(" Bildern:", " pictures:") + std::string("\r\n") + pfad + "\r\n" +
            album::Text("Die übrigen Bilder behalten ihren Platz.", "The other pictures keep their place.")));
    else if (!bilder)
        ergebnis.nachrichten.push_back(vorlagenmeldung(
            album::Text("Die Druckvorlage kann nicht gelesen werden:", "The print template cannot be read:") +
            std::string("\r\n") + pfad + "\r\n" +
            album::Text("Sie ist beschädigt oder enthält weniger Bilder als dieses Blatt.",
                        "It is damaged or holds fewer pictures than this sheet.")));
    return ergebnis;
}

}  // namespace druck
