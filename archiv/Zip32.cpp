#include "archiv/Zip32.h"

#include <unistd.h>

#include <algorithm>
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
    ZipWeiter weiter;
    ZpOptionen optionen;
};

Zustand& zustand()
{
    thread_local Zustand z;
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

// How many files are held open at once: after that many the archive is written so far and opened
// again, the next files added behind what is written, so a list of any length stays within the
// process's descriptors.
constexpr size_t kOffenHoechstens = 256;

// The archive's file as libzip reads and writes it: the atomic writer's temporary file, written
// where libzip asks (it goes back to fill in an entry's sizes) and read back when the archive is
// opened again for the next files; what was written before stays when libzip keeps it (cloning).
// Before the first write it is no archive yet.
struct Archivdatei {
    int fd = -1;
    const ZipWeiter* weiter = nullptr;
    bool neu = true;
    uint64_t laenge = 0;          // of the archive written so far
    uint64_t lesestelle = 0;
    uint64_t schreibstelle = 0;
    uint64_t geschrieben = 0;     // the end of what the write under way wrote
    bool angehalten = false;
    zip_error_t fehler{};
};

bool schreibeBei(int fd, const uint8_t* daten, size_t laenge, uint64_t stelle)
{
    while (laenge > 0) {
        const ssize_t n = ::pwrite(fd, daten, laenge, static_cast<off_t>(stelle));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        daten += n;
        laenge -= static_cast<size_t>(n);
        stelle += static_cast<uint64_t>(n);
    }
    return true;
}

zip_int64_t archivdatei(void* zustand, void* daten, zip_uint64_t laenge, zip_source_cmd_t befehl)
{
    auto& a = *static_cast<Archivdatei*>(zustand);
    const auto systemfehler = [&] {
        zip_error_set(&a.fehler, ZIP_ER_WRITE, errno);
        return zip_int64_t{-1};
    };
    switch (befehl) {
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL,
                                              ZIP_SOURCE_BEGIN_WRITE, ZIP_SOURCE_BEGIN_WRITE_CLONING,
                                              ZIP_SOURCE_COMMIT_WRITE, ZIP_SOURCE_ROLLBACK_WRITE, ZIP_SOURCE_WRITE,
                                              ZIP_SOURCE_SEEK_WRITE, ZIP_SOURCE_TELL_WRITE, ZIP_SOURCE_REMOVE,
                                              ZIP_SOURCE_SUPPORTS, -1);
    case ZIP_SOURCE_STAT: {
        if (a.neu) {  // so libzip makes a new archive
            zip_error_set(&a.fehler, ZIP_ER_READ, ENOENT);
            return -1;
        }
        auto* st = ZIP_SOURCE_GET_ARGS(zip_stat_t, daten, laenge, &a.fehler);
        if (!st)
            return -1;
        zip_stat_init(st);
        st->size = a.laenge;
        st->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_OPEN:
        a.lesestelle = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        const uint64_t n = std::min<uint64_t>(laenge, a.laenge - std::min(a.lesestelle, a.laenge));
        if (n > 0 && !platform::LiesBei(a.fd, a.lesestelle, static_cast<uint8_t*>(daten), static_cast<size_t>(n))) {
            zip_error_set(&a.fehler, ZIP_ER_READ, errno);
            return -1;
        }
        a.lesestelle += n;
        return static_cast<zip_int64_t>(n);
    }
    case ZIP_SOURCE_CLOSE:
    case ZIP_SOURCE_ROLLBACK_WRITE:
    case ZIP_SOURCE_FREE:
        return 0;
    case ZIP_SOURCE_SEEK: {
        const zip_int64_t neu = zip_source_seek_compute_offset(a.lesestelle, a.laenge, daten, laenge, &a.fehler);
        if (neu < 0)
            return -1;
        a.lesestelle = static_cast<uint64_t>(neu);
        return 0;
    }
    case ZIP_SOURCE_TELL:
        return static_cast<zip_int64_t>(a.lesestelle);
    case ZIP_SOURCE_BEGIN_WRITE:
    case ZIP_SOURCE_BEGIN_WRITE_CLONING:
        // Cloning keeps the first `laenge` bytes: the entries written before.
        a.schreibstelle = a.geschrieben = befehl == ZIP_SOURCE_BEGIN_WRITE ? 0 : laenge;
        return 0;
    case ZIP_SOURCE_WRITE:
        if (*a.weiter && !(*a.weiter)()) {
            a.angehalten = true;
            zip_error_set(&a.fehler, ZIP_ER_CANCELLED, 0);
            return -1;
        }
        if (!schreibeBei(a.fd, static_cast<const uint8_t*>(daten), static_cast<size_t>(laenge), a.schreibstelle))
            return systemfehler();
        a.schreibstelle += laenge;
        a.geschrieben = std::max(a.geschrieben, a.schreibstelle);
        return static_cast<zip_int64_t>(laenge);
    case ZIP_SOURCE_SEEK_WRITE: {
        auto* wohin = ZIP_SOURCE_GET_ARGS(zip_source_args_seek_t, daten, laenge, &a.fehler);
        if (!wohin)
            return -1;
        const int64_t basis = wohin->whence == SEEK_SET   ? 0
                              : wohin->whence == SEEK_CUR ? static_cast<int64_t>(a.schreibstelle)
                                                          : static_cast<int64_t>(a.geschrieben);
        if (basis + wohin->offset < 0) {
            zip_error_set(&a.fehler, ZIP_ER_INVAL, 0);
            return -1;
        }
        a.schreibstelle = static_cast<uint64_t>(basis + wohin->offset);
        return 0;
    }
    case ZIP_SOURCE_TELL_WRITE:
        return static_cast<zip_int64_t>(a.schreibstelle);
    case ZIP_SOURCE_COMMIT_WRITE:
        // What the archive held behind its new end (its directory before) goes.
        if (::ftruncate(a.fd, static_cast<off_t>(a.geschrieben)) != 0)
            return systemfehler();
        a.laenge = a.geschrieben;
        a.neu = false;
        return 0;
    case ZIP_SOURCE_REMOVE:
        return 0;  // never asked: an archive without entries is not written
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&a.fehler, daten, laenge);
    default:
        zip_error_set(&a.fehler, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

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

struct DateiZu {
    void operator()(FILE* f) const { std::fclose(f); }
};
using OffeneDatei = std::unique_ptr<FILE, DateiZu>;

// A file judged for the archive, open until it is packed.
struct Gepruefte {
    std::string eintrag;
    OffeneDatei datei;
};

// Writes the judged files into the archive file behind what it holds already; false with the
// reason in `ergebnis` otherwise.
bool schreibeDazu(zip_source_t* quelle, Archivdatei& datei, std::vector<Gepruefte>& dateien, int stufe,
                  ZipErgebnis& ergebnis)
{
    const auto gescheitert = [&](std::string grund) {
        ergebnis.art = datei.angehalten ? ZipErgebnis::Art::Angehalten : ZipErgebnis::Art::Schreibfehler;
        ergebnis.beschreibung = std::move(grund);
        return false;
    };
    zip_error_t fehler;
    zip_error_init(&fehler);
    zip_source_keep(quelle);  // the archive takes a reference of its own
    Archiv za(zip_open_from_source(quelle, datei.neu ? ZIP_CREATE | ZIP_TRUNCATE : 0, &fehler));
    if (!za) {
        zip_source_free(quelle);
        std::string grund = fehlertext(&fehler);
        zip_error_fini(&fehler);
        return gescheitert(std::move(grund));
    }
    zip_error_fini(&fehler);
    const auto& z = zustand();
    for (Gepruefte& g : dateien) {
        // From here libzip owns the open file and reads the archive's entry from it.
        zip_source_t* eintrag = zip_source_filep(za.get(), g.datei.get(), 0, -1);
        const zip_int64_t index = eintrag ? zip_file_add(za.get(), g.eintrag.c_str(), eintrag, ZIP_FL_ENC_UTF_8) : -1;
        if (eintrag)
            g.datei.release();
        if (index < 0) {
            if (eintrag)
                zip_source_free(eintrag);
            ergebnis.ausgelassen.push_back(g.eintrag + " (" + zip_strerror(za.get()) + ")");
            continue;
        }
        zip_set_file_compression(za.get(), static_cast<zip_uint64_t>(index), stufe == 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                 static_cast<zip_uint32_t>(stufe));
        ergebnis.eintraege.push_back(g.eintrag);
        if (z.meldung)
            z.meldung(g.eintrag);
    }
    dateien.clear();
    if (zip_close(za.get()) != 0)
        return gescheitert(zip_strerror(za.get()));
    za.release();  // closed: the handle is gone
    return true;
}

}  // namespace

void ZpInit(ZipMeldung meldung, ZipWeiter weiter)
{
    zustand().meldung = std::move(meldung);
    zustand().weiter = std::move(weiter);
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
    const std::string wurzel = platform::MitTrenner(z.optionen.Wurzel);
    const int stufe = z.optionen.Stufe >= '0' && z.optionen.Stufe <= '9' ? z.optionen.Stufe - '0' : 9;
    // The files are judged first, each once: an archive that would hold none is not begun.
    std::set<std::string> vergeben;
    std::vector<Gepruefte> offen;
    size_t naechster = 0;
    const auto pruefeBis = [&](size_t hoechstens) {
        for (; naechster < namen.size() && offen.size() < hoechstens; ++naechster) {
            const std::string& name = namen[naechster];
            if (name.empty())
                continue;
            std::string eintrag = ZipEintragsname(name, z.optionen.OrdnerWeglassen);
            if (eintrag.empty()) {
                ergebnis.ausgelassen.push_back(name + " (..)");
                continue;
            }
            std::string grund;
            OffeneDatei datei(oeffne(name, wurzel, grund));
            if (!datei) {
                ergebnis.ausgelassen.push_back(name + " (" + grund + ")");
                continue;
            }
            if (vergeben.insert(eintrag).second)
                offen.push_back({std::move(eintrag), std::move(datei)});
        }
    };
    pruefeBis(kOffenHoechstens);
    if (offen.empty()) {
        ergebnis.art = ZipErgebnis::Art::NichtsZuPacken;
        return ergebnis;
    }
    const auto schreibfehler = platform::SchreibeAtomarDurch(archiv, [&](int fd) {
        Archivdatei datei;
        datei.fd = fd;
        datei.weiter = &z.weiter;
        zip_error_init(&datei.fehler);
        zip_error_t fehler;
        zip_error_init(&fehler);
        const Quelle quelle(zip_source_function_create(archivdatei, &datei, &fehler));
        bool gut = quelle != nullptr;
        if (!gut) {
            ergebnis.art = ZipErgebnis::Art::Schreibfehler;
            ergebnis.beschreibung = fehlertext(&fehler);
        }
        while (gut && !offen.empty()) {
            gut = schreibeDazu(quelle.get(), datei, offen, stufe, ergebnis);
            pruefeBis(kOffenHoechstens);
        }
        zip_error_fini(&fehler);
        const int system = zip_error_code_system(&datei.fehler);
        zip_error_fini(&datei.fehler);
        errno = datei.angehalten ? ECANCELED : system > 0 ? system : EIO;
        return gut;
    });
    if (schreibfehler) {
        if (ergebnis.art == ZipErgebnis::Art::Ok) {
            ergebnis.art = ZipErgebnis::Art::Schreibfehler;
            ergebnis.beschreibung = album::Fehlertext(*schreibfehler);
        }
        ergebnis.eintraege.clear();
    }
    return ergebnis;
}

}  // namespace archiv
