#pragma once
// The template catalogue: the folder "Vorlagen/" in the program folder, one template file
// "<name>.vor" per template with its preview picture "<name>.jpg". Names that come from the user
// or from a file are checked before they become paths, so nothing is ever written outside it.

#include <string>
#include <vector>

namespace vorlagen {

// The catalogue folder, with its trailing '/'.
[[nodiscard]] std::string KatalogOrdner();

// True when the name can name a template: a plain file name (no separator, no "..", no control
// character, not "." or "..") that leaves room for its ending.
[[nodiscard]] bool IstVorlagenname(const std::string& name);

// The message for a name that `IstVorlagenname` refuses, in the user's language.
[[nodiscard]] std::string UngueltigerNameText(const std::string& name);

// The names of the catalogue's templates (files "<name>.vor"), sorted; none when the folder is
// missing.
[[nodiscard]] std::vector<std::string> ListeVorlagen();

// The template file that belongs to a chosen path: the chosen preview picture (or any path longer
// than three characters) with its last three characters replaced by "vor"; a shorter path stays.
[[nodiscard]] std::string VorlagendateiZu(const std::string& gewaehlt);

// Lets the user choose a template in the catalogue: the picture chooser starts in the catalogue
// folder in its template mode, and `Startdatei` is set back afterwards. The chosen path ("" when
// cancelled).
[[nodiscard]] std::string WaehleKatalogvorlage();

// The message for a template file that could not be read, in the user's language: the export
// and the load word it differently in English.
enum class Anlass { Export, Laden };
[[nodiscard]] std::string LadefehlerText(const std::string& pfad, const std::string& beschreibung, Anlass anlass);

}  // namespace vorlagen
