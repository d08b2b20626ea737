#include "platform/Hilfsprogrammfehler.h"

#include <memory>
#include <mutex>
#include <set>
#include <utility>

#include "platform/Fensterpost.h"

namespace platform {

namespace {

struct Melder {
    std::mutex sperre;
    std::function<void(const std::string&)> melde;
    std::set<std::string> genannt;
};

Melder& melder()
{
    static Melder* m = new Melder;
    return *m;
}

}  // namespace

void MeldeFehlendesHilfsprogramm(const std::string& pfad)
{
    std::function<void(const std::string&)> melde;
    {
        Melder& m = melder();
        const std::lock_guard sperre(m.sperre);
        if (!m.melde || !m.genannt.insert(pfad).second)
            return;
        melde = m.melde;
    }
    // The program's own call, not the job's that met it: a job whose window closed meanwhile
    // drops its calls, and the naming would be lost for the rest of the run.
    const Postumleitung ohneUmweg(nullptr);
    PosteAnFenster([melde = std::move(melde), pfad] { melde(pfad); });
}

void SetzeHilfsprogrammMelder(std::function<void(const std::string& pfad)> melde)
{
    Melder& m = melder();
    const std::lock_guard sperre(m.sperre);
    m.melde = std::move(melde);
    m.genannt.clear();
}

}  // namespace platform
