#include "album/Ablagelauf.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

#include "album/Versteckt.h"
#include "platform/Anlagebuch.h"
#include "platform/Baender.h"
#include "platform/Dateien.h"
#include "platform/Pfade.h"
#include "platform/Textteile.h"

namespace album {

namespace fs = std::filesystem;

namespace {

// A file copied and judged, waiting for its name.
struct Geprueft {
    std::unique_ptr<platform::Zwischendatei> kopie;
    bool entschieden = false;  // nothing to name: its finding is made
};

// The folder the copy goes to, its sub-folder made where missing (`neu` gets what was made). A part
// of it that is anything but a folder of its own (a link that leads elsewhere, a file) puts the copy
// into the album's folder itself.
std::string zielordner(const Ablageauftrag& a, std::vector<std::string>& neu)
{
    std::string ordner = a.albumordner;
    for (const auto& teil : fs::path(a.unterordner)) {
        if (teil.empty())
            continue;
        const std::string weiter = ordner + teil.string();
        std::error_code fehler;
        if (fs::create_directory(weiter, fehler)) {
            neu.push_back(weiter);
            platform::anlagebuch::OrdnerAngelegt(weiter);
        }
        if (!fs::is_directory(fs::symlink_status(weiter, fehler)))
            return a.albumordner;
        ordner = weiter + "/";
    }
    return ordner;
}

// Opens the file, copies it into a temporary file in the album's folder and judges the copy.
void bereite(const Ablageauftrag& a, const Ablagepruefung& p, Geprueft& g, Ablagebefund& befund, Fortgang& fortgang)
{
    g.entschieden = true;
    const std::string name = platform::TeilePfad(a.quelle).datei;
    uint64_t gezaehlt = 0;  // of the progress
    const auto zaehle = [&](uint64_t bis) {
        bis = std::min(bis, a.groesse);
        if (bis > gezaehlt)
            fortgang.getan += bis - std::exchange(gezaehlt, bis);
    };
    // However the file ends, its whole share of the progress is counted.
    const struct Ende {
        const decltype(zaehle)& bis;
        uint64_t groesse;
        ~Ende() { bis(groesse); }
    } ende{zaehle, a.groesse};
    if (fortgang.Angehalten())
        return;
    platform::DateiFehler fehler;
    const int fd = platform::OeffneZumLesen(a.quelle, &fehler);
    struct stat info {};
    if (fd >= 0 && ::fstat(fd, &info) != 0)
        fehler = {std::string(), errno};
    const struct Schliesse {
        int fd;
        ~Schliesse()
        {
            if (fd >= 0)
                ::close(fd);
        }
    } schliesse{fd};
    if (fd < 0 || fehler.nummer != 0) {
        befund.art = Ablagebefund::Art::Fehlgeschlagen;
        befund.ablage = {name, fehler, true};
        return;
    }
    // The real place of what was opened decides too: a link into a hidden folder is refused.
    if (LiegtVersteckt(a.quelle, platform::EchterPfad(fd), p.eigene)) {
        befund.art = Ablagebefund::Art::Versteckt;
        return;
    }
    g.kopie = std::make_unique<platform::Zwischendatei>(a.albumordner);
    bool anDerQuelle = false;
    if (auto nein = platform::KopiereIn(fd, static_cast<uint64_t>(info.st_size), *g.kopie,
                                        [&](uint64_t kopiert) {
                                            zaehle(kopiert);
                                            return !fortgang.Angehalten();
                                        },
                                        &anDerQuelle)) {
        g.kopie.reset();
        befund.art = fortgang.Angehalten() && nein->nummer == ECANCELED ? Ablagebefund::Art::Angehalten
                                                                        : Ablagebefund::Art::Fehlgeschlagen;
        befund.ablage = {name, std::move(nein), anDerQuelle};
        return;
    }
    if (a.klang && !(p.klang && p.klang(g.kopie->Fd(), a.quelle)))
        befund.art = Ablagebefund::Art::KeinKlang;
    else if (!a.klang && !(p.bild && p.bild(g.kopie->Fd(), a.quelle)))
        befund.art = Ablagebefund::Art::KeinBild;
    else
        g.entschieden = false;
    if (g.entschieden)
        g.kopie.reset();
}

// Gives the judged copy its name in its folder.
void lege(const Ablageauftrag& a, Geprueft& g, Ablagebefund& befund, const Fortgang& fortgang)
{
    const std::unique_ptr<platform::Zwischendatei> kopie = std::move(g.kopie);
    if (g.entschieden)
        return;
    if (fortgang.Angehalten()) {
        befund.art = Ablagebefund::Art::Angehalten;
        return;
    }
    const std::string ordner = zielordner(a, befund.neu);
    befund.ablage = LegeAb(*kopie, ordner, platform::TeilePfad(a.quelle).datei);
    if (befund.ablage.fehler) {
        befund.art = Ablagebefund::Art::Fehlgeschlagen;
        return;
    }
    befund.art = Ablagebefund::Art::Gelegt;
    befund.pfad = ordner + befund.ablage.name;
    if (befund.ablage.kopiert)
        befund.neu.push_back(befund.pfad);
}

}  // namespace

std::vector<Ablagebefund> FuehreAblagenAus(const std::vector<Ablageauftrag>& auftraege, const Ablagepruefung& pruefung,
                                           Fortgang& fortgang)
{
    std::vector<Ablagebefund> befunde(auftraege.size());
    std::vector<Geprueft> geprueft(auftraege.size());
    // Every copy goes into the album's folder: a sub-folder swapped for a link after it was made
    // refuses the write instead of leading it elsewhere.
    std::optional<platform::Schreibbereich> bereich;
    if (!auftraege.empty())
        bereich.emplace(auftraege.front().albumordner);
    uint64_t gesamt = 0;
    for (const auto& a : auftraege)
        gesamt += a.groesse;
    fortgang.gesamt = gesamt;
    std::vector<platform::Band> einzeln;
    for (size_t i = 0; i < auftraege.size(); ++i)
        einzeln.push_back({static_cast<int32_t>(i), static_cast<int32_t>(i + 1)});
    // Copied and judged ahead on the pool's threads, at most a few files at a time.
    const size_t vorlauf = 2 * static_cast<size_t>(std::max(platform::Faeden(), 1));
    platform::VerteileVoraus(
        einzeln, vorlauf,
        [&](const platform::Band& b) {
            const auto i = static_cast<size_t>(b.von);
            bereite(auftraege[i], pruefung, geprueft[i], befunde[i], fortgang);
        },
        [&](const platform::Band& b) {
            const auto i = static_cast<size_t>(b.von);
            lege(auftraege[i], geprueft[i], befunde[i], fortgang);
        });
    return befunde;
}

void NimmZurueck(const std::vector<Ablagebefund>& befunde, const std::function<void(const std::string&)>& entferne)
{
    for (auto befund = befunde.rbegin(); befund != befunde.rend(); ++befund)
        for (auto neu = befund->neu.rbegin(); neu != befund->neu.rend(); ++neu)
            entferne(*neu);
}

}  // namespace album
