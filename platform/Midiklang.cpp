#include "platform/Midiklang.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include <fluidsynth.h>
#include <unistd.h>

#include "platform/Dateien.h"
#include "platform/Wavdatei.h"

namespace platform {

namespace midiklang {

constexpr uint32_t kRate = 44100;
constexpr uint16_t kKanaele = 2;
constexpr int kBlock = 4096;          // frames rendered at a time
constexpr double kNachklang = 0.5;    // seconds rendered after the last event, for the release
constexpr int kStille = 16;

struct Synth {
    fluid_settings_t* einstellungen = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_player_t* spieler = nullptr;
    Synth()
    {
        // The library would print its complaints about a damaged file on the terminal.
        for (int stufe : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(stufe, nullptr, nullptr);
        einstellungen = new_fluid_settings();
        fluid_settings_setnum(einstellungen, "synth.sample-rate", kRate);
        // Timing by rendered samples, not the clock: rendering runs as fast as the machine can.
        fluid_settings_setstr(einstellungen, "player.timing-source", "sample");
        fluid_settings_setint(einstellungen, "synth.lock-memory", 0);
        // The default gain leaves a single instrument barely audible next to a wave sound.
        fluid_settings_setnum(einstellungen, "synth.gain", 0.6);
        synth = new_fluid_synth(einstellungen);
    }
    ~Synth()
    {
        if (spieler)
            delete_fluid_player(spieler);
        if (synth)
            delete_fluid_synth(synth);
        if (einstellungen)
            delete_fluid_settings(einstellungen);
    }
    Synth(const Synth&) = delete;
    Synth& operator=(const Synth&) = delete;
};

}  // namespace midiklang

std::string MidiFehlertext(Midifehler fehler, bool englisch)
{
    switch (fehler) {
    case Midifehler::Lesen:
        return englisch ? "The MIDI file cannot be read." : "Die MIDI-Datei kann nicht gelesen werden.";
    case Midifehler::Beschaedigt:
        return englisch ? "The MIDI file is damaged or holds no sound."
                        : "Die MIDI-Datei ist beschädigt oder enthält keinen Klang.";
    case Midifehler::KeineKlangschrift:
        return englisch ? "MIDI sounds need a General MIDI sound font (Debian package timgm6mb-soundfont)."
                        : "MIDI-Klänge brauchen eine General-MIDI-Klangschrift (Debian-Paket timgm6mb-soundfont).";
    case Midifehler::Schreiben:
        return englisch ? "The MIDI sound cannot be prepared for playing."
                        : "Der MIDI-Klang kann nicht zum Abspielen vorbereitet werden.";
    }
    return {};
}

std::string FindeKlangschrift()
{
    if (const char* eigen = std::getenv("BRISORA_SOUNDFONT"); eigen && *eigen)
        return eigen;
    std::error_code fehler;
    for (const char* pfad : {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2",
                             "/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/soundfonts/default.sf2"})
        if (std::filesystem::is_regular_file(pfad, fehler))
            return pfad;
    return {};
}

Midiwandlung RendereMidi(const std::string& midi, const std::string& klangschrift, const std::string& ziel,
                         double grenzeSekunden)
{
    using namespace midiklang;
    Midiwandlung ergebnis;
    DateiFehler lesefehler;
    const auto bytes = LeseDatei(midi, &lesefehler, uint64_t{16} << 20);
    if (!bytes) {
        ergebnis.fehler = Midifehler::Lesen;
        ergebnis.detail = lesefehler.beschreibung;
        return ergebnis;
    }
    if (bytes->size() < 14 || std::memcmp(bytes->data(), "MThd", 4) != 0) {
        ergebnis.fehler = Midifehler::Beschaedigt;
        return ergebnis;
    }
    if (klangschrift.empty()) {
        ergebnis.fehler = Midifehler::KeineKlangschrift;
        return ergebnis;
    }
    Synth s;
    if (!s.synth || fluid_synth_sfload(s.synth, klangschrift.c_str(), 1) == FLUID_FAILED) {
        ergebnis.fehler = Midifehler::KeineKlangschrift;
        ergebnis.detail = klangschrift;
        return ergebnis;
    }
    s.spieler = new_fluid_player(s.synth);
    if (!s.spieler || fluid_player_add_mem(s.spieler, bytes->data(), bytes->size()) != FLUID_OK ||
        fluid_player_play(s.spieler) != FLUID_OK) {
        ergebnis.fehler = Midifehler::Beschaedigt;
        return ergebnis;
    }

    const auto grenze = static_cast<uint64_t>(grenzeSekunden * kRate);
    bool klingt = false;
    const auto schreibfehler = SchreibeAtomarDurch(ziel, [&](int fd) {
        if (!SchreibeAlles(fd, WavKopf(0, kRate, kKanaele).data(), 44))
            return false;
        std::vector<int16_t> block(static_cast<size_t>(kBlock) * kKanaele);
        uint64_t frames = 0;
        uint64_t nachklang = 0;
        while (frames < grenze && nachklang < static_cast<uint64_t>(kNachklang * kRate)) {
            // The player reports its end a few seconds after the last event; the tick tells at once.
            if (fluid_player_get_status(s.spieler) != FLUID_PLAYER_PLAYING ||
                fluid_player_get_current_tick(s.spieler) >= fluid_player_get_total_ticks(s.spieler))
                nachklang += kBlock;
            fluid_synth_write_s16(s.synth, kBlock, block.data(), 0, kKanaele, block.data(), 1, kKanaele);
            // The synthesiser dithers: silence is a sample or two either side of 0.
            for (int16_t probe : block)
                klingt = klingt || std::abs(probe) > kStille;
            if (!SchreibeAlles(fd, block.data(), block.size() * sizeof(int16_t)))
                return false;
            frames += kBlock;
        }
        const auto kopf = WavKopf(static_cast<uint32_t>(frames * kKanaele * 2), kRate, kKanaele);
        return ::pwrite(fd, kopf.data(), kopf.size(), 0) == static_cast<ssize_t>(kopf.size());
    });
    if (schreibfehler) {
        ergebnis.fehler = Midifehler::Schreiben;
        ergebnis.detail = schreibfehler->beschreibung;
        return ergebnis;
    }
    if (!klingt) {
        std::error_code weg;
        std::filesystem::remove(ziel, weg);
        ergebnis.fehler = Midifehler::Beschaedigt;
        return ergebnis;
    }
    ergebnis.wav = ziel;
    return ergebnis;
}

Midiwandlung MidiAlsWav(const std::string& midi, const std::string& ordner)
{
    const std::string ziel = Zwischenwav(midi, ordner, "midi");
    std::error_code fehler;
    if (ziel.empty()) {
        Midiwandlung ergebnis;
        ergebnis.fehler = Midifehler::Lesen;
        return ergebnis;
    }
    if (std::filesystem::is_regular_file(ziel, fehler)) {
        Midiwandlung ergebnis;
        ergebnis.wav = ziel;
        return ergebnis;
    }
    std::filesystem::create_directories(ordner, fehler);
    return RendereMidi(midi, FindeKlangschrift(), ziel);
}

}  // namespace platform
