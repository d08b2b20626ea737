#include "tools/editor/Groessenlauf.h"

#include "album/Kern.h"
#include "album/Meldung.h"
#include "album/Textteile.h"
#include "imaging/Bildladen.h"
#include "imaging/Bildspeichern.h"
#include "imaging/JpegDatei.h"
#include "platform/Text.h"
#include "tools/editor/Stapellauf.h"

namespace editor {

namespace {

void meldeGroessenFehler(const char* deutsch, const char* englisch, const std::string& pfad)
{
    album::ZeigeMeldung(album::Text(deutsch, englisch) + pfad, 16, album::Text("Fehler", "Error"));
}

// The file's own ending (".jpg", ".JPEG", …) when the program writes its format, else "".
std::string schreibbareEndung(const std::string& pfad)
{
    const std::string e = platform::KleinAscii(pfad.size() >= 4 ? pfad.substr(pfad.size() - 4) : pfad);
    if (e != ".bmp" && e != ".jpg" && e != "jpeg" && e != ".png" && e != ".tif" && e != "tiff")
        return {};
    return pfad.substr(pfad.rfind('.'));
}

}  // namespace

std::string AendereGroesse(const Groessenwahl& wahl, const std::string& pfad)
{
    imaging::cDIBSection bild;
    if (!imaging::LoadJPG(bild, pfad))
        bild.CreateFromPicture(imaging::LadeBildDatei(pfad));
    if (!bild.hdc()) {
        meldeGroessenFehler("Das Bild konnte nicht gelesen werden: ", "The picture could not be read: ", pfad);
        return {};
    }
    const auto groesse = wahl.NeueGroesse(bild.Width(), bild.Height(), pfad);
    if (!groesse)
        return {};
    bild.effectGroesse(groesse->breite, groesse->hoehe);
    if (!bild.hdc() || bild.Width() != groesse->breite || bild.Height() != groesse->hoehe) {
        meldeGroessenFehler("Das Bild kann nicht auf diese Größe gebracht werden: ",
                            "The picture cannot be brought to this size: ", pfad);
        return {};
    }

    const std::string endung = schreibbareEndung(pfad);
    const album::PfadTeile teile = album::TeilePfad(pfad);
    std::string ziel;
    if (wahl.chkOriginaleUeberschreiben && !endung.empty()) {
        ziel = pfad;
    } else {
        const std::string anhang = wahl.chkOriginaleUeberschreiben
                                       ? std::string()
                                       : "_" + std::to_string(groesse->breite) + "x" + std::to_string(groesse->hoehe);
        const std::string name = NeuerDateiname(teile.datei, anhang, endung.empty() ? ".jpg" : endung);
        ziel = teile.ordner + FreierName(teile.ordner, name);
    }
    if (!imaging::SpeichereDIB(bild, ziel, 90)) {
        meldeGroessenFehler("Fehler beim Schreiben der Datei: ", "Error while writing the file: ", ziel);
        return {};
    }
    return ziel;
}

}  // namespace editor
