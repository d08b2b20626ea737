/*
 * Copies the album and program settings into one record, moving page names from the album's
 * 1-based list to one starting at index 0.
 */
#include "export/Exportalbum.h"

namespace webexport {

std::string Exportalbum::Seitenname(int pos) const
{
    // Position 0 would pass the size test alone and then wrap to a huge index, hence the lower
    // bound.
    return pos >= 1 && static_cast<size_t>(pos) <= Seitennamen.size() ? Seitennamen[static_cast<size_t>(pos) - 1]
                                                                      : std::string();
}

Exportalbum ExportalbumAus(const Exportquelle& quelle)
{
    const auto& album = quelle.Album;
    Exportalbum werte;
    // With Seitenanzahl 5 and a list of 4 elements, only positions 1 to 3 are copied.
    for (int i = 1; i <= album.Seitenanzahl && static_cast<size_t>(i) < album.Seitenliste.size(); ++i)
        werte.Seitennamen.push_back(album.Seitenliste[static_cast<size_t>(i)].Seitenname);
    werte.Schriften = album.Schriften;
    werte.HTMLVerkleinern = album.HTMLVerkleinern;
    werte.LinkAufVerkleinertesBild = album.LinkAufVerkleinertesBild;
    werte.VollbildImNeuenFenster = album.VollbildImNeuenFenster;
    werte.HTMLJpegQualitaet = album.HTMLJpegQualitaet;
    werte.Albumpfad = album.Albumpfad;
    werte.BildIndexJpegQualitaet = album.BildIndexJpegQualitaet;
    werte.RelBezugErlaubt = album.RelBezugErlaubt;
    werte.RelPfad = album.RelPfad;
    werte.Programmpfad = quelle.Programmpfad;
    werte.Testmodus = quelle.Testmodus;
    return werte;
}

}  // namespace webexport
