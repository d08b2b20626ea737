#pragma once
// The page record, the older page layout it replaces, and the album record with its page list.
// Element lists and the order list start with a placeholder at index 0 that holds no element;
// element numbers are the indexes 1 .. size-1 and never move. Readers and `LadeStandards` make
// sure every list has at least that placeholder.

#include <cstdint>
#include <string>
#include <vector>

#include "album/Elemente.h"

namespace album {

// Element numbers and list bounds stop here.
inline constexpr int32_t kMaxElementNr = 32767;

// Gives a list read without even its placeholder that placeholder.
template <class T> void MitPlatzhalter(std::vector<T>& liste)
{
    if (liste.empty())
        liste.resize(1);
}

struct tSeite {
    std::string Hintergrundbild;  // a path, or a bare name taken from the program folder; "" = colour
    int32_t Hintergrundfarbe = 0;
    tNavigation Navigation;
    std::vector<tPanoramaElement> Panoramen{1};
    std::vector<tBildElement> Bilder{1};
    std::vector<tTextElement> Texte{1};
    std::string Seitenklang;  // MIDI or WAV path, "" none
    std::vector<tReihenfolge> Reihenfolge{1};
    std::vector<tSuchElement> Suchmaschinen{1};
    std::string Titel;
    std::string Beschreibung;
    bool operator==(const tSeite&) const = default;
};

// The older page layout: no order list, no search elements, no title and description.
struct tSeiteAlt {
    std::string Hintergrundbild;
    int32_t Hintergrundfarbe = 0;
    tNavigation Navigation;
    std::vector<tPanoramaElement> Panoramen{1};
    std::vector<tBildElement> Bilder{1};
    std::vector<tTextElement> Texte{1};
    std::string Seitenklang;
    bool operator==(const tSeiteAlt&) const = default;
};

struct tSeitenEintrag {
    std::string Seitenname;  // unique in the album; the page window's caption
    std::string Dateiname;   // page name + ".apg"; "" while never saved
    std::string Ordner;      // folder of the page file, with trailing '/'
    int16_t Slot = 0;        // slot of the open page, 0 = not open
    // Not stored: the page was renamed since its file got its name. The file takes the page's name
    // at the next album save, together with the album file that names it (`DateienFolgenNamen`).
    bool DateiFolgtNamen = false;
    bool operator==(const tSeitenEintrag&) const = default;
};

struct tAlbumSchriften {
    std::string Text1;
    std::string Text2;
    tSchrift Ueberschrift;
    tSchrift NormalerText;
    int16_t Reserve = 0;
    Flag LinkformatAktiv = 0;  // links take the album's link colours
    tSchrift LinkNeu;
    tSchrift LinkBesucht;
    tSchrift LinkAktiv;
    bool operator==(const tAlbumSchriften&) const = default;
};

struct tAlbum {
    std::string Albumname;
    std::vector<tSeitenEintrag> Seitenliste{1};  // entries 1 .. Seitenanzahl
    int16_t Seitenanzahl = 0;
    Flag Geaendert = 0;
    std::string Albumpfad;   // folder with trailing '/'; "" until saved or opened
    std::string Albumdatei;  // file name with ".apr"; "" until saved or opened
    tAlbumSchriften Schriften;
    tSeite Seitenvorlage;
    tSeite Umschlagvorlage;

    // Album options.
    Flag RelBezugErlaubt = 0;
    std::string RelPfad;
    int32_t BildIndexBreite = 0;
    int32_t BildIndexHoehe = 0;
    int32_t BildIndexSpalten = 0;
    std::string LetzterHTMLOrdner;
    int32_t EinfuegenBildHoehe = 0;
    int32_t EinfuegenBildBreite = 0;
    int32_t EinfuegenOriginalgroesse = 0;
    int32_t EinfuegenAbstandX = 0;
    int32_t EinfuegenAbstandY = 0;
    int32_t EinfuegenProReihe = 0;
    Flag EinfuegenWieAnsicht = 0;
    Flag EinfuegenNameUnten = 0;
    Flag EinfuegenInReihen = 0;
    Flag EinfuegenMaxBreiteAn = 0;
    int32_t EinfuegenMaxBreite = 0;
    Flag LadenVerkleinert = 0;
    Flag HTMLVerkleinern = 0;
    Flag VollbildImNeuenFenster = 0;
    Flag Seitenverhaeltnis = 0;
    Flag LinkAufVerkleinertesBild = 0;
    int32_t HTMLJpegQualitaet = 0;
    int32_t HTMLMailJpegQualitaet = 0;
    Flag StandardMailOeffnen = 0;
    int32_t BildIndexJpegQualitaet = 0;
    std::string MailIgnorEndungen;
    int32_t MailIgnorGroesse = 0;
    std::string Reserve1;
    std::string Reserve2;
    std::string LetzterMailOrdner;
    int32_t MenueHintergrund = 0;
    int32_t MenueText = 0;
    int32_t MenueHover = 0;
    std::vector<Flag> ExportAuslassen;  // by page position; empty when never set
    bool operator==(const tAlbum&) const = default;
};

// The header that opens every album, template and page file.
struct tKopfdaten {
    std::string Kennung;
    std::string Kontakt;
    bool operator==(const tKopfdaten&) const = default;
};

inline constexpr const char* kKennungAlbum = "Album Projekt: Brisora Pro, Version 1.0";
inline constexpr const char* kKennungSeite = "Album Seite: Brisora Pro, Version 1.0";
inline constexpr const char* kKennungAlbumAlt = "Album Projekt: Folivista Pro, Version 1.0";
inline constexpr const char* kKennungSeiteAlt = "Album Seite: Folivista Pro, Version 1.0";
inline constexpr const char* kKontakt = "Brisora Album";

// The state of one page slot; only in memory.
struct tSeitenStatus {
    Flag Frei = 0;  // -1 free, 0 in use
    Flag Geaendert = 0;
    // The page was read from a page file (not made new from a template): its window's first
    // build tells what of it could not be found or read.
    bool AusDatei = false;
    bool operator==(const tSeitenStatus&) const = default;
};

}  // namespace album
