#include "tools/explorer/Thumbwerkstatt.h"

namespace explorer {

Thumbwerkstatt::Thumbwerkstatt(std::function<void()> fertigMeldung)
    : mFertigMeldung(std::move(fertigMeldung)), mThread([this] { arbeite(); })
{
}

Thumbwerkstatt::~Thumbwerkstatt()
{
    {
        std::lock_guard sperre(mMutex);
        mEnde = true;
        mWarten.clear();
    }
    mNeu.notify_all();
    mThread.join();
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
    mNeu.notify_all();
}

std::vector<Thumbwerkstatt::Fertig> Thumbwerkstatt::Abholen()
{
    std::lock_guard sperre(mMutex);
    return std::exchange(mFertig, {});
}

bool Thumbwerkstatt::Untaetig() const
{
    std::lock_guard sperre(mMutex);
    return mWarten.empty() && !mBeschaeftigt;
}

void Thumbwerkstatt::WarteBisUntaetig()
{
    std::unique_lock sperre(mMutex);
    mLeer.wait(sperre, [this] { return mWarten.empty() && !mBeschaeftigt; });
}

void Thumbwerkstatt::arbeite()
{
    for (;;) {
        Auftrag auftrag;
        {
            std::unique_lock sperre(mMutex);
            mNeu.wait(sperre, [this] { return mEnde || !mWarten.empty(); });
            if (mEnde)
                return;
            auftrag = std::move(mWarten.front());
            mWarten.pop_front();
            mBeschaeftigt = true;
        }
        Fertig fertig{auftrag.generation, auftrag.name,
                      erzeugeJpegThumbNail(auftrag.quelle, auftrag.thumb, auftrag.programmpfad, auftrag.box)};
        {
            std::lock_guard sperre(mMutex);
            mFertig.push_back(std::move(fertig));
            mBeschaeftigt = false;
        }
        mLeer.notify_all();
        if (mFertigMeldung)
            mFertigMeldung();
    }
}

}  // namespace explorer
