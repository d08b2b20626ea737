#include "app/SendTo.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "album/Existenz.h"
#include "album/Kern.h"
#include "platform/Arbeitsauftrag.h"
#include "platform/Begrenzterlauf.h"
#include "platform/Dateien.h"
#include "platform/Lesehalt.h"
#include "platform/Pfade.h"
#include "tools/explorer/Sendeziel.h"

namespace fs = std::filesystem;

namespace start {

namespace {

constexpr const char* kBildTypen =
    "image/jpeg;image/png;image/bmp;image/gif;image/tiff;image/x-tga;image/x-pcx;image/x-portable-pixmap;"
    "image/x-portable-graymap;image/x-portable-bitmap;image/vnd.adobe.photoshop;image/x-icon;";
constexpr const char* kAlbumTypen = "application/x-brisora-album;application/x-brisora-page;";

constexpr const char* kMimePaket = R"(<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="application/x-brisora-album">
    <comment>Brisora album</comment>
    <comment xml:lang="de">Brisora-Album</comment>
    <glob pattern="*.apr"/>
  </mime-type>
  <mime-type type="application/x-brisora-page">
    <comment>Brisora album page</comment>
    <comment xml:lang="de">Brisora-Albumseite</comment>
    <glob pattern="*.apg"/>
  </mime-type>
</mime-info>
)";

bool schreibeText(const std::string& pfad, const std::string& text)
{
    return !platform::SchreibeAtomar(pfad, platform::Bytes(text.begin(), text.end()));
}

// A value of type string escapes backslashes and line breaks.
std::string alsWert(const std::string& text)
{
    std::string ergebnis;
    for (char c : text) {
        if (c == '\\')
            ergebnis += "\\\\";
        else if (c == '\n')
            ergebnis += "\\n";
        else if (c == '\r')
            ergebnis += "\\r";
        else if (c == '\t')
            ergebnis += "\\t";
        else
            ergebnis += c;
    }
    return ergebnis;
}

std::string datenOrdner()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && platform::IstAbsoluterPfad(xdg))
        return xdg;
    const char* heim = std::getenv("HOME");
    return heim && *heim ? std::string(heim) + "/.local/share" : std::string();
}

}  // namespace

std::string HoleAnwendungsOrdner()
{
    const std::string daten = datenOrdner();
    return daten.empty() ? std::string() : daten + "/applications";
}

std::string ExecArgument(const std::string& argument)
{
    static const std::string kReserviert = " \t\n\"'\\><~|&;$*?#()`";
    std::string ergebnis;
    if (argument.find_first_of(kReserviert) == std::string::npos && !argument.empty()) {
        ergebnis = argument;
    } else {
        ergebnis = "\"";
        for (char c : argument) {
            if (c == '"' || c == '`' || c == '$' || c == '\\')
                ergebnis += '\\';
            ergebnis += c;
        }
        ergebnis += '"';
    }
    // A literal percent sign is written twice; %F is the only field code we use.
    std::string mitProzent;
    for (char c : ergebnis) {
        mitProzent += c;
        if (c == '%')
            mitProzent += '%';
    }
    return mitProzent;
}

bool ErzeugeVerknuepfung(const std::string& datei, const std::string& name, const std::string& ziel,
                         const std::string& arbeitsordner, const std::string& argumente, const std::string& icon,
                         const std::string& mimeTypen, bool mehrereDateien)
{
    if (datei.empty() || ziel.empty())
        return false;
    std::string befehl = ExecArgument(ziel);
    if (!argumente.empty())
        befehl += " " + ExecArgument(argumente);
    befehl += mehrereDateien ? " %F" : " %f";

    std::string eintrag = "[Desktop Entry]\nType=Application\nVersion=1.0\n";
    eintrag += "Name=" + alsWert(name) + "\n";
    eintrag += "Comment=ShellLink Sample\n";
    eintrag += "Exec=" + alsWert(befehl) + "\n";
    if (!arbeitsordner.empty())
        eintrag += "Path=" + alsWert(arbeitsordner) + "\n";
    if (!icon.empty())
        eintrag += "Icon=" + alsWert(icon) + "\n";
    eintrag += "Terminal=false\n";
    if (!mimeTypen.empty())
        eintrag += "MimeType=" + mimeTypen + "\n";
    return schreibeText(datei, eintrag);
}

namespace {

// The three tool entries, for the chosen pictures, in `ordner`, which is made first.
void legeWerkzeugeAn(const std::string& ordner, const std::string& programm)
{
    std::error_code fehler;
    fs::create_directories(ordner, fehler);
    if (fehler)
        return;
    struct Eintrag {
        const char* datei;
        const char* modus;
    };
    const std::string arbeitsordner = fs::path(programm).parent_path().string();
    for (const Eintrag& e : {Eintrag{"BRRedEye", "/r"}, Eintrag{"BRRezise", "/g"}, Eintrag{"BRDesign", "/b"}})
        ErzeugeVerknuepfung(ordner + "/" + e.datei + ".desktop", e.datei, programm, arbeitsordner, e.modus, programm,
                            kBildTypen, true);
}

}  // namespace

void LegeStartEintraegeAn(const std::string& programm, const std::function<void()>& vorDemAnlegen)
{
    if (programm.empty())
        return;
    // The explorer's "Senden An" lists the program folder's SendTo/: the tools are there from the
    // first start on, beside whatever the user puts there.
    if (const std::string& programmpfad = album::kern().Programmpfad; !programmpfad.empty()) {
        const std::string sendTo = explorer::SendToOrdner(programmpfad);
        if (!album::Existiert(sendTo))
            legeWerkzeugeAn(sendTo, programm);
    }
    const std::string anwendungen = HoleAnwendungsOrdner();
    if (anwendungen.empty())
        return;
    const std::string unterordner = anwendungen + "/Brisora";
    if (!album::Existiert(unterordner)) {
        if (vorDemAnlegen)
            vorDemAnlegen();
        legeWerkzeugeAn(unterordner, programm);
    }

    const std::string hauptEintrag = anwendungen + "/brisora.desktop";
    if (!album::Existiert(hauptEintrag)) {
        std::error_code fehler;
        fs::create_directories(anwendungen, fehler);
        ErzeugeVerknuepfung(hauptEintrag, "Brisora", programm, fs::path(programm).parent_path().string(), "", programm,
                            kAlbumTypen, false);
    }
    RegistriereDateitypen(datenOrdner() + "/mime");
}

bool RegistriereDateitypen(const std::string& mime, std::chrono::milliseconds frist)
{
    // The desktop's database is rebuilt only when our definition is new or changed (a first start,
    // an update) or the database lacks our type: rebuilding it takes a noticeable part of a start.
    const std::string paket = mime + "/packages/brisora.xml";
    const std::string_view definition = kMimePaket;
    const auto vorhanden = platform::LeseDatei(paket);
    const bool gleich = vorhanden && std::string_view(reinterpret_cast<const char*>(vorhanden->data()), vorhanden->size()) == definition;
    if (gleich && album::Existiert(mime + "/application/x-brisora-album.xml"))
        return false;
    std::error_code fehler;
    fs::create_directories(mime + "/packages", fehler);
    if (!gleich && !schreibeText(paket, kMimePaket))
        return false;
    // Let the desktop learn the album types; a missing tool is no error. The applications folder's
    // cache is left alone: built from our entries, it would make the tools the default for every
    // picture type whose default the user never chose. The tool runs beside the window as a program
    // of the desktop: ended at `frist` of its own time or with the program. A run that did not end
    // by itself takes the definition along, so that the next start builds the database again.
    platform::StarteArbeit(
        nullptr,
        [mime, paket, frist](platform::Fortgang&) {
            const platform::Laufergebnis lauf = platform::LaufeBegrenzt(
                "update-mime-database", {mime}, -1, {frist, frist}, {}, [] { return !platform::LesenAngehalten(); });
            std::error_code entfernt;
            if (lauf.gestartet && !lauf.fertig)
                fs::remove(paket, entfernt);
        },
        {}, platform::Auftragsart::Aussen());
    return true;
}

}  // namespace start
