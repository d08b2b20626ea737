/*
 * Keeps the unsaved work of a program in a folder and brings it back at a later start.
 * `SichereUngespeichertes` writes the album record, the changed pages and the stands of the files
 * they belong to. `LiegendeSicherungen` finds such folders by their name and describes each as a
 * `Sicherung`, which then goes to `StelleWiederHer` or `VerwirfSicherung`; both remove the folder.
 * Writer and readers share the file names below and the layout of the folder's name, so these have
 * to change together.
 */
#include "album/Wiederherstellung.h"

#include <charconv>
#include <filesystem>
#include <map>
#include <system_error>

#include "album/Albumdatei.h"
#include "album/Albumoperationen.h"
#include "album/Codec.h"
#include "album/Dateistand.h"
#include "album/Dateischreiber.h"
#include "album/Kern.h"
#include "album/Seitendateien.h"
#include "platform/Dateien.h"
#include "platform/Ordnerweg.h"
#include "platform/Prozessdateien.h"

namespace album {

namespace {

constexpr const char* kSicherungsart = "sicherung";
constexpr const char* kAlbumsatz = "album.apr";
constexpr const char* kSeitensatz = "seite-";  // and the page's place in the list, ".apg"
constexpr const char* kGrundlage = "grundlage";

// What one file the kept work was based on held then (`Dateistand`), as the record codec stores it.
struct tGrundstand {
    std::string Datei;
    int32_t GroesseUnten = 0;  // the size's low and high 32 bits
    int32_t GroesseOben = 0;
    int32_t Pruefsumme = 0;
};

template <class A> void Felder(A& a, tGrundstand& g)
{
    a(g.Datei); a(g.GroesseUnten); a(g.GroesseOben); a(g.Pruefsumme);
}

tGrundstand grundstand(const std::string& datei, const Dateistand& stand)
{
    // A size of 6442450944 (0x180000000) becomes the low part -2147483648 and the high part 1;
    // `grundlageVon` puts them together again.
    return {datei, static_cast<int32_t>(static_cast<uint32_t>(stand.groesse)), static_cast<int32_t>(stand.groesse >> 32),
            static_cast<int32_t>(stand.pruefsumme)};
}

// The stands kept with the work in `ordner`; not known where there are none (kept by an earlier
// version) or they cannot be read.
Grundstaende grundlageVon(const std::string& ordner)
{
    // Returned for each failure, so a damaged file is told apart from a list that is merely empty.
    const Grundstaende unbekannt{false, {}};
    const auto bytes = platform::LeseDatei(ordner + kGrundlage);
    Lesefehler fehler;
    const auto koerper = bytes ? OhneTrailer(*bytes, fehler) : std::nullopt;
    if (!koerper)
        return unbekannt;
    Grundstaende grundlage;
    try {
        Leser leser(*koerper);
        // Each half goes through uint32_t first: a negative low part would otherwise be extended
        // with ones and overwrite the high half.
        for (const auto& g : Dekodiere<std::vector<tGrundstand>>(leser))
            grundlage.staende[g.Datei] = {static_cast<uint64_t>(static_cast<uint32_t>(g.GroesseUnten))
                                              | static_cast<uint64_t>(static_cast<uint32_t>(g.GroesseOben)) << 32,
                                          static_cast<uint32_t>(g.Pruefsumme)};
        // Bytes left over mean the content is not what was expected, so the stands already read
        // are dropped too.
        if (!leser.AmEnde())
            return unbekannt;
    } catch (const Codecfehler&) {
        return unbekannt;
    }
    return grundlage;
}

// The place of a kept page in its album's page list, from its file's name; 0 for another file.
int16_t platzVon(const std::string& name)
{
    // "seite-12.apg" gives 12. "seite-.apg" and "seite-12a.apg" give 0, as the digits must reach
    // exactly to the ending, and so does "seite-40000.apg", which does not fit int16_t.
    if (!name.starts_with(kSeitensatz) || !name.ends_with(".apg"))
        return 0;
    int16_t platz = 0;
    const char* anfang = name.data() + std::char_traits<char>::length(kSeitensatz);
    const char* ende = name.data() + name.size() - 4;
    const auto [stelle, fehler] = std::from_chars(anfang, ende, platz);
    return fehler == std::errc{} && stelle == ende && platz >= 1 ? platz : int16_t{0};
}

}  // namespace

Erfolg SichereUngespeichertes(const std::string& programmordner)
{
    const auto& k = kern();
    const auto& album = k.AlbumDaten;
    // Points into the kernel's page data without copying, so the slots must stay as they are until
    // the pages are written.
    std::map<int16_t, const tSeite*> seiten;
    // What the files the kept records stand for held as this program read or wrote them: a save after
    // the restore must see what another program saved there meanwhile.
    std::vector<tGrundstand> grundlage;
    const auto merke = [&grundlage](const std::string& datei) {
        if (datei.empty())
            return;
        // A file without a remembered stand is left out of the list.
        if (const auto stand = GemerkterStand(datei))
            grundlage.push_back(grundstand(datei, *stand));
    };
    if (!album.Albumdatei.empty())
        merke(album.Albumpfad + album.Albumdatei);
    for (int16_t i = 1; i <= album.Seitenanzahl && static_cast<size_t>(i) < album.Seitenliste.size(); ++i) {
        const auto& eintrag = album.Seitenliste[static_cast<size_t>(i)];
        const auto slot = static_cast<size_t>(eintrag.Slot);
        // A negative slot becomes a huge number by the cast and fails the size check.
        if (slot >= 1 && slot < k.SeitenStatus.size() && k.SeitenStatus[slot].Frei == 0 && k.SeitenStatus[slot].Geaendert != 0) {
            seiten[i] = &k.SeitenDaten[slot];
            merke(Seitendatei(album, eintrag));
        }
    }
    // Nothing changed counts as success and makes no folder. If only pages changed, the album
    // record is still written, because a restore cannot begin without it.
    if (album.Geaendert == 0 && seiten.empty())
        return {};
    // Whole or not at all: made under a name of its own, named once every file is in.
    platform::EigenerOrdner bereit(programmordner + ".sicherung-XXXXXX");
    if (bereit.Ordner().empty())
        return Schreibfehler(programmordner, Text("Kein Ordner für die Sicherung.", "No folder for the kept work."));
    try {
        if (const auto fehler = platform::SchreibeAtomar(bereit.Ordner() + kAlbumsatz, AlbumAlsBytes(album, KopfFuer(Dateiart::Album))))
            return Schreibfehler(bereit.Ordner() + kAlbumsatz, *fehler);
        for (const auto& [platz, seite] : seiten) {
            const std::string datei = bereit.Ordner() + kSeitensatz + std::to_string(platz) + ".apg";
            if (const auto fehler = platform::SchreibeAtomar(datei, SeiteAlsBytes(*seite, KopfFuer(Dateiart::Seite))))
                return Schreibfehler(datei, *fehler);
        }
        if (const auto fehler = platform::SchreibeAtomar(bereit.Ordner() + kGrundlage, MitTrailer(Kodiere(grundlage))))
            return Schreibfehler(bereit.Ordner() + kGrundlage, *fehler);
    } catch (const Codecfehler& c) {
        return Schreibfehler(bereit.Ordner(), Fehlertext(c));
    }
    // For process 4711 started at 99 the name is "brissicherung-4711-99". An unknown start time is
    // written as 0.
    const std::string ziel =
        programmordner + platform::Prozessdateiname(kSicherungsart, std::to_string(platform::Startzeit().value_or(0)));
    std::string quelle = bereit.Ordner();
    // The folder's path ends with a slash, as the file names appended above need it; the rename
    // takes it without.
    quelle.pop_back();
    if (const auto fehler = platform::BenenneUm(quelle, ziel, false))
        return Schreibfehler(ziel, *fehler);
    // Only after the rename, so that each earlier return leaves the folder unkept.
    bereit.Behalte();
    return {};
}

std::vector<Sicherung> LiegendeSicherungen(const std::string& programmordner)
{
    std::vector<Sicherung> liegend;
    const std::string vorsilbe = std::string("bris") + kSicherungsart + "-";  // as `Prozessdateiname` names them
    std::error_code fehler;
    for (std::filesystem::directory_iterator it(programmordner, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
        const std::string name = it->path().filename().string();
        const auto prozess = platform::ProzessAusDateiname(name);
        if (!name.starts_with(vorsilbe) || !prozess || !it->is_directory(fehler))
            continue;
        // Kept by a program still running (it is ending just now): not this start's.
        uint64_t start = 0;
        // In "brissicherung-4711-99" the search begins after the first hyphen, finds the second
        // and leaves "99". Without a second hyphen the whole name is taken, no number is read and
        // `start` stays 0.
        const std::string rest = name.substr(name.find('-', vorsilbe.size()) + 1);
        std::from_chars(rest.data(), rest.data() + rest.size(), start);
        // A folder bearing this program's own number is listed without asking whether that program
        // runs.
        if (*prozess != platform::EigenerProzess() && platform::LaeuftProgramm(*prozess, start))
            continue;
        Sicherung s{it->path().string() + "/", {}, {}, {}, false};
        // A folder whose album record cannot be read is listed too, with empty name and album;
        // `StelleWiederHer` then reports the error.
        if (const auto album = LeseAlbumDatei(s.ordner + kAlbumsatz)) {
            s.name = album.wert->Albumname;
            if (!album.wert->Albumdatei.empty())
                s.album = album.wert->Albumpfad + album.wert->Albumdatei;
        }
        const Grundstaende grundlage = grundlageVon(s.ordner);
        // Missing stands matter only for an album that has a file: one never saved has none to
        // compare.
        s.grundlageUnbekannt = !grundlage.bekannt && !s.album.empty();
        // A file that is gone or cannot be read now counts as changed.
        for (const auto& [datei, stand] : grundlage.staende)
            if (const auto jetzt = StandVon(datei); !jetzt || *jetzt != stand)
                s.geaendert.push_back(datei);
        liegend.push_back(std::move(s));
    }
    return liegend;
}

Ergebnis<bool> StelleWiederHer(const Sicherung& sicherung, const Rueckfrage& frage)
{
    auto album = LeseAlbumDatei(sicherung.ordner + kAlbumsatz);
    if (!album) {
        // Without the album record the pages have no list to belong to, so the folder goes instead
        // of turning up again at the next start.
        VerwirfSicherung(sicherung);
        return {false, {Fehlernachricht(LesefehlerText(album.fehler, sicherung.ordner + kAlbumsatz, Dateiart::Album))}};
    }
    std::map<int16_t, tSeite> seiten;
    Nachrichten nachrichten;
    std::error_code fehler;
    for (std::filesystem::directory_iterator it(sicherung.ordner, fehler), ende; !fehler && it != ende; it.increment(fehler))
        if (const int16_t platz = platzVon(it->path().filename().string())) {
            // An unreadable page costs only itself: it adds a message, and the others are still
            // restored.
            auto seite = LeseSeitenDatei(it->path().string());
            if (seite)
                seiten[platz] = std::move(*seite.wert);
            else
                nachrichten.push_back(Fehlernachricht(LesefehlerText(seite.fehler, it->path().string(), Dateiart::Seite)));
        }
    // The stands are read from the folder again, so this has to happen before `VerwirfSicherung`
    // removes it.
    auto geoeffnet = OeffneAlbumsatz(std::move(*album.wert), std::move(seiten), grundlageVon(sicherung.ordner), frage);
    // The messages from opening the album come before those about single pages.
    nachrichten.insert(nachrichten.begin(), geoeffnet.nachrichten.begin(), geoeffnet.nachrichten.end());
    VerwirfSicherung(sicherung);
    return {geoeffnet.wert, std::move(nachrichten)};
}

// Removes the whole tree at `ordner`. The result is ignored; a folder that could not be removed
// can be found again at a later start.
void VerwirfSicherung(const Sicherung& sicherung)
{
    (void)platform::EntferneOrdnerbaum(sicherung.ordner);
}

}  // namespace album
