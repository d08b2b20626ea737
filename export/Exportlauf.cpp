#include "export/Exportlauf.h"

#include <unistd.h>

#include <filesystem>

#include "album/Albumoperationen.h"
#include "album/Dateischreiber.h"
#include "album/Existenz.h"
#include "album/Kern.h"
#include "album/Meldung.h"
#include "album/Seitendateien.h"
#include "album/Seitenslots.h"
#include "album/Textteile.h"
#include "album/Webeffekte.h"
#include "export/Exportnamen.h"
#include "export/Rahmendateien.h"
#include "export/ZipArchiv.h"
#include "platform/Pfade.h"

namespace webexport {

using album::kern;

namespace {

// Creates the folder when it is missing; the reason when it cannot be written into.
std::string ordnerFehler(const std::string& ordner)
{
    std::error_code fehler;
    std::filesystem::create_directories(ordner, fehler);
    if (fehler)
        return fehler.message();
    if (!std::filesystem::is_directory(ordner, fehler))
        return album::Text("kein Ordner", "not a folder");
    if (::access(ordner.c_str(), W_OK | X_OK) != 0)
        return album::Text("keine Schreibrechte", "no permission to write");
    return {};
}

}  // namespace

Exportlauf::Exportlauf(bool fuerMail, Exportdienste dienste) : mFuerMail(fuerMail), mDienste(std::move(dienste)) {}

int Exportlauf::Form_Load()
{
    auto& k = kern();
    auto& album = k.AlbumDaten;
    k.AlleUeberschreiben = 0;
    k.KeineUeberschreiben = 0;
    k.PlatzierteMedien.clear();
    if (mDienste.PlaymodeAn && mDienste.PlaymodeAn() && mDienste.PlaymodeAus)
        mDienste.PlaymodeAus();

    std::string& letzter = mFuerMail ? album.LetzterMailOrdner : album.LetzterHTMLOrdner;
    const bool letzterGilt = mFuerMail ? !letzter.empty() && album::Existiert(letzter) : !letzter.empty();
    if (letzterGilt) {
        k.Exportordner = letzter;
    } else if (!album.Albumpfad.empty()) {
        k.Exportordner = album.Albumpfad;
        letzter = album.Albumpfad;
        album.Geaendert = album::kWahr;
    } else {
        k.Exportordner = k.Programmpfad;
    }

    k.Exportordner = mDienste.PfadSuchen ? mDienste.PfadSuchen(k.Exportordner) : "cancel";
    // "No folder" exports nowhere: it ends the run like a cancel.
    if (k.Exportordner == "cancel" || k.Exportordner == "FREI" || k.Exportordner.empty()) {
        mAbgebrochen = true;
        return kSchliessenMs;
    }
    k.Exportordner = platform::MitTrenner(k.Exportordner);
    if (const auto grund = ordnerFehler(k.Exportordner); !grund.empty()) {
        album::ZeigeMeldung(album::Text("In den Ordner ", "The folder ") + k.Exportordner
                                + album::Text(" kann nicht geschrieben werden: ", " cannot be written to: ") + grund,
                            16, album::Text("Fehler", "Error"));
        mAbgebrochen = true;
        return kSchliessenMs;
    }
    mSchritt = 0;
    mDateien.assign(1, std::string());
    if (mFuerMail) {
        k.Medienliste.clear();
        mVerkleinern = album.HTMLVerkleinern;
        mLinkVerkleinert = album.LinkAufVerkleinertesBild;
        mQualitaet = album.HTMLJpegQualitaet;
        mOptionenGesichert = true;
        album.HTMLVerkleinern = album::kWahr;
        album.LinkAufVerkleinertesBild = album::kWahr;
        album.HTMLJpegQualitaet = album.HTMLMailJpegQualitaet;
    }
    letzter = k.Exportordner;
    return kSchrittMs;
}

int Exportlauf::Timer2_Timer()
{
    if (mAbgebrochen)
        return 0;
    if (mBeschaeftigt)
        return kSchrittMs;
    mBeschaeftigt = true;
    auto& album = kern().AlbumDaten;
    const int16_t c = album.Seitenanzahl;
    if (album.ExportAuslassen.empty())
        album.ExportAuslassen.assign(static_cast<size_t>(c) + 1, album::kFalsch);
    const int16_t n = ++mSchritt;
    int naechster = kSchrittMs;
    if (n <= c) {
        const auto pos = static_cast<size_t>(n);
        const bool ausgelassen = pos < album.ExportAuslassen.size() && album.ExportAuslassen[pos] != 0;
        if (ausgelassen && !mFuerMail)
            naechster = kAusgelassenMs;
        else
            seitenschritt(n);
    } else if (n == c + 1) {
        rahmenschritt();
    } else {
        if (mFuerMail)
            mailschritt();
        naechster = 0;
    }
    mBeschaeftigt = false;
    return naechster;
}

void Exportlauf::seitenschritt(int16_t pos)
{
    auto& k = kern();
    const std::string name = k.AlbumDaten.Seitenliste[static_cast<size_t>(pos)].Seitenname;
    mDateien.resize(std::max(mDateien.size(), static_cast<size_t>(pos) + 1));
    if (mDienste.Status)
        mDienste.Status(name + ".htm");
    if (!SeitennameExportierbar(name)) {
        album::ZeigeMeldung(album::Text("Die Seite \"", "The page \"") + name
                                + album::Text("\" hat keinen Namen, unter dem sie als Datei geschrieben werden kann.",
                                              "\" has no name under which it can be written as a file."),
                            48, album::Text("Hinweis", "Note"));
        mNichtGeschrieben.push_back(name);
        return;
    }
    const std::string ziel = k.Exportordner + name + ".htm";
    int16_t slot = k.AlbumDaten.Seitenliste[static_cast<size_t>(pos)].Slot;
    const bool geladen = slot == 0;
    // A page that is not open is exported from its file; without one the page would come out as
    // the empty template, so it is named and left out.
    if (const std::string datei = album::Seitendatei(k.AlbumDaten, k.AlbumDaten.Seitenliste[static_cast<size_t>(pos)]);
        geladen && (datei.empty() || !album::Existiert(datei, true))) {
        album::ZeigeMeldung(album::Text("Die Seitendatei ", "The page file ") + datei
                                + album::Text(" der Seite \"", " of the page \"") + name
                                + album::Text("\" fehlt; die Seite wird nicht exportiert.",
                                              "\" is missing; the page is not exported."),
                            48, album::Text("Hinweis", "Note"));
        mNichtGeschrieben.push_back(name);
        return;
    }
    if (geladen)
        slot = album::SeiteLaden(pos, "", true);  // reports a page file it cannot read
    const bool geschrieben = slot > 0 && album::SpeichereDatei(ziel, slot);
    if (geladen && slot > 0)
        album::GibSlotFrei(slot);
    if (geschrieben)
        mDateien[static_cast<size_t>(pos)] = ziel;
    else
        mNichtGeschrieben.push_back(name);
}

void Exportlauf::rahmenschritt()
{
    if (mDienste.Status)
        mDienste.Status("Menü.htm");
    const auto ergebnis = SchreibeRahmendateien(kern().Exportordner);
    const size_t c = static_cast<size_t>(kern().AlbumDaten.Seitenanzahl);
    mDateien.resize(c + 1);
    mDateien.insert(mDateien.end(), ergebnis.dateien.begin(), ergebnis.dateien.end());
    if (ergebnis.fehler.empty())
        return;
    std::string text;
    for (const auto& [pfad, grund] : ergebnis.fehler)
        text += std::string(text.empty() ? "" : "\r") + album::Text("Fehler beim speichern der Datei:", "Error while writing file:")
                + pfad + " (" + grund + ")";
    album::ZeigeMeldung(text, 16, album::Text("Fehler", "Error"));
}

void Exportlauf::mailschritt()
{
    auto& k = kern();
    const auto& album = k.AlbumDaten;
    if (mDienste.Status)
        mDienste.Status(album.Albumname + ".zip");
    // The scripts the pages got beside them in place of the old applets, then the search.
    std::vector<std::string> skripte = album::EffektSkripte();
    skripte.insert(skripte.end(), {"daten.js", "suchscr.js"});
    for (const auto& name : skripte)
        if (album::Existiert(k.Exportordner + name, true))
            mDateien.push_back(k.Exportordner + name);
    for (const auto& teil : album::TeileString(k.Medienliste, {";"}))
        mDateien.push_back(k.Exportordner + teil);
    const std::string archiv = k.Exportordner + "br" + AlbumDateiname(album.Albumname) + ".zip";
    ZipMeldung fortschritt;
    if (mDienste.Status)
        fortschritt = [this](const std::string& eintrag) { mDienste.Status(eintrag); };
    const auto ergebnis = ErstelleZipArchiv(mDateien, archiv, k.Exportordner, album.MailIgnorEndungen, fortschritt);
    if (ergebnis.art == ZipErgebnis::Art::Ok && album.StandardMailOeffnen != 0 && mDienste.OeffneMail)
        mDienste.OeffneMail(archiv);
}

void Exportlauf::Form_Unload()
{
    if (!mOptionenGesichert)
        return;
    auto& album = kern().AlbumDaten;
    album.HTMLVerkleinern = mVerkleinern;
    album.LinkAufVerkleinertesBild = mLinkVerkleinert;
    album.HTMLJpegQualitaet = mQualitaet;
    mOptionenGesichert = false;
}

}  // namespace webexport
