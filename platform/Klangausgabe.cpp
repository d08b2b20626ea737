#include "platform/Klangausgabe.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Dateien.h"
#include "platform/Klanglaenge.h"

namespace platform {

namespace {

constexpr sf_count_t kBlock = 1024;  // frames read and written at a time: about 23 ms at 44.1 kHz

// libsndfile reads the one open file through a position of its own per reader: the thread of an
// earlier start may still be reading while the next one begins, and a file removed meanwhile
// (a rendered MIDI sound the next one replaces) still plays.
struct Leser {
    int fd;
    sf_count_t stelle = 0;
};

sf_count_t laenge(void* daten)
{
    struct stat info {};
    return ::fstat(static_cast<Leser*>(daten)->fd, &info) == 0 ? info.st_size : 0;
}

sf_count_t suche(sf_count_t versatz, int woher, void* daten)
{
    auto* l = static_cast<Leser*>(daten);
    const sf_count_t basis = woher == SEEK_CUR ? l->stelle : woher == SEEK_END ? laenge(daten) : 0;
    l->stelle = std::max<sf_count_t>(0, basis + versatz);
    return l->stelle;
}

sf_count_t lies(void* ziel, sf_count_t anzahl, void* daten)
{
    auto* l = static_cast<Leser*>(daten);
    const ssize_t n = ::pread(l->fd, ziel, static_cast<size_t>(anzahl), l->stelle);
    if (n <= 0)
        return 0;
    l->stelle += n;
    return n;
}

sf_count_t schreibe(const void*, sf_count_t, void*) { return 0; }

sf_count_t stelle(void* daten) { return static_cast<Leser*>(daten)->stelle; }

SF_VIRTUAL_IO gLeseweg{laenge, suche, lies, schreibe, stelle};

struct Sndfile {
    Leser leser;
    SF_INFO info{};
    SNDFILE* datei;
    explicit Sndfile(int fd) : leser{fd}, datei(sf_open_virtual(&gLeseweg, SFM_READ, &info, &leser)) {}
    ~Sndfile()
    {
        if (datei)
            sf_close(datei);
    }
    Sndfile(const Sndfile&) = delete;
    Sndfile& operator=(const Sndfile&) = delete;
};

}  // namespace

struct Klangwiedergabe::Zustand {
    int fd = -1;
    int rate = 0;
    int kanaele = 0;
    // Every command counts up; a playing thread started before it ends at its next block and
    // reports nothing more.
    std::atomic<uint64_t> lauf{0};
    // Held while a playing thread tells of an event: a command waits for the telling, so nothing
    // of an earlier start is told once the command has returned.
    std::mutex meldung;
    std::mutex stand;  // guards the three below; never held while the server is waited for
    int64_t frames = -1;  // -1 while the file does not tell; learnt when the sound plays to its end
    int64_t position = 0;
    bool spielt = false;

    ~Zustand()
    {
        if (fd >= 0)
            ::close(fd);
    }

    // Under the lock: a point within the sound.
    [[nodiscard]] int64_t imKlang(int64_t punkt) const
    {
        return frames < 0 ? std::max<int64_t>(0, punkt) : std::clamp<int64_t>(punkt, 0, frames);
    }

    // Under the lock, and only while `mein` is the latest command.
    template <typename F>
    bool wennAktuell(uint64_t mein, F f)
    {
        const std::lock_guard sperre(stand);
        if (lauf.load() != mein)
            return false;
        f();
        return true;
    }

    uint64_t neuerBefehl(int64_t neuePosition, bool spielen)
    {
        const std::lock_guard melden(meldung);
        const std::lock_guard sperre(stand);
        position = imKlang(neuePosition);
        spielt = spielen;
        return ++lauf;
    }
};

namespace {

void spiele(const std::shared_ptr<Klangwiedergabe::Zustand>& z, uint64_t mein, int64_t ab,
            const Klangstromfabrik& fabrik, const std::function<void(Klangereignis)>& melde)
{
    // Where the sound stands when it ends: at `position`; or at its end, where a length the file
    // did not tell is known once it played from the beginning (a start past the end of such a
    // sound goes back to the beginning).
    enum class Schluss { Bei, AmEnde };
    const auto ende = [&](Klangereignis ereignis, Schluss schluss, int64_t position) {
        const std::lock_guard melden(z->meldung);
        if (z->wennAktuell(mein, [&] {
                z->spielt = false;
                if (schluss == Schluss::AmEnde && z->frames < 0 && ab == 0)
                    z->frames = position;
                z->position = schluss == Schluss::Bei ? z->imKlang(position) : std::max<int64_t>(0, z->frames);
            }) && melde)
            melde(ereignis);
    };
    Sndfile datei(z->fd);
    std::unique_ptr<IKlangstrom> strom = fabrik ? fabrik(z->rate, z->kanaele) : nullptr;
    if (!strom) {
        ende(Klangereignis::KeinAusgang, Schluss::Bei, ab);
        return;
    }
    {
        const std::lock_guard melden(z->meldung);
        if (z->lauf.load() == mein && melde)
            melde(Klangereignis::Verbunden);
    }
    if (!datei.datei) {
        ende(Klangereignis::Gespielt, Schluss::Bei, ab);
        return;
    }
    if (ab > 0 && sf_seek(datei.datei, ab, SEEK_SET) < 0) {
        ende(Klangereignis::Gespielt, Schluss::AmEnde, ab);
        return;
    }
    std::vector<int16_t> block(static_cast<size_t>(kBlock * z->kanaele));
    int64_t geschrieben = 0;
    while (z->lauf.load() == mein) {
        const sf_count_t n = sf_readf_short(datei.datei, block.data(), kBlock);
        if (n <= 0) {
            if (!strom->LeereAus())
                ende(Klangereignis::KeinAusgang, Schluss::Bei, ab + geschrieben);
            else
                ende(Klangereignis::Gespielt, Schluss::AmEnde, ab + geschrieben);
            return;
        }
        if (!strom->Schreibe(block.data(), static_cast<size_t>(n))) {
            ende(Klangereignis::KeinAusgang, Schluss::Bei, ab + std::max<int64_t>(0, geschrieben - strom->Ausstehend()));
            return;
        }
        geschrieben += n;
        const int64_t gehoert = ab + std::max<int64_t>(0, geschrieben - strom->Ausstehend());
        z->wennAktuell(mein, [&] { z->position = z->imKlang(gehoert); });
    }
}

}  // namespace

std::string KlangfehlerText(const Klangfehler& fehler, bool englisch)
{
    if (fehler.art == Klangfehler::Art::Lesen)
        return fehler.detail;
    if (fehler.kanaele < 1 || fehler.kanaele > kHoechsteKanaele)
        return englisch ? "The sound output takes 1 to " + std::to_string(kHoechsteKanaele) + " channels; the file has " +
                              std::to_string(fehler.kanaele) + "."
                        : "Die Klangausgabe nimmt 1 bis " + std::to_string(kHoechsteKanaele) +
                              " Kanäle, die Datei hat " + std::to_string(fehler.kanaele) + ".";
    return englisch ? "The sound output takes sample rates of 1 to " + std::to_string(kHoechsteRate) +
                          " Hz; the file has " + std::to_string(fehler.rate) + " Hz."
                    : "Die Klangausgabe nimmt Abtastraten von 1 bis " + std::to_string(kHoechsteRate) +
                          " Hz, die Datei hat " + std::to_string(fehler.rate) + " Hz.";
}

std::unique_ptr<Klangwiedergabe> Klangwiedergabe::Oeffne(const std::string& datei, Klangfehler& fehler)
{
    fehler = {};
    DateiFehler lesefehler;
    const int fd = OeffneZumLesen(datei, &lesefehler);
    if (fd < 0) {
        fehler.detail = lesefehler.beschreibung;
        return nullptr;
    }
    auto z = std::make_shared<Zustand>();
    z->fd = fd;
    const Sndfile probe(fd);
    if (!probe.datei) {
        fehler.detail = sf_strerror(nullptr);
        return nullptr;
    }
    // The sound server takes no other; asked for one it would abort the program.
    const SF_INFO& info = probe.info;
    if (info.samplerate < 1 || info.samplerate > kHoechsteRate || info.channels < 1 ||
        info.channels > kHoechsteKanaele) {
        fehler.art = Klangfehler::Art::Format;
        fehler.rate = info.samplerate;
        fehler.kanaele = info.channels;
        return nullptr;
    }
    z->rate = info.samplerate;
    z->kanaele = info.channels;
    z->frames = KlanglaengeMs(info.frames, info.samplerate) ? info.frames : -1;
    return std::unique_ptr<Klangwiedergabe>(new Klangwiedergabe(std::move(z)));
}

Klangwiedergabe::Klangwiedergabe(std::shared_ptr<Zustand> zustand) : mZustand(std::move(zustand)) {}

Klangwiedergabe::~Klangwiedergabe() { Pause(); }

std::optional<int64_t> Klangwiedergabe::LaengeMs() const
{
    const std::lock_guard sperre(mZustand->stand);
    return KlanglaengeMs(mZustand->frames, mZustand->rate);
}

int64_t Klangwiedergabe::PositionMs() const
{
    const std::lock_guard sperre(mZustand->stand);
    return KlanglaengeMs(mZustand->position, mZustand->rate).value_or(0);
}

bool Klangwiedergabe::Spielt() const
{
    const std::lock_guard sperre(mZustand->stand);
    return mZustand->spielt;
}

void Klangwiedergabe::Spiele(int64_t abMs, Klangstromfabrik fabrik, std::function<void(Klangereignis)> melde)
{
    // Any point asked for, in frames without overflow; a length the file does not tell bounds nothing.
    const int64_t ms = std::clamp<int64_t>(abMs, 0, std::numeric_limits<int64_t>::max() / kHoechsteRate);
    const uint64_t mein = mZustand->neuerBefehl(ms * mZustand->rate / 1000, true);
    const int64_t ab = [this] {
        const std::lock_guard sperre(mZustand->stand);
        return mZustand->position;
    }();
    std::thread([z = mZustand, mein, ab, fabrik = std::move(fabrik), melde = std::move(melde)] {
        spiele(z, mein, ab, fabrik, melde);
    }).detach();
}

void Klangwiedergabe::Pause()
{
    const int64_t hier = [this] {
        const std::lock_guard sperre(mZustand->stand);
        return mZustand->position;
    }();
    (void)mZustand->neuerBefehl(hier, false);
}

void Klangwiedergabe::Stoppe() { (void)mZustand->neuerBefehl(0, false); }

}  // namespace platform
