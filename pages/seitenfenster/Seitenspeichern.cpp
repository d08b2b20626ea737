#include "pages/seitenfenster/Seitenspeichern.h"

#include "album/Existenz.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/KopflosesSeitenFenster.h"
#include "album/Meldung.h"
#include "album/Seitendateien.h"
#include "album/Seitentabellen.h"
#include "export/Medien.h"
#include "export/SeitenHtml.h"
#include "platform/Pfade.h"
#include "platform/Textteile.h"

namespace seitenfenster {

using album::kern;

std::string Speicherfrage(const std::string& titel, bool seiteOhneDatei, bool albumOhneDatei)
{
    const bool englisch = album::Englisch();
    std::string text = englisch ? "The page [" + titel + "] is changed.\n\rSave changes?"
                                : "Der Inhalt in [" + titel + "] wurde geändert.\n\rÄnderungen speichern?";
    if (albumOhneDatei)
        text += englisch ? "\r\rAttention: Before saving pages must be saved the album. Choose 'Yes' to start saving the album. "
                         : "\r\rHinweis: vor dem Speichern von Seiten muss das Album gespeichert werden. Bei Ja wird das "
                           "Album gespeichert. ";
    else if (seiteOhneDatei)
        text += englisch ? "\r\rAttention: this page (" + titel
                               + ") is until now not saved in a file. If you not save, this page will be deleted from the album!"
                         : "\r\rHinweis: diese Seite (" + titel
                               + ") wurde bisher in noch keiner Datei gespeichert. Wenn Sie nicht speichern wird diese Seite "
                                 "aus dem Album entfernt!";
    return text;
}

namespace {

// After a save under a chosen name: the page takes the file's name, unless that name is another
// page's.
void benenneNachDatei(int16_t slot)
{
    auto& album = kern().AlbumDaten;
    const int16_t pos = album::SucheSeite(slot, "");
    if (pos == 0)
        return;
    auto& eintrag = album.Seitenliste[static_cast<size_t>(pos)];
    if (platform::Endung(eintrag.Dateiname) != ".apg")
        return;
    const std::string name = platform::OhneEndung(eintrag.Dateiname);
    if (name.empty() || name == eintrag.Seitenname || album::SeitennameVergeben(album, name))
        return;
    eintrag.Seitenname = name;
    album.Geaendert = album::kWahr;
}

// The page's own file, or its web page when the user chose an HTML name.
bool schreibeSeite(const std::string& ziel, int16_t slot)
{
    const std::string endung = platform::Endung(ziel);
    if (endung == ".htm" || endung == "html")
        return album::SchreibeOffeneSeiteHtml(ziel, slot);
    return album::SpeichereDatei(ziel, slot);
}

std::string kopiereInsAlbum(const std::string& pfad, album::Medienart art)
{
    const auto& album = kern().AlbumDaten;
    if (pfad.empty() || album::ImAlbumordner(album, pfad) || !album::Existiert(pfad, true))
        return pfad;
    const std::string bezug = album::KopiereMedium(pfad, album.Albumpfad, art);
    return bezug.empty() ? pfad : album.Albumpfad + bezug;
}

}  // namespace

void KopiereSeitenmedien(int16_t slot)
{
    auto& k = kern();
    album::tSeite* seite = album::SeiteImSlot(slot);
    if (!seite || slot < 1 || k.AlbumDaten.Albumpfad.empty())
        return;
    // The copier keeps a list of what it placed for the web export; a page save is no export.
    const auto medienliste = k.Medienliste;
    for (size_t i = 1; i < seite->Bilder.size(); ++i) {
        auto& bild = seite->Bilder[i];
        if (bild.Frei == 0)
            bild.Bilddatei = kopiereInsAlbum(bild.Bilddatei, album::Medienart::Bild);
    }
    seite->Seitenklang = kopiereInsAlbum(seite->Seitenklang, album::Medienart::Klang);
    k.Medienliste = medienliste;
}

bool NimmSeiteAusListe(int16_t slot)
{
    if (slot < 1)
        return false;
    auto& album = kern().AlbumDaten;
    bool gefunden = false;
    for (int16_t i = 1; i <= album.Seitenanzahl && static_cast<size_t>(i) < album.Seitenliste.size();) {
        if (album.Seitenliste[static_cast<size_t>(i)].Slot != slot) {
            ++i;
            continue;
        }
        album.Seitenliste.erase(album.Seitenliste.begin() + i);
        if (static_cast<size_t>(i) < album.ExportAuslassen.size())
            album.ExportAuslassen.erase(album.ExportAuslassen.begin() + i);
        album.Seitenanzahl = static_cast<int16_t>(album.Seitenanzahl - 1);
        gefunden = true;
    }
    album.Seitenliste.resize(static_cast<size_t>(album.Seitenanzahl) + 1);
    return gefunden;
}

Speicherausgang SpeicherDieseForm(int16_t slot, const std::string& titel, const std::string& haupttitel, bool fragen,
                                  bool unter)
{
    auto& k = kern();
    if (slot < 1 || static_cast<size_t>(slot) >= k.SeitenStatus.size())
        return Speicherausgang::Fehlgeschlagen;
    const int16_t pos = album::SucheSeite(slot, "");
    if (pos == 0)
        return Speicherausgang::Unveraendert;
    const bool ohneDatei = k.AlbumDaten.Seitenliste[static_cast<size_t>(pos)].Dateiname.empty();
    const bool geaendert = k.SeitenStatus[static_cast<size_t>(slot)].Geaendert != 0;
    if (!ohneDatei && !geaendert && !unter)
        return Speicherausgang::Unveraendert;

    const int antwort =
        fragen ? album::ZeigeMeldung(Speicherfrage(titel, ohneDatei, k.AlbumDaten.Albumdatei.empty()), 51, haupttitel)
               : 6;
    if (antwort == 2)
        return Speicherausgang::Abgebrochen;
    if (antwort == 7 && ohneDatei) {
        NimmSeiteAusListe(slot);
        k.AlbumDaten.Geaendert = album::kWahr;
        album::haken().AktualisiereAlbumExplorer();
        return Speicherausgang::Entfernt;
    }
    if (antwort != 6)
        return Speicherausgang::NichtGespeichert;

    k.AlleUeberschreiben = album::kFalsch;
    k.KeineUeberschreiben = album::kFalsch;
    k.PlatzierteMedien.clear();
    KopiereSeitenmedien(slot);
    switch (album::SpeichereSeite(slot, unter, schreibeSeite)) {
    case album::Speicherergebnis::Gespeichert:
        break;
    case album::Speicherergebnis::Abgebrochen:
        return Speicherausgang::Abgebrochen;
    case album::Speicherergebnis::Fehlgeschlagen:
        return Speicherausgang::Fehlgeschlagen;
    }
    if (unter)
        benenneNachDatei(slot);
    album::haken().AktualisiereAlbumExplorer();
    return Speicherausgang::Gespeichert;
}

}  // namespace seitenfenster
