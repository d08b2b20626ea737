/*
 * Keeps the flags that switch numbered notices off, stored in the options record of the program
 * state, and passes a notice to the dialog service for display.
 */
#include "album/Hinweis.h"

#include "album/Dialoge.h"
#include "album/Kern.h"

namespace album {

void ZeigeHinweis(int nummer, const std::string& text)
{
    dialogdienst().Hinweis(nummer, text);
}

bool HinweisAus(int nummer)
{
    const auto& feld = kern().ProgrammOptionen.Hinweis;
    if (feld.Dimensionen.size() != 1)
        return false;
    // The number is widened to 64 bits first, so the subtraction is not done in int.
    const int64_t index = int64_t{nummer} - feld.Dimensionen[0].Untergrenze;
    return index >= 0 && index < static_cast<int64_t>(feld.Werte.size()) && feld.Werte[static_cast<size_t>(index)] != 0;
}

void SetzeHinweisAus(int nummer, bool aus)
{
    auto& feld = kern().ProgrammOptionen.Hinweis;
    // An array with more than one dimension is replaced as well, and the values it held are lost.
    if (feld.Dimensionen.size() != 1 || feld.Werte.empty())
        feld = VbFeld<album::Flag>::Eindimensional(0, 21, kFalsch);
    const int64_t index = int64_t{nummer} - feld.Dimensionen[0].Untergrenze;
    // A number outside the bounds is dropped without a report.
    if (index >= 0 && index < static_cast<int64_t>(feld.Werte.size()))
        feld.Werte[static_cast<size_t>(index)] = aus ? kWahr : kFalsch;
}

}  // namespace album
