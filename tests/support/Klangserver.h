#pragma once
// A sound server for tests, in place of the system's: it takes sounds without playing them, and
// can refuse every connection (no server), go away for good after the first block (killed while a
// sound plays), keep a write waiting until it is let go (a server that hangs) or take the blocks
// one by one as the test hands them on, with a number of frames still to be heard (a server that
// plays them).

#include <condition_variable>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>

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
        return [z = mZustand](int, int) -> std::unique_ptr<platform::IKlangstrom> {
            const std::lock_guard sperre(z->m);
            ++z->versuche;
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
    // The frames the stepping server took.
    [[nodiscard]] int64_t Genommen() const
    {
        const std::lock_guard sperre(mZustand->m);
        return mZustand->genommen;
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
        int verbindungen = 0;
        bool haelt = false;
        bool losgelassen = false;
        int frei = 0;
        int64_t genommen = 0;
        int64_t ausstehend = 0;
    };

    class Strom : public platform::IKlangstrom {
    public:
        explicit Strom(std::shared_ptr<Zustand> z) : mZ(std::move(z)) {}
        bool Schreibe(const int16_t*, size_t frames) override
        {
            std::unique_lock sperre(mZ->m);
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

// Two seconds of silence, 8 kHz mono, 16 bits.
inline void SchreibeStilleWav(const std::string& pfad)
{
    const uint32_t daten = 2 * 8000 * 2;
    std::string w = "RIFF";
    const auto u32 = [&w](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            w.push_back(static_cast<char>(v >> (8 * i)));
    };
    const auto u16 = [&w](uint16_t v) {
        w.push_back(static_cast<char>(v));
        w.push_back(static_cast<char>(v >> 8));
    };
    u32(36 + daten);
    w += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(16000);
    u16(2);
    u16(16);
    w += "data";
    u32(daten);
    w.append(daten, '\0');
    std::ofstream(pfad, std::ios::binary) << w;
}

// A second of a tone in the format the name's ending chooses (".wma", ".m4a", ...), made by
// ffmpeg; false where it is not installed.
inline bool SchreibeTon(const std::string& pfad)
{
    return platform::FuehreAus("ffmpeg", {"-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i", "sine=frequency=440:duration=1",
                                          pfad}) == 0;
}

}  // namespace testhilfe
