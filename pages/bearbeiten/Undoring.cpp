/*
 * Keeps the undo steps of a page window in a ring of numbered slots, with the records after and
 * before each step in a snapshot file. A command calls MerkeVorher, changes the element and calls
 * NeuUndo, which opens a step, encodes both records into mBytes and closes the step by writing the
 * file. Between BeginneSchritt and BeendeSchritt the step stays open, so several elements can
 * share one slot and one file. LiesSchnappschuss later turns such a file back into record pairs,
 * guided by the kinds the step lists in memory.
 */
#include "pages/bearbeiten/Undoring.h"

#include <atomic>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>

#include "album/Dateischreiber.h"
#include "album/Albumdatei.h"
#include "album/Codec.h"
#include "album/Elementart.h"
#include "album/Kern.h"
#include "album/Tempdateien.h"
#include "platform/Dateien.h"

namespace bearbeiten {

namespace undodatei {

// Counts the rings made so far. Each takes the next value into its file names, which keeps the
// snapshots of two page windows apart.
std::atomic<uint32_t> gRinge{0};

int tagDesMonats()
{
    const std::time_t jetzt = std::time(nullptr);
    std::tm zeit{};
    localtime_r(&jetzt, &zeit);
    return zeit.tm_mday;
}

template <class T> void kodierePaar(std::vector<uint8_t>& bytes, const T& nachher, const T& vorher)
{
    // The after-image goes first; dekodierePaar relies on this order.
    for (const T* r : {&nachher, &vorher}) {
        const auto kodiert = album::Kodiere(*r);
        bytes.insert(bytes.end(), kodiert.begin(), kodiert.end());
    }
}

// Reads from where the reader stands, so pairs must be decoded in the order they were appended and
// with the type they were encoded from.
template <class T> Schnappschuss dekodierePaar(album::Leser& leser)
{
    T nachher = album::Dekodiere<T>(leser);
    T vorher = album::Dekodiere<T>(leser);
    return Schnappschuss{std::move(nachher), std::move(vorher)};
}

std::string speicherfehler(const std::string& datei, const std::string& grund)
{
    return album::Text("Fehler beim speichern der Datei: ", "Error while saving the file: ") + datei + "\r" + grund;
}

}  // namespace undodatei

Undoring::Undoring()
    : mRing(++undodatei::gRinge)
{
}

// There is one before-image per kind, and each call overwrites it. A command that changes two
// pictures must therefore finish MerkeVorher, change and NeuUndo for the first before it starts on
// the second.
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
    std::optional<std::string> meldung;
    // A step has a single action. If a gathered command goes from "ändern" to "löschen", the open
    // step is written first and the deletion gets its own slot; a write failure of the earlier
    // step is handed back from this call.
    if (mOffen && aktion != UndoAktion[static_cast<size_t>(UndoAktuell)])
        meldung = schliesse();
    if (!mOffen)
        oeffne(aktion, ordner);
    nimmAuf(seite, art, nr);
    if (!Sammelt())
        return schliesse();
    return meldung;
}

void Undoring::BeginneSchritt() { ++mSammeltiefe; }

std::optional<std::string> Undoring::BeendeSchritt()
{
    // Only the outermost end closes the step: with two commands nested, the inner one lowers the
    // depth from 2 to 1 and writes nothing.
    if (mSammeltiefe > 0 && --mSammeltiefe == 0 && mOffen)
        return schliesse();
    return std::nullopt;
}

void Undoring::oeffne(const std::string& aktion, const std::string& ordner)
{
    // Slots run from 1 to kUndoSchritte and then start again at 1, where the new step replaces the
    // old one. Slot 0 never holds a step.
    UndoAktuell = UndoAktuell + 1 > kUndoSchritte ? 1 : UndoAktuell + 1;
    // The new step is also the newest. After going back from step 5 to 3, a new one takes slot 4,
    // and the old step 5 no longer counts as ahead of it.
    UndoNeuester = UndoAktuell;
    const auto s = static_cast<size_t>(UndoAktuell);
    // Day, program, ring and a running number: no two steps of this run share a file, and another
    // running program never writes over one of ours.
    UndoDatei[s] = ordner + album::Tempdateiname(undodatei::tagDesMonats(), std::to_string(mRing) + "-"
                                                        + std::to_string(++mDateien) + "-"
                                                        + std::to_string(UndoAktuell) + ".tmp");
    UndoAktion[s] = aktion;
    UndoElemente[s].clear();
    mOffen = true;
    mBytes.clear();
    mOrdner = ordner;
    mKodierfehler.clear();
}

void Undoring::nimmAuf(const album::tSeite& seite, album::Elementart art, int32_t nr)
{
    Undoelement element{art, static_cast<int16_t>(nr), false};
    // Read after the command's change, so this is the after-image; the before-image comes from the
    // field MerkeVorher filled. A paste does not fill it, which does no harm because undo and redo
    // of insertions and deletions use only the after-image.
    const auto record = HoleRecord(seite, art, nr);
    if (record && mKodierfehler.empty()) {
        const size_t bisher = mBytes.size();
        try {
            std::visit(
                [&](const auto& r) {
                    using T = std::decay_t<decltype(r)>;
                    if constexpr (std::is_same_v<T, album::tBildElement>)
                        undodatei::kodierePaar(mBytes, r, VorherBild);
                    else if constexpr (std::is_same_v<T, album::tTextElement>)
                        undodatei::kodierePaar(mBytes, r, VorherText);
                    else if constexpr (std::is_same_v<T, album::tPanoramaElement>)
                        undodatei::kodierePaar(mBytes, r, VorherPanorama);
                    else
                        undodatei::kodierePaar(mBytes, r, VorherSuchmaschine);
                },
                *record);
            element.ImSchnappschuss = true;
        } catch (const album::Codecfehler& fehler) {
            // If the after-image was appended and the before-image then fails, this cuts the half
            // pair off again. The error text also stops later elements of the step from being
            // encoded.
            mBytes.resize(bisher);
            mKodierfehler = album::Fehlertext(fehler);
        }
    }
    UndoElemente[static_cast<size_t>(UndoAktuell)].push_back(element);
}

std::optional<std::string> Undoring::schliesse()
{
    mOffen = false;
    const std::string& datei = UndoDatei[static_cast<size_t>(UndoAktuell)];
    // A step whose records could not all be encoded keeps no file: an undo of it changes nothing
    // rather than half of it.
    if (!mKodierfehler.empty()) {
        mBytes.clear();
        for (Undoelement& e : UndoElemente[static_cast<size_t>(UndoAktuell)])
            e.ImSchnappschuss = false;
        return undodatei::speicherfehler(datei, mKodierfehler);
    }
    // None of the step's elements had a record, so there is nothing to write and no element is
    // flagged as being in a file.
    if (mBytes.empty())
        return std::nullopt;
    // The exchange empties mBytes while its content gets the trailer that LiesSchnappschuss takes
    // off again.
    const auto bytes = album::MitTrailer(std::exchange(mBytes, {}));
    // The folder is made once; every snapshot after that is written straight into it, and only a
    // folder removed meanwhile is made again.
    const auto legeOrdnerAn = [&] {
        std::error_code ordnerfehler;
        std::filesystem::create_directories(mOrdner, ordnerfehler);
        // An empty name after a failure makes the next step try the folder again. The failure
        // itself is not reported here; it shows when the file cannot be written.
        mAngelegterOrdner = ordnerfehler ? std::string() : mOrdner;
    };
    if (mOrdner != mAngelegterOrdner)
        legeOrdnerAn();
    auto fehler = platform::SchreibeAtomar(datei, bytes, platform::Sicherung::Zwischenstand);
    // ENOENT means the folder has gone although it was made before. It is created and the write
    // repeated once; a second failure is reported.
    if (fehler && fehler->nummer == ENOENT) {
        legeOrdnerAn();
        fehler = platform::SchreibeAtomar(datei, bytes, platform::Sicherung::Zwischenstand);
    }
    if (fehler)
        return undodatei::speicherfehler(datei, album::Fehlertext(*fehler));
    return std::nullopt;
}

// Stops at 0, meaning no step is current; from there Vor leads to slot 1.
void Undoring::Zurueck() { UndoAktuell = UndoAktuell - 1 <= 0 ? 0 : UndoAktuell - 1; }

void Undoring::Vor() { UndoAktuell = UndoAktuell + 1 > kUndoSchritte ? 1 : UndoAktuell + 1; }

void Undoring::Umnummerieren(album::Elementart art, int32_t alt, int32_t neu)
{
    // Every slot is searched, since steps before and after the current one can name the same
    // element. If picture 3 comes back as 5, a step that changed picture 3 must from then on act
    // on picture 5.
    for (int32_t s = 1; s <= kUndoSchritte; ++s)
        for (Undoelement& e : UndoElemente[static_cast<size_t>(s)])
            if (e.Art == art && e.Index == alt)
                e.Index = static_cast<int16_t>(neu);
}

// Gives one kind per pair in the file, in file order. For a picture and a panorama in the snapshot
// with a text between them that is not, the result is picture, panorama; the caller hands the
// pairs back to the elements by the same flags.
std::vector<album::Elementart> ArtenImSchnappschuss(const std::vector<Undoelement>& elemente)
{
    std::vector<album::Elementart> arten;
    for (const Undoelement& e : elemente)
        if (e.ImSchnappschuss)
            arten.push_back(e.Art);
    return arten;
}

std::optional<std::vector<Schnappschuss>> LiesSchnappschuss(const std::string& datei,
                                                            const std::vector<album::Elementart>& arten,
                                                            std::string& fehler)
{
    platform::DateiFehler dateifehler;
    const auto inhalt = platform::LeseDatei(datei, &dateifehler);
    if (!inhalt) {
        fehler = album::Fehlertext(dateifehler);
        return std::nullopt;
    }
    const std::string beschaedigt = album::Text("Datei beschädigt", "File damaged");
    album::Lesefehler lesefehler;
    const auto koerper = album::OhneTrailer(*inhalt, lesefehler);
    if (!koerper) {
        // A reason from the trailer check is passed on; the general text stands in only when there
        // is none.
        fehler = lesefehler.beschreibung.empty() ? beschaedigt : lesefehler.beschreibung;
        return std::nullopt;
    }
    std::vector<Schnappschuss> paare;
    paare.reserve(arten.size());
    try {
        album::Leser leser(*koerper);
        for (const album::Elementart art : arten) {
            switch (art) {
            case album::Elementart::Bild: paare.push_back(undodatei::dekodierePaar<album::tBildElement>(leser)); break;
            case album::Elementart::Text: paare.push_back(undodatei::dekodierePaar<album::tTextElement>(leser)); break;
            case album::Elementart::Panorama:
                paare.push_back(undodatei::dekodierePaar<album::tPanoramaElement>(leser));
                break;
            case album::Elementart::Suchmaschine:
                paare.push_back(undodatei::dekodierePaar<album::tSuchElement>(leser));
                break;
            case album::Elementart::Keine: fehler = album::Text("Unbekannte Elementart", "Unknown element kind"); return std::nullopt;
            }
        }
        // Left-over bytes mean that file and list of kinds do not match. Throwing sends this case
        // through the same handler as a failed decode, so no pairs are returned.
        if (!leser.AmEnde())
            throw album::Codecfehler{album::Codecfehler::Art::Beschaedigt, "Daten nach den Records"};
    } catch (const album::Codecfehler& f) {
        fehler = beschaedigt + " (" + f.was + ")";
        return std::nullopt;
    }
    return paare;
}

}  // namespace bearbeiten
