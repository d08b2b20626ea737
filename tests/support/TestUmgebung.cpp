#include "support/TestUmgebung.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "album/Kern.h"
#include "platform/Dateien.h"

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
    // A plain buffer: the exit handler runs after the program's strings are gone.
    static char ordner[4096] = "";
    if (ordner[0] != '\0')
        return;
    const std::string vorlage = (std::filesystem::temp_directory_path() / "brisora-einstellungen-XXXXXX").string();
    if (vorlage.size() >= sizeof ordner)
        return;
    std::copy(vorlage.begin(), vorlage.end(), ordner);
    ordner[vorlage.size()] = '\0';
    if (!::mkdtemp(ordner)) {
        ordner[0] = '\0';
        return;
    }
    ::setenv("XDG_CONFIG_HOME", ordner, 1);
    // The help's opener: a stand-in that takes the page, so no test starts the desktop's browser
    // (nor a text browser on the terminal).
    const std::string bin = std::string(ordner) + "/bin";
    std::filesystem::create_directory(bin);
    schreibeOeffner(bin, 0);
    const char* pfad = std::getenv("PATH");
    ::setenv("PATH", (bin + ":" + (pfad ? pfad : "")).c_str(), 1);
    std::atexit([] {
        std::error_code fehler;
        std::filesystem::remove_all(ordner, fehler);
    });
}

}  // namespace

void AlbumTest::SetUp()
{
    eigeneEinstellungen();
    std::string vorlage = (std::filesystem::temp_directory_path() / "brisora-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(vorlage.data()), nullptr);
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
    album::SetzeMeldungsdienst(nullptr);
    album::kern().Zuruecksetzen();
    platform::SetzeSchreibgrenze({}, 0);  // a full disk a test made ends with it
    std::error_code fehler;
    std::filesystem::permissions(mOrdner, std::filesystem::perms::owner_all, fehler);
    std::filesystem::remove_all(mOrdner, fehler);
}

Oeffnerattrappe::Oeffnerattrappe(std::optional<int> status)
{
    const char* pfad = std::getenv("PATH");
    mPfadVorher = pfad ? pfad : "";
    std::string vorlage = (std::filesystem::temp_directory_path() / "brisora-oeffner-XXXXXX").string();
    if (::mkdtemp(vorlage.data()))
        mOrdner = vorlage;
    if (status)
        schreibeOeffner(mOrdner, *status);
    ::setenv("PATH", (status ? mOrdner + ":" + mPfadVorher : mOrdner).c_str(), 1);
}

Oeffnerattrappe::~Oeffnerattrappe()
{
    ::setenv("PATH", mPfadVorher.c_str(), 1);
    std::error_code fehler;
    std::filesystem::remove_all(mOrdner, fehler);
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
