/*
 * Brings a template archive into the catalogue in stages, with the checks that need no writing
 * first. ImportiereVorlage opens the archive through Oeffne, checks the entry list by its declared
 * names and sizes, and parses the template in memory before it creates a folder. Pictures are then
 * unpacked into a temporary folder inside the catalogue, judged there and moved into place by one
 * rename, after which the template that points to them is written. LiesEintrag allocates by the
 * declared size, so the size limits must have been checked before it is called. LeseArchivinhalt
 * shares only the opening step and lists names.
 */
#include "options/vorlagen/Vorlagenimport.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <system_error>

#include <zip.h>

#include "album/Albumdatei.h"
#include "album/Albumkopie.h"
#include "album/Dateischreiber.h"
#include "album/Kern.h"
#include "imaging/Bildurteil.h"
#include "options/vorlagen/Vorlagenkatalog.h"
#include "platform/Dateien.h"
#include "platform/Fadenregel.h"
#include "platform/Ordnerweg.h"
#include "platform/Pfade.h"
#include "platform/Textteile.h"

namespace vorlagen {

namespace fs = std::filesystem;

namespace {

// Exactly 1024 entries still pass. The byte limits are 64 MiB for one entry and 256 MiB for the
// declared sizes together: four entries of 60 MiB make 240 and pass, a fifth makes 300 and ends
// the import.
constexpr zip_int64_t kHoechstzahl = 1024;
constexpr zip_uint64_t kGroessterEintrag = zip_uint64_t{64} << 20;
constexpr zip_uint64_t kGroessteSumme = zip_uint64_t{256} << 20;

// zip_discard closes the archive without writing anything back and, unlike zip_close, cannot fail
// and leave the handle open.
struct ZipZu {
    void operator()(zip_t* a) const { zip_discard(a); }
};
using ZipLeser = std::unique_ptr<zip_t, ZipZu>;

struct DateiZu {
    void operator()(zip_file_t* d) const { zip_fclose(d); }
};

// Why libzip failed, worded for the user where we know the case; libzip's own text otherwise.
std::string Zipgrund(zip_error_t* fehler)
{
    switch (zip_error_code_zip(fehler)) {
    case ZIP_ER_CRC:
        return album::Text("Die Prüfsumme stimmt nicht, der Inhalt ist beschädigt.",
                           "The checksum does not match, the content is damaged.");
    case ZIP_ER_ZLIB:
    case ZIP_ER_COMPRESSED_DATA:
        return album::Text("Die gepackten Daten sind beschädigt.", "The packed data are damaged.");
    case ZIP_ER_EOF:
        return album::Text("Das Archiv endet zu früh.", "The archive ends too early.");
    case ZIP_ER_NOZIP:
        return album::Text("Die Datei ist kein Zip-Archiv.", "The file is no zip archive.");
    case ZIP_ER_INCONS:
        return album::Text("Das Archiv ist beschädigt.", "The archive is damaged.");
    default:
        break;
    }
    // A system error carries an errno, which goes on with libzip's text so that Fehlertext can
    // word it.
    if (zip_error_system_type(fehler) == ZIP_ET_SYS)
        return album::Fehlertext(platform::DateiFehler{zip_error_strerror(fehler), zip_error_code_system(fehler)});
    // The text belongs to the zip_error_t. The returned string is a copy, so the caller may
    // release the error afterwards.
    return zip_error_strerror(fehler);
}

// The archive opened through the program's reader, which refuses what is not a regular file.
ZipLeser Oeffne(const std::string& archiv, std::string& fehler)
{
    // Applies to the import and to the mere listing alike: when this check says no, the archive is
    // not opened and the caller gets the message of a cancelled import.
    if (!platform::NieImFensterfaden("vorlagen::Oeffne")) {
        fehler = album::Text("Der Import wurde abgebrochen.", "The import was cancelled.");
        return nullptr;
    }
    platform::DateiFehler df;
    const int fd = platform::OeffneZumLesen(archiv, &df);
    if (fd < 0) {
        fehler = album::Fehlertext(df);
        return nullptr;
    }
    int code = 0;
    // ZIP_CHECKCONS adds stricter consistency checks, so an archive that contradicts itself fails
    // here, before an entry is looked at.
    zip_t* za = zip_fdopen(fd, ZIP_CHECKCONS, &code);  // owns the descriptor from here on success
    if (!za) {
        ::close(fd);
        // Without a handle there is nothing to ask for the error, so one is built from the code.
        // Its text has to be taken before zip_error_fini.
        zip_error_t e;
        zip_error_init_with_code(&e, code);
        fehler = Zipgrund(&e);
        zip_error_fini(&e);
    }
    // After a failure this holds a null pointer, for which unique_ptr does not call the deleter.
    // Callers test the handle and find the reason in `fehler`.
    return ZipLeser(za);
}

// What the check of the entry list keeps for the later reading. `groesse` is the size the archive
// declares, not yet one that was measured.
struct Eintrag {
    zip_uint64_t index;
    std::string name;
    zip_uint64_t groesse;
};

std::string Lesegrund(const Eintrag& e, zip_error_t* fehler)
{
    return album::Text("Der Eintrag ", "The entry ") + e.name + album::Text(" ist nicht lesbar: ", " cannot be read: ") +
           Zipgrund(fehler);
}

// The entry's bytes, read to its end: libzip compares the checksum only when a read reaches the
// end, so one more read past the declared size makes a damaged entry fail here. On failure
// `grund` says why.
std::optional<platform::Bytes> LiesEintrag(zip_t* za, const Eintrag& e, std::string& grund)
{
    std::unique_ptr<zip_file_t, DateiZu> datei(zip_fopen_index(za, e.index, 0));
    if (!datei) {
        grund = Lesegrund(e, zip_get_error(za));
        return std::nullopt;
    }
    platform::Bytes bytes(static_cast<size_t>(e.groesse) + 1);
    zip_uint64_t gelesen = 0;
    // zip_fread may deliver less than asked, so reading goes on until it returns 0 or the buffer
    // is full. With a declared size of 10 the buffer holds 11 bytes: 10 bytes and then the end
    // pass, while an end after 9 or an eleventh byte fails the comparison below.
    while (gelesen < bytes.size()) {
        const zip_int64_t n = zip_fread(datei.get(), bytes.data() + gelesen, bytes.size() - gelesen);
        if (n < 0) {
            grund = Lesegrund(e, zip_file_get_error(datei.get()));
            return std::nullopt;
        }
        if (n == 0)
            break;
        gelesen += static_cast<zip_uint64_t>(n);
    }
    if (gelesen != e.groesse) {
        grund = album::Text("Der Eintrag ", "The entry ") + e.name +
                album::Text(" ist nicht so groß, wie das Archiv angibt.", " is not the size the archive declares.");
        return std::nullopt;
    }
    bytes.resize(static_cast<size_t>(gelesen));
    return bytes;
}

Importergebnis Fehler(const std::string& archiv, const std::string& grund)
{
    Importergebnis e;
    e.meldung = album::Text("Die Vorlage ließ sich nicht importieren: ", "The template could not be imported: ") +
                archiv + "\r" + grund;
    return e;
}

// Hands out each path by reference, so `f` can change it in place. Elements not in use are visited
// too; `umlenken` leaves a path alone unless it equals the name of a kept picture.
template <class Seite, class F>
void JederBildpfad(Seite& seite, F&& f)
{
    for (auto& b : seite.Bilder)
        f(b.Bilddatei);
    for (auto& p : seite.Panoramen)
        for (auto& b : p.Panoramabilder)
            f(b.BildURL);
    f(seite.Navigation.BildZurueck);
    f(seite.Navigation.BildInhalt);
    f(seite.Navigation.BildVor);
    f(seite.Hintergrundbild);
}

// Stopped: what was unpacked goes with the import's folders, and the progress window says so.
Importergebnis abgebrochen(const std::string& archiv, album::Fortgang& fortgang)
{
    fortgang.NimmtZurueck(album::KopienEntfernenText());
    return Fehler(archiv, album::Text("Der Import wurde abgebrochen.", "The import was cancelled."));
}

}  // namespace

// Until Behalte is called, an early return lets the temporary folders go with their EigenerOrdner
// objects. A request to stop is heeded only while pictures are unpacked and judged; after that the
// import runs to its end.
Importergebnis ImportiereVorlage(const std::string& archiv, album::Fortgang& fortgang)
{
    std::string fehler;
    ZipLeser za = Oeffne(archiv, fehler);
    if (!za)
        return Fehler(archiv, fehler);
    const zip_int64_t anzahl = zip_get_num_entries(za.get(), 0);
    if (anzahl < 0 || anzahl > kHoechstzahl)
        return Fehler(archiv, album::Text("Zu viele Einträge.", "Too many entries."));

    // Every entry is checked before anything is written.
    std::vector<Eintrag> bilder;
    std::optional<Eintrag> vorlage;
    std::optional<Eintrag> vorschau;
    std::set<std::string> namen;
    zip_uint64_t summe = 0;
    for (zip_int64_t i = 0; i < anzahl; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // Name and size may be used only when the valid flags say that libzip filled them in.
        if (zip_stat_index(za.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS, &st) != 0 ||
            !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE))
            return Fehler(archiv, Zipgrund(zip_get_error(za.get())));
        const std::string name = st.name;
        if (!platform::IstSichererName(name))
            return Fehler(archiv, album::Text("Ein Eintrag nennt einen Ort außerhalb seines Ordners: ",
                                              "An entry names a place outside its folder: ") +
                                      name);
        // Two entries of one name would be written to the same file, the second over the first.
        if (!namen.insert(name).second)
            return Fehler(archiv, album::Text("Ein Eintrag steht doppelt darin: ", "An entry is there twice: ") + name);
        // The single limit is tested first, so an oversized entry is never added. With at most
        // 1024 entries of 64 MiB the 64-bit sum cannot wrap around.
        if (st.size > kGroessterEintrag || (summe += st.size) > kGroessteSumme)
            return Fehler(archiv, album::Text("Das Archiv ist zu groß: ", "The archive is too large: ") + name);
        const Eintrag e{static_cast<zip_uint64_t>(i), name, st.size};
        if (platform::Endung(name) == ".vor") {
            if (vorlage)
                return Fehler(archiv, album::Text("Das Archiv enthält mehr als eine Vorlage.",
                                                  "The archive holds more than one template."));
            vorlage = e;
        } else {
            bilder.push_back(e);  // a picture, if it reads as one once written
        }
    }
    if (!vorlage)
        return Fehler(archiv, album::Text("Das Archiv enthält keine Vorlage.", "The archive holds no template."));
    // Cuts the four characters of ".vor": "Sommer.vor" gives "Sommer". This becomes the name of a
    // file and a folder in the catalogue, so it has to pass the catalogue's own name check as
    // well.
    const std::string name = vorlage->name.substr(0, vorlage->name.size() - 4);
    if (!IstVorlagenname(name))
        return Fehler(archiv, UngueltigerNameText(name));
    // The picture named like the template is its preview: beside "Sommer.vor", "Sommer.jpg" leaves
    // the list and later lands next to the template, not in its picture folder. The erase
    // invalidates the iterator, so the loop must end there.
    for (auto it = bilder.begin(); it != bilder.end(); ++it)
        if (it->name == name + ".jpg") {
            vorschau = *it;
            bilder.erase(it);
            break;
        }

    const std::string katalog = KatalogOrdner();
    const std::string bildordner = katalog + name + "/";
    std::error_code fs_fehler;
    // The import creates both the file and the folder, so either one already present means the
    // name is taken.
    if (fs::exists(katalog + name + ".vor", fs_fehler) || fs::exists(katalog + name, fs_fehler))
        return Fehler(archiv, album::Text("Eine Vorlage dieses Namens gibt es schon: ",
                                          "A template of this name exists already: ") +
                                  name);

    std::string lesegrund;
    // Read and parsed before the first folder is made, so an unusable template leaves the
    // catalogue as it was.
    const auto vorlagenbytes = LiesEintrag(za.get(), *vorlage, lesegrund);
    if (!vorlagenbytes)
        return Fehler(archiv, lesegrund);
    auto gelesen = album::LeseAlbum(*vorlagenbytes);
    if (!gelesen)
        return Fehler(archiv, album::LesefehlerText(gelesen.fehler, vorlage->name, album::Dateiart::Vorlage));
    album::tAlbum neu = album::AlsVorlage(*gelesen.wert);

    fs::create_directories(katalog, fs_fehler);
    // Made inside the catalogue, so the finished template is renamed into place on one file system.
    platform::EigenerOrdner zwischen(katalog + ".import-XXXXXX");
    if (zwischen.Ordner().empty())
        return Fehler(archiv, album::Text("Der Vorlagenordner ist nicht beschreibbar: ",
                                          "The template folder cannot be written: ") +
                                  katalog);
    // The preview is judged with the pictures, written into a folder of its own meanwhile.
    platform::EigenerOrdner vorschauordner(katalog + ".vorschau-XXXXXX");
    std::optional<platform::Bytes> vorschaubytes;
    // A preview entry that cannot be read ends the import. One that cannot be written out, or
    // turns out to be no picture, is merely dropped.
    if (vorschau && !(vorschaubytes = LiesEintrag(za.get(), *vorschau, lesegrund)))
        return Fehler(archiv, lesegrund);
    std::vector<std::string> entpackt;  // the files to judge, the preview first when there is one
    if (vorschaubytes && (vorschauordner.Ordner().empty()
                          || platform::SchreibeAtomar(vorschauordner.Ordner() + vorschau->name, *vorschaubytes)))
        vorschaubytes.reset();
    if (vorschaubytes)
        entpackt.push_back(vorschauordner.Ordner() + vorschau->name);
    // Each picture counts twice, once unpacked and once judged, the preview only when judged:
    // three pictures and a preview make 2 * 3 + 1 = 7 steps.
    fortgang.gesamt = 2 * bilder.size() + (vorschaubytes ? 1 : 0);
    for (const Eintrag& e : bilder) {
        if (fortgang.Angehalten())
            return abgebrochen(archiv, fortgang);
        ++fortgang.getan;
        const auto bytes = LiesEintrag(za.get(), e, lesegrund);
        if (!bytes)
            return Fehler(archiv, lesegrund);
        if (auto f = platform::SchreibeAtomar(zwischen.Ordner() + e.name, *bytes))
            return Fehler(archiv, album::Fehlertext(*f));
        entpackt.push_back(zwischen.Ordner() + e.name);
    }
    // Only what the pages read whole as a picture stays: the archive came from someone else.
    std::vector<char> bild(entpackt.size(), 0);
    for (size_t i = 0; i < entpackt.size(); ++i, ++fortgang.getan) {
        if (fortgang.Angehalten())
            return abgebrochen(archiv, fortgang);
        bild[i] = imaging::IstGanzesBild(entpackt[i]) ? 1 : 0;
    }
    // Settled before the preview may be dropped below, because its file keeps index 0 of
    // `entpackt` even then and must not be taken for one of the template's pictures.
    const size_t erstesBild = vorschaubytes ? 1 : 0;
    if (vorschaubytes && !bild[0])
        vorschaubytes.reset();
    std::set<std::string> geschrieben;
    // A file that is no picture is deleted before the folder moves. Its name stays out of
    // `geschrieben`, so the template's path to it remains unchanged.
    for (size_t i = erstesBild; i < entpackt.size(); ++i) {
        std::error_code weg;
        if (bild[i])
            geschrieben.insert(platform::TeilePfad(entpackt[i]).datei);
        else
            fs::remove(entpackt[i], weg);
    }
    // The template's pictures are named by their entries; they now live in the picture folder.
    auto umlenken = [&](std::string& pfad) {
        // With the template "Sommer", a path "a.jpg" becomes katalog + "Sommer/a.jpg", the place
        // the file has after the rename below.
        if (geschrieben.count(pfad))
            pfad = bildordner + pfad;
    };
    JederBildpfad(neu.Seitenvorlage, umlenken);
    JederBildpfad(neu.Umschlagvorlage, umlenken);

    // Made private while it filled; in the catalogue it is open like the shipped templates' folders.
    if (auto f = zwischen.GibUeblicheRechte())
        return Fehler(archiv, album::Fehlertext(*f));
    std::error_code umbenannt;
    fs::rename(zwischen.Ordner(), bildordner, umbenannt);
    if (umbenannt)
        return Fehler(archiv, album::Fehlertext(umbenannt));
    // The folder now has its final name and is no longer temporary. From here on `aufraeumen` has
    // to remove it if the template cannot be written.
    zwischen.Behalte();
    auto aufraeumen = [&] { (void)platform::EntferneOrdnerbaum(bildordner); };
    // Written after the pictures are in place, so the template does not appear in the catalogue
    // with paths that lead nowhere yet.
    if (auto f = platform::SchreibeAtomar(katalog + name + ".vor",
                                          album::AlbumAlsBytes(neu, album::KopfFuer(album::Dateiart::Vorlage)))) {
        aufraeumen();
        return Fehler(archiv, album::Fehlertext(*f));
    }
    // Without its preview a template still loads; the catalogue then shows no picture for it.
    if (vorschaubytes)
        (void)platform::SchreibeAtomar(katalog + name + ".jpg", *vorschaubytes);
    Importergebnis ergebnis;
    ergebnis.ok = true;
    ergebnis.name = name;
    return ergebnis;
}

Archivinhalt LeseArchivinhalt(const std::string& archiv)
{
    Archivinhalt inhalt;
    ZipLeser za = Oeffne(archiv, inhalt.fehler);
    if (!za)
        return inhalt;
    const zip_int64_t n = zip_get_num_entries(za.get(), 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* name = zip_get_name(za.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        // An entry whose name cannot be had is listed as an empty string, so the list keeps one
        // element for each entry, in archive order.
        inhalt.eintraege.push_back(name ? name : "");
    }
    return inhalt;
}

}  // namespace vorlagen
