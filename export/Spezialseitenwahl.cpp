#include "export/Spezialseitenwahl.h"

#include "album/Kern.h"
#include "export/Spezialseiten.h"
#include "platform/Ereignisse.h"

namespace webexport {

Generatoraufrufe::Generatoraufrufe()
    : BildIndex([](bool amAnfang, Generatordienste& d, std::function<void()> danach) {
          ErzeugeBildIndex(amAnfang, d, std::move(danach));
      }),
      Inhalt([](bool amAnfang, Generatordienste& d) { (void)ErzeugeInhaltsverzeichnis(amAnfang, d); }),
      UmschlagVorne([](Generatordienste& d) { (void)ErzeugeUmschlagVorne(d); }),
      Suchseite([](Generatordienste& d) { (void)ErzeugeSuchseite(d); }),
      UmschlagHinten([](Generatordienste& d) { (void)ErzeugeUmschlagHinten(d); }), DoEvents([] { platform::DoEvents(); })
{
}

void ErzeugeSpezialseiten(const Spezialseitenwahl& wahl, Generatordienste& dienste, const Generatoraufrufe& aufrufe,
                          std::function<void()> danach)
{
    auto rest = [wahl, &dienste, aufrufe, danach = std::move(danach)] {
        if (wahl.inhalt) {
            aufrufe.Inhalt(wahl.amAnfang, dienste);
            aufrufe.DoEvents();
        }
        if (wahl.umschlagVorne) {
            aufrufe.UmschlagVorne(dienste);
            aufrufe.DoEvents();
        }
        if (wahl.suchseite) {
            aufrufe.Suchseite(dienste);
            aufrufe.DoEvents();
        }
        if (wahl.umschlagHinten) {
            aufrufe.UmschlagHinten(dienste);
            aufrufe.DoEvents();
        }
        if (danach)
            danach();
    };
    if (wahl.bildIndex)
        aufrufe.BildIndex(wahl.amAnfang, dienste, std::move(rest));
    else
        rest();
}

album::Erfolg SpezialseitenMoeglich()
{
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
