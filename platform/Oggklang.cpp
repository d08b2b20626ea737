/*
 * Encodes sounds as Ogg Vorbis on two levels. `WavAlsOgg` does the work in the calling process: it
 * copies blocks of float samples from one libsndfile handle to another while `SchreibeAtomarDurch`
 * supplies the output descriptor. `KlangAlsOgg` hands the caller's descriptor to a helper process
 * and goes by the last answer line. With `medien` the helper only decodes, and the wave file it
 * names is then encoded here by `WavAlsOgg`; otherwise the helper encodes too and its result is
 * renamed. An empty string returned from `KlangAlsOgg` is still a failure; only `nullopt` is
 * success.
 */
#include "platform/Oggklang.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <vector>

#include <sndfile.h>
#include <unistd.h>

#include "platform/Begrenzterlauf.h"
#include "platform/Dateien.h"

namespace platform {

namespace {

struct Klangdatei {
    SNDFILE* datei = nullptr;
    ~Klangdatei()
    {
        if (datei)
            sf_close(datei);
    }
};

}  // namespace

std::optional<std::string> WavAlsOgg(const std::string& wav, const std::string& ziel, const Klangfortschritt& fortschritt,
                                     double grenzeSekunden)
{
    DateiFehler lesefehler;
    const int fd = OeffneZumLesen(wav, &lesefehler);
    if (fd < 0)
        return lesefehler.beschreibung;
    // The descriptor stays ours (closed after the library let go of it), also when opening fails.
    struct Deskriptor {
        int fd;
        ~Deskriptor() { ::close(fd); }
    } halter{fd};
    // libsndfile wants `format` to be 0 before it opens a file for reading, hence the zeroed
    // struct.
    SF_INFO ein{};
    // The last argument 0 leaves closing the descriptor to `halter`. `quelle` is declared after
    // `halter` and so destroyed before it; swapping the two would close the descriptor under an
    // open handle.
    Klangdatei quelle{sf_open_fd(halter.fd, SFM_READ, &ein, 0)};
    if (!quelle.datei)
        return std::string(sf_strerror(nullptr));
    std::string fehler;
    const auto schreibfehler = SchreibeAtomarDurch(ziel, [&](int aus) {
        SF_INFO info{};
        info.samplerate = ein.samplerate;
        info.channels = ein.channels;
        info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
        Klangdatei ogg{sf_open_fd(aus, SFM_WRITE, &info, 0)};
        if (!ogg.datei) {
            fehler = sf_strerror(nullptr);
            return false;
        }
        // Samples are interleaved, so a stereo block holds 8192 floats, while `frames` is 4096
        // again.
        std::vector<float> block(static_cast<size_t>(4096) * static_cast<size_t>(ein.channels));
        const sf_count_t frames = static_cast<sf_count_t>(block.size()) / ein.channels;
        // -1 means no limit. 1200 seconds at 44100 Hz give 52920000 frames.
        const sf_count_t grenze = grenzeSekunden > 0 ? static_cast<sf_count_t>(grenzeSekunden * ein.samplerate) : -1;
        // Only the base for the percentage: the limit where the file is longer or does not tell
        // its length, else the file's own length.
        const sf_count_t gesamt = grenze >= 0 && (ein.frames <= 0 || ein.frames > grenze) ? grenze : ein.frames;
        for (sf_count_t fertig = 0; grenze < 0 || fertig < grenze;) {
            // The last read is shortened to end exactly at the limit: for 10000 frames the reads
            // are 4096, 4096 and 1808.
            const sf_count_t gelesen =
                sf_readf_float(quelle.datei, block.data(), grenze < 0 ? frames : std::min(frames, grenze - fertig));
            if (gelesen <= 0)
                break;
            if (sf_writef_float(ogg.datei, block.data(), gelesen) != gelesen) {
                fehler = sf_strerror(ogg.datei);
                return false;
            }
            fertig += gelesen;
            if (fortschritt && !fortschritt(gesamt > 0 ? static_cast<int>(std::min<sf_count_t>(100, fertig * 100 / gesamt)) : 0)) {
                fehler = "cancelled";
                return false;
            }
        }
        // The loop ends the same way at the end of the file and on a read error; only the handle's
        // error state tells them apart.
        if (sf_error(quelle.datei) != SF_ERR_NO_ERROR) {
            fehler = sf_strerror(quelle.datei);
            return false;
        }
        // Closing writes the last pages; the file is complete only after it.
        const int schluss = sf_close(ogg.datei);
        // Keeps the destructor from closing the handle a second time.
        ogg.datei = nullptr;
        if (schluss != 0) {
            // The handle is gone by now, so the words must come from the error number.
            fehler = sf_error_number(schluss);
            return false;
        }
        return true;
    });
    if (!schreibfehler)
        return std::nullopt;
    return fehler.empty() ? schreibfehler->beschreibung : fehler;
}

std::optional<std::string> KlangAlsOgg(int fd, bool medien, const std::string& ordner, const std::string& ziel,
                                       const std::function<bool()>& weiter)
{
    std::error_code f;
    std::filesystem::create_directories(ordner, f);
    // The encoder says how far it got: minutes of work, or seconds without a word, mean a loop.
    // Qt's decoder answers once, at its end, so its only bound is the whole run's.
    const Laufgrenzen grenzen{std::chrono::minutes(5), std::chrono::seconds(20)};
    const Laufgrenzen mediengrenzen{grenzen.gesamt, grenzen.gesamt};
    std::string antwort;
    // Progress lines are dropped; of the others the last one stays as the answer.
    const auto hoere = [&](std::string_view zeile) {
        if (!zeile.starts_with("p "))
            antwort = zeile;
        return true;
    };
    std::string quelle;  // a wave file of our own, decoded from `fd`
    if (medien) {
        const Laufergebnis lauf = LaufeBegrenzt(Hilfsprogramm("brisora-medienpruefer"), {"wav", ordner}, fd, mediengrenzen, hoere,
                                                  weiter);
        if (lauf.getoetet)
            RaeumeZwischendateienAuf(ordner);
        // The slash demands an absolute path. `substr(4)` drops "wav " and `substr(7)` drops
        // "fehler ".
        if (!lauf.fertig || !antwort.starts_with("wav /"))
            return antwort.starts_with("fehler ") ? antwort.substr(7) : std::string();
        quelle = antwort.substr(4);
        Klangfortschritt fortschritt;
        // Set only when `weiter` can be called: a lambda around an empty function would pass the
        // test in `WavAlsOgg` and throw when called.
        if (weiter)
            fortschritt = [&](int) { return weiter(); };
        const auto fehler = WavAlsOgg(quelle, ziel, fortschritt, kOggGrenzeSekunden);
        std::filesystem::remove(quelle, f);
        return fehler;
    }
    // The helper writes beside the target; it takes its name once the helper said it is whole.
    const std::string teil = ziel + ".teil";
    const Laufergebnis lauf = LaufeBegrenzt(Hilfsprogramm("brisora-oggwerk"), {teil}, fd, grenzen, hoere, weiter);
    if (lauf.getoetet)
        RaeumeZwischendateienAuf(ordner);
    if (!lauf.fertig || antwort != "ogg") {
        std::filesystem::remove(teil, f);
        return antwort.starts_with("fehler ") ? antwort.substr(7) : std::string();
    }
    if (const auto umbenannt = BenenneUm(teil, ziel, true))
        return umbenannt->beschreibung;
    return std::nullopt;
}

}  // namespace platform
