#include "tools/panorama/Vorlader.h"

#include <algorithm>
#include <utility>

#include "platform/Baender.h"
#include "platform/Fadenregel.h"

namespace panowerk {

Vorlader::Vorlader(Lader lader, std::vector<std::string> pfade)
    : mLader(std::move(lader)),
      mPfade(std::move(pfade)),
      mTiefe(static_cast<size_t>(std::max(1, platform::Faeden())))
{
}

Vorlader::~Vorlader()
{
    // Reads not started are dropped; those under way are waited for (`platform::Nebenarbeit`).
    mLaufend.clear();
}

Vorlader::Bild Vorlader::lies(size_t i)
{
    Bild bild;
    {
        std::lock_guard sperre(mFreiSperre);
        if (!mFrei.empty()) {
            bild = std::move(mFrei.back());
            mFrei.pop_back();
        }
    }
    if (!bild)
        bild = std::make_unique<imaging::cDIBSection>();
    if (!mLader(*bild, mPfade[i]) || !bild->m_lPtr())
        return nullptr;
    return bild;
}

void Vorlader::starteBis(size_t ende)
{
    for (; mGestartet < std::min(ende, mPfade.size()); ++mGestartet)
        // The reads ahead stop with the work that asked for them: the pool carries its stop.
        mLaufend.push_back(std::make_unique<platform::Nebenergebnis<Bild>>([this, i = mGestartet] { return lies(i); }));
}

std::unique_ptr<imaging::cDIBSection> Vorlader::Hole(size_t i)
{
    // It waits for the reads on other threads: never on the window's thread.
    platform::MeldeWartenImFensterfaden("panowerk::Vorlader::Hole");
    if (mTiefe <= 1)
        return lies(i);
    // Picture i is the oldest read under way; the reads after it keep every thread busy.
    starteBis(i + mTiefe);
    std::unique_ptr<platform::Nebenergebnis<Bild>> gelesen = std::move(mLaufend.front());
    mLaufend.pop_front();
    return gelesen->Hole();
}

void Vorlader::GibZurueck(std::unique_ptr<imaging::cDIBSection> bild)
{
    if (!bild)
        return;
    std::lock_guard sperre(mFreiSperre);
    mFrei.push_back(std::move(bild));
}

}  // namespace panowerk
