#include "tools/explorer/Thumbwerkstatt.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <utility>

#include "platform/Arbeitsauftrag.h"
#include "platform/Fadenregel.h"
#include "platform/Lesehalt.h"

namespace explorer {

// What the workshop and its jobs under way share; a job holds it until it has ended.
struct Thumbwerkstatt::Stand {
    struct Wartend {
        uint64_t nummer = 0;  // in the order jobs were handed in
        Auftrag auftrag;
    };
    // A job under way, by its number, with the stop of its read.
    struct Laufend {
        uint64_t generation = 0;
        std::string name;
        std::shared_ptr<std::atomic<bool>> halt;
    };
    mutable std::mutex sperre;
    std::condition_variable leer;
    std::function<void()> fertigMeldung;  // on the window's thread only
    std::deque<Wartend> warten;
    std::map<uint64_t, Laufend> laufend;
    // The finished thumbnails not yet collected, by their jobs' numbers: each is there as soon as
    // it is made, whatever the jobs before it still do.
    std::map<uint64_t, Fertig> fertig;
    uint64_t naechste = 0;  // the number the next job handed in gets
    bool ende = false;

    void stelleAn(Auftrag auftrag) { warten.push_back({naechste++, std::move(auftrag)}); }
    // Stops the job under way and drops its thumbnail.
    void halteAn(std::map<uint64_t, Laufend>::iterator job)
    {
        *job->second.halt = true;
        laufend.erase(job);
    }
    [[nodiscard]] bool untaetig() const { return warten.empty() && laufend.empty(); }
};

Thumbwerkstatt::Thumbwerkstatt(std::function<void()> fertigMeldung) : mStand(std::make_shared<Stand>())
{
    mStand->fertigMeldung = std::move(fertigMeldung);
}

Thumbwerkstatt::~Thumbwerkstatt()
{
    const std::lock_guard sperre(mStand->sperre);
    mStand->ende = true;
    mStand->warten.clear();
    while (!mStand->laufend.empty())
        mStand->halteAn(mStand->laufend.begin());
}

void Thumbwerkstatt::starte(size_t auftraege)
{
    // One turn on the workers for each job; a turn whose job was replaced meanwhile finds another
    // or none. A turn that finished one tells the window in its continuation, which belongs to the
    // workshop while it lives.
    for (size_t i = 0; i < auftraege; ++i) {
        auto gemacht = std::make_shared<bool>(false);
        platform::StarteArbeit(
            nullptr, [stand = mStand, gemacht](platform::Fortgang&) { *gemacht = arbeite(stand); },
            [stand = mStand, gemacht](const platform::Ausgang&) {
                if (*gemacht && stand->fertigMeldung)
                    stand->fertigMeldung();
            },
            platform::Auftragsart().Fuer([stand = mStand] {
                const std::lock_guard sperre(stand->sperre);
                return !stand->ende;
            }));
    }
}

void Thumbwerkstatt::Ersetze(std::vector<Auftrag> auftraege)
{
    {
        const std::lock_guard sperre(mStand->sperre);
        mStand->warten.clear();
        for (auto job = mStand->laufend.begin(); job != mStand->laufend.end();) {
            const uint64_t lauf = job->second.generation;
            if (std::none_of(auftraege.begin(), auftraege.end(), [lauf](const Auftrag& a) { return a.generation == lauf; })) {
                mStand->halteAn(job++);
                continue;
            }
            // Its own run's: it goes on, and is not made twice.
            const auto gleich = std::find_if(auftraege.begin(), auftraege.end(), [&job](const Auftrag& a) {
                return a.generation == job->second.generation && a.name == job->second.name;
            });
            if (gleich != auftraege.end())
                auftraege.erase(gleich);
            ++job;
        }
        for (Auftrag& a : auftraege)
            mStand->stelleAn(std::move(a));
    }
    const size_t anzahl = auftraege.size();
    mStand->leer.notify_all();
    starte(anzahl);
}

void Thumbwerkstatt::HaengeAn(Auftrag auftrag)
{
    {
        const std::lock_guard sperre(mStand->sperre);
        mStand->stelleAn(std::move(auftrag));
    }
    starte(1);
}

std::vector<Thumbwerkstatt::Fertig> Thumbwerkstatt::Abholen()
{
    const std::lock_guard sperre(mStand->sperre);
    std::vector<Fertig> abgeholt;
    for (auto& [nummer, f] : mStand->fertig)
        abgeholt.push_back(std::move(f));
    mStand->fertig.clear();
    return abgeholt;
}

bool Thumbwerkstatt::Untaetig() const
{
    const std::lock_guard sperre(mStand->sperre);
    return mStand->untaetig();
}

void Thumbwerkstatt::WarteBisUntaetig()
{
    if (!platform::NieImFensterfaden("explorer::Thumbwerkstatt::WarteBisUntaetig"))
        return;
    std::unique_lock sperre(mStand->sperre);
    mStand->leer.wait(sperre, [this] { return mStand->untaetig(); });
}

bool Thumbwerkstatt::arbeite(const std::shared_ptr<Stand>& stand)
{
    Stand::Wartend job;
    const auto halt = std::make_shared<std::atomic<bool>>(false);
    {
        const std::lock_guard sperre(stand->sperre);
        if (stand->ende || stand->warten.empty())
            return false;
        job = std::move(stand->warten.front());
        stand->warten.pop_front();
        stand->laufend.emplace(job.nummer, Stand::Laufend{job.auftrag.generation, job.auftrag.name, halt});
    }
    const Auftrag& auftrag = job.auftrag;
    Fertig fertig{auftrag.generation, auftrag.name, {}, {}};
    {
        const platform::Lesehalt stopp(halt);
        fertig.thumbnail = erzeugeThumbNail(auftrag.quelle, auftrag.thumb, auftrag.programmpfad, auftrag.box,
                                            platform::MitAbgelegtenHinweisen(auftrag.umgebung, fertig.hinweise));
    }
    {
        const std::lock_guard sperre(stand->sperre);
        const auto laufend = stand->laufend.find(job.nummer);
        if (laufend == stand->laufend.end())
            return false;  // stopped: dropped already
        stand->laufend.erase(laufend);
        stand->fertig.emplace(job.nummer, std::move(fertig));
    }
    stand->leer.notify_all();
    return true;
}

}  // namespace explorer
