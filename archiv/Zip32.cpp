#include "archiv/Zip32.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <set>

#include <zip.h>

#include "album/Dateischreiber.h"
#include "album/Kern.h"
#include "platform/Dateien.h"
#include "platform/Pfade.h"

namespace archiv {

namespace {

struct Zustand {
    ZipMeldung meldung;
    ZpOptionen optionen;
};

Zustand& zustand()
{
    static Zustand z;
    return z;
}

struct QuelleFrei {
    void operator()(zip_source_t* q) const { zip_source_free(q); }
};
using Quelle = std::unique_ptr<zip_source_t, QuelleFrei>;

struct ArchivFrei {
    void operator()(zip_t* a) const { zip_discard(a); }
};
using Archiv = std::unique_ptr<zip_t, ArchivFrei>;

std::string fehlertext(zip_error_t* fehler)
{
    return zip_error_strerror(fehler);
}

// Whether the path names a regular file we can open for reading; the reason otherwise. A symbolic
// link is no such file: an archive is passed on, and a link among the files of the folder it packs
// could bring any file of the user's into it.
std::string nichtLesbar(const std::string& pfad)
{
    struct stat st {};
    if (::lstat(pfad.c_str(), &st) != 0)
        return album::Fehlertext(errno);
    if (S_ISLNK(st.st_mode))
        return album::Text("ein symbolischer Verweis", "a symbolic link");
    if (!S_ISREG(st.st_mode))
        return album::Text("keine Datei", "not a file");
    platform::DateiFehler fehler;
    const int fd = platform::OeffneZumLesen(pfad, &fehler);
    if (fd < 0)
        return fehler.beschreibung;
    ::close(fd);
    return {};
}

}  // namespace

void ZpInit(ZipMeldung meldung)
{
    zustand().meldung = std::move(meldung);
}

void ZpSetOptions(const ZpOptionen& optionen)
{
    zustand().optionen = optionen;
}

std::string ZipEintragsname(const std::string& name, bool ordnerWeglassen)
{
    std::vector<std::string> teile;
    const std::string pfad = platform::VonFremdemPfad(name);
    size_t start = 0;
    while (start <= pfad.size()) {
        size_t ende = pfad.find('/', start);
        if (ende == std::string::npos)
            ende = pfad.size();
        const std::string teil = pfad.substr(start, ende - start);
        if (teil == "..") {
            if (teile.empty())
                return {};
            teile.pop_back();
        } else if (!teil.empty() && teil != ".") {
            teile.push_back(teil);
        }
        start = ende + 1;
    }
    if (teile.empty())
        return {};
    if (ordnerWeglassen)
        return teile.back();
    std::string aus;
    for (const auto& t : teile)
        aus += (aus.empty() ? "" : "/") + t;
    return aus;
}

ZipErgebnis ZpArchive(const std::vector<std::string>& namen, const std::string& archiv)
{
    const auto& z = zustand();
    ZipErgebnis ergebnis;
    zip_error_t fehler;
    zip_error_init(&fehler);
    Quelle puffer(zip_source_buffer_create(nullptr, 0, 0, &fehler));
    Archiv za(puffer ? zip_open_from_source(puffer.get(), ZIP_TRUNCATE, &fehler) : nullptr);
    if (!za) {
        ergebnis.art = ZipErgebnis::Art::Schreibfehler;
        ergebnis.beschreibung = fehlertext(&fehler);
        zip_error_fini(&fehler);
        return ergebnis;
    }
    zip_source_keep(puffer.get());  // the archive takes a reference; ours reads the result

    const std::string wurzel = platform::MitTrenner(z.optionen.Wurzel);
    const int stufe = z.optionen.Stufe >= '0' && z.optionen.Stufe <= '9' ? z.optionen.Stufe - '0' : 9;
    std::set<std::string> vergeben;
    for (const auto& name : namen) {
        if (name.empty())
            continue;
        const std::string pfad = platform::IstAbsoluterPfad(name) ? name : wurzel + name;
        const std::string eintrag = ZipEintragsname(name, z.optionen.OrdnerWeglassen);
        if (eintrag.empty()) {
            ergebnis.ausgelassen.push_back(name + " (..)");
            continue;
        }
        if (const auto grund = nichtLesbar(pfad); !grund.empty()) {
            ergebnis.ausgelassen.push_back(name + " (" + grund + ")");
            continue;
        }
        if (!vergeben.insert(eintrag).second)
            continue;
        zip_source_t* datei = zip_source_file(za.get(), pfad.c_str(), 0, -1);
        const zip_int64_t index = datei ? zip_file_add(za.get(), eintrag.c_str(), datei, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (datei)
                zip_source_free(datei);
            ergebnis.ausgelassen.push_back(name + " (" + zip_strerror(za.get()) + ")");
            continue;
        }
        zip_set_file_compression(za.get(), static_cast<zip_uint64_t>(index), stufe == 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                 static_cast<zip_uint32_t>(stufe));
        ergebnis.eintraege.push_back(eintrag);
        if (z.meldung)
            z.meldung(eintrag);
    }
    zip_error_fini(&fehler);
    if (ergebnis.eintraege.empty()) {
        ergebnis.art = ZipErgebnis::Art::NichtsZuPacken;
        return ergebnis;
    }
    if (zip_close(za.get()) != 0) {
        ergebnis.art = ZipErgebnis::Art::Schreibfehler;
        ergebnis.beschreibung = zip_strerror(za.get());
        return ergebnis;
    }
    za.release();  // closed: the handle is gone

    // The finished archive lies in the buffer; it lands through the atomic writer.
    if (zip_source_open(puffer.get()) != 0) {
        ergebnis.art = ZipErgebnis::Art::Schreibfehler;
        ergebnis.beschreibung = fehlertext(zip_source_error(puffer.get()));
        return ergebnis;
    }
    const auto schreibfehler = platform::SchreibeAtomarDurch(archiv, [&](int fd) {
        char block[1 << 16];
        for (;;) {
            const zip_int64_t n = zip_source_read(puffer.get(), block, sizeof block);
            if (n < 0) {
                errno = EIO;
                return false;
            }
            if (n == 0)
                return true;
            for (zip_int64_t geschrieben = 0; geschrieben < n;) {
                const ssize_t w = ::write(fd, block + geschrieben, static_cast<size_t>(n - geschrieben));
                if (w < 0) {
                    if (errno == EINTR)
                        continue;
                    return false;
                }
                geschrieben += w;
            }
        }
    });
    zip_source_close(puffer.get());
    if (schreibfehler) {
        ergebnis.art = ZipErgebnis::Art::Schreibfehler;
        ergebnis.beschreibung = album::Fehlertext(*schreibfehler);
        ergebnis.eintraege.clear();
    }
    return ergebnis;
}

}  // namespace archiv
