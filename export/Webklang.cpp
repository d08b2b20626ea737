#include "export/Webklang.h"

#include <algorithm>
#include <filesystem>

#include "album/Existenz.h"
#include "album/Kern.h"
#include "export/Medien.h"
#include "platform/Klangnamen.h"
#include "platform/Midiklang.h"
#include "platform/Oggklang.h"
#include "platform/Pfade.h"
#include "platform/Text.h"
#include "platform/Textteile.h"
#include "platform/Wavdatei.h"

namespace webexport {

using album::Englisch;
using album::SucheDatei;
using album::Text;

namespace fs = std::filesystem;

namespace {

bool schonStumm(const std::string& midi, const webexport::Exportzustand& zustand)
{
    return std::any_of(zustand.StummeKlaenge.begin(), zustand.StummeKlaenge.end(),
                       [&](const auto& eintrag) { return eintrag.first == midi; });
}

// The Ogg file of the MIDI file in the working folder, made when it is not there yet; the
// failure's reason in the user's language otherwise.
std::string oggDerMidi(const std::string& midi, const std::string& programmpfad, std::string& grund)
{
    const std::string ordner = programmpfad + "Temp/";
    const std::string ogg = platform::Zwischenwav(midi, ordner, "ogg");
    std::error_code f;
    if (!ogg.empty() && fs::is_regular_file(ogg, f))
        return ogg;
    const platform::Midiwandlung wandlung = platform::MidiAlsWav(midi, ordner);
    if (wandlung.fehler) {
        grund = platform::MidiFehlertext(*wandlung.fehler, Englisch());
        if (!wandlung.detail.empty())
            grund += " " + wandlung.detail;
        return {};
    }
    if (const auto fehler = platform::WavAlsOgg(wandlung.wav, ogg)) {
        grund = Text("Der Klang kann nicht für das Web umgewandelt werden: ", "The sound cannot be converted for the web: ")
                + *fehler;
        return {};
    }
    return ogg;
}

}  // namespace

std::string StummeKlaengeText(const webexport::Exportzustand& zustand)
{
    return DateienMitGrund(Text("Diese Seitenklänge fehlen im Web-Album:", "These page sounds are missing from the web album:"),
                           zustand.StummeKlaenge);
}

std::string PlatziereSeitenklang(const std::string& pfad, const std::string& zielOrdner,
                                 webexport::Exportzustand& zustand)
{
    std::string midi = pfad;
    if (!platform::IstMidiname(pfad) || midi.empty() || !SucheDatei(midi) || !MediumErlaubt(midi, Medienart::Klang, zustand))
        return KopiereMedium(pfad, zielOrdner, Medienart::Klang, zustand);
    std::error_code f;
    midi = fs::weakly_canonical(fs::path(midi), f).string();
    if (schonStumm(midi, zustand))
        return {};
    std::string grund;
    const std::string ogg = oggDerMidi(midi, zustand.Album.Programmpfad, grund);
    if (ogg.empty()) {
        zustand.StummeKlaenge.emplace_back(midi, grund);
        return {};
    }
    return PlatziereDatei(ogg, midi, fs::path(midi).stem().string() + ".ogg", zielOrdner, zustand);
}

}  // namespace webexport
