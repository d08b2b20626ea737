#include "support/TestUmgebung.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "album/Kern.h"
#include "platform/Dateien.h"
#include "support/Nachlass.h"
#include "support/Zeitordner.h"

namespace testhilfe {

std::string SkriptMeldungen::Zeige(const std::string& text, album::Stil stil, const std::string& titel)
{
    gezeigt.push_back({text, stil, titel});
    if (antworten.empty())
        return {};
    std::string wort = antworten.front();
    antworten.pop_front();
    return wort;
}

namespace {

// An executable `xdg-open` in `ordner` that exits with `status`.
void schreibeOeffner(const std::string& ordner, int status)
{
    const std::string datei = ordner + "/xdg-open";
    std::ofstream(datei) << "#!/bin/sh\nexit " << status << "\n";
    std::filesystem::permissions(datei, std::filesystem::perms::owner_all);
}

// The user's configuration folder of a test process is a folder of its own: what Qt keeps there
// and the settings store of earlier versions, which the program takes over, are never the user's
// real ones nor those of a test running beside it. Qt reads the folder once per process, so it is
// made once and removed when the process ends.
void eigeneEinstellungen()
{
    static bool gemacht = false;
    if (std::exchange(gemacht, true))
        return;
    const std::string ordner = NeuerOrdner("einstellungen", Dauer::Programm);
    if (ordner.empty())
        return;
    ::setenv("XDG_CONFIG_HOME", ordner.c_str(), 1);
    // The help's opener: a stand-in that takes the page, so no test starts the desktop's browser
    // (nor a text browser on the terminal).
    const std::string bin = ordner + "/bin";
    std::filesystem::create_directory(bin);
    schreibeOeffner(bin, 0);
    const char* pfad = std::getenv("PATH");
    ::setenv("PATH", (bin + ":" + (pfad ? pfad : "")).c_str(), 1);
}

}  // namespace

void AlbumTest::SetUp()
{
    mHakenVorher = album::haken();
    eigeneEinstellungen();
    const std::string vorlage = NeuerOrdner("test");
    ASSERT_FALSE(vorlage.empty());
    mOrdner = vorlage + "/";
    // The desktop's pictures folder, where new albums go and choosers start, is the test's own
    // folder.
    if (const char* konfiguration = std::getenv("XDG_CONFIG_HOME"))
        std::ofstream(std::string(konfiguration) + "/user-dirs.dirs") << "XDG_PICTURES_DIR=\"" << vorlage << "\"\n";
    album::kern().Zuruecksetzen();
    album::kern().Programmpfad = mOrdner + "programm/";
    std::filesystem::create_directories(album::kern().Programmpfad);
    mMeldungen = std::make_shared<SkriptMeldungen>();
    album::SetzeMeldungsdienst(mMeldungen);
}

void AlbumTest::TearDown()
{
    // While the fixture still lives: what the test left to the window's thread may hold it.
    RaeumeNachlassAuf();
    album::haken() = mHakenVorher;
    album::SetzeMeldungsdienst(nullptr);
    album::kern().Zuruecksetzen();
    platform::SetzeSchreibgrenze({}, 0);  // a full disk a test made ends with it
    // The test's folder goes at the test's end (support/Zeitordner.h).
}

Oeffnerattrappe::Oeffnerattrappe(std::optional<int> status)
{
    const char* pfad = std::getenv("PATH");
    mPfadVorher = pfad ? pfad : "";
    mOrdner = NeuerOrdner("oeffner");
    if (status)
        schreibeOeffner(mOrdner, *status);
    ::setenv("PATH", (status ? mOrdner + ":" + mPfadVorher : mOrdner).c_str(), 1);
}

Oeffnerattrappe::~Oeffnerattrappe()
{
    ::setenv("PATH", mPfadVorher.c_str(), 1);
    EntferneGanz(mOrdner);
}

std::vector<uint8_t> LiesBytes(const std::string& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

void SchreibeBytes(const std::string& pfad, const std::vector<uint8_t>& bytes)
{
    std::ofstream datei(pfad, std::ios::binary | std::ios::trunc);
    datei.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::string UrlDekodiert(const std::string& url)
{
    std::string aus;
    for (size_t i = 0; i < url.size(); ++i) {
        if (url[i] == '%' && i + 2 < url.size()) {
            aus += static_cast<char>(std::stoi(url.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            aus += url[i];
        }
    }
    return aus;
}

}  // namespace testhilfe
