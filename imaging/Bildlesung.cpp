#include "imaging/Bildlesung.h"

#include <utility>

#include "imaging/Bildladen.h"

namespace imaging {

Bildlesung::Bildlesung(std::function<void()> fertigMeldung)
    : mFertigMeldung(std::move(fertigMeldung)), mFaden([this] { arbeite(); })
{
}

Bildlesung::~Bildlesung()
{
    {
        std::lock_guard sperre(mMutex);
        mEnde = true;
        mWartet.reset();
        mHalt.request_stop();
    }
    mNeu.notify_all();
    mFaden.join();
}

uint64_t Bildlesung::Lies(std::string pfad, platform::Ladeumgebung umgebung)
{
    uint64_t nummer = 0;
    {
        std::lock_guard sperre(mMutex);
        nummer = ++mLetzte;
        mGewollt = nummer;
        mHalt.request_stop();
        mHalt = std::stop_source();
        umgebung.halt = mHalt.get_token();
        mWartet = Anfrage{nummer, std::move(pfad), std::move(umgebung)};
        mFertig.reset();
    }
    mNeu.notify_one();
    return nummer;
}

void Bildlesung::Vergiss()
{
    std::lock_guard sperre(mMutex);
    mGewollt = 0;
    mHalt.request_stop();
    mWartet.reset();
    mFertig.reset();
    mLeer.notify_all();
}

std::optional<Bildlesung::Ergebnis> Bildlesung::Abholen()
{
    std::lock_guard sperre(mMutex);
    return std::exchange(mFertig, std::nullopt);
}

bool Bildlesung::Untaetig() const
{
    std::lock_guard sperre(mMutex);
    return !mWartet && !mLiest;
}

void Bildlesung::WarteBisUntaetig()
{
    std::unique_lock sperre(mMutex);
    mLeer.wait(sperre, [this] { return !mWartet && !mLiest; });
}

void Bildlesung::arbeite()
{
    for (;;) {
        Anfrage anfrage;
        {
            std::unique_lock sperre(mMutex);
            mNeu.wait(sperre, [this] { return mEnde || mWartet; });
            if (mEnde)
                return;
            anfrage = std::move(*mWartet);
            mWartet.reset();
            mLiest = true;
        }
        Ergebnis ergebnis{anfrage.nummer, anfrage.pfad, nullptr, {}};
        try {
            ergebnis.bild = imaging::LadeBildDatei(anfrage.pfad, platform::MitAbgelegtenHinweisen(
                                                                     anfrage.umgebung, ergebnis.hinweise));
        } catch (...) {
            ergebnis.bild = nullptr;  // as a file nothing reads: the view shows no picture
        }
        bool behalten = false;
        {
            std::lock_guard sperre(mMutex);
            behalten = ergebnis.nummer == mGewollt;
            if (behalten)
                mFertig = std::move(ergebnis);
        }
        // The read ends once it is announced: who waits for it finds it announced.
        if (behalten && mFertigMeldung)
            mFertigMeldung();
        {
            std::lock_guard sperre(mMutex);
            mLiest = false;
        }
        mLeer.notify_all();
    }
}

}  // namespace imaging
