/*
 * Makes temporary folders marked with their process and removes them by two routes. A folder made
 * here is noted in one of two lists under a shared lock, which the end of a test or the exit
 * handler works through. Folders left by a process that ended otherwise are found by name: the
 * mark is read back and compared with what /proc says now. So the sweep's pattern must keep
 * matching the names `NeuerOrdner` builds.
 */
#include "support/Zeitordner.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <regex>
#include <sstream>
#include <vector>

namespace testhilfe {

namespace fs = std::filesystem;

namespace {

// The process's start in clock ticks after the boot (field 22 of its stat); empty when it is gone.
std::string prozessstart(const std::string& pid)
{
    std::ifstream stat("/proc/" + pid + "/stat");
    std::string zeile;
    std::getline(stat, zeile);
    // The program name stands in parentheses and may itself hold spaces or ')', so counting starts
    // after the last one.
    const size_t klammer = zeile.rfind(')');
    if (klammer == std::string::npos)
        return {};
    std::istringstream felder(zeile.substr(klammer + 1));
    std::string feld;
    // The first word after the name is field 3, the state.
    for (int i = 3; i <= 22 && felder >> feld; ++i) {
        if (i == 22)
            return feld;
    }
    return {};
}

// "p<pid>s<start>": which process made a folder.
const std::string& prozessmarke()
{
    static const std::string marke = [] {
        const std::string pid = std::to_string(::getpid());
        return "p" + pid + "s" + prozessstart(pid);
    }();
    return marke;
}

struct Liste {
    std::mutex sperre;
    std::vector<std::string> test;
    std::vector<std::string> programm;
};

Liste& liste()
{
    // Lives to the process's very end: the exit handler uses it.
    static Liste* l = [] {
        auto* neu = new Liste;
        std::atexit([] {
            for (const std::string& pfad : liste().programm)
                EntferneGanz(pfad);
        });
        return neu;
    }();
    return *l;
}

const std::vector<fs::path>& orte()
{
    static const std::vector<fs::path> o{fs::temp_directory_path(), "/dev/shm"};
    return o;
}

}  // namespace

std::string NeuerOrdner(const std::string& art, Dauer dauer, const std::string& in)
{
    const fs::path ort = in.empty() ? fs::temp_directory_path() : fs::path(in);
    std::string vorlage = (ort / ("brisora-" + art + "-" + prozessmarke() + "-XXXXXX")).string();
    // mkdtemp writes the final name over the X's in place, so `vorlage` is the folder's real path
    // from here on.
    if (!::mkdtemp(vorlage.data()))
        return {};
    Liste& l = liste();
    const std::lock_guard sperre(l.sperre);
    (dauer == Dauer::Test ? l.test : l.programm).push_back(vorlage);
    return vorlage;
}

void EntferneGanz(const std::string& pfad)
{
    if (pfad.empty())
        return;
    std::error_code fehler;
    // A folder the test took the rights from is opened before the walk enters it; links are not
    // followed.
    fs::permissions(pfad, fs::perms::owner_all, fs::perm_options::add, fehler);
    for (auto it = fs::recursive_directory_iterator(pfad, fehler); !fehler && it != fs::recursive_directory_iterator();
         it.increment(fehler)) {
        // An error code of its own: a folder whose rights can't be changed must not end the walk
        // through `fehler`.
        std::error_code art;
        if (it->symlink_status(art).type() == fs::file_type::directory)
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, art);
    }
    fs::remove_all(pfad, fehler);
}

void EntferneOrdnerDesTests()
{
    std::vector<std::string> ordner;
    {
        Liste& l = liste();
        const std::lock_guard sperre(l.sperre);
        // Taken out under the lock, removed after it, so slow deletion holds up no other thread.
        ordner.swap(l.test);
    }
    for (const std::string& pfad : ordner)
        EntferneGanz(pfad);
}

void EntferneOrdnerVergangenerProzesse()
{
    static const std::regex muster("brisora-.*-p([0-9]+)s([0-9]+)-[A-Za-z0-9]{6}");
    for (const fs::path& ort : orte()) {
        std::error_code fehler;
        for (auto it = fs::directory_iterator(ort, fehler); !fehler && it != fs::directory_iterator();
             it.increment(fehler)) {
            const std::string name = it->path().filename().string();
            std::smatch treffer;
            if (!name.starts_with("brisora-") || !std::regex_match(name, treffer, muster))
                continue;
            // A folder marked p41s900 stays while process 41 reports start 900. If 41 is gone the
            // start is empty, and if its number was reused the start differs; either way the
            // folder goes.
            if (prozessstart(treffer[1].str()) != treffer[2].str())
                EntferneGanz(it->path().string());
        }
    }
}

}  // namespace testhilfe
