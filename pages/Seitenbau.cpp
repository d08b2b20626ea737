/*
 * Holds the one shared state of the page building and the table that leads from a slot to its page
 * surface. The constructor gives the hooks defaults, several of which do nothing, so that they can
 * be called before others are set.
 */
#include "pages/Seitenbau.h"

#include <QDate>

#include "album/Albumoperationen.h"
#include "album/Meldung.h"

#include "pages/Seitenflaeche.h"
#include "pages/Spielmodus.h"

namespace seiten {

namespace {

// A QPointer turns null when its surface is destroyed, so `FlaecheVon` then returns null and no
// dangling pointer.
std::map<int32_t, QPointer<Seitenflaeche>>& flaechen()
{
    static std::map<int32_t, QPointer<Seitenflaeche>> tabelle;
    return tabelle;
}

}  // namespace

Seitenbau::Seitenbau()
    : ZeigeFortschritt([](const QString&, int32_t, int32_t) {}),
      ZeigeStatus([](const QString&) {}),
      StopAktiv([] { return false; }),
      AktiverSlot([]() -> int16_t { return 0; }),
      Seitenweiterschaltung([](bool) {}),
      LadeLetzteDateien([] {}),
      Tag([] { return QDate::currentDate().day(); }),
      SpielmodusAus([] {
          if (seitenbau().Playmodus != album::kFalsch)
              SetzePlaymode(album::kFalsch);
      }),
      OeffneSeite([](int position) { (void)album::Melde(album::SeiteLaden(static_cast<int16_t>(position), "", false, album::FrageNachMeldungen)); }),
      WerkzeugGewaehlt([](const std::string&) {})
{
}

Seitenbau& seitenbau()
{
    static Seitenbau instanz;
    return instanz;
}

Seitenflaeche* FlaecheVon(int32_t slot)
{
    const auto it = flaechen().find(slot);
    return it == flaechen().end() ? nullptr : it->second.data();
}

void MeldeFlaeche(int32_t slot, Seitenflaeche* flaeche) { flaechen()[slot] = flaeche; }

void MeldeFlaecheAb(int32_t slot, const Seitenflaeche* flaeche)
{
    const auto it = flaechen().find(slot);
    // Removes the entry only if it is dead or still this surface's: when a new surface has taken
    // the slot, the old one's late sign-off leaves it alone.
    if (it != flaechen().end() && (it->second.isNull() || it->second.data() == flaeche))
        flaechen().erase(it);
}

}  // namespace seiten
