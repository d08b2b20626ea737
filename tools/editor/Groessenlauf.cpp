#include "tools/editor/Groessenlauf.h"

#include <algorithm>
#include <exception>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "album/Dateischreiber.h"
#include "album/Kern.h"
#include "album/Speicherjournal.h"
#include "album/Albumladeumgebung.h"
#include "imaging/Bildladen.h"
#include "imaging/Bildmetadaten.h"
#include "imaging/Bildspeichern.h"
#include "imaging/JpegDatei.h"
#include "imaging/JpegSchreiber.h"
#include "imaging/cDIBSection.h"
#include "platform/Baender.h"
#include "platform/Dateien.h"
#include "platform/Fadenregel.h"
#include "platform/Pfade.h"
#include "platform/Text.h"
#include "platform/Textteile.h"
#include "tools/editor/Stapellauf.h"

namespace editor {

namespace {

// The picture written with its source's metadata; a JPEG that cannot take them still counts as written.
album::Nachricht groessenfehler(const char* deutsch, const char* englisch, const std::string& pfad)
{
    return album::Fehlernachricht(album::Text(deutsch, englisch) + pfad);
}

// Writes the picture and puts the source's metadata into it; the reason of a failed write.
Schreibausgang speichere(const imaging::cDIBSection& bild, const std::string& ziel,
                         const imaging::Bildmetadaten& metadaten)
{
    const platform::Schreibfehlerfang fang;
    const bool ok = imaging::SpeichereDIBMit(bild, ziel, 90, metadaten);
    return {ok, fang.Fehler()};
}

// The file's own ending (".jpg", ".JPEG", …) when the program writes its format, else "".
std::string schreibbareEndung(const std::string& pfad)
{
    const std::string e = platform::KleinAscii(pfad.size() >= 4 ? pfad.substr(pfad.size() - 4) : pfad);
    if (e != ".bmp" && e != ".jpg" && e != "jpeg" && e != ".png" && e != ".tif" && e != "tiff")
        return {};
    return pfad.substr(pfad.rfind('.'));
}

// A picture as the JPEG codec decoded it, already at its new size when that could be made (a plain
// one stretched as it is decoded, never held at full size), with its metadata from the same open
// file; null when the codec cannot read the file. Only the JPEG codec and the section's own
// stretching read ahead; the general loader reads a picture and its metadata when its turn comes.
struct Geladen {
    std::unique_ptr<imaging::cDIBSection> bild;
    std::optional<platform::Bildgroesse> neueGroesse;  // set when the picture was stretched to it
    imaging::Bildmetadaten metadaten;  // read with the picture, before it is written over its source
};

Geladen ladeUndVerkleinere(const Groessenwahl& wahl, const std::string& pfad)
{
    const platform::OffeneDatei datei(pfad);
    Geladen g{std::make_unique<imaging::cDIBSection>(), std::nullopt, {}};
    int32_t breite = 0, hoehe = 0;
    if (!imaging::LiesJpegGroesseAus(datei.Fd(), breite, hoehe))
        return {};
    g.metadaten = imaging::Bildmetadaten::Aus(datei.Fd());
    g.neueGroesse = wahl.Groesse(breite, hoehe);
    bool gedreht = false;
    if (g.neueGroesse &&
        imaging::LoadJPGGestrecktAus(*g.bild, datei.Fd(), g.neueGroesse->breite, g.neueGroesse->hoehe, gedreht))
        return g;
    // A turned photo, a size that cannot be made, or a file the codec cannot read after all.
    if (!imaging::LoadJPGAus(*g.bild, datei.Fd()))
        return {};
    g.neueGroesse = wahl.Groesse(g.bild->Width(), g.bild->Height());
    if (g.neueGroesse)
        g.bild->effectGroesse(g.neueGroesse->breite, g.neueGroesse->hoehe);
    return g;
}

// The file's path with its folder made absolute, and the length of that folder part.
std::pair<std::string, size_t> absoluterPfad(const std::string& pfad)
{
    const platform::PfadTeile teile = platform::TeilePfad(pfad);
    std::error_code fehler;
    std::string ordner =
        std::filesystem::absolute(teile.ordner.empty() ? "." : teile.ordner, fehler).lexically_normal().string();
    if (ordner.empty() || ordner.back() != '/')
        ordner += '/';
    return {ordner + teile.datei, ordner.size()};
}

// For each file whether a file before it in the list may write it: its name is an earlier one's
// name without ending followed by "_" (the size), a digit (the free-name counter) or "." (the
// ending). Such a file is read only when everything before it is written.
std::vector<bool> liestGeschriebenes(const std::vector<std::string>& pfade)
{
    std::vector<bool> ergebnis(pfade.size(), false);
    std::set<std::string> staemme;
    for (size_t k = 0; k < pfade.size(); ++k) {
        const auto [pfad, ordnerLaenge] = absoluterPfad(pfade[k]);
        for (size_t p = ordnerLaenge + 1; p < pfad.size() && !ergebnis[k]; ++p) {
            const char c = pfad[p];
            if ((c == '_' || c == '.' || (c >= '0' && c <= '9')) && staemme.count(pfad.substr(0, p)) != 0)
                ergebnis[k] = true;
        }
        staemme.insert(pfad.substr(0, ordnerLaenge) + platform::OhneEndung(pfad.substr(ordnerLaenge)));
    }
    return ergebnis;
}

// Where a part of the run ended: every file from its first one done, or writes that failed for
// want of space, whose questions are asked (the first with the messages before it) before the run
// goes on from `weiterAb` in a part of its own.
struct Groessenteil {
    size_t weiterAb = 0;
    album::Nachrichten vorher;
    std::vector<album::Nachricht> fragen;
};

// The run from file `ab` on, into `ergebnis` (whose paths stand for every file). With `fragen`, a
// write that fails for want of space ends the part: no further file is taken, the writes under way
// are finished, and the question waits in the part's end for the caller; without, it is reported.
Groessenteil aendereTeil(const Groessenwahl& wahl, const std::vector<std::string>& pfade, size_t ab, bool fragen,
                         const platform::Ladeumgebung& umgebung, album::Fortgang* fortgang,
                         album::Ergebnis<std::vector<std::string>>& ergebnis)
{
    // It waits for the pictures read and written on other threads: never on the window's thread.
    if (!platform::NieImFensterfaden("editor::AendereGroessen")) {
        // Refused as if stopped: no file is taken.
        if (fortgang)
            fortgang->halt = true;
        return {pfade.size(), {}, {}};
    }
    if (fortgang)
        fortgang->gesamt = pfade.size();
    // Each picture is written beside its own: a run cut off by the program's end leaves temporary
    // files there that the next start finds by the journals.
    std::vector<std::string> ordner;
    for (const auto& pfad : pfade)
        ordner.push_back(platform::TeilePfad(absoluterPfad(pfad).first).ordner);
    const auto journale = album::BeginneZwischendateienjournale(ordner);
    Groessenteil teil;
    std::vector<std::string>& geschrieben = ergebnis.wert;
    album::Nachrichten& meldungen = ergebnis.nachrichten;
    const size_t tiefe = static_cast<size_t>(std::max(1, platform::Faeden()));
    // Without the first JPEG writer's encoder every JPEG is written here, in the order of the files.
    const bool jpegNebenher = imaging::frmGDIPlusRotateJPGLoosless().FindEncoderClsid("image/jpeg");

    // The files being written on other threads, oldest first: their results are reported in this
    // order, and all of them before any message about a later file.
    struct Schreiben {
        size_t index;
        std::string ziel;
        std::unique_ptr<platform::Nebenergebnis<Schreibausgang>> ok;
    };
    std::deque<Schreiben> schreibend;
    std::set<std::string> vergeben;  // their targets
    bool abgebrochen = false;
    const auto gespeichert = [&](size_t index, const std::string& ziel, const Schreibausgang& aus) {
        if (aus.ok) {
            geschrieben[index] = ziel;
            return;
        }
        album::Nachricht fehler = album::Laufschreibfehler(ziel, aus.fehler);
        // With the disk full every later file fails the same way: the user may stop here, once the
        // part has ended. The files already being written fail for that same reason: their
        // questions follow, for a user who goes on.
        if (fragen && aus.fehler && platform::IstPlatzmangel(*aus.fehler)) {
            if (teil.fragen.empty())
                teil.vorher = std::exchange(meldungen, {});
            teil.fragen.push_back(album::Abbruchfrage(std::move(fehler)));
            abgebrochen = true;
        } else {
            meldungen.push_back(std::move(fehler));
        }
    };
    const auto schliesseAeltestesAb = [&] {
        Schreiben s = std::move(schreibend.front());
        schreibend.pop_front();
        vergeben.erase(s.ziel);
        gespeichert(s.index, s.ziel, s.ok->Hole());
    };
    const auto schliesseAlleAb = [&] {
        while (!schreibend.empty())
            schliesseAeltestesAb();
    };

    // The files decoding ahead on the pool: pfade[i + 1 …], up to the first that an earlier file
    // may write. They stop with the run and count to its memory (`platform::Nebenarbeit`).
    const std::vector<bool> wartet = liestGeschriebenes(pfade);
    // A photo that is a link is the user's own: written over, the file it names changes and the
    // link stays. Taken as chosen; a new file beside it replaces a link of its name.
    std::vector<std::string> eigene;
    if (wahl.chkOriginaleUeberschreiben)
        for (const auto& pfad : pfade)
            eigene.push_back(platform::GewaehlteDatei(pfad));
    std::deque<std::unique_ptr<platform::Nebenergebnis<Geladen>>> naechste;
    size_t vorausBis = 0;  // the first file not yet read ahead
    const auto leseVoraus = [&](size_t i) {
        vorausBis = std::max(vorausBis, i);
        for (; vorausBis < pfade.size() && vorausBis < i + tiefe && !wartet[vorausBis]; ++vorausBis)
            naechste.push_back(std::make_unique<platform::Nebenergebnis<Geladen>>(
                [&wahl, &pfad = pfade[vorausBis]] { return ladeUndVerkleinere(wahl, pfad); }));
    };

    leseVoraus(ab);
    size_t i = ab;
    for (; i < pfade.size() && !abgebrochen; ++i) {
        if (fortgang) {
            if (fortgang->Angehalten())
                break;
            fortgang->getan = i;
        }
        const std::string& pfad = pfade[i];
        Geladen geladen;
        const bool vorausGelesen = !naechste.empty();
        if (vorausGelesen) {
            geladen = naechste.front()->Hole();
            naechste.pop_front();
        } else {
            schliesseAlleAb();  // an earlier file may have written this one
            if (abgebrochen)
                break;
        }
        // Not read ahead, or not a JPEG the codec reads: the general loader.
        if (!geladen.bild) {
            if (!vorausGelesen)
                geladen = ladeUndVerkleinere(wahl, pfad);
            if (!geladen.bild) {
                imaging::Leseergebnis gelesen = imaging::LadeFoto(pfad, umgebung);
                geladen.bild = std::make_unique<imaging::cDIBSection>();
                geladen.bild->CreateFromPicture(gelesen.bild);
                geladen.metadaten = std::move(gelesen.metadaten);
                if (geladen.bild->hdc())
                    if ((geladen.neueGroesse = wahl.Groesse(geladen.bild->Width(), geladen.bild->Height())))
                        geladen.bild->effectGroesse(geladen.neueGroesse->breite, geladen.neueGroesse->hoehe);
            }
        }
        // Stopped while it was read: nothing more is written.
        if (fortgang && fortgang->Angehalten())
            break;
        leseVoraus(i + 1);
        imaging::cDIBSection& bild = *geladen.bild;
        if (!bild.hdc()) {
            schliesseAlleAb();
            if (abgebrochen)
                break;
            meldungen.push_back(
                groessenfehler("Das Bild konnte nicht gelesen werden: ", "The picture could not be read: ", pfad));
            continue;
        }
        // Brought to its new size where it was read; none: a size that cannot be made.
        const std::optional<platform::Bildgroesse>& groesse = geladen.neueGroesse;
        if (!groesse || !bild.hdc() || bild.Width() != groesse->breite || bild.Height() != groesse->hoehe) {
            schliesseAlleAb();
            if (abgebrochen)
                break;
            meldungen.push_back(groessenfehler("Das Bild kann nicht auf diese Größe gebracht werden: ",
                                               "The picture cannot be brought to this size: ", pfad));
            continue;
        }

        const std::string endung = schreibbareEndung(pfad);
        std::string ziel;
        if (wahl.chkOriginaleUeberschreiben && !endung.empty()) {
            ziel = pfad;
        } else {
            const platform::PfadTeile teile = platform::TeilePfad(pfad);
            const std::string anhang = wahl.chkOriginaleUeberschreiben
                                           ? std::string()
                                           : "_" + std::to_string(groesse->breite) + "x" + std::to_string(groesse->hoehe);
            const std::string name = NeuerDateiname(teile.datei, anhang, endung.empty() ? ".jpg" : endung);
            ziel = teile.ordner + FreierName(teile.ordner, name);
            // A name free on disk only because its earlier file is still being written: after that
            // write (which may fail) the name is what one file after the other would have found.
            if (vergeben.count(ziel) != 0) {
                schliesseAlleAb();
                if (abgebrochen)
                    break;
                ziel = teile.ordner + FreierName(teile.ordner, name);
            }
        }
        const std::string schreibziel = ziel == pfad && i < eigene.size() ? eigene[i] : ziel;
        const std::string format = platform::Endung(ziel);
        imaging::Bildmetadaten& metadaten = geladen.metadaten;
        if (jpegNebenher && (format == ".jpg" || format == "jpeg")) {
            if (schreibend.size() >= tiefe)
                schliesseAeltestesAb();
            if (abgebrochen)
                break;
            vergeben.insert(ziel);
            schreibend.push_back({i, ziel,
                                  std::make_unique<platform::Nebenergebnis<Schreibausgang>>(
                                      [b = std::shared_ptr<imaging::cDIBSection>(std::move(geladen.bild)), schreibziel,
                                       m = std::move(metadaten)] {
                                          return speichere(*b, schreibziel, m);
                                      })});
        } else {
            schliesseAlleAb();
            if (abgebrochen)
                break;
            gespeichert(i, ziel, speichere(bild, schreibziel, metadaten));
        }
    }
    // A file the part stopped before is the next part's first.
    teil.weiterAb = i;
    schliesseAlleAb();
    return teil;
}

// Asks a part's questions; whether the run goes on after it.
bool gehtWeiter(Groessenteil& teil, const album::Rueckfrage& frage, size_t anzahl)
{
    for (album::Nachricht& f : teil.fragen)
        if (frage(std::exchange(teil.vorher, {}), f) == album::Antwort::Ja)
            return false;
    return !teil.fragen.empty() && teil.weiterAb < anzahl;
}

}  // namespace

album::Ergebnis<std::vector<std::string>> AendereGroessen(const Groessenwahl& wahl,
                                                          const std::vector<std::string>& pfade,
                                                          const album::Rueckfrage& frage,
                                                          const platform::Ladeumgebung& umgebung,
                                                          album::Fortgang* fortgang)
{
    album::Ergebnis<std::vector<std::string>> ergebnis;
    ergebnis.wert.resize(pfade.size());
    size_t ab = 0;
    for (;;) {
        Groessenteil teil = aendereTeil(wahl, pfade, ab, static_cast<bool>(frage), umgebung, fortgang, ergebnis);
        if (!gehtWeiter(teil, frage, pfade.size()))
            return ergebnis;
        ab = teil.weiterAb;
    }
}

namespace {

// The run and what it has made so far, from part to part.
struct Groessenjob {
    Groessenwahl wahl;
    std::vector<std::string> pfade;
    album::Rueckfrage frage;
    std::function<void(album::Ergebnis<std::vector<std::string>>, bool vollendet)> danach;
    platform::Ladeumgebung umgebung;
    album::Ergebnis<std::vector<std::string>> ergebnis;
    size_t ab = 0;
};

// One part of the run as a job; its continuation asks the part's questions and starts the next.
void starteTeil(const std::shared_ptr<Groessenjob>& lauf)
{
    struct Teil {
        Groessenteil halt;
        std::vector<platform::Ladehinweis> hinweise;
    };
    auto teil = std::make_shared<Teil>();
    album::Nebenher(
        album::Text("Die Bilder werden umgerechnet ...", "Resizing the pictures ..."),
        [lauf, teil](album::Fortgang& fortgang) {
            teil->halt = aendereTeil(lauf->wahl, lauf->pfade, lauf->ab, static_cast<bool>(lauf->frage),
                                     platform::MitAbgelegtenHinweisen(lauf->umgebung, teil->hinweise), &fortgang,
                                     lauf->ergebnis);
        },
        [lauf, teil](album::Ausgang ausgang) {
            platform::ZeigeLadehinweise(lauf->umgebung, teil->hinweise);
            if (ausgang.fehler)
                std::rethrow_exception(ausgang.fehler);
            if (ausgang.vollendet && gehtWeiter(teil->halt, lauf->frage, lauf->pfade.size())) {
                lauf->ab = teil->halt.weiterAb;
                starteTeil(lauf);
                return;
            }
            lauf->danach(std::move(lauf->ergebnis), ausgang.vollendet);
        });
}

}  // namespace

void StarteGroessenlauf(const Groessenwahl& wahl, std::vector<std::string> pfade, album::Rueckfrage frage,
                        std::function<void(album::Ergebnis<std::vector<std::string>>, bool vollendet)> danach)
{
    auto lauf = std::make_shared<Groessenjob>();
    lauf->wahl = wahl;
    lauf->pfade = std::move(pfade);
    lauf->frage = std::move(frage);
    lauf->danach = std::move(danach);
    lauf->umgebung = album::Ladeumgebung();
    lauf->ergebnis.wert.resize(lauf->pfade.size());
    starteTeil(lauf);
}

}  // namespace editor
