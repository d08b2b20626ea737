/*
 * Cuts each picture of a list into a grid of equally sized tiles and saves them beside the source
 * under numbered names. The entry point checks both counts, then hands the list to a background
 * job that takes the pictures one after another. For each picture the job reads pixels and
 * metadata together, checks that the grid fits, then copies out one tile at a time and saves it
 * with the source's metadata. The fit check and the cutting share one rounding rule for the tile
 * size, so what the check accepts is what gets cut. Messages gather in one list that the job and
 * its final callback share.
 */
#include "tools/editor/Bildteilen.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>
#include <utility>

#include "album/Eingabe.h"
#include "album/Kern.h"
#include "album/Albumladeumgebung.h"
#include "imaging/Bildladen.h"
#include "imaging/Bildmetadaten.h"
#include "imaging/Bildspeichern.h"
#include "imaging/cDIBSection.h"
#include "platform/Dateien.h"
#include "platform/Lesehalt.h"
#include "platform/Textteile.h"

namespace editor {

namespace {

constexpr int32_t kQualitaet = 80;

album::Nachricht teilfehler(const char* deutsch, const char* englisch, const std::string& pfad = {})
{
    return album::Fehlernachricht(album::Text(deutsch, englisch) + pfad);
}

// The division is done in floating point and rounded half to even in the default rounding mode: 7
// pixels in 2 parts give 3.5 and so 4, while 5 in 2 give 2.5 and so 2. `teile` must not be 0;
// `GibtKacheln` checks that before it calls this.
int32_t kachelmass(int32_t mass, int32_t teile)
{
    return static_cast<int32_t>(std::nearbyint(static_cast<double>(mass) / teile));
}

// The picture and its metadata, from the one open file.
bool lade(imaging::cDIBSection& dib, imaging::Bildmetadaten& metadaten, const std::string& pfad,
          const platform::Ladeumgebung& umgebung)
{
    imaging::Leseergebnis gelesen = imaging::LadeFoto(pfad, umgebung);
    dib.CreateFromPicture(gelesen.bild);
    metadaten = std::move(gelesen.metadaten);
    // Success is judged by the section itself: without a device context there is no picture to
    // cut.
    return dib.hdc() != nullptr;
}

void teile(const std::string& pfad, int32_t quer, int32_t hoch, int32_t reihenfolge,
           const platform::Ladeumgebung& umgebung, album::Nachrichten& meldungen)
{
    imaging::cDIBSection bild;
    imaging::Bildmetadaten metadaten;
    if (!lade(bild, metadaten, pfad, umgebung)) {
        meldungen.push_back(
            teilfehler("Die Datei kann nicht als Bild gelesen werden: ", "The file cannot be read as a picture: ", pfad));
        return;
    }
    // This must come before the tile size is worked out: it rules out counts below 1 and tiles of
    // zero size, and it keeps the start offsets below inside the picture.
    if (!GibtKacheln(bild.Width(), bild.Height(), quer, hoch)) {
        const std::string mass = " (" + std::to_string(bild.Width()) + " × " + std::to_string(bild.Height());
        meldungen.push_back(album::Fehlernachricht(
            album::Text("Das Bild ist zu klein für so viele Teile", "The picture is too small for so many parts") +
            mass + album::Text(" Pixel, ", " pixels, ") + std::to_string(quer) +
            album::Text(" nebeneinander, ", " across, ") + std::to_string(hoch) +
            album::Text(" übereinander); es wird nicht geteilt: ", " down); it is not split: ") + pfad));
        return;
    }
    const int32_t w = kachelmass(bild.Width(), quer), h = kachelmass(bild.Height(), hoch);
    bool gemeldet = false;
    imaging::cDIBSection kachel;
    for (int32_t i = 1; i <= quer; ++i)
        for (int32_t j = 1; j <= hoch; ++j) {
            // Stopped by the user: the tiles written so far stay, no other is begun.
            if (platform::LesenAngehalten())
                return;
            // A fresh black tile each time: a tile past the edge must not keep the last one's pixels.
            if (!kachel.Create(w, h)) {
                meldungen.push_back(teilfehler("Fehler beim Schreiben der Datei: ", "Error while writing the file: ", pfad));
                return;
            }
            // The product is formed in 64 bits; narrowing it loses nothing, because the grid check
            // has shown that even the last tile starts inside the picture. With w = 4, column 2
            // starts at x = 4.
            bild.PaintPicture(kachel.hdc(), 0, 0, w, h, static_cast<int32_t>(int64_t{i - 1} * w),
                              static_cast<int32_t>(int64_t{j - 1} * h));
            const auto name = Kachelname(pfad, Kachelnummer(i, j, quer, hoch, reihenfolge));
            const bool ok = imaging::SpeichereDIBMit(kachel, name, kQualitaet, metadaten);
            // A failed tile does not end the picture: the remaining tiles are still tried, and the
            // flag keeps later failures from repeating the message.
            if (!ok && !gemeldet) {
                meldungen.push_back(teilfehler("Fehler beim Schreiben der Datei: ", "Error while writing the file: ", pfad));
                gemeldet = true;
            }
        }
}

}  // namespace

// i counts columns from the left and j rows from the top, both from 1. In a grid 3 across and 2
// down, the top right tile (3, 1) gets 2 * 2 + 2 = 6 in order 0, 5 in order 1, 3 in order 2 and 1
// in order 3. Each order gives the numbers 1 to quer * hoch once, so no two tiles of a picture
// share a file name.
int64_t Kachelnummer(int64_t i, int64_t j, int64_t quer, int64_t hoch, int32_t reihenfolge)
{
    switch (reihenfolge) {
    case 0:
        return hoch * (i - 1) + (hoch + 1 - j);
    case 1:
        return hoch * (i - 1) + j;
    case 2:
        return quer * (j - 1) + i;
    // Any other value is numbered like order 3, along the rows from the right.
    default:
        return quer * (j - 1) + (quer + 1 - i);
    }
}

bool GibtKacheln(int32_t breite, int32_t hoehe, int32_t quer, int32_t hoch)
{
    if (quer < 1 || hoch < 1)
        return false;
    // Rounding up can push the last tile out of the picture: 10 pixels in 6 parts give w = 2, and
    // the sixth tile would start at 5 * 2 = 10, which is not below 10, so the grid is refused.
    const int32_t w = kachelmass(breite, quer), h = kachelmass(hoehe, hoch);
    return w >= 1 && h >= 1 && int64_t{quer - 1} * w < breite && int64_t{hoch - 1} * h < hoehe;
}

std::string Kachelname(const std::string& quelle, int64_t nummer)
{
    // The ending counts in the file name only: a dot in a folder name is no ending.
    const size_t ordner = quelle.rfind('/');
    const std::string_view name = std::string_view(quelle).substr(ordner == std::string::npos ? 0 : ordner + 1);
    const size_t laenge = name.find('.') == std::string_view::npos
                              ? 0
                              : static_cast<size_t>(platform::LaengeEndung(name)) + 1;  // with its dot
    // The file name is the tail of the path, so a length measured on the name can be cut from the
    // end of the whole path. "/a.b/foto.jpg" with number 7 becomes "/a.b/fotoNr07.jpg".
    const std::string stamm = quelle.substr(0, quelle.size() - laenge);
    const std::string endung = quelle.substr(quelle.size() - laenge);
    std::string zahl = std::to_string(nummer);
    if (zahl.size() < 2)
        zahl.insert(0, 1, '0');
    return stamm + "Nr" + zahl + endung;
}

void TeileBilder(const std::vector<std::string>& bilder, int32_t quer, int32_t hoch, int32_t reihenfolge,
                 std::function<void(album::Ergebnis<bool>)> danach)
{
    for (const int32_t anzahl : {quer, hoch})
        if (anzahl < kAnzahl.min || anzahl > kAnzahl.max) {
            // The first count out of bounds decides the message. Here the callback runs within
            // this call, before any job exists.
            danach({false, {anzahl < kAnzahl.min ? album::ZuKlein(kAnzahl.min) : album::ZuGross(kAnzahl.max)}});
            return;
        }
    // Read, cut and written beside the window; the user may stop between pictures.
    auto nachrichten = std::make_shared<album::Nachrichten>();
    // The call returns before the work is done, so the job holds its own copies of the list and
    // the numbers. The message list is shared: the work fills it and the final callback moves it
    // out. Unreadable or unwritable pictures leave messages but do not turn the result to false by
    // themselves.
    album::LiesNebenher(
        [bilder, a = quer, d = hoch, reihenfolge, nachrichten](const platform::Ladeumgebung& umgebung,
                                                            album::Fortgang& fortgang) {
            fortgang.gesamt = bilder.size();
            for (size_t i = 0; i < bilder.size() && !fortgang.Angehalten(); ++i, ++fortgang.getan)
                teile(bilder[i], a, d, reihenfolge, umgebung, *nachrichten);
        },
        [nachrichten, danach = std::move(danach)](bool fertig) { danach({fertig, std::move(*nachrichten)}); },
        album::Text("Die Bilder werden geteilt ...", "Splitting the pictures ..."));
}

}  // namespace editor
