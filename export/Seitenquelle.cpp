/*
 * Hands an export its page records from two sources: the record in memory when the entry's slot is
 * in use, otherwise the page file on disk. The read and the check for a reason share one lookup,
 * so both pass the same tests in the same order: open slot, existence, album folder, readability.
 * The source refers to the core's album and move data instead of copying them, so later changes to
 * these show through it.
 */
#include "export/Seitenquelle.h"

#include "album/Albumdatei.h"
#include "album/Existenz.h"
#include "album/Kern.h"
#include "album/Seitendateien.h"

namespace webexport {

Exportquelle OffenesAlbum()
{
    auto& k = album::kern();
    const auto offen = [&k](int16_t slot) -> const album::tSeite* {
        // A negative slot becomes a huge index here, but `slot >= 1` is tested first and rejects
        // it.
        const auto s = static_cast<size_t>(slot);
        return slot >= 1 && s < k.SeitenDaten.size() && s < k.SeitenStatus.size() && k.SeitenStatus[s].Frei == 0
                   ? &k.SeitenDaten[s]
                   : nullptr;
    };
    return {k.AlbumDaten, offen, k.Programmpfad, k.Testmodus, k.Umzug};
}

namespace {

Seitenlesung lies(const Exportquelle& quelle, const album::tSeitenEintrag& eintrag, bool verorten)
{
    // An entry whose slot turns out not to be in use falls through to its page file.
    if (eintrag.Slot > 0 && quelle.OffeneSeite)
        if (const album::tSeite* offen = quelle.OffeneSeite(eintrag.Slot))
            return {Seitenlesung::Art::Offen, *offen, {}};
    const auto& album = quelle.Album;
    const std::string datei = album::Seitendatei(album, eintrag);
    if (datei.empty() || !album::Existiert(datei, true))
        return {Seitenlesung::Art::Fehlt, std::nullopt,
                album::Text("die Seitendatei ", "the page file ") + datei + album::Text(" fehlt", " is missing")};
    // Tested before the read, so the content of a page file outside the album's folder never gets
    // into the export.
    if (!album::ImAlbumordner(album, datei))
        return {Seitenlesung::Art::Ausserhalb, std::nullopt, album::AusserhalbText(album, datei)};
    auto gelesen = album::LeseSeitenDatei(datei);
    if (!gelesen)
        return {Seitenlesung::Art::Unlesbar, std::nullopt,
                album::LesefehlerText(gelesen.fehler, datei, album::Dateiart::Seite)};
    // A page of an album opened from another folder than it was saved in reads its media there,
    // as the page opened in a window does.
    if (verorten)
        (void)album::VerorteMedien(*gelesen.wert, quelle.Umzug, album.Albumpfad);
    return {Seitenlesung::Art::Gelesen, std::move(*gelesen.wert), {}};
}

}  // namespace

Seitenlesung LeseSeite(const Exportquelle& quelle, const album::tSeitenEintrag& eintrag)
{
    return lies(quelle, eintrag, true);
}

std::string SeiteUnlesbar(const Exportquelle& quelle, const album::tSeitenEintrag& eintrag)
{
    // `grund` stays empty for `Offen` and `Gelesen`, which is what makes "" mean readable. The
    // whole file is read for this and the record dropped.
    return lies(quelle, eintrag, false).grund;
}

}  // namespace webexport
