#pragma once
// The program options record, kept in the file "optionen" of the program folder. Members in file
// order; the unnamed ones are kept as read so that a round trip changes nothing.

#include <array>
#include <cstdint>
#include <string>

#include "album/Elemente.h"
#include "album/VbFeld.h"

namespace album {

struct tOptionen {
    int16_t Frei1 = 0;
    Flag StandardDateidialog = 0;
    std::array<uint8_t, 8> Frei3{};
    int32_t ScrollEinheitH = 0;
    int32_t ScrollEinheitV = 0;
    std::string AlbumOrdner;
    std::string Startdatei;
    Flag LiveMove = 0;
    Flag WerkzeugOffen = 0;
    Flag WerkzeugSchwebend = 0;
    Flag HintergrundKopieren = 0;
    Flag NavigationKopieren = 0;
    Flag SpeicherFreigeben = 0;
    Flag AssistentNichtZeigen = 0;
    int16_t Frei15 = 0;
    VbFeld<Flag> Hinweis;  // notice k not shown again when set; 0 .. 20
    VbFeld<int16_t> Frei17;
    int32_t WerkzeugLinks = 0;
    int32_t WerkzeugOben = 0;
    int32_t WerkzeugSeite = 0;
    // `ExplorerArt`, kept as read: the explorer's mode is handed to it by its caller, for the
    // options record is no channel between windows.
    int32_t Frei21 = 0;
    int32_t RasterBreite = 0;
    int32_t RasterHoehe = 0;
    std::array<uint8_t, 4> Frei24{};
    VbFeld<int32_t> Frei25;
    VbFeld<int32_t> Frei26;
    std::string NaviBildVor;
    std::string NaviBildZurueck;
    std::string NaviBildInhalt;
    std::string Frei30;  // `ExplorerModus`, kept as read, as `ExplorerArt` above
    std::string AssistentVorlage;
    std::string LetztesAlbum;
    std::string Sprache;  // "deutsch" or "englisch"
    VbFeld<std::string> Frei34;
    VbFeld<std::string> Frei35;
    tSchrift Frei36;
    Flag RasterBenutzen = 0;
    Flag RasterZeigen = 0;
    bool operator==(const tOptionen&) const = default;
};

// The grid spacing a page draws for a stored grid width or height: below 3 (a new program's 0
// among them) it draws every 4 pixels.
[[nodiscard]] constexpr int32_t GezeichneterRasterabstand(int32_t abstand) { return abstand < 3 ? 4 : abstand; }

}  // namespace album
