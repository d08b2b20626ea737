// What a start removes of a killed work (`RaeumeAnlagenAuf`): only what the journal proves the work
// made, below the journal's folder. A journal is a file any program of the user may write, and a
// user may put a file of their own where the work had put its copy; neither makes the start remove
// something that was not the work's.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <set>
#include <utility>

#include "platform/Anlagejournal.h"
#include "platform/Dateien.h"
#include "platform/Ordnerweg.h"

namespace platform {

namespace {

bool unterOrdner(const std::string& pfad, const std::string& ordner)
{
    return pfad.size() > ordner.size() + 1 && pfad.starts_with(ordner) && (ordner == "/" || pfad[ordner.size()] == '/');
}

// An entry reached from the journal's folder: the folder that holds it, open (path only), and its
// name there. The folder itself is reached from above as the user named it; what lies below it,
// without following a link on the way.
class Eintrag {
public:
    Eintrag(const std::string& ordner, const std::string& pfad)
    {
        std::vector<std::string> teile;
        std::string basis = ordner;
        if (pfad == ordner) {
            const size_t schnitt = pfad.rfind('/');
            if (schnitt == std::string::npos || schnitt + 1 >= pfad.size())
                return;
            basis = schnitt == 0 ? "/" : pfad.substr(0, schnitt);
            teile = {pfad.substr(schnitt + 1)};
        } else if (unterOrdner(pfad, ordner)) {
            auto unten = TeileUnterOrdner(std::string_view(pfad).substr(ordner == "/" ? 1 : ordner.size() + 1));
            if (!unten)
                return;
            teile = std::move(*unten);
        } else {
            return;
        }
        DateiFehler egal;
        const std::span<const std::string> alle(teile);
        mOrdner = OeffneOrdnerUnten(basis, alle.first(alle.size() - 1), egal);
        mName = teile.back();
    }
    ~Eintrag()
    {
        if (mOrdner >= 0)
            ::close(mOrdner);
    }
    Eintrag(const Eintrag&) = delete;
    Eintrag& operator=(const Eintrag&) = delete;
    // Its own status (a link's, not what it leads to); false when it is not there or not reached.
    bool Status(struct stat& info) const
    {
        return mOrdner >= 0 && ::fstatat(mOrdner, mName.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
    }
    // Removes it while it is still the entry `wie` names (the same device and inode).
    void Entferne(const struct stat& wie, bool ordner) const
    {
        struct stat jetzt {};
        if (Status(jetzt) && jetzt.st_dev == wie.st_dev && jetzt.st_ino == wie.st_ino)
            (void)::unlinkat(mOrdner, mName.c_str(), ordner ? AT_REMOVEDIR : 0);
    }

private:
    int mOrdner = -1;
    std::string mName;
};

// Whether the file is still what the work made: the same file of the user's with no other name,
// with the size, modification and change time it had once it had its name. No change of a file
// (its contents, its times set back, a copy of the user's written over it) leaves its change time.
bool wieGemacht(const Anlage& a, const struct stat& info)
{
    const Anlage jetzt = AnlageAus(a.pfad, info);
    return a.benannt && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && info.st_nlink == 1
           && a.geraet == jetzt.geraet && a.knoten == jetzt.knoten && a.groesse == jetzt.groesse
           && a.geaendert == jetzt.geaendert && a.gewandelt == jetzt.gewandelt;
}

// Whether the work's `abschluss` was written: the file there is another than before.
bool abgeschlossen(const Anlagejournal& j)
{
    if (j.abschluss.empty())
        return false;
    struct stat jetzt {};
    if (::stat(j.abschluss.c_str(), &jetzt) != 0)
        return false;
    return !j.vorAbschluss || !IstAnlage(*j.vorAbschluss, jetzt);
}

}  // namespace

Raeumung RaeumeAnlagenAuf(const Anlagejournal& journal, bool auchVeraenderte)
{
    const std::string& ordner = journal.ordner;
    const auto imOrdner = [&](const std::string& pfad) { return pfad == ordner || unterOrdner(pfad, ordner); };
    {
        // The temporary files: below the folder no link is followed on the way.
        const Schreibbereich bereich(ordner);
        std::set<std::string> zwischen{ordner};
        for (const auto& o : journal.zwischen)
            zwischen.insert(o);
        for (const auto& o : journal.ordnerNeu)
            zwischen.insert(o.pfad);
        for (const auto& o : zwischen)
            if (imOrdner(o))
                (void)RaeumeZwischendateienAuf(o);
    }
    if (journal.umfang == Zuruecknahme::Zwischendateien || abgeschlossen(journal))
        return {};

    // What goes: each file the work made that is still there as it made it (or that the user agreed to).
    Raeumung raeumung;
    std::set<std::string> gehen;
    for (const auto& datei : journal.dateienNeu) {
        struct stat info {};
        if (!Eintrag(ordner, datei.pfad).Status(info)) {
            if (::lstat(datei.pfad.c_str(), &info) == 0)
                raeumung.draussen.push_back(datei.pfad);
        } else if (wieGemacht(datei, info) || (auchVeraenderte && S_ISREG(info.st_mode))) {
            gehen.insert(datei.pfad);
        }
    }
    // What a file the work wrote names stays while that file stands as the work wrote it.
    std::set<std::string> bleiben;
    for (const auto& verweis : journal.verweise) {
        struct stat info {};
        if (::lstat(verweis.datei.c_str(), &info) != 0 || gehen.contains(verweis.datei)
            || (verweis.vorher && IstAnlage(*verweis.vorher, info)))
            continue;
        bleiben.insert(verweis.ziele.begin(), verweis.ziele.end());
    }
    auto& veraendert = raeumung.veraendert;
    for (auto datei = journal.dateienNeu.rbegin(); datei != journal.dateienNeu.rend(); ++datei) {
        const Eintrag eintrag(ordner, datei->pfad);
        struct stat info {};
        if (bleiben.contains(datei->pfad) || !eintrag.Status(info))
            continue;
        if (gehen.contains(datei->pfad))
            eintrag.Entferne(info, false);
        else
            veraendert.push_back(datei->pfad);
    }
    for (auto neu = journal.ordnerNeu.rbegin(); neu != journal.ordnerNeu.rend(); ++neu) {
        const Eintrag eintrag(ordner, neu->pfad);
        struct stat info {};
        if (eintrag.Status(info) && S_ISDIR(info.st_mode) && IstAnlage(*neu, info))
            eintrag.Entferne(info, true);
    }
    std::reverse(veraendert.begin(), veraendert.end());
    return raeumung;
}

}  // namespace platform
