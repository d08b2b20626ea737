/*
 * Turns template names and chosen paths into file paths of the catalogue folder, and words the
 * messages for names and files that are refused. Apart from `WaehleKatalogvorlage`, which changes
 * a program option while its dialog is open, the functions leave the program's state alone.
 */
#include "options/vorlagen/Vorlagenkatalog.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "album/Dialoge.h"
#include "album/Kern.h"
#include "platform/Pfade.h"

namespace vorlagen {

namespace {

// Room for the longest ending a template file gets ("<name>.vor", "<name>.jpg") in a file name.
constexpr size_t kLaengsterName = 250;

}  // namespace

// `Programmpfad` must already end in a separator, as the two parts are simply joined.
std::string KatalogOrdner() { return album::kern().Programmpfad + "Vorlagen/"; }

bool IstVorlagenname(const std::string& name)
{
    // The size counts bytes: 250 plus the four of ".vor" gives 254, within the 255 that common
    // file systems allow.
    return platform::IstSichererName(name) && name.size() <= kLaengsterName;
}

std::string UngueltigerNameText(const std::string& name)
{
    return album::Text("Dieser Name kann keine Vorlage benennen (keine Trennzeichen / oder \\, nicht \".\" oder "
                       "\"..\", keine Steuerzeichen): ",
                       "This name cannot name a template (no separators / or \\, not \".\" or \"..\", no control "
                       "characters): ") +
           name;
}

std::vector<std::string> ListeVorlagen()
{
    std::vector<std::string> namen;
    std::error_code fehler;
    for (std::filesystem::directory_iterator it(KatalogOrdner(), fehler), ende; !fehler && it != ende;
         it.increment(fehler)) {
        const std::string datei = it->path().filename().string();
        // "Sommer.vor" has 10 characters and gives "Sommer"; a file called just ".vor" would leave
        // an empty name and is passed over.
        if (platform::Endung(datei) == ".vor" && datei.size() > 4 && it->is_regular_file(fehler))
            namen.push_back(datei.substr(0, datei.size() - 4));
    }
    std::sort(namen.begin(), namen.end());
    return namen;
}

std::string VorlagendateiZu(const std::string& gewaehlt)
{
    // Keeps the "" of a cancelled choice as it is, and `size() - 3` from wrapping around below
    // zero.
    if (gewaehlt.size() <= 3)
        return gewaehlt;
    return gewaehlt.substr(0, gewaehlt.size() - 3) + "vor";
}

std::string WaehleKatalogvorlage()
{
    auto& optionen = album::kern().ProgrammOptionen;
    // A copy, not a reference, since the next line overwrites the option.
    const std::string startdatei = optionen.Startdatei;
    optionen.Startdatei = KatalogOrdner();
    // Several files chosen: the first counts.
    const std::string wahl = album::DialogMedienOeffnen(album::Explorermodus::Albumvorlagen).ErsteDatei();
    optionen.Startdatei = startdatei;
    return wahl;
}

std::string LadefehlerText(const std::string& pfad, const std::string& beschreibung, Anlass anlass)
{
    const char* englisch = anlass == Anlass::Export ? "Error while loading album template: "
                                                    : "Error while loading the albumtemplate: ";
    return album::Text("Fehler beim laden der Albumvorlage: ", englisch) + pfad + "\r" + beschreibung;
}

}  // namespace vorlagen
