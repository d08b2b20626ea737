#include "platform/Klangausgabe.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <limits>
#include <mutex>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Arbeitsauftrag.h"
#include "platform/Dateien.h"
#include "platform/Fensterpost.h"
#include "platform/Klanglaenge.h"
#include "platform/Klangpruefung.h"
#include "platform/Sndfileleser.h"

namespace platform {

namespace {

// Sound goes to the server in blocks of 50 ms at most, whatever the rate: the playing thread looks
// for a stop or a pause between two blocks, so either acts within a tenth of a second.
constexpr int kBlockMs = 50;
// A sound slower than this (a frame of it longer than a block) goes to the server with each frame
// repeated as often as it takes to reach it: it sounds the same and lasts as long.
constexpr int kMindestrate = 1000 / kBlockMs;

// How a sound of `rate` frames a second goes to the server.
struct Blockmass {
    int faktor;        // each frame of the file is written so many times
    int stromrate;     // the rate the server plays: rate × faktor
    sf_count_t lesen;  // frames of the file read at a time
    size_t schreiben;  // frames written at a time, at most
};

Blockmass blockmass(int rate)
{
    const int faktor = rate < kMindestrate ? (kMindestrate + rate - 1) / rate : 1;
    const int stromrate = rate * faktor;
    return {faktor, stromrate, std::max<sf_count_t>(1, sf_count_t{rate} * kBlockMs / 1000),
            static_cast<size_t>(std::max(1, stromrate * kBlockMs / 1000))};
}

}  // namespace

struct Klangwiedergabe::Zustand {
    int fd = -1;
    int rate = 0;
    int kanaele = 0;
    // Every command counts up; a playing thread started before it ends at its next block, and what
    // it tells is not heard (its job's owner is the start while it is the latest command).
    std::atomic<uint64_t> lauf{0};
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
        const std::lock_guard sperre(stand);
        position = imKlang(neuePosition);
        spielt = spielen;
        return ++lauf;
    }
};

namespace {

// Plays the sound on the calling thread until it ends or another command comes; tells the window's
// thread when the server took it (`melde`, a post of the job's) and gives back how it ended.
Klangereignis spiele(const std::shared_ptr<Klangwiedergabe::Zustand>& z, uint64_t mein, int64_t ab,
                     const Klangstromfabrik& fabrik, const std::function<void(Klangereignis)>& melde)
{
    // Where the sound stands when it ends: at `position`; or at its end, where a length the file
    // did not tell is known once it played from the beginning (a start past the end of such a
    // sound goes back to the beginning).
    enum class Schluss { Bei, AmEnde };
    const auto ende = [&](Klangereignis ereignis, Schluss schluss, int64_t position) {
        (void)z->wennAktuell(mein, [&] {
            z->spielt = false;
            if (schluss == Schluss::AmEnde && z->frames < 0 && ab == 0)
                z->frames = position;
            z->position = schluss == Schluss::Bei ? z->imKlang(position) : std::max<int64_t>(0, z->frames);
        });
        return ereignis;
    };
    Sndfile datei(z->fd);
    const Blockmass mass = blockmass(z->rate);
    std::unique_ptr<IKlangstrom> strom = fabrik ? fabrik(mass.stromrate, z->kanaele) : nullptr;
    if (!strom)
        return ende(Klangereignis::KeinAusgang, Schluss::Bei, ab);
    if (melde)
        PosteAnFenster([melde] { melde(Klangereignis::Verbunden); });
    if (!datei.datei)
        return ende(Klangereignis::Gespielt, Schluss::Bei, ab);
    if (ab > 0 && sf_seek(datei.datei, ab, SEEK_SET) < 0)
        return ende(Klangereignis::Gespielt, Schluss::AmEnde, ab);
    const auto kanaele = static_cast<size_t>(z->kanaele);
    std::vector<int16_t> block(static_cast<size_t>(mass.lesen) * kanaele);
    std::vector<int16_t> gedehnt(mass.faktor > 1 ? block.size() * static_cast<size_t>(mass.faktor) : 0);
    int64_t geschrieben = 0;  // frames at the server's rate
    // The frames of the file heard so far: what the server took, less what it has still to play.
    const auto gehoert = [&] { return ab + std::max<int64_t>(0, geschrieben - strom->Ausstehend()) / mass.faktor; };
    while (z->lauf.load() == mein) {
        const sf_count_t n = sf_readf_short(datei.datei, block.data(), mass.lesen);
        if (n <= 0) {
            if (!strom->LeereAus())
                return ende(Klangereignis::KeinAusgang, Schluss::Bei, ab + geschrieben / mass.faktor);
            return ende(Klangereignis::Gespielt, Schluss::AmEnde, ab + geschrieben / mass.faktor);
        }
        const int16_t* daten = block.data();
        auto frames = static_cast<size_t>(n);
        if (mass.faktor > 1) {
            for (size_t i = 0; i < frames * static_cast<size_t>(mass.faktor); ++i)
                std::copy_n(block.begin() + static_cast<ptrdiff_t>(i / static_cast<size_t>(mass.faktor) * kanaele),
                            kanaele, gedehnt.begin() + static_cast<ptrdiff_t>(i * kanaele));
            daten = gedehnt.data();
            frames *= static_cast<size_t>(mass.faktor);
        }
        for (size_t erster = 0; erster < frames && z->lauf.load() == mein; erster += mass.schreiben) {
            const size_t stueck = std::min(mass.schreiben, frames - erster);
            if (!strom->Schreibe(daten + erster * kanaele, stueck))
                return ende(Klangereignis::KeinAusgang, Schluss::Bei, gehoert());
            geschrieben += static_cast<int64_t>(stueck);
            const int64_t hier = gehoert();
            z->wennAktuell(mein, [&] { z->position = z->imKlang(hier); });
        }
    }
    // Another command came: what this start would tell is not heard.
    return Klangereignis::Gespielt;
}

}  // namespace

std::string KlangfehlerText(const Klangfehler& fehler, bool englisch)
{
    if (fehler.art != Klangfehler::Art::Format && !fehler.detail.empty())
        return fehler.detail;
    if (fehler.art != Klangfehler::Art::Format)
        return englisch ? "The file holds no sound the program reads." : "Die Datei enthält keinen Klang, den das Programm liest.";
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
    // Judged before libsndfile opens it here: a few crafted bytes can hold it for good.
    const Klangbefund befund = PruefeKlang(fd);
    if (befund.art == Klangbefund::Art::Format) {
        fehler.art = Klangfehler::Art::Format;
        fehler.rate = befund.rate;
        fehler.kanaele = befund.kanaele;
        return nullptr;
    }
    if (befund.art == Klangbefund::Art::Medien)
        fehler.art = Klangfehler::Art::Medien;
    if (befund.art != Klangbefund::Art::Spielbar)
        return nullptr;
    const Sndfile probe(fd);
    const SF_INFO& info = probe.info;
    if (!probe.datei || info.samplerate != befund.rate || info.channels != befund.kanaele)
        return nullptr;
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
    // Paced by the server, which may keep it waiting for good: a thread of the pool's set for work
    // paced from outside. How this start ended is told while it is the latest command; whether
    // there is an output at all is the machine's, told also after a later command.
    auto ende = std::make_shared<Klangereignis>(Klangereignis::Gespielt);
    Danach danach;
    if (melde)
        danach = [melde, ende, z = mZustand, mein](const Ausgang& ausgang) {
            if (!ausgang.fehler && (*ende == Klangereignis::KeinAusgang || z->lauf.load() == mein))
                melde(*ende);
        };
    StarteArbeit(
        nullptr,
        [z = mZustand, mein, ab, fabrik = std::move(fabrik), melde, ende](Fortgang&) {
            *ende = spiele(z, mein, ab, fabrik, melde);
        },
        std::move(danach), Auftragsart::Aussen());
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
