#include "album/Ablagelauf.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "album/Versteckt.h"
#include "platform/Baender.h"
#include "platform/Dateien.h"
#include "platform/Pfade.h"

namespace album {

namespace fs = std::filesystem;

namespace {

// A file opened and judged, waiting for its copy.
struct Geprueft {
    int fd = -1;
    uint64_t groesse = 0;
    bool entschieden = false;  // nothing to copy: its finding is made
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
        if (fs::create_directory(weiter, fehler))
            neu.push_back(weiter);
        if (!fs::is_directory(fs::symlink_status(weiter, fehler)))
            return a.albumordner;
        ordner = weiter + "/";
    }
    return ordner;
}

void pruefe(const Ablageauftrag& a, const Ablagepruefung& p, Geprueft& g, Ablagebefund& befund)
{
    platform::DateiFehler fehler;
    g.fd = platform::OeffneZumLesen(a.quelle, &fehler);
    struct stat info {};
    if (g.fd >= 0 && ::fstat(g.fd, &info) != 0)
        fehler = {std::string(), errno};
    if (g.fd < 0 || fehler.nummer != 0) {
        befund.art = Ablagebefund::Art::Fehlgeschlagen;
        befund.ablage = {platform::TeilePfad(a.quelle).datei, fehler, true};
        g.entschieden = true;
        return;
    }
    g.groesse = static_cast<uint64_t>(info.st_size);
    // The real place of what was opened decides too: a link into a hidden folder is refused.
    if (LiegtVersteckt(a.quelle, platform::EchterPfad(g.fd), p.eigene))
        befund.art = Ablagebefund::Art::Versteckt;
    else if (a.klang && !(p.klang && p.klang(g.fd, a.quelle)))
        befund.art = Ablagebefund::Art::KeinKlang;
    else if (!a.klang && !(p.bild && p.bild(g.fd, a.quelle)))
        befund.art = Ablagebefund::Art::KeinBild;
    else
        return;
    g.entschieden = true;
}

void kopiere(const Ablageauftrag& a, Geprueft& g, Ablagebefund& befund, Fortgang& fortgang)
{
    const uint64_t vorher = fortgang.getan.load();
    if (g.entschieden || fortgang.Angehalten()) {
        fortgang.getan += a.groesse;
        return;
    }
    const std::string ordner = zielordner(a, befund.neu);
    befund.ablage = LegeAbAus(g.fd, g.groesse, ordner, platform::TeilePfad(a.quelle).datei, {}, [&](uint64_t kopiert) {
        fortgang.getan = vorher + std::min(kopiert, a.groesse);
        return !fortgang.Angehalten();
    });
    fortgang.getan = vorher + a.groesse;
    if (befund.ablage.fehler) {
        befund.art = fortgang.Angehalten() && befund.ablage.fehler->nummer == ECANCELED ? Ablagebefund::Art::Angehalten
                                                                                       : Ablagebefund::Art::Fehlgeschlagen;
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
    // Judged ahead on the pool's threads, at most a few files open at a time.
    const size_t vorlauf = 2 * static_cast<size_t>(std::max(platform::Faeden(), 1));
    platform::VerteileVoraus(
        einzeln, vorlauf,
        [&](const platform::Band& b) {
            const auto i = static_cast<size_t>(b.von);
            if (!fortgang.Angehalten())
                pruefe(auftraege[i], pruefung, geprueft[i], befunde[i]);
            else
                geprueft[i].entschieden = true;
        },
        [&](const platform::Band& b) {
            const auto i = static_cast<size_t>(b.von);
            kopiere(auftraege[i], geprueft[i], befunde[i], fortgang);
            if (geprueft[i].fd >= 0)
                ::close(std::exchange(geprueft[i].fd, -1));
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
