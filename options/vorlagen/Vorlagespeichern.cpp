/*
 * Saves the open album's two templates under a new name in the catalogue. The name is asked for on
 * the calling thread, the preview is then drawn beside the window from a copy of the templates,
 * and the finishing step writes the template file and after it the picture. The outcome goes to
 * `danach`, also when the user gives no name, and not back as a return value.
 */
#include "options/vorlagen/Vorlagespeichern.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "album/Dateischreiber.h"
#include "album/Dialoge.h"
#include "album/Existenz.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Albumladeumgebung.h"
#include "album/Nebenlauf.h"
#include "imaging/Bildspeichern.h"
#include "imaging/cDIBSection.h"
#include "options/vorlagen/Vorlagenkatalog.h"
#include "platform/Fensterpost.h"

namespace vorlagen {

namespace {

// The picture as a section (bottom-up BGR rows) for the picture writer.
bool InSektion(const QImage& bild, imaging::cDIBSection& dib)
{
    const QImage bgr = bild.convertToFormat(QImage::Format_BGR888);
    if (bgr.isNull() || !dib.CreateForOverwrite(bgr.width(), bgr.height()))
        return false;
    // Only the pixel bytes are copied, since each side has its own row length: 101 pixels are 303
    // bytes, which `QImage` pads to 304.
    const size_t zeile = static_cast<size_t>(bgr.width()) * 3;
    for (int y = 0; y < bgr.height(); ++y) {
        // Row 0 of a picture 100 rows high goes to row 99 of the section.
        uint8_t* ziel = dib.DIBSectionBitsPtr() + static_cast<size_t>(bgr.height() - 1 - y) * dib.BytesPerScanLine();
        std::copy_n(bgr.constScanLine(y), zeile, ziel);
    }
    return true;
}

// The name the user gives, checked; "" when the user gives none or gives up.
std::string FrageName(const album::Rueckfrage& frage)
{
    const std::string ordner = KatalogOrdner();
    // Asks until a name is both valid and free: OK in a message leads back to the input, any other
    // answer ends with "".
    for (;;) {
        const std::string name =
            album::dialogdienst().Eingabe("Bitte Namen der Vorlage eingeben", "Speichern der Vorlage", "Beschreibung");
        if (name.empty())
            return {};
        if (!IstVorlagenname(name)) {
            if (frage({}, {UngueltigerNameText(name), album::Stil::OkAbbrechen, album::Text("Achtung", "Attention")})
                != album::Antwort::Ok)
                return {};
            continue;
        }
        if (!album::Existiert(ordner + name + ".vor", true))
            return name;
        if (frage({}, {album::Text("Name bereits vergeben!\r\rBitte geben Sie einen anderen Namen ein",
                                   "Name allraedy exist!\r\rPlease choose another name"),
                       album::Stil::OkAbbrechen, album::Text("Achtung", "Attention")})
            != album::Antwort::Ok)
            return {};
    }
}

}  // namespace

void SpeichereVorlage(const album::Rueckfrage& frage, const Fortschritt& fortschritt,
                      std::function<void(album::Ergebnis<Speicherausgang>)> danach)
{
    // Captures `fortschritt` by value: a copy of `melde` goes into the finishing step, which must
    // not depend on the caller's reference still being there.
    const auto melde = [fortschritt](const char* deutsch, const char* englisch, int wert, int maximum) {
        if (fortschritt)
            fortschritt(album::Text(deutsch, englisch), wert, maximum);
    };
    std::error_code fehler;
    // An existing folder is no error here, and the error code keeps a failure from being thrown.
    std::filesystem::create_directories(KatalogOrdner(), fehler);
    const std::string name = FrageName(frage);
    if (name.empty()) {
        danach({Speicherausgang::Abgebrochen, {}});
        return;
    }
    const std::string basis = KatalogOrdner() + name;

    // Stands before the templates are copied below, so that anything this hook changes in
    // `AlbumDaten` still reaches the preview.
    album::haken().UebernimmVorlagenfenster();
    melde("Bildvorlage wird erstellt ...", "Picture template will be created ...", 1, 8);
    // The templates as they are now, drawn beside the window: their pictures are files of the
    // user's. The stages and the reads' notices come to this thread.
    struct Zeichnung {
        QImage vorschau;
        std::vector<platform::Ladehinweis> hinweise;
    };
    // Shared by the work and the finishing step, as neither may rely on this function's locals:
    // the first fills it, the second reads it.
    auto zeichnung = std::make_shared<Zeichnung>();
    const platform::Ladeumgebung umgebung = album::Ladeumgebung();
    Vorschaulauf lauf{album::kern().Programmpfad, platform::MitAbgelegtenHinweisen(umgebung, zeichnung->hinweise), {},
                      album::Englisch()};
    // Without a listener `lauf.fortschritt` stays empty, which the check of `weiter` below allows
    // for.
    if (fortschritt)
        lauf.fortschritt = [fortschritt](const std::string& text, int wert, int maximum) {
            platform::PosteAnFenster([fortschritt, text, wert, maximum] { fortschritt(text, wert, maximum); });
        };
    // Only the two templates are filled in; the drawing reads nothing else of the album, and with
    // its own copy it does not touch `AlbumDaten` from the other thread.
    album::tAlbum vorlagen;
    vorlagen.Umschlagvorlage = album::kern().AlbumDaten.Umschlagvorlage;
    vorlagen.Seitenvorlage = album::kern().AlbumDaten.Seitenvorlage;
    album::Nebenher(
        album::Text("Bildvorlage wird erstellt ...", "Picture template will be created ..."),
        [zeichnung, vorlagen = std::move(vorlagen), lauf = std::move(lauf)](album::Fortgang& fortgang) {
            // The stages 2 to 6 move the progress window's bar too.
            Vorschaulauf mitBalken = lauf;
            // The drawing reports 2 to 6, so the bar first moves to 2 of 6 and is full as soon as
            // the texts begin.
            fortgang.gesamt = 6;
            mitBalken.fortschritt = [&fortgang, weiter = lauf.fortschritt](const std::string& text, int wert, int maximum) {
                fortgang.getan = static_cast<uint64_t>(wert);
                if (weiter)
                    weiter(text, wert, maximum);
            };
            zeichnung->vorschau = ZeichneVorlagenvorschau(vorlagen, mitBalken);
        },
        [zeichnung, umgebung, basis, melde, danach = std::move(danach)](const album::Ausgang& ausgang) {
            platform::ZeigeLadehinweise(umgebung, zeichnung->hinweise);
            album::Ergebnis<Speicherausgang> ergebnis{Speicherausgang::Gespeichert, {}};
            // Both files are written only below this branch, so a drawing that was not completed
            // writes neither.
            if (!ausgang.vollendet) {
                melde("Fertig ...", "Ready ...", 0, -1);
                danach({Speicherausgang::Abgebrochen, {}});
                return;
            }
            melde("Zeichnung wird gespeichert ...", "Drawing will be saved ...", 7, -1);
            // The preview follows only once the template file is written; if that fails, its
            // reason is handed on and no picture is tried.
            if (const album::Erfolg vorlage = album::SpeichereDatei(basis + ".vor", 0); !vorlage) {
                ergebnis = {Speicherausgang::Fehlgeschlagen, {*vorlage.grund()}};
            } else {
                imaging::cDIBSection dib;
                if (!InSektion(zeichnung->vorschau, dib) || !imaging::SpeichereDIB(dib, basis + ".jpg", 20))
                    ergebnis = {Speicherausgang::Fehlgeschlagen,
                                {album::Schreibfehler(basis + ".jpg", album::Text("Das Vorschaubild ließ sich nicht schreiben.",
                                                                                  "The preview picture could not be written."))}};
            }
            // Sets the value back to 0 after success and failure alike; -1 leaves the maximum at
            // the 8 given with the first stage.
            melde("Fertig ...", "Ready ...", 0, -1);
            danach(std::move(ergebnis));
        });
}

}  // namespace vorlagen
