#include "export/Webklang.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <tuple>

#include "album/Kern.h"
#include "export/Medien.h"
#include "platform/Klangnamen.h"
#include "platform/Klangpruefung.h"
#include "platform/Oggklang.h"
#include "platform/Wavdatei.h"

namespace webexport {

using album::Englisch;
using album::Text;

namespace fs = std::filesystem;

namespace {

// What was made of each state of a file, for the run's page that asks after its worker made it.
// Bounded: when full it starts anew, as a sound can always be made again.
class Gemachte {
public:
    using Schluessel = std::tuple<dev_t, ino_t, off_t, int64_t, int64_t, std::string>;
    std::optional<Webklang> Hole(const Schluessel& s)
    {
        const std::lock_guard sperre(mSperre);
        const auto it = mKlaenge.find(s);
        return it == mKlaenge.end() ? std::nullopt : std::optional(it->second);
    }
    void Merke(const Schluessel& s, const Webklang& klang)
    {
        const std::lock_guard sperre(mSperre);
        if (mKlaenge.size() >= 4096)
            mKlaenge.clear();
        mKlaenge[s] = klang;
    }

private:
    std::mutex mSperre;
    std::map<Schluessel, Webklang> mKlaenge;
};

Gemachte& gemachte()
{
    static Gemachte g;
    return g;
}

// The Ogg file made of the sound open as `quelle` in the working folder `ordner`, when it is there
// already, else made now.
Webklang alsOgg(const Medienquelle& quelle, const platform::Klangbefund& befund, const std::string& ordner,
                const std::function<bool()>& weiter)
{
    Webklang klang;
    const std::string ogg = platform::Zwischenwav(quelle.Fd(), ordner, "ogg");
    std::error_code f;
    if (!ogg.empty() && fs::is_regular_file(ogg, f)) {
        klang.art = Webklang::Art::Ogg;
        klang.ogg = ogg;
        return klang;
    }
    klang.art = Webklang::Art::Stumm;
    if (ogg.empty())
        return klang;
    if (befund.art == platform::Klangbefund::Art::Midi) {
        platform::Klangfortschritt fortschritt;
        if (weiter)
            fortschritt = [&](int) { return weiter(); };
        const platform::Midiwandlung wandlung = platform::MidiAlsWav(quelle.Fd(), ordner, fortschritt);
        if (wandlung.fehler) {
            klang.midifehler = wandlung.fehler;
            klang.detail = wandlung.detail;
            return klang;
        }
        // The rendered song is our own file.
        if (const auto fehler = platform::WavAlsOgg(wandlung.wav, ogg, fortschritt)) {
            klang.detail = *fehler;
            return klang;
        }
    } else if (const auto fehler =
                   platform::KlangAlsOgg(quelle.Fd(), befund.art == platform::Klangbefund::Art::Medien, ordner, ogg, weiter)) {
        klang.detail = *fehler;
        return klang;
    }
    klang.art = Webklang::Art::Ogg;
    klang.ogg = ogg;
    return klang;
}

}  // namespace

Webklang BereiteWebklang(const Medienquelle& quelle, const std::string& programmpfad, const std::function<bool()>& weiter)
{
    const struct stat& s = quelle.Stand();
    const Gemachte::Schluessel schluessel{s.st_dev,          s.st_ino,
                                          s.st_size,         int64_t{s.st_mtim.tv_sec},
                                          s.st_mtim.tv_nsec, programmpfad};
    if (const auto bekannt = gemachte().Hole(schluessel))
        return *bekannt;
    Webklang klang;
    const platform::Klangbefund befund = platform::PruefeKlang(quelle.Fd());
    if (befund.Spielt() && befund.art != platform::Klangbefund::Art::Midi && platform::SpieltJederBrowser(quelle.Fd(), befund))
        klang.art = Webklang::Art::WieEr;
    else if (befund.Spielt())
        klang = alsOgg(quelle, befund, programmpfad + "Temp/", weiter);
    else if (platform::IstMidiname(quelle.Echt())) {
        // A song by its name that the synthesiser cannot take: said as the player says it.
        klang.art = Webklang::Art::Stumm;
        klang.midifehler = platform::Midifehler::Beschaedigt;
    }
    // What changed while it was made, or was given up, is made anew next time.
    struct stat jetzt {};
    if ((!weiter || weiter()) && ::fstat(quelle.Fd(), &jetzt) == 0 && jetzt.st_size == s.st_size && jetzt.st_mtim.tv_sec == s.st_mtim.tv_sec
        && jetzt.st_mtim.tv_nsec == s.st_mtim.tv_nsec)
        gemachte().Merke(schluessel, klang);
    return klang;
}

std::string Stummgrund(const Webklang& klang)
{
    if (klang.midifehler)
        return platform::MidiFehlertext(*klang.midifehler, Englisch()) + (klang.detail.empty() ? "" : " " + klang.detail);
    return Text("Der Klang kann nicht für das Web umgewandelt werden", "The sound cannot be converted for the web")
           + (klang.detail.empty() ? std::string(".") : ": " + klang.detail);
}

std::string StummeKlaengeText(const webexport::Exportzustand& zustand)
{
    return DateienMitGrund(Text("Diese Seitenklänge fehlen im Web-Album:", "These page sounds are missing from the web album:"),
                           zustand.StummeKlaenge);
}

std::string PlatziereSeitenklang(const std::string& pfad, const std::string& zielOrdner,
                                 webexport::Exportzustand& zustand)
{
    const std::string gefunden = FindeMedium(pfad, Medienart::Klang, zustand);
    if (gefunden.empty())
        return {};
    if (zustand.Planung) {
        if (MediumErlaubt(gefunden, Medienart::Klang, zustand))
            zustand.Planung->push_back({gefunden, Medienart::Klang});
        return {};
    }
    const std::shared_ptr<const Medienquelle> quelle = Medienquelle::Oeffne(gefunden);
    if (!quelle || !MediumErlaubt(*quelle, Medienart::Klang, zustand))
        return {};
    const auto schonStumm = [&] {
        return std::any_of(zustand.StummeKlaenge.begin(), zustand.StummeKlaenge.end(),
                           [&](const auto& eintrag) { return eintrag.first == quelle->Echt(); });
    };
    if (schonStumm())
        return {};
    // Made ahead of the page as a rule (`Medienvorlauf`), else here: the page is written away from
    // the window's thread. A stopped run makes no sound.
    if (zustand.Angehalten())
        return {};
    const Webklang klang =
        BereiteWebklang(*quelle, zustand.Album.Programmpfad, [&] { return !zustand.Angehalten(); });
    switch (klang.art) {
    case Webklang::Art::KeinKlang:
        zustand.Uebersprungen(gefunden, Text("keine Klangdatei", "not a sound file"));
        return {};
    case Webklang::Art::Stumm:
        zustand.StummeKlaenge.emplace_back(quelle->Echt(), Stummgrund(klang));
        return {};
    case Webklang::Art::WieEr:
        return PlatziereMedium(*quelle, zielOrdner, zustand);
    case Webklang::Art::Ogg:
        break;
    }
    // Made by us in our working folder: the file we made is what goes.
    platform::DateiFehler fehler;
    const std::shared_ptr<const Medienquelle> ogg = Medienquelle::Oeffne(klang.ogg, &fehler);
    if (!ogg) {
        Webklang stumm;
        stumm.art = Webklang::Art::Stumm;
        stumm.detail = fehler.beschreibung;
        zustand.StummeKlaenge.emplace_back(quelle->Echt(), Stummgrund(stumm));
        return {};
    }
    return PlatziereDatei(*ogg, quelle->Echt(), fs::path(quelle->Echt()).stem().string() + ".ogg", zielOrdner, zustand);
}

}  // namespace webexport
