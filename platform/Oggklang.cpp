#include "platform/Oggklang.h"

#include <vector>

#include <sndfile.h>
#include <unistd.h>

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

std::optional<std::string> WavAlsOgg(const std::string& wav, const std::string& ziel)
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
    SF_INFO ein{};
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
        std::vector<float> block(static_cast<size_t>(4096) * static_cast<size_t>(ein.channels));
        const sf_count_t frames = static_cast<sf_count_t>(block.size()) / ein.channels;
        for (;;) {
            const sf_count_t gelesen = sf_readf_float(quelle.datei, block.data(), frames);
            if (gelesen <= 0)
                break;
            if (sf_writef_float(ogg.datei, block.data(), gelesen) != gelesen) {
                fehler = sf_strerror(ogg.datei);
                return false;
            }
        }
        if (sf_error(quelle.datei) != SF_ERR_NO_ERROR) {
            fehler = sf_strerror(quelle.datei);
            return false;
        }
        // Closing writes the last pages; the file is complete only after it.
        const int schluss = sf_close(ogg.datei);
        ogg.datei = nullptr;
        if (schluss != 0) {
            fehler = sf_error_number(schluss);
            return false;
        }
        return true;
    });
    if (!schreibfehler)
        return std::nullopt;
    return fehler.empty() ? schreibfehler->beschreibung : fehler;
}

}  // namespace platform
