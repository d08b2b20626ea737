#include "album/Albumkopie.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "album/Dateischreiber.h"
#include "album/Kern.h"
#include "album/Seitendateien.h"
#include "platform/Textteile.h"

namespace album {

namespace fs = std::filesystem;

namespace {

// An open source or target that closes on every path.
struct Lesedatei {
    int fd;
    explicit Lesedatei(const std::string& pfad) : fd(platform::OeffneZumLesen(pfad)) {}
    ~Lesedatei()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Lesedatei(const Lesedatei&) = delete;
    Lesedatei& operator=(const Lesedatei&) = delete;

    // Reads up to `n` bytes; -1 on a failure.
    ssize_t lies(uint8_t* ziel, size_t n) const
    {
        size_t gelesen = 0;
        while (gelesen < n) {
            const ssize_t r = ::read(fd, ziel + gelesen, n - gelesen);
            if (r < 0 && errno == EINTR)
                continue;
            if (r < 0)
                return -1;
            if (r == 0)
                break;
            gelesen += static_cast<size_t>(r);
        }
        return static_cast<ssize_t>(gelesen);
    }
};

bool gleicherInhalt(const std::string& a, const std::string& b)
{
    std::error_code fehler;
    if (!fs::is_regular_file(a, fehler) || !fs::is_regular_file(b, fehler)
        || fs::file_size(a, fehler) != fs::file_size(b, fehler) || fehler)
        return false;
    const Lesedatei ea(a);
    const Lesedatei eb(b);
    if (ea.fd < 0 || eb.fd < 0)
        return false;
    std::vector<uint8_t> pa(size_t{1} << 16), pb(pa.size());
    for (;;) {
        const ssize_t na = ea.lies(pa.data(), pa.size());
        const ssize_t nb = eb.lies(pb.data(), pb.size());
        if (na < 0 || na != nb || !std::equal(pa.begin(), pa.begin() + na, pb.begin()))
            return false;
        if (na == 0)
            return true;
    }
}

}  // namespace

std::string ErsterFreierName(const std::string& name, const std::function<bool(const std::string&)>& frei)
{
    const std::string stamm = platform::OhneEndung(name);
    const std::string endung = name.substr(stamm.size());
    std::string kandidat = name;
    for (int n = 2; !frei(kandidat); ++n)
        kandidat = stamm + "_" + std::to_string(n) + endung;
    return kandidat;
}

Ablage LegeAb(const std::string& quelle, const std::string& ordner, const std::string& wunschname,
              const std::function<bool(const std::string&)>& vergeben)
{
    bool kopieren = false;
    const std::string name = ErsterFreierName(wunschname, [&](const std::string& kandidat) {
        if (vergeben && vergeben(kandidat))
            return false;
        const std::string ziel = ordner + kandidat;
        std::error_code fehler;
        const auto art = fs::symlink_status(ziel, fehler).type();
        // Nothing there, or a folder that cannot be looked into (the copy then says why).
        if (art == fs::file_type::not_found || art == fs::file_type::none) {
            kopieren = true;
            return true;
        }
        return fs::equivalent(quelle, ziel, fehler) || gleicherInhalt(quelle, ziel);
    });
    if (!kopieren)
        return {name, std::nullopt};
    if (auto fehler = platform::KopiereAtomar(quelle, ordner + name))
        return {name, std::move(fehler), Lesedatei(quelle).fd < 0};
    return {name, std::nullopt};
}

Nachricht Kopierfehler(const std::string& quelle, const platform::DateiFehler& fehler)
{
    return {Text("Das Bild konnte nicht ins Albumverzeichnis kopiert werden: ",
                 "The picture could not be copied to the album directory: ")
                + quelle + "\r" + Fehlertext(fehler),
            Stil::Stopp, Text("Fehler", "error")};
}

Nachricht DraussenNachricht(const std::vector<Draussen>& seiten)
{
    std::string text = Text("Diese Dateien konnten nicht ins Albumverzeichnis kopiert werden. Ihre Seiten verweisen "
                            "weiter auf sie außerhalb davon und bleiben als geändert markiert; das nächste Speichern "
                            "versucht es erneut:",
                            "These files could not be copied to the album directory. Their pages still refer to them "
                            "outside it and stay marked as changed; the next save tries again:");
    for (const auto& seite : seiten) {
        text += "\r\r[" + seite.seite + "]";
        for (const auto& datei : seite.dateien)
            text += "\r" + datei;
    }
    return Fehlernachricht(std::move(text));
}

void FuerJedesMedium(tSeite& seite, const std::function<void(std::string& pfad)>& tue)
{
    for (size_t i = 1; i < seite.Bilder.size(); ++i)
        if (seite.Bilder[i].Frei == 0)
            tue(seite.Bilder[i].Bilddatei);
    // A panorama's pictures are the page's pictures too: a moved album folder must keep them.
    for (size_t i = 1; i < seite.Panoramen.size(); ++i) {
        auto& panorama = seite.Panoramen[i];
        if (panorama.Frei != 0)
            continue;
        const auto letztes = static_cast<size_t>(std::clamp<int16_t>(panorama.MaxBild, 0, kPanoramaBilder - 1));
        for (size_t k = 0; k <= letztes; ++k) {
            tue(panorama.Panoramabilder[k].BildURL);
            tue(panorama.Panoramabilder[k].AltBild);
        }
    }
    tue(seite.Seitenklang);
}

bool HatAlbumordner()
{
    const auto& a = kern().AlbumDaten;
    return !a.Albumdatei.empty() && !a.Albumpfad.empty();
}

Albumablage LegeInsAlbum(const std::string& quelle)
{
    const auto& album = kern().AlbumDaten;
    const std::string name = platform::TeilePfad(quelle).datei;
    if (quelle.empty() || album.Albumpfad.empty() || name.empty() || ImAlbumordner(album, quelle))
        return {quelle, std::nullopt};
    Ablage ablage = LegeAb(quelle, album.Albumpfad, name);
    if (ablage.fehler)
        return {quelle, std::move(ablage.fehler)};
    return {album.Albumpfad + ablage.name, std::nullopt};
}

Ergebnis<std::string> KopiereInsAlbumordner(const std::string& quelle)
{
    Albumablage ablage = LegeInsAlbum(quelle);
    if (ablage.fehler)
        return {std::move(ablage.pfad), {Kopierfehler(quelle, *ablage.fehler)}};
    return {std::move(ablage.pfad), {}};
}

}  // namespace album
