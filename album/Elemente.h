#pragma once
// The element records of a page, as album and page files store them. Every member keeps its raw
// stored value: 2-byte flags stay `int16_t` (True is -1, any non-zero counts as True), so a file
// read and written again is the same byte for byte.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "album/Elementtags.h"
#include "platform/Bildgroesse.h"

namespace album {

using Flag = int16_t;
inline constexpr Flag kWahr = -1;
inline constexpr Flag kFalsch = 0;

// A text style: colour (red in the low byte), font name ("Arial" when empty), size in points and
// the three style flags.
struct tSchrift {
    int32_t Farbe = 0;
    std::string Schriftart;
    int32_t Groesse = 0;
    Flag Fett = 0;
    Flag Kursiv = 0;
    Flag Unterstrichen = 0;
    bool operator==(const tSchrift&) const = default;
};

// The run of members that ends every element record. Its slots mean different things in each
// record; the records below name the slots they use. Zahl[0] is the first number.
struct tElementBlock {
    std::array<int32_t, 7> Zahl{};
    std::vector<int32_t> ZahlListe1;
    std::vector<int32_t> ZahlListe2;
    std::array<std::string, 7> Text{};
    std::vector<std::string> TextListe1;
    std::vector<std::string> TextListe2;
    bool operator==(const tElementBlock&) const = default;
};

// The block with its closing text style; every record but the search element has it.
struct tElementBlockMitSchrift : tElementBlock {
    tSchrift Schrift;
    bool operator==(const tElementBlockMitSchrift&) const = default;
};

// The navigation bar of a page: the pictures of the previous, contents and next buttons ("" = no
// button), the forwarding time in seconds (>0 next page, <0 previous page, 0 off) and the page's
// frame string.
struct tNavigation {
    std::string BildZurueck;
    std::string BildInhalt;
    std::string BildVor;
    tElementBlockMitSchrift Block;

    int32_t& Weiterschaltzeit() { return Block.Zahl[0]; }
    int32_t Weiterschaltzeit() const { return Block.Zahl[0]; }
    std::string& Rahmen() { return Block.Text[0]; }
    const std::string& Rahmen() const { return Block.Text[0]; }
    bool operator==(const tNavigation&) const = default;
};

// A tag's fields, kept with the text they were read from: the steps that show a picture ask for
// them again and again, and the text is read again only once it changed. The stored text stays
// the one record of the tag, so a file is written back byte for byte; these fields are derived
// from it, never stored and never compared. Not for one element used by several threads at once.
template <class Angabe>
class Tagfelder {
public:
    template <class Leser>
    const Angabe& Von(const std::string& text, Leser lies) const
    {
        if (!mGelesen || mQuelle != text) {
            mAngabe = lies(text);
            mQuelle = text;
            mGelesen = true;
        }
        return mAngabe;
    }
    bool operator==(const Tagfelder&) const { return true; }

private:
    mutable std::string mQuelle;
    mutable Angabe mAngabe{};
    mutable bool mGelesen = false;
};

struct tBildElement {
    int16_t Oben = 0;
    int16_t Links = 0;
    int16_t Breite = 0;
    int16_t Hoehe = 0;
    std::string Bilddatei;
    Flag Frei = 0;  // 0 in use, non-zero free
    std::string Link;
    Flag Proportional = 0;
    int16_t OriginalBreite = 0;  // the picture's own size in pixels
    int16_t OriginalHoehe = 0;
    tElementBlockMitSchrift Block;

    int32_t& Originalgroesse() { return Block.Zahl[0]; }
    int32_t& ReihenfolgeNr() { return Block.Zahl[1]; }
    int32_t ReihenfolgeNr() const { return Block.Zahl[1]; }
    int32_t& LinkVerhalten() { return Block.Zahl[4]; }  // 0 same frame, 1 top, 2 new window, -1 none
    int32_t LinkVerhalten() const { return Block.Zahl[4]; }
    int32_t& Drehwinkel() { return Block.Zahl[5]; }  // whole degrees, clockwise
    int32_t Drehwinkel() const { return Block.Zahl[5]; }
    std::string& RahmenTag() { return Block.Text[0]; }
    const std::string& RahmenTag() const { return Block.Text[0]; }
    std::string& EffektTag() { return Block.Text[1]; }
    const std::string& EffektTag() const { return Block.Text[1]; }
    // The two tags read into their fields (`LiesRahmentag`, `LiesEffekttag`).
    [[nodiscard]] const Rahmenangabe& Rahmenangaben() const;
    [[nodiscard]] const Effektangabe& Effektangaben() const;

    // The size the picture is drawn at. The record keeps it twice: as decimal text (3rd and 4th
    // strings), which the dialog, the handles, the insertion and the activation write and every
    // activation draws at; and as numbers (3rd and 4th numbers), which only the activation's
    // scaled way writes, 0 until it has. A text that holds no number reads as 0.
    [[nodiscard]] platform::Bildgroesse Zeichengroesse() const;
    void SetzeZeichengroesse(platform::Bildgroesse groesse);
    [[nodiscard]] platform::Bildgroesse SkaliertGezeichnet() const;
    // The scaled way's drawn size: numbers and text alike.
    void SetzeSkaliertGezeichnet(platform::Bildgroesse groesse);
    bool operator==(const tBildElement&) const = default;

    Tagfelder<Rahmenangabe> GelesenerRahmen;
    Tagfelder<Effektangabe> GelesenerEffekt;
};

struct tTextElement {
    int16_t Oben = 0;
    int16_t Links = 0;
    int16_t Breite = 0;
    int16_t Hoehe = 0;
    std::string Eingabetext;  // as typed, lines separated by CR LF
    Flag Frei = 0;
    tSchrift Schrift;
    std::string Hyperlink;
    tElementBlockMitSchrift Block;

    int32_t& ReihenfolgeNr() { return Block.Zahl[0]; }
    int32_t ReihenfolgeNr() const { return Block.Zahl[0]; }
    int32_t& Groessenmodus() { return Block.Zahl[1]; }  // 0 move, 1 font follows, 2 re-wrap
    int32_t Groessenmodus() const { return Block.Zahl[1]; }
    int32_t& UmbruchImWort() { return Block.Zahl[2]; }
    int32_t UmbruchImWort() const { return Block.Zahl[2]; }
    int32_t& LinkVerhalten() { return Block.Zahl[3]; }
    int32_t LinkVerhalten() const { return Block.Zahl[3]; }
    int32_t& Tippmodus() { return Block.Zahl[4]; }  // 0 off, 1 one line, 2 wrapped
    int32_t Tippmodus() const { return Block.Zahl[4]; }
    std::string& Anzeigetext() { return Block.Text[0]; }
    const std::string& Anzeigetext() const { return Block.Text[0]; }
    std::string& Tippliste() { return Block.Text[1]; }  // one tip per day of the month, ";"-separated
    const std::string& Tippliste() const { return Block.Text[1]; }
    bool operator==(const tTextElement&) const = default;
};

// A search element: the text element's layout without the block's closing text style.
struct tSuchElement {
    int16_t Oben = 0;
    int16_t Links = 0;
    int16_t Breite = 0;
    int16_t Hoehe = 0;
    std::string Eingabetext;
    Flag Frei = 0;
    tSchrift Schrift;
    std::string Hyperlink;
    tElementBlock Block;

    int32_t& ReihenfolgeNr() { return Block.Zahl[0]; }
    int32_t ReihenfolgeNr() const { return Block.Zahl[0]; }
    bool operator==(const tSuchElement&) const = default;
};

inline constexpr int kHotspots = 11;  // hotspot k (1..9) in slot k-1; slots 9 and 10 kept unused

struct tPanoramaBild {
    std::string BildURL;
    std::string AltBild;
    std::array<int16_t, kHotspots> HotX1{};
    std::array<int16_t, kHotspots> HotY1{};
    std::array<int16_t, kHotspots> HotX2{};
    std::array<int16_t, kHotspots> HotY2{};
    std::array<int16_t, kHotspots> HotZiel{};  // target picture, -1 none
    Flag Rundum = 0;
    int16_t Reserve = 0;
    std::string ZoomStart;
    int32_t XStart = 0;
    int32_t YStart = 0;
    int32_t NextBild = 0;
    int32_t NextZeit = 0;  // milliseconds
    tElementBlockMitSchrift Block;
    bool operator==(const tPanoramaBild&) const = default;
};

inline constexpr int kPanoramaBilder = 21;  // pictures 0 .. 20

struct tPanoramaElement {
    int16_t Oben = 0;
    int16_t Links = 0;
    int16_t Breite = 0;
    int16_t Hoehe = 0;
    Flag Frei = 0;
    std::array<int16_t, 3> Reserve{};
    int16_t MaxBild = 0;        // highest picture in use, 0 .. 20
    int16_t AktuellesBild = 0;  // 0 .. MaxBild
    std::array<tPanoramaBild, kPanoramaBilder> Panoramabilder{};
    int16_t Reserve2 = 0;
    tElementBlockMitSchrift Block;

    int32_t& ReihenfolgeNr() { return Block.Zahl[0]; }
    int32_t ReihenfolgeNr() const { return Block.Zahl[0]; }
    bool operator==(const tPanoramaElement&) const = default;
};

// One entry of a page's order list: positions 1..n from back to front, entry 0 unused.
struct tReihenfolge {
    int32_t ElementNr = 0;
    std::string Art;  // "text", "bild", "panorama"/"spherama", "suchmaschine"; blank allowed
    bool operator==(const tReihenfolge&) const = default;
};

}  // namespace album
