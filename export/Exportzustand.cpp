/*
 * Keeps the running account of one export: which files were placed, left out, missing or not
 * written, and what the user is to be told. The lists are searched by exact text, so a file counts
 * as known only under the same spelling of its path. Messages gather until `NimmNachrichten`
 * empties them.
 */
#include "export/Exportzustand.h"

#include <algorithm>

#include "album/Dateischreiber.h"
#include "album/Kern.h"
#include "album/Meldungsstil.h"
#include "export/Exportbestand.h"
#include "platform/Programmordner.h"

namespace webexport {

bool Exportzustand::SeiteVerweigert(std::string_view seitenname) const
{
    return std::find(VerweigerteSeiten.begin(), VerweigerteSeiten.end(), seitenname) != VerweigerteSeiten.end();
}

std::vector<std::string> Exportzustand::EigeneOrdner() const
{
    return {Album.Albumpfad, Album.Programmpfad, platform::ShippedRessourcen()};
}

std::shared_ptr<const album::Versteckregel> Exportzustand::Verstecke() const
{
    return Versteck ? Versteck : std::make_shared<const album::Versteckregel>(EigeneOrdner());
}

void Exportzustand::Platziere(const std::string& pfad, const std::string& quelle, const std::string& machart)
{
    if (Bestand)
        Bestand->Platziert(pfad, quelle, machart);
}

void Exportzustand::Uebersprungen(const std::string& pfad, const std::string& grund)
{
    // The reason is part of the compared text, so one file left out for two different reasons
    // gives two entries.
    std::string eintrag = pfad + " (" + grund + ")";
    if (std::find(UebersprungeneMedien.begin(), UebersprungeneMedien.end(), eintrag) == UebersprungeneMedien.end())
        UebersprungeneMedien.push_back(std::move(eintrag));
}

bool Exportzustand::BildFehltSchon(const std::string& pfad) const
{
    return std::any_of(FehlendeBilder.begin(), FehlendeBilder.end(), [&](const auto& e) { return e.first == pfad; });
}

void Exportzustand::BildFehlt(const std::string& pfad, bool unlesbar)
{
    // The first reason stays: a file recorded as missing is not changed to unreadable by a later
    // call.
    if (!BildFehltSchon(pfad))
        FehlendeBilder.emplace_back(pfad, unlesbar ? album::Text("nicht lesbar oder beschädigt", "cannot be read or is damaged")
                                                   : album::Text("Datei fehlt", "file missing"));
}

void Exportzustand::DateiNichtGeschrieben(const std::string& pfad, const std::optional<platform::DateiFehler>& grund,
                                          album::Nachricht nachricht)
{
    NichtGeschriebeneDateien.push_back(grund ? pfad + " (" + album::Fehlertext(*grund) + ")" : pfad);
    // Nothing here resets the flag, so a later failure for another reason leaves it set.
    if (grund && platform::IstPlatzmangel(*grund))
        KeinPlatz = true;
    // The file is already in the list above; only its message is dropped.
    if (!DateifehlerAmEnde)
        Nachrichten.push_back(std::move(nachricht));
}

album::Nachrichten Exportzustand::NimmNachrichten()
{
    return std::exchange(Nachrichten, {});
}

}  // namespace webexport
