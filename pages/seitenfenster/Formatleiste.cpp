/*
 * Supplies a format bar that works before the main window has filled its hooks, and reads the
 * bar's state back as one text style. The default hooks look up the album's normal text style on
 * each call, so they follow a change of album or style.
 */
#include "pages/seitenfenster/Formatleiste.h"

#include "album/Kern.h"
#include "platform/Zahlen.h"

namespace seitenfenster {

namespace {

const album::tSchrift& normalerText() { return album::kern().AlbumDaten.Schriften.NormalerText; }

int32_t standardgroesse() { return normalerText().Groesse > 0 ? normalerText().Groesse : 10; }

}  // namespace

// The two output hooks get empty bodies because calling an unset `std::function` would throw.
Formatleiste::Formatleiste()
    : Schriftname([] { return normalerText().Schriftart.empty() ? std::string("Arial") : normalerText().Schriftart; }),
      Groesse([] { return std::to_string(standardgroesse()); }),
      SetzeGroesse([](const std::string&) {}),
      Fett([] { return normalerText().Fett != 0; }),
      Kursiv([] { return normalerText().Kursiv != 0; }),
      Unterstrichen([] { return normalerText().Unterstrichen != 0; }),
      Farbe([] { return normalerText().Farbe; }),
      Zeige([](const album::tSchrift&) {})
{
}

album::tSchrift HoleToolbarSchrift(const Formatleiste& leiste)
{
    album::tSchrift schrift;
    schrift.Schriftart = leiste.Schriftname();
    const int32_t groesse = platform::Runde32(platform::Val(leiste.Groesse()));
    // A size of 0 or below, such as "-3", also falls back to the album's size.
    schrift.Groesse = groesse > 0 ? groesse : standardgroesse();
    schrift.Fett = leiste.Fett() ? album::kWahr : album::kFalsch;
    schrift.Kursiv = leiste.Kursiv() ? album::kWahr : album::kFalsch;
    schrift.Unterstrichen = leiste.Unterstrichen() ? album::kWahr : album::kFalsch;
    schrift.Farbe = leiste.Farbe();
    return schrift;
}

}  // namespace seitenfenster
