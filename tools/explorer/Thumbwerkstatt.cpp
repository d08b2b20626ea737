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

void Thumbwerkstatt::Ersetze(std::vector<Auftrag> auftraege)
{
    {
        std::lock_guard sperre(mMutex);
        mWarten.assign(std::make_move_iterator(auftraege.begin()), std::make_move_iterator(auftraege.end()));
    }
    mNeu.notify_all();
}

void Thumbwerkstatt::HaengeAn(Auftrag auftrag)
{
    {
        std::lock_guard sperre(mMutex);
        mWarten.push_back(std::move(auftrag));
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
    return mWarten.empty() && mAbgeliefert == mGenommen;
}

void Thumbwerkstatt::WarteBisUntaetig()
{
    std::unique_lock sperre(mMutex);
    mLeer.wait(sperre, [this] { return mWarten.empty() && mAbgeliefert == mGenommen; });
}

void Thumbwerkstatt::arbeite()
{
    for (;;) {
        Auftrag auftrag;
        uint64_t nummer = 0;
        {
            std::unique_lock sperre(mMutex);
            mNeu.wait(sperre, [this] { return mEnde || !mWarten.empty(); });
            if (mEnde)
                return;
            auftrag = std::move(mWarten.front());
            mWarten.pop_front();
            nummer = mGenommen++;
        }
        Fertig fertig{auftrag.generation, auftrag.name, {}, {}};
        fertig.thumbnail = erzeugeThumbNail(auftrag.quelle, auftrag.thumb, auftrag.programmpfad, auftrag.box,
                                            platform::MitAbgelegtenHinweisen(auftrag.umgebung, fertig.hinweise));
        {
            std::lock_guard sperre(mMutex);
            mVorzeitig.emplace(nummer, std::move(fertig));
            for (auto naechster = mVorzeitig.begin();
                 naechster != mVorzeitig.end() && naechster->first == mAbgeliefert;
                 naechster = mVorzeitig.erase(naechster), ++mAbgeliefert)
                mFertig.push_back(std::move(naechster->second));
        }
        mLeer.notify_all();
        if (mFertigMeldung)
            mFertigMeldung();
    }
}

}  // namespace explorer
