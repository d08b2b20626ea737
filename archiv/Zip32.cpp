#include "archiv/Zip32.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>

#include <zip.h>

#include "album/Dateischreiber.h"
#include "album/Kern.h"
#include "platform/Dateien.h"
#include "platform/Ordnerweg.h"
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

// How many files are held open at once: after that many the archive is packed so far and opened
// again, so a list of any length stays within the process's descriptors.
constexpr size_t kOffenHoechstens = 256;

// Opens the file to pack once, for libzip to read it from there: below the root folder every folder
// and the file are opened without following a link (an archive is passed on, and a link among the
// files of the folder it packs could bring any file of the user's into it; a name swapped for one
// after a look would too). A name outside the root keeps its folders and must not be a link itself.
// The open file, or null with the reason.
FILE* oeffne(const std::string& name, const std::string& wurzel, std::string& grund)
{
    platform::DateiFehler f;
    const int fd = platform::IstAbsoluterPfad(name)
                       ? platform::OeffneOhneVerweis(name, &f)
                       : platform::OeffneImOrdner(wurzel.empty() ? "." : wurzel, ZipEintragsname(name, false), &f);
    FILE* datei = fd < 0 ? nullptr : ::fdopen(fd, "rb");
    if (datei)
        return datei;
    if (fd >= 0) {
        f = platform::DateiFehler{std::strerror(errno), errno};
        ::close(fd);
    }
    grund = f.nummer == ELOOP                         ? album::Text("ein symbolischer Verweis", "a symbolic link")
            : f.nummer == EINVAL || f.nummer == EISDIR ? album::Text("keine Datei", "not a file")
                                                       : album::Fehlertext(f);
    return nullptr;
}

// Opens the archive in the buffer, a new one or the one packed so far; it takes a reference of its
// own to the buffer.
Archiv oeffneArchiv(zip_source_t* puffer, int art, zip_error_t* fehler)
{
    zip_source_keep(puffer);
    zip_t* za = zip_open_from_source(puffer, art, fehler);
    if (!za)
        zip_source_free(puffer);
    return Archiv(za);
}

// Packs what was added into the buffer; false with the reason in `ergebnis` otherwise.
bool packe(Archiv& za, ZipErgebnis& ergebnis)
{
    if (zip_close(za.get()) != 0) {
        ergebnis.art = ZipErgebnis::Art::Schreibfehler;
        ergebnis.beschreibung = zip_strerror(za.get());
        return false;
    }
    za.release();  // closed: the handle is gone
    return true;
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
    const Quelle puffer(zip_source_buffer_create(nullptr, 0, 0, &fehler));
    Archiv za = puffer ? oeffneArchiv(puffer.get(), ZIP_TRUNCATE, &fehler) : nullptr;
    const auto oeffnenGescheitert = [&] {
        ergebnis.art = ZipErgebnis::Art::Schreibfehler;
        ergebnis.beschreibung = fehlertext(&fehler);
        zip_error_fini(&fehler);
        return ergebnis;
    };
    if (!za)
        return oeffnenGescheitert();

    const std::string wurzel = platform::MitTrenner(z.optionen.Wurzel);
    const int stufe = z.optionen.Stufe >= '0' && z.optionen.Stufe <= '9' ? z.optionen.Stufe - '0' : 9;
    std::set<std::string> vergeben;
    size_t offen = 0;
    for (const auto& name : namen) {
        if (name.empty())
            continue;
        const std::string eintrag = ZipEintragsname(name, z.optionen.OrdnerWeglassen);
        if (eintrag.empty()) {
            ergebnis.ausgelassen.push_back(name + " (..)");
            continue;
        }
        std::string grund;
        FILE* datei = oeffne(name, wurzel, grund);
        if (!datei) {
            ergebnis.ausgelassen.push_back(name + " (" + grund + ")");
            continue;
        }
        if (!vergeben.insert(eintrag).second) {
            std::fclose(datei);
            continue;
        }
        // From here libzip owns the open file and reads the archive's entry from it.
        zip_source_t* quelle = zip_source_filep(za.get(), datei, 0, -1);
        const zip_int64_t index = quelle ? zip_file_add(za.get(), eintrag.c_str(), quelle, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (quelle)
                zip_source_free(quelle);
            else
                std::fclose(datei);
            ergebnis.ausgelassen.push_back(name + " (" + zip_strerror(za.get()) + ")");
            continue;
        }
        zip_set_file_compression(za.get(), static_cast<zip_uint64_t>(index), stufe == 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                 static_cast<zip_uint32_t>(stufe));
        ergebnis.eintraege.push_back(eintrag);
        if (z.meldung)
            z.meldung(eintrag);
        if (++offen == kOffenHoechstens) {
            if (!packe(za, ergebnis))
                return ergebnis;
            if (!(za = oeffneArchiv(puffer.get(), 0, &fehler)))
                return oeffnenGescheitert();
            offen = 0;
        }
    }
    zip_error_fini(&fehler);
    if (ergebnis.eintraege.empty()) {
        ergebnis.art = ZipErgebnis::Art::NichtsZuPacken;
        return ergebnis;
    }
    if (!packe(za, ergebnis))
        return ergebnis;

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
