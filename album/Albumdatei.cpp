/*
 * Turns albums and pages into file bytes and back. Writing encodes the header record, then the
 * album or page record, and closes with a trailer whose length and checksum cover both. Reading
 * goes the other way: the trailer is checked before a byte is decoded, the header's mark decides
 * whether and how the record is decoded, and the record is normalized before it is handed out.
 * Decoding errors are caught and come back as a `Lesefehler` beside an empty value, which
 * `LesefehlerText` puts into words; encoding errors pass through to the caller. No state is kept
 * between calls.
 */
#include "album/Albumdatei.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unordered_set>
#include <zlib.h>

#include "album/Dateischreiber.h"
#include "album/Codec.h"
#include "album/Kern.h"
#include "album/Optionsgrenzen.h"
#include "album/Reihenfolge.h"
#include "platform/Dateien.h"
#include "platform/Pfade.h"
#include "platform/Text.h"

namespace album {

namespace {

constexpr char kMagie[4] = {'B', 'R', 'S', 'X'};

// An empty body gives zlib's start value, 0. Writer and reader both use this function, so the two
// sums are comparable.
uint32_t crc(std::span<const uint8_t> daten)
{
    uLong wert = crc32(0L, Z_NULL, 0);
    // zlib takes 32-bit lengths; feed large bodies in pieces.
    while (!daten.empty()) {
        // The cap of 2^30 fits a 32-bit length: a body of 2.5 GiB goes in as 1, 1 and 0.5 GiB, and
        // the running value carries over from piece to piece.
        const size_t stueck = std::min<size_t>(daten.size(), 1u << 30);
        wert = crc32(wert, daten.data(), static_cast<uInt>(stueck));
        daten = daten.subspan(stueck);
    }
    return static_cast<uint32_t>(wert);
}

// Copies instead of casting the pointer, because the trailer follows a body of any length and so
// may start at an odd address. The caller makes sure the bytes are there.
uint16_t liesU16(const uint8_t* p)
{
    uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}

uint32_t liesU32(const uint8_t* p)
{
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

Lesefehler fehler(Lesefehler::Art art, std::string beschreibung = {})
{
    return Lesefehler{art, std::move(beschreibung)};
}

// True when the data begin like the header of one of our files (or like a piece of one).
bool beginntWieUnsereDatei(std::span<const uint8_t> datei)
{
    // Each mark is rebuilt as the codec stores it, a 16-bit length and then the characters, so the
    // comparison starts at the file's first byte.
    for (const char* kennung : {kKennungAlbum, kKennungSeite, kKennungAlbumAlt, kKennungSeiteAlt}) {
        Schreiber s;
        s.u16(static_cast<uint16_t>(std::strlen(kennung)));
        s.bytes.insert(s.bytes.end(), kennung, kennung + std::strlen(kennung));
        // Only the shorter of the two lengths is compared, so a file cut off inside its mark still
        // matches. An empty file matches as well and is reported as incomplete, not as foreign.
        const size_t n = std::min(s.bytes.size(), datei.size());
        if (std::equal(datei.begin(), datei.begin() + static_cast<long>(n), s.bytes.begin()))
            return true;
    }
    return false;
}

// The body without its trailer, or the error.
std::optional<std::span<const uint8_t>> koerper(std::span<const uint8_t> datei, Lesefehler& f)
{
    // The size test has to come first: stepping 16 bytes back from the end of a shorter file would
    // leave the buffer.
    if (datei.size() < kTrailerBytes
        || !std::equal(kMagie, kMagie + 4, datei.end() - static_cast<long>(kTrailerBytes))) {
        f = beginntWieUnsereDatei(datei) ? fehler(Lesefehler::Art::Beschaedigt, "Datei unvollständig")
                                         : fehler(Lesefehler::Art::Fremd);
        return std::nullopt;
    }
    // Offsets in the trailer: mark at 0, version at 4, flags at 6, body length at 8, checksum at
    // 12.
    const uint8_t* t = datei.data() + datei.size() - kTrailerBytes;
    const uint16_t version = liesU16(t + 4);
    const uint16_t merkmale = liesU16(t + 6);
    const uint32_t laenge = liesU32(t + 8);
    const uint32_t pruefsumme = liesU32(t + 12);
    // Flags name features of later layouts; this version knows none.
    if (version > kLayoutVersion || merkmale != 0) {
        // Decided before length and checksum are looked at, since a later layout may give those
        // fields another meaning; the user then hears of a newer version rather than of damage.
        f = fehler(Lesefehler::Art::NeuereVersion);
        return std::nullopt;
    }
    const auto body = datei.first(datei.size() - kTrailerBytes);
    // The cheap tests stand first, so the checksum is computed only for a body of the stated
    // length. The writer puts `kLayoutVersion` here, so 0 does not come from it.
    if (version == 0 || laenge != body.size() || crc(body) != pruefsumme) {
        f = fehler(Lesefehler::Art::Beschaedigt, "Prüfsumme falsch");
        return std::nullopt;
    }
    // A view into `datei`, not a copy: the caller keeps the file's bytes alive while using it.
    return body;
}

std::string ausPfad(std::string pfad)
{
    return platform::VonFremdemPfad(pfad);
}

void normalisierePfade(tNavigation& n)
{
    n.BildZurueck = ausPfad(n.BildZurueck);
    n.BildInhalt = ausPfad(n.BildInhalt);
    n.BildVor = ausPfad(n.BildVor);
}

template <class T>
Gelesen<T> scheitern(Lesefehler f)
{
    return Gelesen<T>{std::nullopt, std::move(f)};
}

// Reads the whole file and hands it to `lies`. The bytes live only until this returns, so the
// result must own what it holds and not point into them. ENOENT alone counts as a missing file;
// other system errors are reported as unreadable, with the system's text.
template <class T>
Gelesen<T> ausDatei(const std::string& pfad, Gelesen<T> (*lies)(std::span<const uint8_t>))
{
    platform::DateiFehler df;
    const auto inhalt = platform::LeseDatei(pfad, &df);
    if (!inhalt) {
        const bool fehlt = df.nummer == ENOENT;
        return scheitern<T>(fehler(fehlt ? Lesefehler::Art::NichtVorhanden : Lesefehler::Art::NichtLesbar,
                                   Fehlertext(df)));
    }
    return lies(*inhalt);
}

}  // namespace

// Templates get the album's mark, so the file itself does not tell the two apart.
tKopfdaten KopfFuer(Dateiart art)
{
    return tKopfdaten{art == Dateiart::Seite ? kKennungSeite : kKennungAlbum, kKontakt};
}

std::vector<uint8_t> MitTrailer(std::vector<uint8_t> koerper)
{
    Schreiber t;
    // Sum and length are taken before the trailer is appended, as they describe the body alone: a
    // body of 100 bytes makes a file of 116 with 100 as its length.
    const uint32_t pruefsumme = crc(koerper);
    const auto laenge = static_cast<uint32_t>(koerper.size());
    t.bytes.insert(t.bytes.end(), kMagie, kMagie + 4);
    t.u16(kLayoutVersion);
    t.u16(0);
    t.u32(laenge);
    t.u32(pruefsumme);
    koerper.insert(koerper.end(), t.bytes.begin(), t.bytes.end());
    return koerper;
}

std::optional<std::span<const uint8_t>> OhneTrailer(std::span<const uint8_t> datei, Lesefehler& f)
{
    return koerper(datei, f);
}

std::vector<uint8_t> AlbumAlsBytes(const tAlbum& album, const tKopfdaten& kopf)
{
    auto bytes = Kodiere(kopf);
    const auto rumpf = Kodiere(album);
    bytes.insert(bytes.end(), rumpf.begin(), rumpf.end());
    return MitTrailer(std::move(bytes));
}

std::vector<uint8_t> SeiteAlsBytes(const tSeite& seite, const tKopfdaten& kopf)
{
    auto bytes = Kodiere(kopf);
    const auto rumpf = Kodiere(seite);
    bytes.insert(bytes.end(), rumpf.begin(), rumpf.end());
    return MitTrailer(std::move(bytes));
}

void Normalisiere(tSeite& seite)
{
    // The lists get their placeholder before the loops below run over them, so the loops visit
    // that entry too.
    MitPlatzhalter(seite.Panoramen);
    MitPlatzhalter(seite.Bilder);
    MitPlatzhalter(seite.Texte);
    MitPlatzhalter(seite.Reihenfolge);
    MitPlatzhalter(seite.Suchmaschinen);
    seite.Hintergrundbild = ausPfad(seite.Hintergrundbild);
    seite.Seitenklang = ausPfad(seite.Seitenklang);
    normalisierePfade(seite.Navigation);
    for (auto& bild : seite.Bilder)
        bild.Bilddatei = ausPfad(bild.Bilddatei);
    for (auto& pano : seite.Panoramen) {
        // The panorama control indexes its 21 pictures with these two without checking.
        pano.MaxBild = std::clamp<int16_t>(pano.MaxBild, 0, kPanoramaBilder - 1);
        // Needs `MaxBild` already clamped, as it is the upper bound here. With 21 pictures, a
        // stored 40 and 25 become 20 and 20; a `MaxBild` of -3 makes both 0.
        pano.AktuellesBild = std::clamp<int16_t>(pano.AktuellesBild, 0, pano.MaxBild);
        for (auto& bild : pano.Panoramabilder)
            bild.BildURL = ausPfad(bild.BildURL);
    }
}

void Normalisiere(tAlbum& album)
{
    MitPlatzhalter(album.Seitenliste);
    // Entry 0 is the placeholder and pages count from 1, so a list of 6 entries allows at most 5
    // pages: a stored 12 becomes 5, a negative count 0. Without the placeholder added above, an
    // empty list would give an upper bound of -1.
    album.Seitenanzahl = static_cast<int16_t>(
        std::clamp<int>(album.Seitenanzahl, 0, static_cast<int>(album.Seitenliste.size()) - 1));
    for (auto& eintrag : album.Seitenliste) {
        eintrag.Slot = 0;  // no page of a file just read is open
        eintrag.Ordner = platform::MitTrenner(ausPfad(eintrag.Ordner));
    }
    album.Geaendert = 0;
    album.Albumpfad = platform::MitTrenner(ausPfad(album.Albumpfad));
    // One flag for each page plus the unused index 0. Missing flags are filled with `kFalsch`,
    // surplus ones dropped.
    album.ExportAuslassen.resize(static_cast<size_t>(album.Seitenanzahl) + 1, kFalsch);
    Normalisiere(album.Seitenvorlage);
    Normalisiere(album.Umschlagvorlage);
    // Comes after the count is clamped and the folders are normalized: it indexes the list by the
    // count and compares folder plus file name as text.
    RepariereNamen(album);
    BringeOptionenInGrenzen(album);
}

void RepariereNamen(tAlbum& album)
{
    // Names taken so far; replacement numbers only grow, so finding a free name stays linear even
    // for a crafted file with thousands of bad entries.
    std::unordered_set<std::string> vergeben;
    // Names of later pages are collected too, so a replacement cannot take one that a page further
    // down already has.
    for (int i = 1; i <= album.Seitenanzahl; ++i)
        vergeben.insert(album.Seitenliste[static_cast<size_t>(i)].Seitenname);
    const std::string basis = Englisch() ? "Page" : "Seite";
    long nummer = 1;
    std::unordered_set<std::string> namen, dateien;
    for (int i = 1; i <= album.Seitenanzahl; ++i) {
        auto& eintrag = album.Seitenliste[static_cast<size_t>(i)];
        // A second entry of the same name would share the page's window caption and, through its
        // file, overwrite the other page when saved.
        if (!platform::IstSichererName(eintrag.Seitenname) || namen.count(eintrag.Seitenname)) {
            // With the names "Seite1", "" and "Seite1" in German, the first stays, the second
            // becomes "Seite2" and the third, a repeat, "Seite3".
            while (vergeben.count(basis + std::to_string(nummer)))
                ++nummer;
            eintrag.Seitenname = basis + std::to_string(nummer);
            vergeben.insert(eintrag.Seitenname);
        }
        namen.insert(eintrag.Seitenname);
        const bool sichereDatei = platform::IstSichererName(eintrag.Dateiname)
                                  && platform::Endung(eintrag.Dateiname) == ".apg";
        // An empty file name stays empty. Folder and name are compared together, so the same file
        // name in two different folders is no clash.
        if (!eintrag.Dateiname.empty() && (!sichereDatei || dateien.count(eintrag.Ordner + eintrag.Dateiname)))
            eintrag.Dateiname = eintrag.Seitenname + ".apg";
        if (!eintrag.Dateiname.empty())
            dateien.insert(eintrag.Ordner + eintrag.Dateiname);
    }
}

// Takes over what the old layout has; the other fields keep the defaults of `tSeite`. The result
// is already normalized, so `LeseSeite` does not do it again for this layout.
tSeite AusAlterSeite(const tSeiteAlt& alt)
{
    tSeite seite;
    seite.Hintergrundbild = alt.Hintergrundbild;
    seite.Hintergrundfarbe = alt.Hintergrundfarbe;
    seite.Navigation = alt.Navigation;
    seite.Panoramen = alt.Panoramen;
    seite.Bilder = alt.Bilder;
    seite.Texte = alt.Texte;
    seite.Seitenklang = alt.Seitenklang;
    Normalisiere(seite);
    // The old layout had no order list: give every element its place.
    PruefeReihenfolge(seite);
    return seite;
}

Gelesen<tAlbum> LeseAlbum(std::span<const uint8_t> datei)
{
    Lesefehler f;
    const auto body = koerper(datei, f);
    if (!body)
        return scheitern<tAlbum>(f);
    try {
        Leser leser(*body);
        const auto kopf = Dekodiere<tKopfdaten>(leser);
        // A page file has a valid trailer as well, so only the mark shows that it is not an album.
        if (kopf.Kennung != kKennungAlbum && kopf.Kennung != kKennungAlbumAlt)
            return scheitern<tAlbum>(fehler(Lesefehler::Art::Fremd));
        auto album = Dekodiere<tAlbum>(leser);
        // A matching checksum does not prove that the record fits: bytes left over after decoding
        // mean the contents are inconsistent.
        if (!leser.AmEnde())
            return scheitern<tAlbum>(fehler(Lesefehler::Art::Beschaedigt, "Daten nach dem Album"));
        Normalisiere(album);
        return Gelesen<tAlbum>{std::move(album), {}};
    } catch (const Codecfehler& c) {
        return scheitern<tAlbum>(fehler(Lesefehler::Art::Beschaedigt, c.was));
    }
}

Gelesen<tSeite> LeseSeite(std::span<const uint8_t> datei)
{
    Lesefehler f;
    const auto body = koerper(datei, f);
    if (!body)
        return scheitern<tSeite>(f);
    try {
        Leser leser(*body);
        const auto kopf = Dekodiere<tKopfdaten>(leser);
        tSeite seite;
        if (kopf.Kennung == kKennungSeite) {
            seite = Dekodiere<tSeite>(leser);
            Normalisiere(seite);
        } else if (kopf.Kennung == kKennungSeiteAlt) {
            seite = AusAlterSeite(Dekodiere<tSeiteAlt>(leser));
        } else {
            return scheitern<tSeite>(fehler(Lesefehler::Art::Fremd));
        }
        // Checked for both layouts at once; a page already converted is dropped when bytes remain.
        if (!leser.AmEnde())
            return scheitern<tSeite>(fehler(Lesefehler::Art::Beschaedigt, "Daten nach der Seite"));
        return Gelesen<tSeite>{std::move(seite), {}};
    } catch (const Codecfehler& c) {
        return scheitern<tSeite>(fehler(Lesefehler::Art::Beschaedigt, c.was));
    }
}

Gelesen<tAlbum> LeseAlbumDatei(const std::string& pfad)
{
    return ausDatei<tAlbum>(pfad, &LeseAlbum);
}

Gelesen<tSeite> LeseSeitenDatei(const std::string& pfad)
{
    return ausDatei<tSeite>(pfad, &LeseSeite);
}

std::string LesefehlerText(const Lesefehler& f, const std::string& pfad, Dateiart art)
{
    const bool en = Englisch();
    const char* dateiDe = art == Dateiart::Seite ? "Die Seitendatei " : art == Dateiart::Vorlage ? "Die Vorlage " : "Die Albumdatei ";
    const char* dateiEn = art == Dateiart::Seite ? "The page file " : art == Dateiart::Vorlage ? "The template " : "The album file ";
    const std::string datei = std::string(en ? dateiEn : dateiDe) + pfad;
    const char* artDe = art == Dateiart::Seite ? "Seitendatei" : art == Dateiart::Vorlage ? "Vorlage" : "Albumdatei";
    const char* artEn = art == Dateiart::Seite ? "page file" : art == Dateiart::Vorlage ? "template" : "album file";
    switch (f.art) {
    case Lesefehler::Art::NichtVorhanden:
        return (en ? "File not found: " : "Datei nicht vorhanden: ") + pfad;
    case Lesefehler::Art::Fremd:
        // The article follows the English noun: "an album file", but "a page file" and "a
        // template".
        return en ? "The file " + pfad + " is not " + (art == Dateiart::Album ? "an " : "a ") + artEn + "."
                  : "Die Datei " + pfad + " ist keine " + artDe + ".";
    case Lesefehler::Art::NeuereVersion:
        return datei + (en ? " was saved by a newer version of the program." : " wurde mit einer neueren Programmversion gespeichert.");
    case Lesefehler::Art::NichtLesbar:
    case Lesefehler::Art::Beschaedigt:
        break;
    }
    // For damage the user gets a general sentence, and the detail in `beschreibung`, which is
    // German in places, is not shown. For an unreadable file it holds the system's reason and is
    // shown.
    const std::string grund = f.art == Lesefehler::Art::Beschaedigt
                                  ? (en ? "The file is damaged or incomplete." : "Die Datei ist beschädigt oder unvollständig.")
                                  : f.beschreibung;
    return datei + (en ? " could not be read:" : " konnte nicht gelesen werden:") + "\r" + grund;
}

}  // namespace album
