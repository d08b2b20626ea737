#include "export/Spezialseitenwahl.h"

#include "album/Kern.h"
#include "album/Meldung.h"
#include "export/Spezialseiten.h"
#include "platform/Ereignisse.h"

namespace webexport {

Generatoraufrufe::Generatoraufrufe()
    : BildIndex([](bool amAnfang) { (void)ErzeugeBildIndex(amAnfang); }),
      Inhalt([](bool amAnfang) { (void)ErzeugeInhaltsverzeichnis(amAnfang); }),
      UmschlagVorne([] { (void)ErzeugeUmschlagVorne(); }), Suchseite([] { (void)ErzeugeSuchseite(); }),
      UmschlagHinten([] { (void)ErzeugeUmschlagHinten(); }), DoEvents([] { platform::DoEvents(); })
{
}

void ErzeugeSpezialseiten(const Spezialseitenwahl& wahl, const Generatoraufrufe& aufrufe)
{
    if (wahl.bildIndex)
        aufrufe.BildIndex(wahl.amAnfang);
    if (wahl.inhalt) {
        aufrufe.Inhalt(wahl.amAnfang);
        aufrufe.DoEvents();
    }
    if (wahl.umschlagVorne) {
        aufrufe.UmschlagVorne();
        aufrufe.DoEvents();
    }
    if (wahl.suchseite) {
        aufrufe.Suchseite();
        aufrufe.DoEvents();
    }
    if (wahl.umschlagHinten) {
        aufrufe.UmschlagHinten();
        aufrufe.DoEvents();
    }
}

bool SpezialseitenMoeglich()
{
    if (!album::kern().AlbumDaten.Albumdatei.empty())
        return true;
    album::ZeigeMeldung(album::Text("Spezialseiten können erst nach dem Speichern des Albums generiert werden.\r"
                                    "Bitte speichern Sie einmal das Album.\r"
                                    "Generierte Dateien werden in das gleiche Verzeichnis gelegt.",
                                    "Special pages could only be generated after saving the album.\r"
                                    "Please save the album.\r"
                                    "Generated files will be saved in the same directory."),
                        64, album::Text("Hinweis", "Information"));
    return false;
}

}  // namespace webexport
