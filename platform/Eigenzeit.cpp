#include "platform/Eigenzeit.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace platform {

namespace {

int64_t summe(const std::map<std::string, int64_t>& werte)
{
    int64_t s = 0;
    for (const auto& [faden, wert] : werte)
        s += wert;
    return s;
}

}  // namespace

Eigenzeit::Eigenzeit(pid_t pid, Uhr::time_point beginn)
    : mFaeden("/proc/" + std::to_string(pid) + "/task"), mZustand("/proc/" + std::to_string(pid) + "/stat"), mBeginn(beginn)
{
}

void Eigenzeit::Lies()
{
    // Threads that ended keep their last counts.
    std::error_code fehler;
    for (std::filesystem::directory_iterator it(mFaeden, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
        std::ifstream datei(it->path() / "schedstat");
        int64_t laufend = 0, wartend = 0;
        if (datei >> laufend >> wartend) {
            const std::string faden = it->path().filename().string();
            mGelaufen[faden] = laufend;
            mGewartet[faden] = wartend;
        }
    }
    mGelesen = Uhr::now();
    // The state follows the last ')' of the line: the program's name may hold any.
    std::ifstream stat(mZustand);
    std::string zeile;
    std::getline(stat, zeile);
    const size_t klammer = zeile.rfind(')');
    const char zustand = klammer != std::string::npos && klammer + 2 < zeile.size() ? zeile[klammer + 2] : '\0';
    if (zustand != 'T' && zustand != 't')
        mAngehaltenSeit.reset();
    else if (!mAngehaltenSeit)
        mAngehaltenSeit = mGelesen;
}

Eigenzeit::Uhr::duration Eigenzeit::Angehalten() const
{
    return mAngehaltenSeit ? mGelesen - *mAngehaltenSeit : Uhr::duration{};
}

Eigenzeit::Uhr::duration Eigenzeit::Jetzt()
{
    const Uhr::time_point jetzt = Uhr::now();
    if (jetzt - mGelesen < std::chrono::milliseconds(50))
        return mZeit;
    Lies();
    const Uhr::duration vergangen = jetzt - mBeginn - mAufgehalten;
    // A wait is counted once the thread has a processor again: this time runs ahead by the wait
    // under way and is caught up with then. The waits of threads side by side may add up to
    // more than the clock ran: it then stands still, and never goes back.
    const std::chrono::nanoseconds gewartet(summe(mGewartet) - mGewartetBeimBeginn);
    mZeit = std::max(mZeit, vergangen - std::chrono::duration_cast<Uhr::duration>(gewartet));
    return mZeit;
}

void Eigenzeit::Neubeginn(Uhr::time_point beginn)
{
    Lies();
    mGewartetBeimBeginn = summe(mGewartet);
    mBeginn = beginn;
    mAufgehalten = {};
    mZeit = {};
}

void Eigenzeit::Aufgehalten(Uhr::duration dauer)
{
    mAufgehalten += dauer;
}

std::chrono::nanoseconds Eigenzeit::Rechenzeit() const
{
    return std::chrono::nanoseconds(summe(mGelaufen));
}

}  // namespace platform
