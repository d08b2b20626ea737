#pragma once
// A sound server for tests, in place of the system's: it takes sounds without playing them, and
// can refuse every connection (no server), go away for good after the first block (killed while a
// sound plays), keep a write waiting until it is let go (a server that hangs) or take the blocks
// one by one as the test hands them on, with a number of frames still to be heard (a server that
// plays them). It keeps the formats it was asked for, and what the sounds wrote to it.

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/Klangausgabe.h"
#include "platform/Prozess.h"

namespace testhilfe {

class Klangserver {
public:
    enum class Art { Laeuft, Fehlt, Stirbt, Haengt, Schrittweise };

    explicit Klangserver(Art art) : mZustand(std::make_shared<Zustand>()) { mZustand->art = art; }
    ~Klangserver() { LasseLos(); }
    Klangserver(const Klangserver&) = delete;
    Klangserver& operator=(const Klangserver&) = delete;

    [[nodiscard]] platform::Klangstromfabrik Fabrik() const
    {
        return [z = mZustand](int rate, int kanaele) -> std::unique_ptr<platform::IKlangstrom> {
            const std::lock_guard sperre(z->m);
            ++z->versuche;
            z->formate.emplace_back(rate, kanaele);
            if (z->art == Art::Fehlt)
                return nullptr;
            ++z->verbindungen;
            return std::make_unique<Strom>(z);
        };
    }
    // The connections asked for so far, refused ones too.
    [[nodiscard]] int Versuche() const
    {
        const std::lock_guard sperre(mZustand->m);
        return mZustand->versuche;
    }
    // The rates and channel counts of the connections asked for, in order.
    [[nodiscard]] std::vector<std::pair<int, int>> Formate() const
    {
        const std::lock_guard sperre(mZustand->m);
        return mZustand->formate;
    }
    // The connections made so far.
    [[nodiscard]] int Verbindungen() const
    {
        const std::lock_guard sperre(mZustand->m);
        return mZustand->verbindungen;
    }
    // True once a write waits in the hanging server.
    [[nodiscard]] bool Haelt() const
    {
        const std::lock_guard sperre(mZustand->m);
        return mZustand->haelt;
    }
    // The stepping server takes `bloecke` more blocks, with `ausstehend` frames of what it took
    // not heard yet.
    void Nimm(int bloecke, int64_t ausstehend)
    {
        const std::lock_guard sperre(mZustand->m);
        mZustand->frei += bloecke;
        mZustand->ausstehend = ausstehend;
        mZustand->cv.notify_all();
    }
    // The frames the running or the stepping server took.
    [[nodiscard]] int64_t Genommen() const
    {
        const std::lock_guard sperre(mZustand->m);
        return mZustand->genommen;
    }
    // The most frames one write handed over.
    [[nodiscard]] size_t GroessterBlock() const
    {
        const std::lock_guard sperre(mZustand->m);
        return mZustand->groessterBlock;
    }
    // A waiting write fails, as it would when the hanging server is finally killed.
    void LasseLos()
    {
        const std::lock_guard sperre(mZustand->m);
        mZustand->losgelassen = true;
        mZustand->cv.notify_all();
    }

private:
    struct Zustand {
        std::mutex m;
        std::condition_variable cv;
        Art art = Art::Laeuft;
        int versuche = 0;
        std::vector<std::pair<int, int>> formate;
        int verbindungen = 0;
        bool haelt = false;
        bool losgelassen = false;
        int frei = 0;
        int64_t genommen = 0;
        int64_t ausstehend = 0;
        size_t groessterBlock = 0;
    };

    class Strom : public platform::IKlangstrom {
    public:
        explicit Strom(std::shared_ptr<Zustand> z) : mZ(std::move(z)) {}
        bool Schreibe(const int16_t*, size_t frames) override
        {
            std::unique_lock sperre(mZ->m);
            mZ->groessterBlock = std::max(mZ->groessterBlock, frames);
            if (mZ->art == Art::Schrittweise) {
                mZ->cv.wait(sperre, [this] { return mZ->frei > 0 || mZ->losgelassen; });
                if (mZ->frei == 0)
                    return false;
                --mZ->frei;
                mZ->genommen += static_cast<int64_t>(frames);
                return true;
            }
            if (mZ->art == Art::Stirbt && mBloecke++ > 0) {
                mZ->art = Art::Fehlt;  // gone for good
                return false;
            }
            if (mZ->art == Art::Haengt) {
                mZ->haelt = true;
                mZ->cv.wait(sperre, [this] { return mZ->losgelassen; });
                return false;
            }
            mZ->genommen += static_cast<int64_t>(frames);
            return true;
        }
        int64_t Ausstehend() override
        {
            const std::lock_guard sperre(mZ->m);
            return mZ->ausstehend;
        }
        bool LeereAus() override { return true; }

    private:
        std::shared_ptr<Zustand> mZ;
        int mBloecke = 0;
    };

    std::shared_ptr<Zustand> mZustand;
};

// A PCM wave file of `frames` frames of silence whose header says `rate`, `kanaele` and `bits`,
// whatever they are.
inline std::vector<uint8_t> WavBytes(uint32_t rate, uint16_t kanaele, uint16_t bits, uint32_t frames)
{
    const uint32_t block = kanaele * bits / 8u;
    const uint32_t daten = frames * block;
    std::vector<uint8_t> w;
    const auto text = [&w](const char* t) { w.insert(w.end(), t, t + 4); };
    const auto zahl = [&w](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            w.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    text("RIFF");
    zahl(36 + daten, 4);
    text("WAVE");
    text("fmt ");
    zahl(16, 4);
    zahl(1, 2);  // PCM
    zahl(kanaele, 2);
    zahl(rate, 4);
    zahl(rate * block, 4);
    zahl(block, 2);
    zahl(bits, 2);
    text("data");
    zahl(daten, 4);
    w.resize(w.size() + daten, bits == 8 ? 0x80 : 0);
    return w;
}

// Two seconds of silence, 8 kHz mono, 16 bits.
inline void SchreibeStilleWav(const std::string& pfad)
{
    const std::vector<uint8_t> w = WavBytes(8000, 1, 16, 2 * 8000);
    std::ofstream(pfad, std::ios::binary).write(reinterpret_cast<const char*>(w.data()), static_cast<std::streamsize>(w.size()));
}

// A second of a tone in the format the name's ending chooses (".wma", ".m4a", ...), made by
// ffmpeg; false where it is not installed.
inline bool SchreibeTon(const std::string& pfad)
{
    return platform::FuehreAus("ffmpeg", {"-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i", "sine=frequency=440:duration=1",
                                          pfad}) == 0;
}

}  // namespace testhilfe
