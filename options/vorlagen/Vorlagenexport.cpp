#include "options/vorlagen/Vorlagenexport.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <system_error>

#include "album/Albumdatei.h"
#include "album/Dateischreiber.h"
#include "album/Kern.h"
#include "album/Nebenlauf.h"
#include "album/Speicherjournal.h"
#include "album/Versteckt.h"
#include "archiv/ZipArchiv.h"
#include "imaging/Bildurteil.h"
#include "options/vorlagen/Vorlagenkatalog.h"
#include "platform/Dateien.h"
#include "platform/Pfade.h"
#include "platform/Textteile.h"

namespace vorlagen {

namespace fs = std::filesystem;

namespace {


// "Name.jpg", then "Name-2.jpg", "Name-3.jpg", … until the name is free.
std::string FreierName(const std::string& datei, std::set<std::string>& vergeben)
{
    std::string name = datei;
    const std::string stamm = platform::OhneEndung(datei);
    const std::string endung = datei.substr(stamm.size());
    for (int n = 2; vergeben.count(name); ++n)
        name = stamm + "-" + std::to_string(n) + endung;
    vergeben.insert(name);
    return name;
}

// Why a picture of the template stays out of the archive.
enum class Ausschluss { Keiner, Unlesbar, Versteckt, KeinBild, Kopierfehler, Angehalten };

// Opens `quelle` once, judges it there and copies it to `ziel` from there; `grund` says why not.
// Reads nothing of the program's records.
void nimmAuf(const std::string& quelle, const std::string& ziel, const std::vector<std::string>& eigene,
             Ausschluss& grund, std::optional<platform::DateiFehler>& fehler)
{
    platform::DateiFehler f;
    const int fd = platform::OeffneZumLesen(quelle, &f);
    if (fd < 0) {
        grund = Ausschluss::Unlesbar;
        fehler = f;
        return;
    }
    struct stat info {};
    if (album::LiegtVersteckt(quelle, platform::EchterPfad(fd), eigene))
        grund = Ausschluss::Versteckt;
    else if (::fstat(fd, &info) != 0 || !imaging::IstGanzesBild(fd, quelle))
        grund = Ausschluss::KeinBild;
    else if ((fehler = platform::KopiereAtomarAus(fd, static_cast<uint64_t>(info.st_size), ziel)))
        grund = Ausschluss::Kopierfehler;
    ::close(fd);
}

std::string grundText(Ausschluss grund, const std::optional<platform::DateiFehler>& fehler)
{
    switch (grund) {
    case Ausschluss::Unlesbar:
        return album::Lesefehlertext(fehler.value_or(platform::DateiFehler{}));
    case Ausschluss::Versteckt:
        return album::VersteckterOrdnerGrund();
    case Ausschluss::KeinBild:
        return album::Text("keine lesbare Bilddatei", "not a picture file that can be read");
    case Ausschluss::Kopierfehler:
        return album::Fehlertext(fehler.value_or(platform::DateiFehler{}));
    case Ausschluss::Angehalten:
        return album::Text("abgebrochen", "cancelled");
    case Ausschluss::Keiner:
        break;
    }
    return {};
}

void SammleSeite(const album::tSeite& seite, int gruppe, std::vector<std::string>& bilder)
{
    auto neu = [&](const std::string& pfad) {
        if (!pfad.empty())
            bilder.push_back(pfad);
    };
    switch (gruppe) {
    case 0:
        for (size_t i = 1; i < seite.Bilder.size(); ++i)
            if (seite.Bilder[i].Frei == 0)
                neu(seite.Bilder[i].Bilddatei);
        break;
    case 1:
        for (size_t i = 1; i < seite.Panoramen.size(); ++i) {
            const auto& p = seite.Panoramen[i];
            if (p.Frei != 0)
                continue;
            // Pictures 1 to the count; the count is bounded by the record's pictures.
            for (int b = 1; b <= p.MaxBild + 1 && b <= album::kPanoramaBilder; ++b)
                neu(p.Panoramabilder[static_cast<size_t>(b - 1)].BildURL);
        }
        break;
    case 2:
        neu(seite.Navigation.BildZurueck);
        neu(seite.Navigation.BildInhalt);
        neu(seite.Navigation.BildVor);
        break;
    default:
        neu(seite.Hintergrundbild);
    }
}

// Every picture path of a template, each by reference, so the export can rename them.
template <class Seite, class F>
void JedesBild(Seite& seite, F&& f)
{
    for (size_t i = 1; i < seite.Bilder.size(); ++i)
        if (seite.Bilder[i].Frei == 0)
            f(seite.Bilder[i].Bilddatei);
    for (size_t i = 1; i < seite.Panoramen.size(); ++i)
        if (seite.Panoramen[i].Frei == 0)
            for (auto& b : seite.Panoramen[i].Panoramabilder)
                f(b.BildURL);
    f(seite.Navigation.BildZurueck);
    f(seite.Navigation.BildInhalt);
    f(seite.Navigation.BildVor);
    f(seite.Hintergrundbild);
}

}  // namespace

std::vector<std::string> Vorlagenbilder(const album::tAlbum& vorlage)
{
    std::vector<std::string> bilder;
    for (int gruppe = 0; gruppe < 4; ++gruppe) {
        SammleSeite(vorlage.Seitenvorlage, gruppe, bilder);
        SammleSeite(vorlage.Umschlagvorlage, gruppe, bilder);
    }
    return bilder;
}

std::string Bilddatei(const std::string& gespeichert)
{
    if (gespeichert.empty() || platform::IstAbsoluterPfad(gespeichert))
        return gespeichert;
    return album::kern().Programmpfad + gespeichert;
}

Exportwerte WerteFuerDenExport()
{
    return {album::kern().Programmpfad, album::EigeneOrdner(), album::kern().AlbumDaten.MailIgnorEndungen};
}

Exportergebnis ExportiereVorlage(const std::string& vorlage, const std::string& archiv, const Exportwerte& werte,
                                 album::Fortgang& fortgang)
{
    // A stored picture path as a file path: a relative one counts from the program folder.
    const auto bilddatei = [&werte](const std::string& gespeichert) {
        return gespeichert.empty() || platform::IstAbsoluterPfad(gespeichert) ? gespeichert
                                                                               : werte.programmordner + gespeichert;
    };
    Exportergebnis ergebnis;
    auto gelesen = album::LeseAlbumDatei(vorlage);
    if (!gelesen) {
        ergebnis.art = Exportergebnis::Art::Lesefehler;
        const std::string grund = gelesen.fehler.beschreibung.empty()
                                      ? album::LesefehlerText(gelesen.fehler, vorlage, album::Dateiart::Vorlage)
                                      : gelesen.fehler.beschreibung;
        ergebnis.meldung = LadefehlerText(vorlage, grund, Anlass::Export);
        ergebnis.nachrichten.push_back({ergebnis.meldung, album::Stil::Ok, ""});
        return ergebnis;
    }
    album::tAlbum kopie = std::move(*gelesen.wert);

    std::error_code tempFehler;
    // The archive is written beside its place; a run cut off by the program's end leaves its
    // temporary file there, and the staging folder, which the next start find by the journals.
    const auto archivjournal = album::BeginneZwischendateienjournale({platform::TeilePfad(archiv).ordner});
    std::unique_ptr<platform::Anlagebuch> bereitjournal;
    // Staged in a folder of its own, so the undo snapshots in the program's Temp folder stay untouched.
    const fs::path temp = fs::temp_directory_path(tempFehler);
    platform::EigenerOrdner bereit(tempFehler ? std::string() : (temp / "brisora-vorlage-XXXXXX").string());
    if (!bereit.Ordner().empty()) {
        bereitjournal = album::BeginneSpeicherjournal(bereit.Ordner());
        if (bereitjournal)
            bereitjournal->OrdnerIstNeu();
    }
    if (bereit.Ordner().empty()) {
        ergebnis.art = Exportergebnis::Art::Schreibfehler;
        ergebnis.meldung = album::Text("Kein temporärer Ordner für den Export: ", "No temporary folder for the export: ") +
                           archiv;
        ergebnis.nachrichten.push_back(album::Schreibfehler(archiv, ergebnis.meldung));
        return ergebnis;
    }

    // Each source file once, under a name of its own.
    std::map<std::string, std::string> bereitgestellt;  // source file -> entry name, "" when missing
    std::set<std::string> vergeben;
    std::vector<std::string> liste;
    const std::string name = platform::OhneEndung(platform::TeilePfad(vorlage).datei);
    vergeben.insert(name + ".vor");
    vergeben.insert(name + ".jpg");
    struct Bild {
        std::string gespeichert;
        std::string schluessel;
        std::string quelle;
        std::string eintrag;
        Ausschluss grund = Ausschluss::Keiner;
        std::optional<platform::DateiFehler> fehler;
    };
    std::vector<Bild> bilder;
    for (const std::string& gespeichert : Vorlagenbilder(kopie)) {
        const std::string quelle = bilddatei(gespeichert);
        std::error_code fehler;
        const std::string schluessel = fs::weakly_canonical(quelle, fehler).string();
        if (bereitgestellt.count(fehler ? quelle : schluessel))
            continue;
        std::string& eintrag = bereitgestellt[fehler ? quelle : schluessel];
        eintrag = FreierName(platform::TeilePfad(quelle).datei, vergeben);
        bilder.push_back({gespeichert, fehler ? quelle : schluessel, quelle, eintrag, Ausschluss::Keiner, std::nullopt});
    }
    // A template received from someone else may name any file of the user's: only a picture, and
    // none from a hidden folder, goes into an archive that is passed on. Each file is opened once,
    // judged and copied from there.
    const std::string ordner = bereit.Ordner();
    fortgang.gesamt = bilder.size();
    for (Bild& bild : bilder) {
        if (fortgang.Angehalten())
            bild.grund = Ausschluss::Angehalten;
        else
            nimmAuf(bild.quelle, ordner + bild.eintrag, werte.eigeneOrdner, bild.grund, bild.fehler);
        ++fortgang.getan;
    }
    std::string ausgelassen;
    for (const Bild& bild : bilder) {
        if (bild.grund == Ausschluss::Keiner) {
            liste.push_back(ordner + bild.eintrag);
            continue;
        }
        ergebnis.fehlend.push_back(bild.gespeichert);
        bereitgestellt[bild.schluessel].clear();
        ausgelassen += "\r" + bild.quelle + " (" + grundText(bild.grund, bild.fehler) + ")";
    }
    if (!ausgelassen.empty())
        ergebnis.nachrichten.push_back({album::Text("Diese Bilder der Vorlage wurden nicht ins Archiv übernommen:",
                                                    "These pictures of the template were not taken into the archive:")
                                            + ausgelassen,
                                        album::Stil::Ok | album::Stil::Ausrufezeichen, album::Text("Warnung", "Attention")});

    // The template names its pictures by their entries; a picture that is not in the archive keeps
    // its stored path, as a template with a missing picture does.
    auto umbenennen = [&](std::string& pfad) {
        if (pfad.empty())
            return;
        std::error_code fehler;
        const std::string quelle = bilddatei(pfad);
        const std::string schluessel = fs::weakly_canonical(quelle, fehler).string();
        const auto it = bereitgestellt.find(fehler ? quelle : schluessel);
        if (it != bereitgestellt.end() && !it->second.empty())
            pfad = it->second;
    };
    JedesBild(kopie.Seitenvorlage, umbenennen);
    JedesBild(kopie.Umschlagvorlage, umbenennen);
    const std::string vorlagenEintrag = bereit.Ordner() + name + ".vor";
    if (auto fehler = platform::SchreibeAtomar(vorlagenEintrag,
                                               album::AlbumAlsBytes(kopie, album::KopfFuer(album::Dateiart::Vorlage)))) {
        ergebnis.art = Exportergebnis::Art::Schreibfehler;
        ergebnis.meldung = album::Fehlertext(*fehler);
        ergebnis.nachrichten.push_back(album::Schreibfehler(vorlagenEintrag, *fehler));
        return ergebnis;
    }
    liste.push_back(vorlagenEintrag);
    const std::string vorschau = platform::TeilePfad(vorlage).ordner + name + ".jpg";
    std::error_code fehler;
    if (fs::is_regular_file(vorschau, fehler) && !platform::KopiereAtomar(vorschau, bereit.Ordner() + name + ".jpg"))
        liste.push_back(bereit.Ordner() + name + ".jpg");

    auto gepackt = archiv::ErstelleZipArchiv(liste, archiv, bereit.Ordner(), werte.auslassen);
    auto zip = album::Sammle(std::move(gepackt), ergebnis.nachrichten);
    if (zip.art != archiv::ZipErgebnis::Art::Ok) {
        ergebnis.art = Exportergebnis::Art::Schreibfehler;
        ergebnis.meldung = zip.beschreibung;
        return ergebnis;
    }
    ergebnis.eintraege = std::move(zip.eintraege);
    return ergebnis;
}

}  // namespace vorlagen
