#include "tools/explorer/Thumbwerkstatt.h"

#include <algorithm>

#include "platform/Baender.h"

namespace explorer {

Thumbwerkstatt::Thumbwerkstatt(std::function<void()> fertigMeldung) : mFertigMeldung(std::move(fertigMeldung))
{
    const int anzahl = std::max(1, platform::Faeden());
    for (int i = 0; i < anzahl; ++i)
        mThreads.emplace_back([this] { arbeite(); });
}

Thumbwerkstatt::~Thumbwerkstatt()
{
    {
        std::lock_guard sperre(mMutex);
        mEnde = true;
        mWarten.clear();
    }
    mNeu.notify_all();
    for (std::thread& t : mThreads)
        t.join();
}

void Thumbwerkstatt::stelleAn(Auftrag auftrag)
{
    mWarten.push_back({mNaechste++, std::move(auftrag)});
}

void Thumbwerkstatt::Ersetze(std::vector<Auftrag> auftraege)
{
    {
        std::lock_guard sperre(mMutex);
        for (const Wartend& w : mWarten)
            mVorzeitig.emplace(w.nummer, std::nullopt);
        mWarten.clear();
        for (Auftrag& a : auftraege)
            stelleAn(std::move(a));
        liefere();
    }
    mNeu.notify_all();
    mLeer.notify_all();
}

void Thumbwerkstatt::HaengeAn(Auftrag auftrag)
{
    {
        std::lock_guard sperre(mMutex);
        stelleAn(std::move(auftrag));
    }
    mNeu.notify_one();
}

std::vector<Thumbwerkstatt::Fertig> Thumbwerkstatt::Abholen()
{
    std::lock_guard sperre(mMutex);
    return std::exchange(mFertig, {});
}

bool Thumbwerkstatt::Untaetig() const
{
    std::lock_guard sperre(mMutex);
    return mWarten.empty() && mAbgeliefert == mNaechste;
}

void Thumbwerkstatt::WarteBisUntaetig()
{
    std::unique_lock sperre(mMutex);
    mLeer.wait(sperre, [this] { return mWarten.empty() && mAbgeliefert == mNaechste; });
}

void Thumbwerkstatt::liefere()
{
    for (auto naechster = mVorzeitig.begin(); naechster != mVorzeitig.end() && naechster->first == mAbgeliefert;
         naechster = mVorzeitig.erase(naechster), ++mAbgeliefert)
        if (naechster->second)
            mFertig.push_back(std::move(*naechster->second));
}

void Thumbwerkstatt::arbeite()
{
    for (;;) {
        Wartend job;
        {
            std::unique_lock sperre(mMutex);
            mNeu.wait(sperre, [&] { return mEnde || !mWarten.empty(); });
            if (mEnde)
                return;
            job = std::move(mWarten.front());
            mWarten.pop_front();
        }
        const Auftrag& auftrag = job.auftrag;
        Fertig fertig{auftrag.generation, auftrag.name, {}, {}};
        fertig.thumbnail = erzeugeThumbNail(auftrag.quelle, auftrag.thumb, auftrag.programmpfad, auftrag.box,
                                            platform::MitAbgelegtenHinweisen(auftrag.umgebung, fertig.hinweise));
        {
            std::lock_guard sperre(mMutex);
            mVorzeitig.emplace(job.nummer, std::move(fertig));
            liefere();
        }
        mLeer.notify_all();
        if (mFertigMeldung)
            mFertigMeldung();
    }
}

}  // namespace explorer
