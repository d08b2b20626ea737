/*
 * Enters the control and both of its property pages in the host's registry as factory functions,
 * so nothing is built until the registry calls one with a parent widget.
 */
#include "controls/panorama/Bibliothek.h"

#include "controls/panorama/Panorbit.h"
#include "controls/panorama/PropertyPage.h"

namespace panorama {

void Registriere(steuerung::Steuerregister& registry)
{
    registry.Registriere(kProgId, [](QWidget* container) { return new Panorbit(container); });
    for (const char* seite : {kSeite1, kSeite2})
        registry.RegistriereSeite(seite, [seite](QWidget* eltern) { return ErzeugeSeite(seite, eltern); });
    registry.SetzeSeitenliste(kProgId, {kSeite1});
}

steuerung::Eigenschaftsfenster ErzeugeSeite(const QString& name, QWidget* eltern)
{
    // The comparison ignores case, so "spherama.propertypage2" still finds its page.
    const bool eins = name.compare(kSeite1, Qt::CaseInsensitive) == 0;
    if (!eins && name.compare(kSeite2, Qt::CaseInsensitive) != 0)
        return {};
    auto* seite = new PropertyPage(eins ? Seitenart::PropertyPage1 : Seitenart::PropertyPage2, eltern);
    return {seite, &seite->Logik()};
}

}  // namespace panorama
