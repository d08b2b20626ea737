/*
 * Turns the dialog's choices into a list of steps and runs them as a chain in which each step
 * posts the next to the window's event loop. The picture index stands outside the list because it
 * ends later than its call returns: it gets the whole chain as its continuation, and without it
 * the chain starts directly. The posted calls share one unchanging list, while `danach` is moved
 * along from turn to turn.
 */
#include "export/Spezialseitenwahl.h"

#include <memory>
#include <vector>

#include "album/Kern.h"
#include "export/Spezialseiten.h"
#include "platform/Fensterpost.h"

namespace webexport {

// The results are dropped on purpose: a generator that returns false does not stop the ones after
// it.
Generatoraufrufe::Generatoraufrufe()
    : BildIndex([](bool amAnfang, Generatordienste& d, std::function<void()> danach) {
          ErzeugeBildIndex(amAnfang, d, std::move(danach));
      }),
      Inhalt([](bool amAnfang, Generatordienste& d) { (void)ErzeugeInhaltsverzeichnis(amAnfang, d); }),
      UmschlagVorne([](Generatordienste& d) { (void)ErzeugeUmschlagVorne(d); }),
      Suchseite([](Generatordienste& d) { (void)ErzeugeSuchseite(d); }),
      UmschlagHinten([](Generatordienste& d) { (void)ErzeugeUmschlagHinten(d); })
{
}

namespace {

using Schritte = std::vector<std::function<void()>>;

// Runs step `i` and hands the next to the window's thread, so that its event loop runs between two
// generators (the window repaints and shows the progress); `danach` follows the last in the same
// way.
void folge(const std::shared_ptr<const Schritte>& schritte, size_t i, std::function<void()> danach)
{
    // With two steps the calls are i = 0, 1 and 2, and the last only runs `danach`. An empty list
    // gets here at once, without a post.
    if (i == schritte->size()) {
        if (danach)
            danach();
        return;
    }
    (*schritte)[i]();
    // `mutable` lets `danach` be moved out of the closure; in a const one the move would quietly
    // copy it.
    platform::PosteAnFenster([schritte, i, danach = std::move(danach)]() mutable { folge(schritte, i + 1, std::move(danach)); });
}

}  // namespace

void ErzeugeSpezialseiten(const Spezialseitenwahl& wahl, Generatordienste& dienste, const Generatoraufrufe& aufrufe,
                          std::function<void()> danach)
{
    // The order of the pushes is the order of the run. Each step copies its generator, so
    // `aufrufe` need not outlive this call, but holds `dienste` by reference.
    auto schritte = std::make_shared<Schritte>();
    // The search page before the contents, which list it like the picture index.
    if (wahl.suchseite)
        schritte->push_back([&dienste, suchseite = aufrufe.Suchseite] { suchseite(dienste); });
    if (wahl.inhalt)
        schritte->push_back([&dienste, inhalt = aufrufe.Inhalt, amAnfang = wahl.amAnfang] { inhalt(amAnfang, dienste); });
    if (wahl.umschlagVorne)
        schritte->push_back([&dienste, vorne = aufrufe.UmschlagVorne] { vorne(dienste); });
    if (wahl.umschlagHinten)
        schritte->push_back([&dienste, hinten = aufrufe.UmschlagHinten] { hinten(dienste); });
    // Takes the list over, so every step must have been pushed before this line.
    auto rest = [schritte = std::shared_ptr<const Schritte>(std::move(schritte)), danach = std::move(danach)]() mutable {
        folge(schritte, 0, std::move(danach));
    };
    // Without the picture index the first step runs inside this call, before it returns; only the
    // later ones wait for the event loop.
    if (wahl.bildIndex)
        aufrufe.BildIndex(wahl.amAnfang, dienste, std::move(rest));
    else
        rest();
}

album::Erfolg SpezialseitenMoeglich()
{
    // An empty album file name is the sign of an album never saved. The notice is only returned
    // here; showing it is left to the caller.
    if (!album::kern().AlbumDaten.Albumdatei.empty())
        return {};
    return album::Nachricht{album::Text("Spezialseiten können erst nach dem Speichern des Albums generiert werden.\r"
                                    "Bitte speichern Sie einmal das Album.\r"
                                    "Generierte Dateien werden in das gleiche Verzeichnis gelegt.",
                                    "Special pages could only be generated after saving the album.\r"
                                    "Please save the album.\r"
                                    "Generated files will be saved in the same directory."),
                            album::Stil::Information, album::Text("Hinweis", "Information")};
}

}  // namespace webexport
