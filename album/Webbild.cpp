/*
 * Turns a picture file into a web picture through the one registered `IBildwandler` and reports a
 * failure to the user. `ErzeugeWebBild` derives the format from the target's name and the frame
 * from its tag, then hands both to the converter. `SetzeBildwandler` has to come before it, or
 * each picture fails. Limiting the size is a separate step, `BegrenzeWebbildgroesse`, which
 * `ErzeugeWebBild` does not call.
 */
#include "album/Webbild.h"

#include <algorithm>

#include "album/Elementtags.h"
#include "album/Existenz.h"
#include "album/Kern.h"
#include "album/Medien.h"
#include "album/Meldung.h"
#include "platform/Pfade.h"
#include "platform/Zahlen.h"

namespace album {

namespace {

std::shared_ptr<IBildwandler>& wandler()
{
    static std::shared_ptr<IBildwandler> w;
    return w;
}

}  // namespace

bool BegrenzeWebbildgroesse(int32_t& breite, int32_t& hoehe)
{
    const int32_t laengste = std::max(breite, hoehe);
    if (laengste <= kGroessteWebbildkante)
        return false;
    // Divided as double, since whole numbers would give 0. 16384 × 4096 gets the factor 0.5 and
    // becomes 8192 × 2048; for 20000 × 1 the short side would be cut to 0 and is held at 1.
    const double faktor = static_cast<double>(kGroessteWebbildkante) / laengste;
    breite = std::max<int32_t>(1, static_cast<int32_t>(breite * faktor));
    hoehe = std::max<int32_t>(1, static_cast<int32_t>(hoehe * faktor));
    return true;
}

void SetzeBildwandler(std::shared_ptr<IBildwandler> neu)
{
    wandler() = std::move(neu);
}

Bildformat FormatFuerZiel(const std::string& ziel)
{
    const std::string endung = platform::Endung(ziel);
    if (endung == ".png")
        return Bildformat::Png;
    if (endung == ".bmp")
        return Bildformat::Bmp;
    return Bildformat::Jpeg;
}

std::optional<Webrahmen> WebrahmenAusTag(const std::string& rahmenTag)
{
    if (!HatRahmen(rahmenTag))
        return std::nullopt;
    // Numbers in the tag come from the page file: saturated, as the record's own numbers are.
    const auto felder = RahmenFelder(rahmenTag);
    // The indexes are used unchecked: `RahmenFelder` has to give at least five fields.
    const auto zahl = [&](size_t i) { return platform::Runde32(platform::Val(felder[i])); };
    Webrahmen r;
    r.dicke = zahl(0);
    r.licht = zahl(1);
    r.schatten = zahl(2);
    r.farbe = zahl(3);
    const std::string& textur = felder[4];
    // The tiled picture is published with the web picture: it must pass what a medium passes.
    if (!textur.empty() && textur != "None" && Existiert(textur, true) && MediumErlaubt(textur, Medienart::Bild))
        r.textur = textur;
    return r;
}

bool ErzeugeWebBild(const std::string& quelle, const std::string& ziel, int32_t& hoehe, int32_t& breite,
                    int32_t& qualitaet, int16_t, std::string& rahmenTag, std::string&, bool, int32_t&, int32_t&)
{
    if (qualitaet == 0)
        qualitaet = 90;
    // Starts as not readable, so a missing source and a missing converter both end in the "cannot
    // be read" message.
    auto ergebnis = IBildwandler::Ergebnis::NichtLesbar;
    if (Existiert(quelle, true) && wandler())
        ergebnis = wandler()->Wandle(quelle, ziel, breite, hoehe, FormatFuerZiel(ziel), qualitaet,
                                      WebrahmenAusTag(rahmenTag));
    if (ergebnis == IBildwandler::Ergebnis::Ok)
        return true;
    const std::string text = ergebnis == IBildwandler::Ergebnis::NichtLesbar
                                 ? Text("Das Bild ", "The picture ") + quelle
                                       + Text(" kann nicht gelesen werden.", " cannot be read.")
                                 : Text("Speichern des Bildes ", "Saving of the picture ") + ziel
                                       + Text(" mißlungen!", " fault!");
    ZeigeMeldung(text, 16, "Fehler");
    return false;
}

}  // namespace album
