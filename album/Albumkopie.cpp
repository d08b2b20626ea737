#include "album/Albumkopie.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <set>
#include <system_error>

#include "album/Ablagelauf.h"
#include "album/Dateischreiber.h"
#include "album/Existenz.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Medienbefund.h"
#include "album/Seitendateien.h"
#include "album/Seitenmedien.h"
#include "album/Speicherjournal.h"
#include "album/Versteckt.h"
#include "platform/Fensterpost.h"
#include "platform/Pfade.h"
#include "platform/Textteile.h"

namespace album {

namespace fs = std::filesystem;

std::string ErsterFreierName(const std::string& name, const std::function<bool(const std::string&)>& frei)
{
    const std::string stamm = platform::OhneEndung(name);
    const std::string endung = name.substr(stamm.size());
    std::string kandidat = name;
    for (int n = 2; !frei(kandidat); ++n)
        kandidat = stamm + "_" + std::to_string(n) + endung;
    return kandidat;
}

Ablage LegeAbAus(int quelle, uint64_t laenge, const std::string& ordner, const std::string& wunschname,
                 const std::function<bool(const std::string&)>& vergeben, const std::function<bool(uint64_t)>& weiter)
{
    struct stat selbst {};
    const bool bekannt = ::fstat(quelle, &selbst) == 0;
    bool kopieren = false;
    const std::string name = ErsterFreierName(wunschname, [&](const std::string& kandidat) {
        if (vergeben && vergeben(kandidat))
            return false;
        const std::string ziel = ordner + kandidat;
        struct stat da {};
        // Nothing there, or a folder that cannot be looked into (the copy then says why).
        if (::lstat(ziel.c_str(), &da) != 0) {
            kopieren = true;
            return true;
        }
        struct stat wohin {};
        const bool selbeDatei = bekannt && ::stat(ziel.c_str(), &wohin) == 0 && wohin.st_dev == selbst.st_dev
                                && wohin.st_ino == selbst.st_ino;
        return selbeDatei || platform::GleicherInhalt(quelle, ziel);
    });
    if (!kopieren)
        return {name, std::nullopt};
    bool anDerQuelle = false;
    if (auto fehler = platform::KopiereAtomarAus(quelle, laenge, ordner + name, weiter, &anDerQuelle))
        return {name, std::move(fehler), anDerQuelle};
    return {name, std::nullopt, false, true};
}

Ablage LegeAb(platform::Zwischendatei& kopie, const std::string& ordner, const std::string& wunschname,
              const std::function<bool(const std::string&)>& vergeben)
{
    std::set<std::string> besetzt;  // names another file took after they were looked at
    for (;;) {
        bool frei = false;
        const std::string name = ErsterFreierName(wunschname, [&](const std::string& kandidat) {
            if (besetzt.contains(kandidat) || (vergeben && vergeben(kandidat)))
                return false;
            struct stat da {};
            if (::lstat((ordner + kandidat).c_str(), &da) != 0) {
                frei = true;
                return true;
            }
            return platform::GleicherInhalt(kopie.Fd(), ordner + kandidat);
        });
        if (!frei)
            return {name, std::nullopt};
        auto fehler = kopie.Benenne(ordner + name);
        if (!fehler)
            return {name, std::nullopt, false, true};
        if (fehler->nummer != EEXIST)
            return {name, std::move(fehler)};
        besetzt.insert(name);
    }
}

Ablage LegeAb(const std::string& quelle, const std::string& ordner, const std::string& wunschname,
              const std::function<bool(const std::string&)>& vergeben)
{
    platform::DateiFehler fehler;
    const int fd = platform::OeffneZumLesen(quelle, &fehler);
    struct stat info {};
    if (fd >= 0 && ::fstat(fd, &info) != 0)
        fehler = {std::string(), errno};
    if (fd < 0 || fehler.nummer != 0) {
        if (fd >= 0)
            ::close(fd);
        return {wunschname, fehler, true};
    }
    Ablage ablage = LegeAbAus(fd, static_cast<uint64_t>(info.st_size), ordner, wunschname, vergeben);
    ::close(fd);
    return ablage;
}

std::string Ablagegrund(const Ablage& ablage)
{
    if (!ablage.fehler)
        return {};
    return ablage.quelleUnlesbar ? Lesefehlertext(*ablage.fehler) : Fehlertext(*ablage.fehler);
}

Nachricht Kopierfehler(const std::string& quelle, const std::string& grund)
{
    return {Text("Das Bild konnte nicht ins Albumverzeichnis kopiert werden: ",
                 "The picture could not be copied to the album directory: ")
                + quelle + "\r" + grund,
            Stil::Stopp, Text("Fehler", "error")};
}

Nachricht DraussenNachricht(const std::vector<Draussen>& seiten)
{
    using Liste = std::vector<std::string> Draussen::*;
    const auto leer = [&](Liste dateien) {
        return std::all_of(seiten.begin(), seiten.end(), [&](const Draussen& s) { return (s.*dateien).empty(); });
    };
    const bool fehler = !leer(&Draussen::dateien);
    const size_t abschnitte = (fehler ? 1 : 0) + (leer(&Draussen::abgelehnt) ? 0 : 1);
    std::string text;
    // Each part names pages and files in its share of the lines; what does not fit is counted.
    const auto abschnitt = [&](const std::string& kopf, Liste dateien) {
        if (leer(dateien))
            return;
        text += (text.empty() ? "" : "\r\r") + kopf;
        const size_t platz = std::max<size_t>(kDraussenZeilen / std::max<size_t>(abschnitte, 1), 2);
        size_t zeilen = 0;
        size_t ausgelassen = 0;
        for (const auto& seite : seiten) {
            const auto& liste = seite.*dateien;
            if (liste.empty())
                continue;
            // A page is named only with at least one of its files.
            if (zeilen + 2 > platz) {
                ausgelassen += liste.size();
                continue;
            }
            text += "\r\r[" + seite.seite + "]";
            ++zeilen;
            for (const auto& datei : liste) {
                if (zeilen >= platz) {
                    ++ausgelassen;
                    continue;
                }
                text += "\r" + datei;
                ++zeilen;
            }
        }
        if (ausgelassen > 0)
            text += "\r\r" + Weitere(ausgelassen);
    };
    abschnitt(Text("Diese Dateien konnten nicht ins Albumverzeichnis kopiert werden. Ihre Seiten verweisen "
                   "weiter auf sie außerhalb davon und bleiben als geändert markiert; das nächste Speichern "
                   "versucht es erneut:",
                   "These files could not be copied to the album directory. Their pages still refer to them "
                   "outside it and stay marked as changed; the next save tries again:"),
              &Draussen::dateien);
    abschnitt(Text("Diese Dateien wurden nicht ins Albumverzeichnis kopiert: Sie sind weder Bilder, die das Programm "
                   "lesen kann, noch Klänge, die es abspielen kann, oder sie liegen in einem versteckten Ordner. "
                   "Ihre Seiten verweisen weiter auf sie außerhalb davon:",
                   "These files were not copied to the album directory: they are neither pictures the program can read "
                   "nor sounds it can play, or they lie in a hidden folder. Their pages still refer to them outside it:"),
              &Draussen::abgelehnt);
    if (fehler)
        return Fehlernachricht(std::move(text));
    return {std::move(text), Stil::Ok | Stil::Ausrufezeichen, Text("Warnung", "Attention")};
}

namespace {

// The open session; the window's thread alone uses it.
Ablagesitzung* gOffen = nullptr;

// Whether `LegeSeitenmedienAb` places the file: it lies outside the album's folder, and the album
// keeps it there.
bool gehoertInsAlbum(const std::string& pfad)
{
    return !pfad.empty() && !ImAlbumordner(kern().AlbumDaten, pfad) && Existiert(pfad, true) && !IstMitgeliefert(pfad);
}

// The sources of the page that lie outside the album's folder, each once, in the order the page
// shows them, with the place it first shows each in: the page's sound, or a picture's place. A
// source the session `sitzung` placed counts too: a file gone since keeps its finding.
std::vector<std::pair<std::string, bool>> quellenDerSeite(const tSeite& seite, const Ablagesitzung* sitzung)
{
    std::vector<std::pair<std::string, bool>> quellen;
    std::set<std::string> gesehen;
    FuerJedesMedium(seite, [&](const std::string& pfad) {
        const std::pair<std::string, bool> quelle{pfad, &pfad == &seite.Seitenklang};
        if (gesehen.insert(pfad).second && ((sitzung && sitzung->Fund(quelle)) || gehoertInsAlbum(pfad)))
            quellen.push_back(quelle);
    });
    return quellen;
}

// The sub-folder (ending in '/') of the album's folder that a file below the folder a save-as
// leaves (`VorigerAlbumordner`) keeps there: the picture index's thumbnails stay in theirs, where
// the export remakes them. "" for any other file.
std::string unterordner(const std::string& quelle)
{
    const auto& k = kern();
    const auto unten = k.VorigerAlbumordner.empty() ? std::nullopt : platform::RelativImOrdner(quelle, k.VorigerAlbumordner);
    if (!unten)
        return {};
    const std::string ordner = fs::path(*unten).parent_path().generic_string();
    return ordner.empty() ? std::string() : ordner + "/";
}

uint64_t groesseVon(const std::string& pfad)
{
    std::error_code fehler;
    const auto n = fs::file_size(pfad, fehler);
    return fehler ? 0 : static_cast<uint64_t>(n);
}

}  // namespace

Ablagesitzung::Ablagesitzung()
{
    if (!gOffen) {
        gOffen = this;
        mOffen = true;
    }
}

Ablagesitzung::~Ablagesitzung()
{
    if (mOffen)
        gOffen = nullptr;
}

Ablagesitzung* Ablagesitzung::Offene() { return gOffen; }

const Ablagesitzung::Eintrag* Ablagesitzung::Fund(const Quelle& quelle) const
{
    const auto it = mEintraege.find(quelle);
    return it == mEintraege.end() ? nullptr : &it->second;
}

void Ablagesitzung::Lege(const std::vector<Quelle>& quellen, std::function<void(bool fertig)> danach)
{
    const auto& album = kern().AlbumDaten;
    std::vector<Ablageauftrag> auftraege;
    std::set<Quelle> geplant;
    for (const auto& quelle : quellen)
        if (!album.Albumpfad.empty() && !mEintraege.contains(quelle) && geplant.insert(quelle).second)
            auftraege.push_back({quelle.first, quelle.second, album.Albumpfad, unterordner(quelle.first),
                                 groesseVon(quelle.first)});
    if (auftraege.empty()) {
        danach(true);
        return;
    }
    struct Lauf {
        std::vector<Ablageauftrag> auftraege;
        std::vector<Ablagebefund> befunde;
        std::atomic<bool> zurueckgenommen{false};
        std::unique_ptr<platform::Anlagebuch> journal;
    };
    auto lauf = std::make_shared<Lauf>();
    lauf->auftraege = std::move(auftraege);
    const Ablagepruefung pruefung{haken().IstGanzesBild, haken().IstSpielbarerKlang, EigeneOrdner()};
    const auto entferne = haken().Entferne;
    // Copies a killed run leaves are named for the next start to remove: in the journal of the save
    // this run is part of, else in one of its own.
    lauf->journal = BeginneSpeicherjournalWennNoetig(album.Albumpfad);
    Nebenher(Text("Die Dateien der Seiten werden ins Albumverzeichnis kopiert ...",
                  "Copying the pages' files into the album directory ..."),
             [lauf, pruefung, entferne](Fortgang& fortgang) {
                 lauf->befunde = FuehreAblagenAus(lauf->auftraege, pruefung, fortgang);
                 // Removing gigabytes waits on the disk: here, behind the window.
                 if (fortgang.Angehalten()) {
                     fortgang.NimmtZurueck(KopienEntfernenText());
                     NimmZurueck(lauf->befunde, entferne);
                     lauf->zurueckgenommen = true;
                 }
             },
             [this, lauf, entferne, danach = std::move(danach)](Ausgang ausgang) {
                 if (ausgang.fehler)
                     std::rethrow_exception(ausgang.fehler);
                 if (!ausgang.vollendet && !lauf->zurueckgenommen) {
                     // Stopped after the worker's last look, with every copy made: taken back all the same.
                     Nebenher(KopienEntfernenText(),
                              [lauf, entferne](Fortgang&) { NimmZurueck(lauf->befunde, entferne); },
                              [lauf, danach](Ausgang) {
                                  lauf->journal.reset();
                                  danach(false);
                              });
                     return;
                 }
                 // The run's copies are kept or taken back: its journal has nothing more to name.
                 lauf->journal.reset();
                 if (!ausgang.vollendet) {
                     danach(false);
                     return;
                 }
                 uebernimm(lauf->auftraege, lauf->befunde);
                 danach(true);
             });
}

void Ablagesitzung::uebernimm(const std::vector<Ablageauftrag>& auftraege, const std::vector<Ablagebefund>& befunde)
{
    for (size_t i = 0; i < auftraege.size() && i < befunde.size(); ++i) {
        const Ablagebefund& befund = befunde[i];
        if (befund.art == Ablagebefund::Art::Angehalten)
            continue;
        mNeu.insert(mNeu.end(), befund.neu.begin(), befund.neu.end());
        Eintrag eintrag{befund.art == Ablagebefund::Art::Gelegt ? befund.pfad : auftraege[i].quelle, std::nullopt,
                        std::nullopt};
        switch (befund.art) {
        case Ablagebefund::Art::Fehlgeschlagen:
            eintrag.draussen = Ablagegrund(befund.ablage);
            break;
        case Ablagebefund::Art::Versteckt:
            eintrag.abgelehnt = VersteckterOrdnerGrund();
            break;
        case Ablagebefund::Art::KeinBild:
            eintrag.abgelehnt = Text("keine lesbare Bilddatei", "not a picture file that can be read");
            break;
        case Ablagebefund::Art::KeinKlang:
            eintrag.abgelehnt = Text("keine abspielbare Klangdatei", "not a sound file that can be played");
            break;
        case Ablagebefund::Art::Gelegt:
        case Ablagebefund::Art::Angehalten:
            break;
        }
        mEintraege[{auftraege[i].quelle, auftraege[i].klang}] = std::move(eintrag);
    }
}

void LegeVorausAb(const std::vector<const tSeite*>& seiten, std::function<void(bool fertig)> danach)
{
    std::vector<Ablagesitzung::Quelle> quellen;
    for (const tSeite* seite : seiten) {
        auto dazu = quellenDerSeite(*seite, nullptr);
        quellen.insert(quellen.end(), dazu.begin(), dazu.end());
    }
    Ablagesitzung::Offene()->Lege(quellen, std::move(danach));
}

void LegeSeitenmedienAb(std::function<tSeite*()> seite, std::function<void(Seitenablage)> danach)
{
    const tSeite* vorher = seite();
    if (!vorher || kern().AlbumDaten.Albumpfad.empty()) {
        danach({});
        return;
    }
    // A session of its own unless one is open; it lives until the copies are in.
    auto eigene = std::make_shared<Ablagesitzung>();
    Ablagesitzung* sitzung = Ablagesitzung::Offene();
    auto quellen = quellenDerSeite(*vorher, sitzung);
    sitzung->Lege(quellen, [eigene, sitzung, quellen, seite = std::move(seite), danach = std::move(danach)](bool fertig) mutable {
        Seitenablage ergebnis;
        tSeite* jetzt = fertig ? seite() : nullptr;
        ergebnis.abgebrochen = !fertig;
        if (jetzt) {
            // Each source is placed (and named when it stays outside) once, however many elements show it.
            std::map<std::string, std::string> gelegt;
            for (const auto& quelle : quellen) {
                const Ablagesitzung::Eintrag* eintrag = sitzung->Fund(quelle);
                if (!eintrag)
                    continue;
                gelegt[quelle.first] = eintrag->pfad;
                if (eintrag->draussen)
                    ergebnis.draussen.push_back(quelle.first + " (" + *eintrag->draussen + ")");
                if (eintrag->abgelehnt)
                    ergebnis.abgelehnt.push_back(quelle.first + " (" + *eintrag->abgelehnt + ")");
            }
            FuerJedesMedium(*jetzt, [&](std::string& pfad) {
                if (const auto it = gelegt.find(pfad); it != gelegt.end())
                    pfad = it->second;
            });
        }
        // Closed before what follows: the next page's placing judges its files anew.
        eigene.reset();
        danach(std::move(ergebnis));
    });
}

bool HatMedienDraussen(const tSeite& seite)
{
    if (kern().AlbumDaten.Albumpfad.empty())
        return false;
    const Ablagesitzung* sitzung = Ablagesitzung::Offene();
    return std::ranges::any_of(quellenDerSeite(seite, sitzung), [&](const Ablagesitzung::Quelle& quelle) {
        const Ablagesitzung::Eintrag* eintrag = sitzung ? sitzung->Fund(quelle) : nullptr;
        return !eintrag || !eintrag->abgelehnt;
    });
}

bool HatAlbumordner()
{
    const auto& a = kern().AlbumDaten;
    return !a.Albumdatei.empty() && !a.Albumpfad.empty();
}

std::string KopienEntfernenText() { return Text("Kopien werden entfernt ...", "Removing copies ..."); }

void KopiereInsAlbumordner(const std::string& quelle, std::function<void(Ergebnis<std::string>)> danach)
{
    const auto& album = kern().AlbumDaten;
    if (quelle.empty() || album.Albumpfad.empty() || platform::TeilePfad(quelle).datei.empty()
        || ImAlbumordner(album, quelle)) {
        danach({quelle, {}});
        return;
    }
    // The dialogs' pictures (a background, a button) may be a received album's page's; a
    // design's picture the user chose to copy comes along too.
    auto eigene = std::make_shared<Ablagesitzung>();
    Ablagesitzung* offen = Ablagesitzung::Offene();
    offen->Lege({{quelle, false}}, [eigene, offen, quelle, danach = std::move(danach)](bool fertig) mutable {
        Ergebnis<std::string> ergebnis{quelle, {}};
        if (const Ablagesitzung::Eintrag* eintrag = fertig ? offen->Fund({quelle, false}) : nullptr) {
            if (const auto& grund = eintrag->draussen ? eintrag->draussen : eintrag->abgelehnt)
                ergebnis.nachrichten = {Kopierfehler(quelle, *grund)};
            else
                ergebnis.wert = eintrag->pfad;
        }
        // Our session ends before the caller goes on: a copy it starts from here opens its own,
        // rather than one that ends when this call's job does.
        eigene.reset();
        danach(std::move(ergebnis));
    });
}

}  // namespace album
