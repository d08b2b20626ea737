/*
 * Runs the preview on one device that is made on first use and then kept. `Starte` closes whatever
 * was open before it opens the new file, and `Beende` hides and closes the device but does not
 * destroy it. Between the two, `Status` and `Springe` ask the device for its times, and the
 * remembered name `mDatei` decides whether these count within a CD track or over the whole file.
 */
#include "tools/explorer/Medienvorschau.h"

#include <algorithm>
#include <array>

#include "album/Kern.h"
#include "platform/Klangnamen.h"
#include "platform/Pfade.h"
#include "platform/Zahlen.h"
#include "tools/explorer/Ordnerliste.h"

namespace explorer {

namespace {

// Videos, which play through Qt's media player in a window of their own.
constexpr std::array<std::string_view, 5> kFilmendungen = {".avi", ".wmv", ".mpg", "mpeg", ".mp4"};

bool istCd(std::string_view name)
{
    return platform::Endung(name, 4) == ".cda";
}

int64_t anteil(double wert, double prozent)
{
    return static_cast<int64_t>(platform::RundeHalbGerade(wert * prozent / 100.0));
}

// `ganz` must be above 0, which both callers check first. A half goes to the even number: 1 of 8
// is 12.5 and gives 12.
int prozentVon(int64_t teil, int64_t ganz)
{
    return static_cast<int>(platform::RundeHalbGerade(static_cast<double>(teil) * 100.0 / static_cast<double>(ganz)));
}

}  // namespace

bool IstFilmdatei(std::string_view name)
{
    // Four characters are compared, so "clip.mpeg" yields "mpeg" without its dot; that is why this
    // one ending is listed without one.
    const std::string e = platform::Endung(name, 4);
    return std::find(kFilmendungen.begin(), kFilmendungen.end(), e) != kFilmendungen.end();
}

bool IstMediendatei(std::string_view name)
{
    return istCd(name) || IstFilmdatei(name) || platform::IstKlangname(name);
}

std::string Medienmuster()
{
    std::string muster = platform::Klangmuster();
    // ".avi" loses its dot and "mpeg" has none to lose, so both come out right as "*.avi" and
    // "*.mpeg".
    for (std::string_view e : kFilmendungen)
        muster += ";*." + std::string(e.front() == '.' ? e.substr(1) : e);
    return muster + ";*.cda";
}

int CdSpur(std::string_view name)
{
    // Two digits and ".cda" need six characters; a shorter name would make the `substr` below
    // start out of range. "Track5.cda" yields "k5" and so 0.
    if (name.size() < 6 || platform::Endung(name, 4) != ".cda")
        return 0;
    int spur = 0;
    for (char c : name.substr(name.size() - 6, 2)) {
        if (c < '0' || c > '9')
            return 0;
        spur = spur * 10 + (c - '0');
    }
    return spur;
}

Medienvorschau::Medienvorschau(std::function<std::unique_ptr<IMedienspieler>()> fabrik) : mFabrik(std::move(fabrik))
{
}

IMedienspieler& Medienvorschau::spieler()
{
    if (!mSpieler)
        mSpieler = mFabrik();
    return *mSpieler;
}

void Medienvorschau::zeige(bool sichtbar)
{
    // Kept even when there is no device yet, because `Springe` ignores clicks while the preview is
    // hidden.
    mSichtbar = sichtbar;
    if (mSpieler)
        mSpieler->Zeige(sichtbar);
}

void Medienvorschau::Starte(const std::string& pfad)
{
    if (pfad == mDatei)
        return;  // the same file again leaves it playing or paused
    IMedienspieler& s = spieler();
    // On a newly made device nothing is open yet, so a device must accept both calls in that
    // state.
    s.Stoppe();
    s.Schliesse();
    mDatei = pfad;
    zeige(true);
    // For "Track05.cda" the loop after this runs from 2 to 5, which is four steps; 0 and 1 need
    // none.
    s.Oeffne(pfad);
    // Opening a CD stands at its first track; the device steps to the chosen one.
    for (int spur = 2; spur <= CdSpur(pfad); ++spur)
        s.Naechste();
}

void Medienvorschau::Beende()
{
    zeige(false);
    if (mSpieler) {
        mSpieler->Stoppe();
        mSpieler->Schliesse();
    }
    // With the name gone, `Starte` opens the same file afresh instead of taking it for the one
    // still open.
    mDatei.clear();
}

Medienstatus Medienvorschau::Status() const
{
    Medienstatus status;
    if (!mSpieler || !IstMediendatei(mDatei))
        return status;
    if (const std::optional<int> anteil = mSpieler->Vorbereitung()) {
        status.text = album::Text("Wird vorbereitet: ", "Preparing: ") + std::to_string(*anteil) + " %";
        status.prozent = *anteil;
        return status;
    }
    // Whatever the device cannot tell of this file, the box never keeps the file before's times:
    // nothing that plays (a file that cannot be played, a video still loading) puts it at rest,
    // a sound whose length is unknown shows where it is.
    const std::optional<int64_t> position = mSpieler->Position();
    if (!position)
        return RuhenderStatus();
    if (istCd(mDatei)) {
        const std::optional<Cdspur> spur = mSpieler->Spur();
        if (!spur)
            return status;
        // The device counts from the start of the CD. At 200000 with a track starting at 180000,
        // 20000 ms are played, shown as "00:20"; of 240000 ms that is 8 %.
        const int64_t inSpur = *position - spur->startMs;
        status.text = "Track:" + std::to_string(spur->nummer) + " " + FormatiereDauer(inSpur) + album::Text(" von ", " of ") +
                      FormatiereDauer(spur->laengeMs);
        if (spur->laengeMs > 0)
            status.prozent = prozentVon(inSpur, spur->laengeMs);
        return status;
    }
    const std::optional<int64_t> laenge = mSpieler->Laenge();
    status.text = " " + FormatiereDauer(*position);
    if (!laenge) {
        // An empty value would leave the bar where the file before had it.
        status.prozent = 0;
        return status;
    }
    *status.text += album::Text(" von ", " of ") + FormatiereDauer(*laenge);
    if (*laenge > 0)
        status.prozent = prozentVon(*position, *laenge);
    return status;
}

void Medienvorschau::Springe(int x, int breite)
{
    if (!mSichtbar || !mSpieler || breite <= 0)
        return;
    const double prozent = x * 100.0 / breite;
    int64_t start = 0;
    if (istCd(mDatei)) {
        const std::optional<Cdspur> spur = mSpieler->Spur();
        if (!spur)
            return;
        // Stopped only once the track is known, so a click that cannot be resolved leaves the
        // playback alone.
        mSpieler->Stoppe();
        start = spur->startMs + anteil(static_cast<double>(spur->laengeMs), prozent);
    } else if (IstMediendatei(mDatei)) {
        const std::optional<int64_t> laenge = mSpieler->Laenge();
        if (!laenge)
            return;
        mSpieler->Stoppe();
        start = anteil(static_cast<double>(*laenge), prozent);
    } else {
        return;
    }
    mSpieler->Spiele(start);
}

}  // namespace explorer
