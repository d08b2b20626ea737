#include "platform/Klangausgabe.h"

#include <pulse/channelmap.h>
#include <pulse/simple.h>

namespace platform {

static_assert(kHoechsteRate == PA_RATE_MAX && kHoechsteKanaele == PA_CHANNELS_MAX,
              "the output's bounds are the sound server's");

namespace {

// A tenth of a second on its way to the speaker: a pause or stop is heard at once, and a new
// sound starts without a gap.
constexpr pa_usec_t kPuffer = 100'000;

class Pulsestrom : public IKlangstrom {
public:
    Pulsestrom(pa_simple* strom, int rate, int kanaele) : mStrom(strom), mRate(rate), mKanaele(kanaele) {}
    ~Pulsestrom() override { pa_simple_free(mStrom); }
    Pulsestrom(const Pulsestrom&) = delete;
    Pulsestrom& operator=(const Pulsestrom&) = delete;

    bool Schreibe(const int16_t* daten, size_t frames) override
    {
        int fehler = 0;
        return pa_simple_write(mStrom, daten, frames * sizeof(int16_t) * static_cast<size_t>(mKanaele), &fehler) == 0;
    }

    int64_t Ausstehend() override
    {
        int fehler = 0;
        const pa_usec_t us = pa_simple_get_latency(mStrom, &fehler);
        return us == static_cast<pa_usec_t>(-1) ? 0 : static_cast<int64_t>(us * static_cast<pa_usec_t>(mRate) / 1'000'000);
    }

    bool LeereAus() override
    {
        int fehler = 0;
        return pa_simple_drain(mStrom, &fehler) == 0;
    }

private:
    pa_simple* mStrom;
    int mRate;
    int mKanaele;
};

}  // namespace

Klangstromfabrik Soundserver()
{
    return [](int rate, int kanaele) -> std::unique_ptr<IKlangstrom> {
        // The library aborts the program on a format or channel map it does not take, before it
        // even connects: nothing reaches it unchecked.
        if (rate < 1 || rate > kHoechsteRate || kanaele < 1 || kanaele > kHoechsteKanaele)
            return nullptr;
        const pa_sample_spec art{PA_SAMPLE_S16NE, static_cast<uint32_t>(rate), static_cast<uint8_t>(kanaele)};
        // Its own choice of channel map knows no more than six channels; the rest are auxiliary.
        pa_channel_map kanalplan{};
        if (!pa_sample_spec_valid(&art) ||
            !pa_channel_map_init_extend(&kanalplan, static_cast<unsigned>(kanaele), PA_CHANNEL_MAP_DEFAULT) ||
            !pa_channel_map_valid(&kanalplan))
            return nullptr;
        const auto ziel = static_cast<uint32_t>(pa_usec_to_bytes(kPuffer, &art));
        const auto offen = static_cast<uint32_t>(-1);
        const pa_buffer_attr puffer{offen, ziel, offen, offen, offen};
        int fehler = 0;
        pa_simple* strom = pa_simple_new(nullptr, "Brisora", PA_STREAM_PLAYBACK, nullptr, "Klang", &art, &kanalplan,
                                         &puffer, &fehler);
        if (!strom)
            return nullptr;
        return std::make_unique<Pulsestrom>(strom, rate, kanaele);
    };
}

}  // namespace platform
