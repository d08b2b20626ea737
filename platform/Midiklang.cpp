/*
 * Turns a MIDI file into a wave file by running the program `brisora-midiwerk` under time limits,
 * and reuses a wave file that already lies under the target name. Both forms of `MidiAlsWav` first
 * derive that name, then pass an open descriptor to `rendere`, which starts the helper and listens
 * to its lines. Those lines are progress ("p " and a percent) or an outcome in the wording that
 * `MidiZeile` writes and `MidiAusZeile` reads, so these two have to change together. Failures come
 * back in `fehler` of the result, and `wav` is set only on success.
 */
#include "platform/Midiklang.h"

#include <charconv>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <unistd.h>

#include "platform/Begrenzterlauf.h"
#include "platform/Dateien.h"
#include "platform/Wavdatei.h"

namespace platform {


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
    case Midifehler::Abgebrochen:
        return englisch ? "Preparing the MIDI sound was stopped." : "Das Vorbereiten des MIDI-Klangs wurde abgebrochen.";
    }
    // Reached only by a value outside the enumeration; the switch has no default, so a compiler
    // can warn when a new failure lacks its text.
    return {};
}

// The 20 minutes are written out in both texts and have to follow `kMidiGrenzeSekunden` (1200 s)
// when that changes.
std::string MidiGekuerztText(bool englisch)
{
    return englisch ? "The MIDI file plays longer than 20 minutes: its first 20 minutes sound."
                    : "Die MIDI-Datei spielt länger als 20 Minuten: es erklingen ihre ersten 20 Minuten.";
}

std::string FindeKlangschrift()
{
    // A path set here is returned without a look at the disk; a variable set but empty counts as
    // unset.
    if (const char* eigen = std::getenv("BRISORA_SOUNDFONT"); eigen && *eigen)
        return eigen;
    std::error_code fehler;
    for (const char* pfad : {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2",
                             "/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/soundfonts/default.sf2"})
        if (std::filesystem::is_regular_file(pfad, fehler))
            return pfad;
    return {};
}

std::string MidiZeile(const Midiwandlung& wandlung)
{
    // The failure goes out as its position in `Midifehler`, so `KeineKlangschrift` gives "midi
    // fehler 2"; reordering the enumeration changes the meaning of the lines. `detail` and `wav`
    // are not carried.
    if (wandlung.fehler)
        return "midi fehler " + std::to_string(static_cast<int>(*wandlung.fehler));
    return std::string("midi ok ") + (wandlung.gekuerzt ? "1" : "0");
}

std::optional<Midiwandlung> MidiAusZeile(std::string_view zeile)
{
    int zahl = -1;
    // True only when a number follows the prefix and fills the rest of the line: "midi ok 1"
    // passes, "midi ok 1x" and "midi ok " do not.
    const auto wert = [&](std::string_view vorn) {
        if (!zeile.starts_with(vorn))
            return false;
        const std::string_view rest = zeile.substr(vorn.size());
        const auto [ende, fehler] = std::from_chars(rest.data(), rest.data() + rest.size(), zahl);
        return fehler == std::errc() && ende == rest.data() + rest.size();
    };
    Midiwandlung w;
    if (wert("midi ok ") && (zahl == 0 || zahl == 1)) {
        w.gekuerzt = zahl == 1;
        return w;
    }
    // `Abgebrochen` has to stay the last enumerator, as it is the upper bound here: 4 is taken, 5
    // makes the line no answer.
    if (wert("midi fehler ") && zahl >= 0 && zahl <= static_cast<int>(Midifehler::Abgebrochen)) {
        w.fehler = static_cast<Midifehler>(zahl);
        return w;
    }
    return std::nullopt;
}

namespace {

// The wave file `ziel` rendered before, when it is there.
std::optional<Midiwandlung> gerendert(const std::string& ziel)
{
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(ziel, fehler))
        return std::nullopt;
    Midiwandlung ergebnis;
    ergebnis.wav = ziel;
    // Only a sound cut at the bound fills it to the end.
    const uint64_t volle = static_cast<uint64_t>(kMidiGrenzeSekunden * kMidiRate) * kMidiKanaele * 2;
    // The bound is 1200 s * 44100 frames * 2 channels * 2 bytes = 211680000 bytes, plus the 44 of
    // the header. On failure `file_size` returns the largest number, which would pass for a cut
    // sound without the check of `fehler`.
    ergebnis.gekuerzt = std::filesystem::file_size(ziel, fehler) >= 44 + volle && !fehler;
    return ergebnis;
}

// Renders the MIDI file open as `fd` into the wave file `ziel` in `ordner`, unless it is there.
Midiwandlung rendere(int fd, const std::string& ziel, const std::string& ordner, const Klangfortschritt& fortschritt)
{
    // For the descriptor form of `MidiAlsWav` this is the only look for an earlier render.
    if (auto fertig = gerendert(ziel))
        return *fertig;
    std::error_code fehler;
    Midiwandlung ergebnis;
    std::filesystem::create_directories(ordner, fehler);
    // A percent of the song renders in a fraction of a second and a song in seconds: ten seconds of
    // silence or minutes mean a loop.
    const Laufgrenzen grenzen{std::chrono::minutes(10), std::chrono::seconds(10)};
    bool abgebrochen = false;
    int prozent = 0;  // asked again while the helper is quiet: a stop acts at once
    std::optional<Midiwandlung> antwort;
    // The helper writes beside the wave file; it takes its name here, once every line of the
    // helper is heard: a wave file there is a render whose outcome is known.
    const std::string teil = ziel + ".teil";
    const Laufergebnis lauf = LaufeBegrenzt(
        Hilfsprogramm("brisora-midiwerk"), {teil, FindeKlangschrift(), std::to_string(kMidiGrenzeSekunden)}, fd, grenzen,
        [&](std::string_view zeile) {
            if (zeile.starts_with("p ")) {
                // A line without a readable number leaves `prozent` at its last value.
                std::from_chars(zeile.data() + 2, zeile.data() + zeile.size(), prozent);
                // The assignment in the last term notes the stop and makes the whole expression
                // false, which tells the run to end; without a callback it is always true.
                return !fortschritt || fortschritt(prozent) || !(abgebrochen = true);
            }
            // The last line that is not progress decides: an unreadable one after a good answer
            // clears it.
            antwort = MidiAusZeile(zeile);
            return true;
        },
        [&] { return !fortschritt || fortschritt(prozent) || !(abgebrochen = true); });
    if (lauf.getoetet)
        RaeumeZwischendateienAuf(ordner);
    // An answer alone is not enough: a helper that reported success but did not finish, or was
    // stopped meanwhile, has its file thrown away below.
    if (!abgebrochen && lauf.fertig && antwort && !antwort->fehler) {
        if (const auto umbenannt = BenenneUm(teil, ziel, true)) {
            ergebnis.fehler = Midifehler::Schreiben;
            ergebnis.detail = umbenannt->beschreibung;
        } else {
            // The answer brings only `gekuerzt`; the path is filled in here.
            ergebnis = *antwort;
            ergebnis.wav = ziel;
        }
        return ergebnis;
    }
    std::filesystem::remove(teil, fehler);
    // The helper's own failure counts only from a run that finished and was not stopped. So "midi
    // fehler 2" stays `KeineKlangschrift`, while a helper killed for its silence leaves an empty
    // result, which becomes `Beschaedigt` below.
    ergebnis = antwort && !abgebrochen && lauf.fertig ? *antwort : Midiwandlung{};
    if (!ergebnis.fehler)
        ergebnis.fehler = abgebrochen ? Midifehler::Abgebrochen : Midifehler::Beschaedigt;
    return ergebnis;
}

}  // namespace

Midiwandlung MidiAlsWav(const std::string& midi, const std::string& ordner, const Klangfortschritt& fortschritt,
                        long prozess)
{
    const std::string ziel = Zwischenwav(midi, ordner, "midi", prozess);
    // Without a name for the target there is nothing to look up or render; this counts as a read
    // failure, with no description.
    if (ziel.empty()) {
        Midiwandlung ergebnis;
        ergebnis.fehler = Midifehler::Lesen;
        return ergebnis;
    }
    // The wave file rendered before is taken without the song being read again.
    if (auto fertig = gerendert(ziel))
        return *fertig;
    DateiFehler lesefehler;
    const int fd = OeffneZumLesen(midi, &lesefehler);
    if (fd < 0) {
        Midiwandlung ergebnis;
        ergebnis.fehler = Midifehler::Lesen;
        ergebnis.detail = lesefehler.beschreibung;
        return ergebnis;
    }
    const Midiwandlung ergebnis = rendere(fd, ziel, ordner, fortschritt);
    ::close(fd);
    return ergebnis;
}

// The descriptor is only borrowed: unlike the path form, nothing here closes it, on failure
// either.
Midiwandlung MidiAlsWav(int fd, const std::string& ordner, const Klangfortschritt& fortschritt, long prozess)
{
    const std::string ziel = Zwischenwav(fd, ordner, "midi", prozess);
    if (ziel.empty()) {
        Midiwandlung ergebnis;
        ergebnis.fehler = Midifehler::Lesen;
        return ergebnis;
    }
    return rendere(fd, ziel, ordner, fortschritt);
}

}  // namespace platform
