#include "platform/Midisynth.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <optional>

#include <fluidsynth.h>
#include <unistd.h>

#include "platform/Dateien.h"
#include "platform/Midilied.h"
#include "platform/Wavdatei.h"

namespace platform {

namespace midiklang {

constexpr uint32_t kRate = kMidiRate;
constexpr uint16_t kKanaele = kMidiKanaele;
constexpr int kBlock = 4096;          // frames rendered at a time
constexpr double kNachklang = 0.5;    // seconds rendered after the last event, for the release
constexpr int kStille = 16;

struct Synth {
    fluid_settings_t* einstellungen = nullptr;
    fluid_synth_t* synth = nullptr;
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
        if (synth)
            delete_fluid_synth(synth);
        if (einstellungen)
            delete_fluid_settings(einstellungen);
    }
    Synth(const Synth&) = delete;
    Synth& operator=(const Synth&) = delete;
};

// One song's player on the synthesiser; its end leaves the synthesiser silent for the next song.
struct Spieler {
    fluid_synth_t* synth;
    fluid_player_t* spieler;
    explicit Spieler(fluid_synth_t* s) : synth(s), spieler(new_fluid_player(s)) {}
    ~Spieler()
    {
        if (spieler) {
            fluid_player_stop(spieler);
            delete_fluid_player(spieler);
        }
        fluid_synth_system_reset(synth);
    }
    Spieler(const Spieler&) = delete;
    Spieler& operator=(const Spieler&) = delete;
};

}  // namespace midiklang

Midisynth::Midisynth(const std::string& klangschrift)
{
    if (klangschrift.empty())
        return;
    auto synth = std::make_unique<midiklang::Synth>();
    if (synth->synth && fluid_synth_sfload(synth->synth, klangschrift.c_str(), 1) != FLUID_FAILED)
        mSynth = std::move(synth);
    mKlangschrift = klangschrift;
}

Midisynth::~Midisynth() = default;

Midiwandlung Midisynth::Rendere(const Bytes& midi, const std::string& ziel, double grenzeSekunden,
                                const Klangfortschritt& fortschritt)
{
    using namespace midiklang;
    Midiwandlung ergebnis;
    // The synthesiser is given the song as it was judged, without the chunks players skip.
    const std::optional<Bytes> lied = Midilied(midi);
    if (!lied) {
        ergebnis.fehler = Midifehler::Beschaedigt;
        return ergebnis;
    }
    if (!mSynth) {
        ergebnis.fehler = Midifehler::KeineKlangschrift;
        ergebnis.detail = mKlangschrift;
        return ergebnis;
    }
    Spieler s(mSynth->synth);
    if (!s.spieler || fluid_player_add_mem(s.spieler, lied->data(), lied->size()) != FLUID_OK ||
        fluid_player_play(s.spieler) != FLUID_OK) {
        ergebnis.fehler = Midifehler::Beschaedigt;
        return ergebnis;
    }

    const auto grenze = static_cast<uint64_t>(grenzeSekunden * kRate);
    bool klingt = false, abgebrochen = false;
    const auto schreibfehler = SchreibeAtomarDurch(ziel, [&](int fd) {
        if (!SchreibeAlles(fd, WavKopf(0, kRate, kKanaele).data(), 44))
            return false;
        std::vector<int16_t> block(static_cast<size_t>(kBlock) * kKanaele);
        const std::vector<int16_t> stille(block.size(), 0);
        uint64_t frames = 0;        // rendered
        uint64_t geschrieben = 0;   // in the file: up to the end of the last block that sounded
        uint64_t nachklang = 0;
        int prozent = 0;
        bool amEnde = false;  // the song's last event is past
        while (frames < grenze && nachklang < static_cast<uint64_t>(kNachklang * kRate)) {
            // The player reports its end a few seconds after the last event; the tick tells at once.
            const int tick = fluid_player_get_current_tick(s.spieler);
            const int gesamt = fluid_player_get_total_ticks(s.spieler);
            amEnde = fluid_player_get_status(s.spieler) != FLUID_PLAYER_PLAYING || tick >= gesamt;
            if (amEnde)
                nachklang += kBlock;
            if (fortschritt) {
                const double anteil = std::max(static_cast<double>(tick) / std::max(1, gesamt),
                                               static_cast<double>(frames) / static_cast<double>(grenze));
                prozent = std::max(prozent, std::min(100, static_cast<int>(anteil * 100)));
                if (!fortschritt(prozent)) {
                    abgebrochen = true;
                    errno = ECANCELED;
                    return false;
                }
            }
            fluid_synth_write_s16(mSynth->synth, kBlock, block.data(), 0, kKanaele, block.data(), 1, kKanaele);
            frames += kBlock;
            // The synthesiser dithers: silence is a sample or two either side of 0.
            if (std::none_of(block.begin(), block.end(), [](int16_t probe) { return std::abs(probe) > kStille; }))
                continue;
            klingt = true;
            // The silence since the last sound goes in only now that sound follows it.
            for (; geschrieben + kBlock < frames; geschrieben += kBlock)
                if (!SchreibeAlles(fd, stille.data(), stille.size() * sizeof(int16_t)))
                    return false;
            if (!SchreibeAlles(fd, block.data(), block.size() * sizeof(int16_t)))
                return false;
            geschrieben = frames;
        }
        ergebnis.gekuerzt = frames >= grenze && !amEnde;
        if (!klingt) {
            errno = ECANCELED;
            return false;
        }
        const auto kopf = WavKopf(static_cast<uint32_t>(geschrieben * kKanaele * 2), kRate, kKanaele);
        return ::pwrite(fd, kopf.data(), kopf.size(), 0) == static_cast<ssize_t>(kopf.size());
    });
    if (abgebrochen) {
        ergebnis.fehler = Midifehler::Abgebrochen;
        return ergebnis;
    }
    if (!klingt) {
        ergebnis.fehler = Midifehler::Beschaedigt;
        return ergebnis;
    }
    if (schreibfehler) {
        ergebnis.fehler = Midifehler::Schreiben;
        ergebnis.detail = schreibfehler->beschreibung;
        return ergebnis;
    }
    ergebnis.wav = ziel;
    return ergebnis;
}

Midiwandlung RendereMidi(const std::string& midi, const std::string& klangschrift, const std::string& ziel,
                         double grenzeSekunden, const Klangfortschritt& fortschritt)
{
    Midiwandlung ergebnis;
    DateiFehler lesefehler;
    const auto bytes = LeseDatei(midi, &lesefehler, kMidiGroessteDatei);
    if (!bytes) {
        ergebnis.fehler = Midifehler::Lesen;
        ergebnis.detail = lesefehler.beschreibung;
        return ergebnis;
    }
    if (!IstMidikopf(*bytes)) {
        ergebnis.fehler = Midifehler::Beschaedigt;
        return ergebnis;
    }
    return Midisynth(klangschrift).Rendere(*bytes, ziel, grenzeSekunden, fortschritt);
}

}  // namespace platform
