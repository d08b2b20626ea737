#pragma once
// Album (".apr"), template (".vor") and page (".apg") files. A file is the header record
// `tKopfdaten`, the album or page record, and a 16-byte trailer ("BRSX", 2-byte layout version,
// 2-byte flags, 4-byte body length, 4-byte CRC-32 of the body) that tells truncation and damage
// apart from a good file. Readers never change anything on failure: they return the error and the
// caller decides what to show.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "album/Seite.h"

namespace album {

struct Lesefehler {
    enum class Art {
        NichtVorhanden,  // no file at the path
        NichtLesbar,     // the system refused to read it
        Beschaedigt,     // truncated, damaged or inconsistent
        Fremd,           // not a file of this kind
        NeuereVersion,   // written by a newer version of the program
    };
    Art art = Art::Beschaedigt;
    std::string beschreibung;  // the system's text or what did not fit
};

template <class T>
struct Gelesen {
    std::optional<T> wert;
    Lesefehler fehler;
    explicit operator bool() const { return wert.has_value(); }
};

enum class Dateiart { Album, Seite, Vorlage };

inline constexpr uint16_t kLayoutVersion = 1;
inline constexpr size_t kTrailerBytes = 16;

// Reading. Album and template files hold a `tAlbum` under an album mark; page files a `tSeite`
// under a page mark, or the older page layout under the older page mark, converted on reading.
// After reading, lists have their placeholder, counts and picture indexes are clamped, paths use
// '/', and names from the file that could leave a folder are replaced (see `RepariereNamen`).
[[nodiscard]] Gelesen<tAlbum> LeseAlbumDatei(const std::string& pfad);
[[nodiscard]] Gelesen<tSeite> LeseSeitenDatei(const std::string& pfad);
[[nodiscard]] Gelesen<tAlbum> LeseAlbum(std::span<const uint8_t> datei);
[[nodiscard]] Gelesen<tSeite> LeseSeite(std::span<const uint8_t> datei);

// Writing to bytes: header, record, trailer. Throws Codecfehler when a string or list is too long
// to be stored.
[[nodiscard]] std::vector<uint8_t> AlbumAlsBytes(const tAlbum& album, const tKopfdaten& kopf);
[[nodiscard]] std::vector<uint8_t> SeiteAlsBytes(const tSeite& seite, const tKopfdaten& kopf);

// The header the writer puts before an album/template or a page.
[[nodiscard]] tKopfdaten KopfFuer(Dateiart art);

// Wraps a body in the trailer; checks and strips it again (nullopt with the error when damaged).
[[nodiscard]] std::vector<uint8_t> MitTrailer(std::vector<uint8_t> koerper);
[[nodiscard]] std::optional<std::span<const uint8_t>> OhneTrailer(std::span<const uint8_t> datei, Lesefehler& fehler);

// The message the user reads for a reading error, in the current language.
[[nodiscard]] std::string LesefehlerText(const Lesefehler& fehler, const std::string& pfad, Dateiart art);

// Normalizing after reading, also used for records made in memory.
void Normalisiere(tSeite& seite);
void Normalisiere(tAlbum& album);
[[nodiscard]] tSeite AusAlterSeite(const tSeiteAlt& alt);

// Replaces page names that are empty, contain a separator, ".." or a control character, or repeat
// an earlier entry's name, by a unique "Seite<n>"/"Page<n>", and entry file names that are not a
// plain "<name>.apg" or that an earlier entry already uses by the page name + ".apg", so that no
// name from a file can make the program write outside a folder or two pages share one file.
void RepariereNamen(tAlbum& album);

}  // namespace album
