#include "pages/bearbeiten/Undoring.h"

#include <atomic>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "album/Dateischreiber.h"
#include "album/Albumdatei.h"
#include "album/Codec.h"
#include "album/Elementart.h"
#include "album/Tempdateien.h"
#include "platform/Dateien.h"

namespace bearbeiten {

namespace undodatei {

std::atomic<uint32_t> gRinge{0};

int tagDesMonats()
{
    const std::time_t jetzt = std::time(nullptr);
    std::tm zeit{};
    localtime_r(&jetzt, &zeit);
    return zeit.tm_mday;
}

template <class T> std::vector<uint8_t> kodierePaar(const T& nachher, const T& vorher)
{
    auto bytes = album::Kodiere(nachher);
    const auto zweiter = album::Kodiere(vorher);
    bytes.insert(bytes.end(), zweiter.begin(), zweiter.end());
    return album::MitTrailer(std::move(bytes));
}

template <class T> Schnappschuss dekodierePaar(std::span<const uint8_t> koerper)
{
    album::Leser leser(koerper);
    T nachher = album::Dekodiere<T>(leser);
    T vorher = album::Dekodiere<T>(leser);
    if (!leser.AmEnde())
        throw album::Codecfehler{album::Codecfehler::Art::Beschaedigt, "Daten nach den Records"};
    return Schnappschuss{std::move(nachher), std::move(vorher)};
}

}  // namespace undodatei

Undoring::Undoring()
    : mRing(++undodatei::gRinge)
{
}

bool Undoring::MerkeVorher(const album::tSeite& seite, album::Elementart art, int32_t nr)
{
    const auto record = HoleRecord(seite, art, nr);
    if (!record)
        return false;
    std::visit(
        [this](const auto& r) {
            using T = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<T, album::tBildElement>)
                VorherBild = r;
            else if constexpr (std::is_same_v<T, album::tTextElement>)
                VorherText = r;
            else if constexpr (std::is_same_v<T, album::tPanoramaElement>)
                VorherPanorama = r;
            else
                VorherSuchmaschine = r;
        },
        *record);
    return true;
}

std::optional<std::string> Undoring::NeuUndo(const album::tSeite& seite, const std::string& aktion,
                                             album::Elementart art, int32_t nr, const std::string& ordner)
{
    UndoAktuell = UndoAktuell + 1 > kUndoSchritte ? 1 : UndoAktuell + 1;
    UndoNeuester = UndoAktuell;
    const auto s = static_cast<size_t>(UndoAktuell);
    // Day, program, ring and a running number: no two steps of this run share a file, and another
    // running program never writes over one of ours.
    UndoDatei[s] = ordner + album::Tempdateiname(undodatei::tagDesMonats(), std::to_string(mRing) + "-"
                                                        + std::to_string(++mDateien) + "-"
                                                        + std::to_string(UndoAktuell) + ".tmp");
    UndoArt[s] = art;
    UndoAktion[s] = aktion;
    UndoIndex[s] = static_cast<int16_t>(nr);

    const auto record = HoleRecord(seite, art, nr);
    if (!record)
        return std::nullopt;
    std::vector<uint8_t> bytes;
    try {
        std::visit(
            [&](const auto& r) {
                using T = std::decay_t<decltype(r)>;
                if constexpr (std::is_same_v<T, album::tBildElement>)
                    bytes = undodatei::kodierePaar(r, VorherBild);
                else if constexpr (std::is_same_v<T, album::tTextElement>)
                    bytes = undodatei::kodierePaar(r, VorherText);
                else if constexpr (std::is_same_v<T, album::tPanoramaElement>)
                    bytes = undodatei::kodierePaar(r, VorherPanorama);
                else
                    bytes = undodatei::kodierePaar(r, VorherSuchmaschine);
            },
            *record);
    } catch (const album::Codecfehler& fehler) {
        return "Fehler beim speichern der Datei: " + UndoDatei[s] + "\r" + fehler.was;
    }
    // The folder is made once; every snapshot after that is written straight into it, and only a
    // folder removed meanwhile is made again.
    const auto legeOrdnerAn = [&] {
        std::error_code ordnerfehler;
        std::filesystem::create_directories(ordner, ordnerfehler);
        mAngelegterOrdner = ordnerfehler ? std::string() : ordner;
    };
    if (ordner != mAngelegterOrdner)
        legeOrdnerAn();
    auto fehler = platform::SchreibeAtomar(UndoDatei[s], bytes, platform::Sicherung::Zwischenstand);
    if (fehler && fehler->nummer == ENOENT) {
        legeOrdnerAn();
        fehler = platform::SchreibeAtomar(UndoDatei[s], bytes, platform::Sicherung::Zwischenstand);
    }
    if (fehler)
        return "Fehler beim speichern der Datei: " + UndoDatei[s] + "\r" + album::Fehlertext(*fehler);
    return std::nullopt;
}

void Undoring::Zurueck() { UndoAktuell = UndoAktuell - 1 <= 0 ? 0 : UndoAktuell - 1; }

void Undoring::Vor() { UndoAktuell = UndoAktuell + 1 > kUndoSchritte ? 1 : UndoAktuell + 1; }

void Undoring::Umnummerieren(album::Elementart art, int32_t alt, int32_t neu)
{
    for (int32_t s = 1; s <= kUndoSchritte; ++s) {
        const auto i = static_cast<size_t>(s);
        if (UndoArt[i] == art && UndoIndex[i] == alt)
            UndoIndex[i] = static_cast<int16_t>(neu);
    }
}

std::optional<Schnappschuss> LiesSchnappschuss(const std::string& datei, album::Elementart art, std::string& fehler)
{
    platform::DateiFehler dateifehler;
    const auto inhalt = platform::LeseDatei(datei, &dateifehler);
    if (!inhalt) {
        fehler = album::Fehlertext(dateifehler);
        return std::nullopt;
    }
    album::Lesefehler lesefehler;
    const auto koerper = album::OhneTrailer(*inhalt, lesefehler);
    if (!koerper) {
        fehler = lesefehler.beschreibung.empty() ? "Datei beschädigt" : lesefehler.beschreibung;
        return std::nullopt;
    }
    try {
        switch (art) {
        case album::Elementart::Bild: return undodatei::dekodierePaar<album::tBildElement>(*koerper);
        case album::Elementart::Text: return undodatei::dekodierePaar<album::tTextElement>(*koerper);
        case album::Elementart::Panorama: return undodatei::dekodierePaar<album::tPanoramaElement>(*koerper);
        case album::Elementart::Suchmaschine: return undodatei::dekodierePaar<album::tSuchElement>(*koerper);
        case album::Elementart::Keine: break;
        }
        fehler = "Unbekannte Elementart";
    } catch (const album::Codecfehler& f) {
        fehler = "Datei beschädigt (" + f.was + ")";
    }
    return std::nullopt;
}

}  // namespace bearbeiten
