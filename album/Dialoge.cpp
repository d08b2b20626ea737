/*
 * Puts the program's conventions around bare dialogs that a replaceable service shows. Callers use
 * the functions here, which fill in start folder, filters and preselection, ask the service from
 * `dialogdienst()`, and turn its answer into a path, a `Bildwahl` or a changed argument. Start
 * folders come from state in `kern()`: `Dialogordner` by kind of file, and
 * `ProgrammOptionen.Startdatei` for media. A cancelled dialog leaves that state as it was.
 */
#include "album/Dialoge.h"

#include "album/Kern.h"
#include "platform/Pfade.h"
#include "platform/Textteile.h"

namespace album {

namespace {

// Overrides just the pure virtual methods; the others already answer as cancelled in
// `IDialogdienst`.
class AbbrechendeDialoge : public IDialogdienst {
public:
    std::optional<int32_t> Farbe(int32_t) override { return std::nullopt; }
    std::string Datei(const DateiAnfrage&) override { return {}; }
    std::optional<tSchrift> Schrift(const tSchrift&) override { return std::nullopt; }
    Bildwahl Bildauswahl(const std::string&, Explorermodus) override { return {}; }
    std::optional<Antwort> Ungespeichert(const std::string&) override { return std::nullopt; }
};

// Created at the first call, so it is ready however early a dialog is asked for. The reference
// returned lets `SetzeDialogdienst` exchange the pointer, which must not become null, since
// `dialogdienst()` dereferences it unchecked.
std::shared_ptr<IDialogdienst>& dienst()
{
    static std::shared_ptr<IDialogdienst> d = std::make_shared<AbbrechendeDialoge>();
    return d;
}

DateiAnfrage oeffnen(const std::string& ordner, const std::string& name, std::string_view filter, int index)
{
    return DateiAnfrage{DateiAnfrage::Art::Oeffnen, platform::MitTrenner(ordner), name, LeseFilter(filter), index, {}};
}

}  // namespace

// Replacing the service may destroy the old one, so a reference from `dialogdienst()` must not be
// kept across this call.
void SetzeDialogdienst(std::shared_ptr<IDialogdienst> neu)
{
    dienst() = neu ? std::move(neu) : std::make_shared<AbbrechendeDialoge>();
}

IDialogdienst& dialogdienst()
{
    return *dienst();
}

int32_t DialogFarbe(int32_t& farbe)
{
    if (const auto gewaehlt = dialogdienst().Farbe(farbe))
        farbe = *gewaehlt;
    return farbe;
}

std::string Startordner(const std::string& sorte)
{
    const auto& k = kern();
    // Looked up with `find`, because `[]` would add an empty folder for an unknown kind and hide
    // the album's folder from then on.
    if (const auto it = k.Dialogordner.find(sorte); it != k.Dialogordner.end())
        return it->second;
    return k.AlbumDaten.Albumpfad;
}

void MerkeOrdner(const std::string& sorte, const std::string& datei)
{
    if (!datei.empty())
        kern().Dialogordner[sorte] = platform::TeilePfad(datei).ordner;
}

// "/b/x.jpg" gives the folder "/b/" and that one file; "/b/" gives the folder and no file.
Bildwahl BildwahlAus(const std::string& datei)
{
    if (datei.empty())
        return {};
    const platform::PfadTeile teile = platform::TeilePfad(datei);
    if (teile.datei.empty())
        return {teile.ordner, {}};  // a folder alone
    return {teile.ordner, {datei}};
}

Bildwahl DialogMedienOeffnen(Explorermodus modus)
{
    auto& optionen = kern().ProgrammOptionen;
    const std::string start = platform::TeilePfad(optionen.Startdatei).ordner;
    Bildwahl wahl = optionen.StandardDateidialog != 0
                        ? BildwahlAus(dialogdienst().Datei(oeffnen(start, "", FilterMedien(), 2)))
                        : dialogdienst().Bildauswahl(start, modus);
    // The separator matters for the next call: without it "/a/b" would be split into the folder
    // "/a/" and a file "b". A folder left without choosing a file is remembered too.
    if (!wahl.ordner.empty())
        optionen.Startdatei = platform::MitTrenner(wahl.ordner);
    return wahl;
}

std::string DialogSpeichernUnter(const std::string& start, int16_t art)
{
    const auto teile = platform::TeilePfad(start);
    auto wahl = FilterFuerArt(art);
    // `wahl.index` is a plain value and stays valid after the filter list has been moved out.
    DateiAnfrage anfrage{DateiAnfrage::Art::Speichern, teile.ordner, teile.datei, std::move(wahl.filter), wahl.index, {}};
    anfrage.dokumente = art == kArtVorlagenexport;
    return dialogdienst().Datei(anfrage);
}

std::string DialogDateiOeffnen(const std::string& ordner, int16_t art, const std::string& name)
{
    // Filter entries count from 1, so 0 or a negative `art` becomes 1, while 3 stays 3.
    return dialogdienst().Datei(oeffnen(ordner, name, FilterDokumente(), art < 1 ? 1 : art));
}

std::string DialogMusikOeffnen(const std::string& ordner, int16_t filterIndex)
{
    return dialogdienst().Datei(oeffnen(ordner, "", FilterMusik(), filterIndex < 1 ? 1 : filterIndex));
}

bool DialogSchrift(tSchrift& schrift)
{
    const auto gewaehlt = dialogdienst().Schrift(schrift);
    if (!gewaehlt)
        return false;
    schrift = *gewaehlt;
    return true;
}

}  // namespace album
